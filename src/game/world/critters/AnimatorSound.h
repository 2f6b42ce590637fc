#pragma once
/// Cries at set points of one animator state's loop: a bark at each paw-lift, a moo when the head comes up.
/// At most one cry per update; a point skipped by a long frame follows on the next one.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Game {

class CritterBase;

class AnimatorSound : public Engine::Component {
public:
    /// The state's hooks call these with its normalised time.
    void OnStateEnter(float normalizedTime);
    void OnStateUpdate(float normalizedTime);
    void SetPoints(std::vector<float> points) { m_normalizedTimers = std::move(points); }
    int NumPlayed() const { return m_numPlayed; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override { TrySubscribe(); }
    void OnUpdate() override;

private:
    /// A critter's pose animator may only be made after the template is built, so it is looked for until found.
    void TrySubscribe();
    bool m_subscribed = false;
    std::string m_state;
    std::vector<float> m_normalizedTimers;
    int m_numPlayed = 0;
    float m_prevProg = 0.f;
    Engine::Ref<CritterBase> m_critter;
};

} // namespace Game
