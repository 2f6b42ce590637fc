/*
 * Shows mowing progress read from the current level and switches between play and the pause
 * screen. Init readies the pause screen and listens for presses on tappable things; these restart
 * a timer that OnUpdate runs down and OnTappedPause checks. Pausing and resuming change two things
 * together, the pause screen and the game's paused flag, while quitting leaves the rest to the
 * game.
 */
#include "game/screens/UIInGame.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/ui/Localisation.h"
#include "game/flow/Game.h"
#include "game/lawn/Level.h"

#include <algorithm>
#include <cmath>

namespace Game {

void UIInGame::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_pauseScreen", m_pauseScreen);
    Engine::LinkRef(v, "m_pauseButton", m_pauseButton);
    Engine::LinkRef(v, "m_progressFill", m_progressFill);
    Engine::LinkRef(v, "m_progressText", m_progressText);
}

void UIInGame::Init() {
    UIPanel::Init();
    if (UIPanel* pause = m_pauseScreen.Get()) {
        pause->Init();
        pause->SetDisabled();
    }
    if (InputControlLegacy* input = Game::InputMan())
        input->OnDownTappable().Subscribe(
            *this, [this](int, const std::vector<Engine::RayHit3D>&) { m_tapTimer = TAP_GUARD_SECONDS; });
}

// Each showing starts with the pause screen down and the pause button hidden, so ShowPauseButton
// has to be called afterwards. Progress is updated first, so the panel doesn't appear with the
// last lawn's numbers.
float UIInGame::ShowPanel(bool animate) {
    if (UIPanel* pause = m_pauseScreen.Get()) pause->SetDisabled();
    HidePauseButton();
    UpdateProgress();
    return UIPanel::ShowPanel(animate);
}

void UIInGame::ShowPauseButton() {
    if (Engine::Object* button = m_pauseButton.Get()) button->SetActive(true);
}

void UIInGame::HidePauseButton() {
    if (Engine::Object* button = m_pauseButton.Get()) button->SetActive(false);
}

bool UIInGame::IsPauseScreenShowing() const {
    const UIPanel* pause = m_pauseScreen.Get();
    return pause && pause->IsShowing();
}

void UIInGame::OnTappedPause() {
    Engine::Object* button = m_pauseButton.Get();
    // The timer starts at 0.1, so the button is deaf for the first moment too. Zero still counts
    // as deaf; the tap passes once the timer is below it.
    if (m_tapTimer >= 0.f || !button || !button->IsActiveSelf()) return;
    if (UIPanel* pause = m_pauseScreen.Get()) pause->ShowPanel(false);
    if (Game* game = Game::Instance()) game->SetGamePaused(true);
}

void UIInGame::OnTappedUnPause() {
    if (UIPanel* pause = m_pauseScreen.Get()) pause->SetDisabled();
    if (Game* game = Game::Instance()) game->SetGamePaused(false);
}

void UIInGame::OnTappedQuitToTitle() {
    if (UIPanel* pause = m_pauseScreen.Get()) pause->SetDisabled();
    if (Game* game = Game::Instance()) game->IngameQuitToTitle();
}

void UIInGame::OnUpdate() {
    UIPanel::OnUpdate();
    m_tapTimer -= GetScene().Time().DeltaTime();
    if (IsShowing()) UpdateProgress();
}

void UIInGame::UpdateProgress() {
    Game* game = Game::Instance();
    const Level* level = game ? game->GetLevel() : nullptr;
    // With no game or no level the bar is empty and the text gets 0.
    const float done = level ? std::clamp(level->GetGrassMowedProgressFraction(), 0.f, 1.f) : 0.f;
    // The fill grows from the track's left end; its anchors span the share of the lawn that is done.
    if (Engine::UIImage* fill = m_progressFill.Get())
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(fill->GetObject())) rect->SetAnchorMax({done, 1.f});
    // Rounded down, so 0.996 gives 99 and 100 appears only when the whole lawn is done.
    if (Engine::UIText* text = m_progressText.Get())
        text->SetText(
            Tarn::Localisation::LocaliseWithInsertions(PROGRESS_TERM, static_cast<int>(std::floor(done * 100.f))));
}

} // namespace Game
