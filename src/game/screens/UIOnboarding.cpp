/*
 * Prepares the overlay and starts guided sequences by name. Init fills m_hooks, which DoSequence
 * searches, so it has to run first. The sequence itself runs as a routine on the game and is
 * handed this overlay, through which it reaches the blocker, the text panels and the tap prompt.
 */
#include "game/screens/UIOnboarding.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/flow/Game.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/OnboardingButtonSequence.h"
#include "game/screens/UITextPanel.h"
#include "game/ui/common/UIBackingAnimator.h"

#include <stdexcept>

namespace Game {

void UIOnboarding::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_blocker", m_blocker);
    Engine::LinkRef(v, "m_uiBase", m_uiBase);
    // This name has no m_ prefix, unlike its neighbours; changing it would change the name the
    // visitor is given.
    Engine::LinkRef(v, "tapToContinue", m_tapToContinue);
    Engine::LinkRef(v, "m_textPanelUpper", m_textPanelUpper);
    Engine::LinkRef(v, "m_textPanelLower", m_textPanelLower);
    Engine::LinkRef(v, "m_hooksGlobal", m_hooksGlobal);
}

void UIOnboarding::Init() {
    m_hooks = m_hooksGlobal;
    const OnboardingManager* onboarding = Game::Onboarding();
    // Checks every sequence found at set-up, so a mistyped id fails here and not when its point is
    // first triggered. With no onboarding manager, any sequence at all throws.
    if (Engine::Object* hooks = m_hooks.Get())
        for (OnboardingButtonSequence* sequence : hooks->GetComponentsInChildren<OnboardingButtonSequence>(true))
            if (!onboarding || !onboarding->HasPoint(sequence->GetId()))
                throw std::runtime_error("Onboarding trigger not found in manager for ui point " + sequence->GetId());
    if (UITextPanel* upper = m_textPanelUpper.Get()) upper->Init();
    if (UITextPanel* lower = m_textPanelLower.Get()) lower->Init();
    if (UIBackingAnimator* blocker = m_blocker.Get()) blocker->Init();
    GetObject().SetActive(true);
    if (Engine::Object* base = m_uiBase.Get()) base->SetActive(true);
    if (Engine::Object* tap = m_tapToContinue.Get()) tap->SetActive(false);
}

bool UIOnboarding::DoSequence(const std::string& triggerId, Engine::Object* dynamicTarget) {
    Engine::Object* hooks = m_hooks.Get();
    // The lookup goes by the hook object's name, while Init checks the sequence's id, so both must
    // be kept in step with the trigger.
    Engine::Object* hook = hooks ? hooks->FindChild(triggerId) : nullptr;
    OnboardingButtonSequence* sequence = hook ? hook->GetComponent<OnboardingButtonSequence>() : nullptr;
    Game* game = Game::Instance();
    if (!sequence || !game) return false;
    game->StartRoutine(sequence->DoOnboardingSequence(*this, dynamicTarget));
    // True means the sequence has been started, not that it has finished.
    return true;
}

bool UIOnboarding::IsShowing() const {
    const UIBackingAnimator* blocker = m_blocker.Get();
    return blocker && blocker->GetObject().IsActiveSelf();
}

} // namespace Game
