/*
 * Plays the van's introduction as a series of letters typed out character by character, with
 * ticking sounds and a nodding head. ShowIntro and ShowIntroSpecialItem are coroutines that take
 * over the back key, remember the head's resting angle and then await ShowDialog once per text.
 * ShowDialog opens the panel, types the text, waits for a press or the back key and hides the
 * panel again. Holding the pointer speeds up the typing.
 */
#include "game/van/UIVanIntro.h"

#include "engine/base/Random.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "game/flow/Game.h"
#include "game/flow/PlayerData.h"
#include "game/screens/UI.h"
#include "game/ui/common/UIPanel.h"

#include <algorithm>

namespace Game {

namespace {

/// The characters a text shows, tags left out: what the typing counts.
int VisibleLength(const std::string& text) {
    // Counts characters, not bytes: UTF-8 continuation bytes (binary 10xxxxxx) are skipped, so a
    // two-byte "é" counts once. A tag's opening bracket is checked before counting and its closing
    // one after, so neither is counted; a bold tag pair around "Hi" gives 2.
    int count = 0;
    bool inTag = false;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '<') inTag = true;
        if (!inTag && (c & 0xC0) != 0x80) ++count;
        if (c == '>') inTag = false;
    }
    return count;
}

void PlayTick() {
    Tarn::Sound::Play(UIVanIntro::TICK_SOUND, UIVanIntro::TICK_VOLUME,
                      Engine::SharedRandom().Range(UIVanIntro::TICK_PITCH_MIN, UIVanIntro::TICK_PITCH_MAX));
}

} // namespace

void UIVanIntro::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_introPanel", m_introPanel);
    Engine::LinkRef(v, "m_letterText", m_letterText);
    Engine::LinkRef(v, "m_talkingHead", m_talkingHead);
}

void UIVanIntro::Init() {
    if (UIPanel* panel = m_introPanel.Get()) panel->Init();
}

bool UIVanIntro::IntroPanelIsShowing() const {
    return m_introPanel && m_introPanel->IsShowing();
}

void UIVanIntro::Hide() {
    if (UIPanel* panel = m_introPanel.Get()) panel->HidePanel(true);
}

bool UIVanIntro::PointerHeld() const {
    Game* game = Game::Instance();
    const Engine::PointerInput* pointer = game ? game->Pointer() : nullptr;
    return pointer && pointer->IsHeld();
}

bool UIVanIntro::BackPressed() const {
    Game* game = Game::Instance();
    const Engine::PointerInput* pointer = game ? game->Pointer() : nullptr;
    return pointer && pointer->WentBackDown();
}

float UIVanIntro::HeadAngle() const {
    return m_talkingHead ? m_talkingHead->LocalEuler().z : 0.f;
}

void UIVanIntro::SetHeadAngle(float degrees) {
    if (Engine::Object* head = m_talkingHead.Get()) {
        // Only the z angle changes; x and y are read back and kept.
        Engine::Vec3 euler = head->LocalEuler();
        euler.z = degrees;
        head->SetLocalEuler(euler);
    }
}

void UIVanIntro::IgnoreBackKey(bool ignore) {
    if (UI* ui = UI::Get()) ui->SetShouldIgnoreBackKey(ignore);
}

Engine::Routine UIVanIntro::ShowIntro() {
    // The interface must not act on the back key meanwhile, because ShowDialog reads it to move on
    // to the next letter.
    IgnoreBackKey(true);
    // Read before the first dialog, since ShowDialog returns the head to this angle after typing.
    m_headStart = HeadAngle();
    Game* game = Game::Instance();
    const std::string rider = game ? game->GetPlayerData().GetCharacterName() : std::string();
    // Only the first text has a place for the rider's name, so it is handled apart from the loop.
    co_await ShowDialog(Tarn::Localisation::LocaliseWithInsertions(INTRO_TERMS[0], rider));
    for (size_t i = 1; i < std::size(INTRO_TERMS); ++i)
        co_await ShowDialog(Tarn::Localisation::Localise(INTRO_TERMS[i]));
    IgnoreBackKey(false);
}

Engine::Routine UIVanIntro::ShowIntroSpecialItem() {
    IgnoreBackKey(true);
    m_headStart = HeadAngle();
    for (const char* term : SPECIAL_TERMS)
        co_await ShowDialog(Tarn::Localisation::Localise(term));
    IgnoreBackKey(false);
}

// The text is taken by value because the coroutine still needs it after it has been suspended; a
// reference to the caller's temporary could dangle.
Engine::Routine UIVanIntro::ShowDialog(std::string text) {
    GetObject().SetActive(true);
    Engine::UIText* letter = m_letterText.Get();
    if (letter) {
        letter->SetText(text);
        // Hidden before the panel opens, so the full letter does not flash up ahead of the typing.
        letter->SetVisibleCharacters(0);
    }
    Tarn::Sound::Play(OPEN_SOUND);
    if (UIPanel* panel = m_introPanel.Get()) co_await Engine::WaitSeconds(panel->ShowPanel(true));

    const int total = VisibleLength(text);
    int visible = 0;
    int tick = 0;
    bool headHigh = false;
    // The letter is tested on every pass because it can disappear while the routine is suspended.
    // Without one nothing is typed.
    while (visible < total && m_letterText) {
        ++visible;
        if (PointerHeld()) {
            // A held pointer reveals 1 + HELD_EXTRA_CHARACTERS per frame with a tick each time,
            // and the head keeps still. The count can overshoot the end, hence the clamp to total.
            visible += HELD_EXTRA_CHARACTERS;
            PlayTick();
            ++tick;
            m_letterText->SetVisibleCharacters(std::min(visible, total));
            co_await Engine::NextFrame{};
        } else {
            // At the normal pace a character takes two frames, and sound and head move only on
            // even ticks: 0, 2, 4, so every fourth frame.
            if (tick % 2 == 0) {
                PlayTick();
                headHigh = !headHigh;
                SetHeadAngle(static_cast<float>(headHigh ? HEAD_MAX : HEAD_MIN));
            }
            m_letterText->SetVisibleCharacters(std::min(visible, total));
            co_await Engine::NextFrame{};
            co_await Engine::NextFrame{};
            ++tick;
        }
    }
    SetHeadAngle(m_headStart);
    if (Engine::UIText* shown = m_letterText.Get()) shown->SetVisibleCharacters(-1);
    // Tests whether the pointer is held, not whether it was newly pressed, so one still down from
    // speeding up the typing ends the wait at once.
    while (!PointerHeld() && !BackPressed())
        co_await Engine::NextFrame{};
    if (UIPanel* panel = m_introPanel.Get()) panel->HidePanel(true);
}

} // namespace Game
