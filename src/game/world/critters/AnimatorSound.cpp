/*
 * Hooks one animator state and makes the critter above it cry as the loop passes each point.
 * Updates retry the subscription until it succeeds; entering the state then resets the progress
 * and finds the critter that later updates use.
 */
#include "game/world/critters/AnimatorSound.h"

#include "game/world/critters/CritterBase.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Game {

void AnimatorSound::Fields(Engine::FieldVisitor& v) {
    v.Field("m_state", m_state);
    v.Field("m_normalizedTimers", m_normalizedTimers);
}

void AnimatorSound::TrySubscribe() {
    auto* anim = GetObject().GetComponent<Engine::Animator>();
    // The flag keeps the retries from subscribing twice.
    if (m_subscribed || !anim || m_state.empty()) return;
    anim->Entered(m_state).Subscribe(*this, [this](float t) { OnStateEnter(t); });
    anim->Updated(m_state).Subscribe(*this, [this](float t) { OnStateUpdate(t); });
    m_subscribed = true;
    // Subscribed late, the state may already be playing: its critter is found here instead of on entry.
    if (anim->CurrentState() == m_state) OnStateEnter(anim->NormalizedTime());
}

void AnimatorSound::OnUpdate() {
    if (!m_subscribed) TrySubscribe();
}

void AnimatorSound::OnStateEnter(float) {
    m_numPlayed = 0;
    m_prevProg = 0.f;
    if (CritterBase* critter = GetObject().GetComponentInParent<CritterBase>(true)) m_critter = *critter;
}

void AnimatorSound::OnStateUpdate(float normalizedTime) {
    // Keeps the place within the loop: 2.25 becomes 0.25.
    const float x = normalizedTime - std::floor(normalizedTime);
    // A smaller fraction means the loop has wrapped, so the points start over and any still
    // unplayed are dropped.
    if (x < m_prevProg) m_numPlayed = 0;
    m_prevProg = x;
    if (m_numPlayed >= static_cast<int>(m_normalizedTimers.size())) return;
    // Only the next point is tested, so the points must be in ascending order.
    if (x < m_normalizedTimers[static_cast<size_t>(m_numPlayed)]) return;
    if (CritterBase* critter = m_critter.Get()) critter->Vocalise(false);
    ++m_numPlayed;
}

} // namespace Game
