/*
 * Runs a letter from opening to closing as one routine, ShowLetter, which waits on panel
 * animations, on frames and finally on the done button. OnTapDone only sets a flag, and the
 * routine polls it. Init must have readied both panels before a letter is shown.
 */
#include "game/screens/UILetter.h"

#include "engine/base/Random.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/ui/Sound.h"
#include "game/flow/Game.h"
#include "game/ui/common/UIPanel.h"

namespace Game {

namespace {

/// The characters a text shows, tags left out: what the typing counts.
int VisibleLength(const std::string& text) {
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped. The closing
    // '>' is tested before the tag ends, so it isn't counted either. "<b>Hé</b>" gives 2.
    int count = 0;
    bool inTag = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '<') inTag = true;
        if (!inTag && (c & 0xC0) != 0x80) ++count;
        if (c == '>') inTag = false;
    }
    return count;
}

} // namespace

void UILetter::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_letter", m_letter);
    Engine::LinkRef(v, "m_done", m_done);
    Engine::LinkRef(v, "m_letterText", m_letterText);
}

void UILetter::Init() {
    if (UIPanel* letter = m_letter.Get()) letter->Init();
    if (UIPanel* done = m_done.Get()) done->Init();
}

bool UILetter::PointerHeld() const {
    Game* game = Game::Instance();
    const Engine::PointerInput* pointer = game ? game->Pointer() : nullptr;
    return pointer && pointer->IsHeld();
}

Engine::Routine UILetter::ShowLetter(Letter letter) {
    GetObject().SetActive(true);
    // Cleared before anything is awaited, so a press left from the last letter can't close this
    // one.
    m_pressedDone = false;
    Engine::UIText* text = m_letterText.Get();
    if (text) {
        text->SetText(letter.text);
        text->SetVisibleCharacters(0);
    }
    Tarn::Sound::Play(OPEN_SOUND);
    if (UIPanel* panel = m_letter.Get()) co_await Engine::WaitSeconds(panel->ShowPanel(true));

    const int total = VisibleLength(letter.text);
    int visible = 0;
    int tick = 0;
    auto tickSound = [] {
        Tarn::Sound::Play(TICK_SOUND, TICK_VOLUME, Engine::SharedRandom().Range(TICK_PITCH_MIN, TICK_PITCH_MAX));
    };
    // The text is looked up again on each pass because it may be destroyed while the routine
    // waits.
    while (visible < total && m_letterText) {
        ++visible;
        // Held, each frame adds 1 + 3 = 4 characters and a tick: a total of 10 shows 4, 8, then
        // 10, capped by the min. Otherwise a character takes two frames and every second one
        // ticks.
        if (PointerHeld()) {
            visible += HELD_EXTRA_CHARACTERS;
            tickSound();
            ++tick;
            m_letterText->SetVisibleCharacters(std::min(visible, total));
            co_await Engine::NextFrame{};
        } else {
            if (tick % 2 == 0) tickSound();
            m_letterText->SetVisibleCharacters(std::min(visible, total));
            co_await Engine::NextFrame{};
            co_await Engine::NextFrame{};
            ++tick;
        }
    }
    if (Engine::UIText* shown = m_letterText.Get()) shown->SetVisibleCharacters(-1);
    if (UIPanel* done = m_done.Get()) co_await Engine::WaitSeconds(done->ShowPanel(true));
    while (!m_pressedDone)
        co_await Engine::NextFrame{};
    // The letter's hide isn't awaited, so both panels leave together and the wait is for the done
    // panel.
    if (UIPanel* panel = m_letter.Get()) panel->HidePanel(true);
    if (UIPanel* done = m_done.Get()) co_await Engine::WaitSeconds(done->HidePanel(true));
    GetObject().SetActive(false);
}

} // namespace Game
