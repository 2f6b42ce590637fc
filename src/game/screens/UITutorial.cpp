/*
 * Runs the guide through coroutines that a caller starts one after another, while button and drag
 * callbacks change the state those coroutines wait on. Init must come first, because it hides the
 * parts and subscribes the callbacks. The rider choice ends when OnTappedDone hides the panel that
 * ShowTutorialChoice is watching. Each call of ShowAndWaitForStep handles one step: it waits for
 * the heading, then for the flag set by OnTouchedTrigger. On a first game a drag only moves a
 * target angle, and OnUpdate turns the mower towards it.
 */
#include "game/screens/UITutorial.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TweenExtensions.h"
#include "game/flow/Game.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Rider.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIControlHint.h"
#include "game/ui/common/UIPanel.h"
#include "game/world/TutorialYard.h"

#include <cmath>

namespace Game {

using Tarn::TweenExtensions;

namespace {

// StepTerm indexes this with the numeric value of a direction, so the order here has to follow the
// values of TutorialYard::Direction.
constexpr const char* DIRECTION_NAMES[] = {"EAST", "NORTH", "WEST", "SOUTH"};
constexpr float FLASH_STEP_SECONDS = 0.1f;
constexpr int FLASH_COUNT = 3;
constexpr float REVIVE_VOLUME = 0.8f;

// North shares the default branch, so an unlisted value also steers north. HeadingFor follows the
// same rule, which keeps the steering state and the awaited heading in agreement.
Mower::ControlStateType ControlFor(TutorialYard::Direction d) {
    switch (d) {
    case TutorialYard::Direction::EAST:
        return Mower::ControlStateType::EAST;
    case TutorialYard::Direction::WEST:
        return Mower::ControlStateType::WEST;
    case TutorialYard::Direction::SOUTH:
        return Mower::ControlStateType::SOUTH;
    default:
        return Mower::ControlStateType::NORTH;
    }
}

Mower::MowerDirection HeadingFor(TutorialYard::Direction d) {
    switch (d) {
    case TutorialYard::Direction::EAST:
        return Mower::MowerDirection::EAST;
    case TutorialYard::Direction::WEST:
        return Mower::MowerDirection::WEST;
    case TutorialYard::Direction::SOUTH:
        return Mower::MowerDirection::SOUTH;
    default:
        return Mower::MowerDirection::NORTH;
    }
}

/// The shortest signed arc from one angle to another, in degrees.
float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes +20, so the turn goes the short way
    // through zero. The fmod also copes with angles that have run past a full turn.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

} // namespace

void UITutorial::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_instructionPanel", m_instructionPanel);
    Engine::LinkRef(v, "m_instructionText", m_instructionText);
    Engine::LinkRef(v, "m_controlHint", m_controlHint);
    Engine::LinkRef(v, "m_controlAreaHint", m_controlAreaHint);
    Engine::LinkRefs(v, "m_introTexts", m_introTexts);
    Engine::LinkRef(v, "m_letsGoText", m_letsGoText);
    Engine::LinkRef(v, "m_choosePanel", m_choosePanel);
    Engine::LinkRefs(v, "m_riderButtons", m_riderButtons);
    Engine::LinkRef(v, "m_okButton", m_okButton);
    Engine::LinkRef(v, "m_tooHighZone", m_tooHighZone);
    Engine::LinkRef(v, "m_name", m_name);
    Engine::LinkRef(v, "m_description", m_description);
    Engine::LinkRef(v, "m_dragInput", m_dragInput);
}

// An invalid index gives an empty string. With five steps, index 4 gives DONE_TERM whatever its
// direction, while index 0 heading east gives "ONBOARDING/TUTORIAL_EAST".
std::string UITutorial::StepTerm(const TutorialYard& yard, int index) {
    if (!yard.IsValidStep(index)) return {};
    if (index == static_cast<int>(yard.Steps().size()) - 1) return DONE_TERM;
    const int d = static_cast<int>(yard.Steps()[static_cast<size_t>(index)].m_requiredDirection);
    return std::string(STEP_TERM) + (d >= 0 && d < 4 ? DIRECTION_NAMES[d] : "NORTH");
}

// Meant to run once for an instance: it subscribes to the button clicks, and no method here
// removes those subscriptions.
void UITutorial::Init() {
    if (Engine::UIText* text = m_letsGoText.Get()) text->SetAlpha(0.f);
    SetInstructionAlpha(0.f);
    for (auto& text : m_introTexts)
        if (text) text->SetAlpha(0.f);
    if (UIPanel* choose = m_choosePanel.Get()) {
        choose->Init();
        choose->SetDisabled();
    }
    for (Engine::Object* o :
         {m_controlHint ? &m_controlHint->GetObject() : nullptr, m_controlAreaHint.Get(), m_tooHighZone.Get(),
          m_name ? &m_name->GetObject() : nullptr, m_description ? &m_description->GetObject() : nullptr})
        if (o) o->SetActive(false);
    // The position in m_riderButtons is the rider number handed to SetPlayerCharacter, so
    // reordering the authored list changes which rider a button picks. The index is captured by
    // value because the callback outlives the loop.
    for (size_t i = 0; i < m_riderButtons.size(); ++i)
        if (UIButtonMowing* button = m_riderButtons[i].Get())
            button->OnClicked().Subscribe(*this, [this, i] { OnTappedSetRider(static_cast<int>(i)); });
    if (UIButtonMowing* ok = m_okButton.Get()) ok->OnClicked().Subscribe(*this, [this] { OnTappedDone(); });

    Game* game = Game::Instance();
    // Decided once, here: player data must exist and no level may be completed. Later progress
    // doesn't change it for this instance.
    m_firstGame = game && game->HasPlayerData() && game->GetPlayerData().numLevelsCompleted == 0;
    if (Engine::Object* drag = m_dragInput.Get()) drag->SetActive(m_firstGame);
    if (m_firstGame) {
        // Target and shown angle start equal, so the mower stays still until the first drag.
        m_currentMowerEquipRotation = FIRST_GAME_ROTATION;
        m_shownMowerRotation = FIRST_GAME_ROTATION;
        if (InputControlLegacy* input = Game::InputMan()) {
            m_dragSubscription = input->OnDragged().Subscribe(
                *this, [this](Engine::Vec2 amount, Engine::Vec2 previous) { OnDrag(amount, previous); });
            // OnTappedDone unsubscribes only if this is set, since without an input object the
            // stored subscription was never filled in.
            m_dragSubscribed = true;
        }
    }
}

// Three lines and no presses take about 0.5 + 2 + 2 seconds before the third starts to fade in,
// and the routine then ends at once. The lines stay visible until FadeOutIntro is called.
Engine::Routine UITutorial::ShowTutorialIntro() {
    co_await Engine::WaitSeconds(INTRO_DELAY);
    for (size_t i = 0; i < m_introTexts.size(); ++i) {
        Engine::UIText* text = m_introTexts[i].Get();
        if (!text) continue;
        TweenExtensions::TweenAlpha(*text, 1.f, INTRO_FADE_SECONDS);
        if (i + 1 == m_introTexts.size()) break;
        // A press moves the intro on.
        const double until = GetScene().Time().Time() + INTRO_LINE_SECONDS;
        Engine::Scene* scene = &GetScene();
        // Waiting a frame before the first poll keeps the press that ended the previous line from
        // ending this one too, as both would otherwise be checked in the same frame.
        co_await Engine::NextFrame{};
        while (scene->Time().Time() < until) {
            Game* game = Game::Instance();
            Engine::PointerInput* pointer = game ? game->Pointer() : nullptr;
            if (pointer && pointer->WentDown()) break;
            co_await Engine::NextFrame{};
        }
    }
}

void UITutorial::FadeOutIntro() {
    for (auto& text : m_introTexts)
        if (text) TweenExtensions::TweenAlpha(*text, 0.f, INTRO_FADE_SECONDS);
}

// Goes by the panel's own state, not by m_choosing, which already drops when OK is tapped.
bool UITutorial::IsChoosing() const {
    const UIPanel* choose = m_choosePanel.Get();
    return choose && choose->IsShowing();
}

// Finishes when the panel no longer shows or has been destroyed. Without a panel it ends at once
// and m_choosing stays false, so rider and OK taps are ignored.
Engine::Routine UITutorial::ShowTutorialChoice() {
    UIPanel* choose = m_choosePanel.Get();
    if (!choose) co_return;
    choose->ShowPanel(true);
    m_choosing = true;
    // Disabled once shown: a button set up for the first time takes its authored state.
    if (UIButtonMowing* ok = m_okButton.Get()) {
        ok->PreInit();
        ok->Disable();
    }
    // The panel may be destroyed between frames, so the loop tests a Ref each time and doesn't
    // rely on the raw pointer.
    Engine::Ref<UIPanel> panel(choose);
    while (panel && panel->IsShowing())
        co_await Engine::NextFrame{};
}

// May run several times before the choice is confirmed; each tap replaces the rider, and the texts
// and pulsing button follow. OK becomes usable from the first tap on.
void UITutorial::OnTappedSetRider(int rider) {
    Game* game = Game::Instance();
    if (!game || !m_choosing) return;
    game->SetPlayerCharacter(rider, true);
    Tarn::Logging::LogAlways("Tutorial: rider " + std::to_string(rider) + " chosen");
    if (Mower* mower = game->GetMower())
        if (Rider* character = mower->GetRider(); character && Game::GetCamera())
            character->SetLookAtTarget(&Game::GetCamera()->GetObject(), true);
    if (UIButtonMowing* ok = m_okButton.Get()) ok->Enable();
    // Read after SetPlayerCharacter so that the name and description belong to the rider just
    // chosen.
    const PlayerData& player = game->GetPlayerData();
    if (Engine::UIText* name = m_name.Get()) {
        name->SetText(player.GetCharacterName());
        name->GetObject().SetActive(true);
    }
    if (Engine::UIText* description = m_description.Get()) {
        description->SetText(player.GetCharacterDescription());
        description->GetObject().SetActive(true);
    }
    for (size_t i = 0; i < m_riderButtons.size(); ++i)
        if (UIButtonMowing* button = m_riderButtons[i].Get()) button->SetPulsing(static_cast<int>(i) == rider);
}

void UITutorial::OnTappedDone() {
    // Taps while the panel shrinks away would start its hide again, or change the rider after the choice.
    if (!m_choosing) return;
    // Cleared before anything else, which closes both this handler and OnTappedSetRider for the
    // rest of the hide.
    m_choosing = false;
    Tarn::Logging::LogAlways("Tutorial: rider confirmed");
    if (UIButtonMowing* ok = m_okButton.Get()) ok->Disable();
    if (UIPanel* choose = m_choosePanel.Get()) choose->HidePanel(true);
    if (Engine::UIText* name = m_name.Get()) name->GetObject().SetActive(false);
    if (Engine::UIText* description = m_description.Get()) description->GetObject().SetActive(false);
    for (auto& button : m_riderButtons)
        if (button) button->SetPulsing(false);
    // The turntable is used for this one choice, so its drag area and subscription go as soon as
    // the rider is confirmed.
    if (m_firstGame) {
        if (Engine::Object* drag = m_dragInput.Get()) drag->SetActive(false);
        if (InputControlLegacy* input = Game::InputMan(); input && m_dragSubscribed)
            input->OnDragged().Unsubscribe(m_dragSubscription);
        m_dragSubscribed = false;
    }
}

// Changes the target angle only; UpdateMowerDrag does the turning. The drag counts if its previous
// position lay inside the area, so a movement that leaves the area still counts for its last
// stretch.
void UITutorial::OnDrag(Engine::Vec2 dragAmount, Engine::Vec2 previousPosition) {
    Engine::Object* drag = m_dragInput.Get();
    Engine::RectTransform* rect = drag ? Engine::RectTransform::Of(*drag) : nullptr;
    if (!rect || !drag->IsActiveInHierarchy()) return;
    // The input reports pixels from the bottom left; the area tests against the screen canvas's camera.
    if (!rect->ContainsScreenPoint(previousPosition, nullptr)) return;
    // Keeps the target within 0 to 360. From 350, a drag of 100 pixels adds 30 and gives 20; from
    // -60, a drag of 10 pixels gives -57, stored as 303.
    float r = std::fmod(m_currentMowerEquipRotation + dragAmount.x * MOWER_DRAG_MULTIPLIER, 360.f);
    if (r < 0.f) r += 360.f;
    m_currentMowerEquipRotation = r;
}

// Each frame covers a tenth of the remaining arc, capped at 360 degrees per second. At 60 frames a
// second the cap is 6 degrees, so it takes effect when more than 60 degrees remain; below that the
// turn eases out.
void UITutorial::UpdateMowerDrag() {
    Game* game = Game::Instance();
    Mower* mower = game ? game->GetMower() : nullptr;
    if (!mower) return;
    const float maxStep = DRAG_MAX_DEGREES_PER_SECOND * GetScene().Time().DeltaTime();
    float step = DeltaAngle(m_shownMowerRotation, m_currentMowerEquipRotation) * DRAG_FOLLOW;
    step = std::clamp(step, -maxStep, maxStep);
    if (step == 0.f) return;
    // The shown angle isn't wrapped and may pass 360; DeltaAngle takes whole turns out again on
    // the next frame.
    m_shownMowerRotation += step;
    mower->SetRotation(m_shownMowerRotation);
}

void UITutorial::OnUpdate() {
    if (m_firstGame && IsChoosing()) UpdateMowerDrag();
}

// Leaves the line on screen. ShowAndWaitForStep fades it out once the mower has taken the heading
// asked for.
void UITutorial::ShowLetsGo() {
    Engine::UIText* text = m_letsGoText.Get();
    Game* game = Game::Instance();
    if (!text || !game) return;
    text->SetText(Tarn::Localisation::LocaliseWithInsertions(LETS_MOW, game->GetPlayerData().GetCharacterName()));
    TweenExtensions::TweenAlpha(*text, 1.f, FADE_SECONDS);
    Tarn::Sound::Play(UIButtonMowing::SOUND_CLICK);
}

// Sets the alpha at once, as Init needs for a hidden start; FadeInstruction reaches the same two
// parts through tweens.
void UITutorial::SetInstructionAlpha(float alpha) {
    if (Engine::CanvasGroup* panel = m_instructionPanel.Get()) panel->SetAlpha(alpha);
    if (Engine::UIText* text = m_instructionText.Get()) text->SetAlpha(alpha);
}

void UITutorial::FadeInstruction(float to) {
    if (Engine::CanvasGroup* panel = m_instructionPanel.Get())
        TweenExtensions::TweenAlphaCanvas(*panel, to, FADE_SECONDS);
    if (Engine::UIText* text = m_instructionText.Get()) TweenExtensions::TweenAlpha(*text, to, FADE_SECONDS);
}

// Returns at once for an invalid index or when there is no mower. Otherwise it waits twice: for
// the heading, with the player's input released, and then for the step's mark. The last step skips
// the second wait, and a completed lawn ends either one.
Engine::Routine UITutorial::ShowAndWaitForStep(const TutorialYard& yard, int index) {
    if (!yard.IsValidStep(index)) co_return;
    Game* game = Game::Instance();
    Mower* mower = game ? game->GetMower() : nullptr;
    if (!mower) co_return;
    // The step is copied and the yard is read only before the first co_await, so the routine
    // doesn't depend on the referenced yard staying alive while it is suspended.
    const TutorialYard::Step step = yard.Steps()[static_cast<size_t>(index)];
    const bool last = index == static_cast<int>(yard.Steps().size()) - 1;
    // This component or the mower may be destroyed during a wait. After each wait these references
    // are tested before members or the mower are used again.
    Engine::Ref<UITutorial> self(this);
    Engine::Ref<Mower> mowerRef(mower);

    if (UIControlHint* hint = m_controlHint.Get()) hint->GetObject().SetActive(false);
    GetObject().SetActive(true);
    if (Engine::Object* zone = m_tooHighZone.Get()) zone->SetActive(true);
    if (Engine::UIText* text = m_instructionText.Get())
        text->SetText(Tarn::Localisation::Localise(StepTerm(yard, index)));
    mower->SetControlState(ControlFor(step.m_requiredDirection));
    Tarn::Sound::Play(UIPanel::SHOW_SOUND);
    // The cast carries the plain number across, so TutorialYard::Direction and MapDirection::Id
    // have to agree in their values. The forced turn below depends on the same kind of match.
    if (UIControlHint* hint = m_controlHint.Get())
        hint->ShowHint(static_cast<Tarn::MapDirection::Id>(static_cast<int>(step.m_requiredDirection)));
    FadeInstruction(1.f);
    mower->ForceTurnDirection(static_cast<Mower::ForceTurnType>(static_cast<int>(step.m_forceTurn)));

    const Mower::MowerDirection wanted = HeadingFor(step.m_requiredDirection);
    // A lawn that is done by other means (a robot mower, a gift of progress) ends the guide where it stands.
    auto lawnDone = [] {
        const Level* level = Game::Instance() ? Game::Instance()->GetLevel() : nullptr;
        return level && level->IsComplete();
    };
    // Heading the right way isn't enough while the player is still giving input; both conditions
    // must hold in the same frame. The loop touches no member of this component, so it can keep
    // running until the check of self below it.
    while (mowerRef && !lawnDone() && !(mowerRef->PlayerHasNoInput() && mowerRef->GetCurrentDirection() == wanted))
        co_await Engine::NextFrame{};
    if (!self || !mowerRef) co_return;

    if (Engine::Object* area = m_controlAreaHint.Get()) area->SetActive(false);
    if (Engine::Object* zone = m_tooHighZone.Get()) zone->SetActive(false);
    if (Engine::UIText* letsGo = m_letsGoText.Get()) TweenExtensions::TweenAlpha(*letsGo, 0.f, FADE_SECONDS);
    if (UIControlHint* hint = m_controlHint.Get()) hint->Hide();
    FadeInstruction(0.f);
    if (last || lawnDone()) {
        GetObject().SetActive(false);
        co_return;
    }

    // A mark touched before this point has already set the flag, and the wait is then skipped. The
    // flag is cleared only at the end of a step that used it.
    while (self && !m_hasTouchedTrigger && !lawnDone())
        co_await Engine::NextFrame{};
    if (!self || !mowerRef) co_return;
    // With both references alive, an unset flag here means that the lawn was completed first, so
    // no prop is revived.
    if (!m_hasTouchedTrigger) {
        GetObject().SetActive(false);
        co_return;
    }
    // The mower stays paused after this routine ends; the next step gives it a new control state.
    mowerRef->SetControlState(Mower::ControlStateType::PAUSED);
    Level* level = game->GetLevel();
    Chunk* chunk = level ? level->GetPrimaryChunk() : nullptr;
    // The returned time delays both the chime and the end of the step. Step 2 asks for
    // "tutorialRevive2"; without a chunk the time is 0 and the step finishes without a prop.
    const float d = chunk ? chunk->ForceReviveProp(REVIVE_PROP + std::to_string(index)) : 0.f;
    const bool special = index == BRIGHT_STEP_INDEX;
    Tweens().DelayedCall(
        *this, d, [special] { Tarn::Sound::Play(special ? "reward2" : "reward0", special ? 1.f : REVIVE_VOLUME); });
    co_await Engine::WaitSeconds(d);
    if (!self) co_return;
    m_hasTouchedTrigger = false;
    GetObject().SetActive(false);
}

// Taps during a running flash are dropped, so two flashes never work on the panel's alpha
// together.
void UITutorial::OnTappedTooHigh() {
    if (m_hintFlash.IsRunning()) return;
    m_hintFlash = StartRoutine(FlashHint());
}

// Lasts about 0.1 + 3 x 0.2 = 0.7 seconds and leaves the instruction panel fully visible. The area
// hint stays on afterwards, until ShowAndWaitForStep switches it off.
Engine::Routine UITutorial::FlashHint() {
    Engine::Object* area = m_controlAreaHint.Get();
    // Plays only when the area is about to appear; a repeated tap with the area already on goes
    // straight to the flashes.
    if (area && !area->IsActiveSelf()) Tarn::Sound::Play(UIButtonMowing::SOUND_UP);
    if (area) area->SetActive(true);
    co_await Engine::WaitSeconds(FLASH_STEP_SECONDS);
    for (int i = 0; i < FLASH_COUNT; ++i) {
        if (Engine::CanvasGroup* panel = m_instructionPanel.Get()) panel->SetAlpha(0.f);
        co_await Engine::WaitSeconds(FLASH_STEP_SECONDS);
        if (Engine::CanvasGroup* panel = m_instructionPanel.Get()) panel->SetAlpha(1.f);
        Tarn::Sound::Play(UIButtonMowing::SOUND_CLICK);
        co_await Engine::WaitSeconds(FLASH_STEP_SECONDS);
    }
}

} // namespace Game
