/*
 * Both timers advance together in Update, but SetState restarts only the upward one, so a
 * countdown runs on across state changes until SetTimeDown sets it again.
 */
#pragma once
/// Integer states with a timer counting up in the current state and one counting down from a set time.

#include <cstdint>

namespace Tarn {

class StateTimed {
public:
    void SetState(int32_t newState, bool allowReentry = false) {
        if (newState == m_state && !allowReentry) return;
        m_statePrev = m_state;
        m_state = newState;
        m_stateTime = 0.f;
    }
    void Update(float dt) {
        m_stateTime += dt;
        m_stateTimeDown -= dt;
    }
    void SetTimeDown(float t) { m_stateTimeDown = t; }
    bool IsTimeDownComplete() const { return m_stateTimeDown <= 0.f; }
    int32_t State() const { return m_state; }
    int32_t StatePrev() const { return m_statePrev; }
    float Time() const { return m_stateTime; }
    float GetTimeScaled(float period) const { return Capped(m_stateTime / period); }
    // Update moves the two timers by equal and opposite amounts, so their sum stays fixed:
    // SetTimeDown(2) at state time 0 gives 0.5 / (0.5 + 1.5) = 0.25 after half a second.
    float GetTimeDownScaled() const { return Capped(m_stateTime / (m_stateTime + m_stateTimeDown)); }
    bool IsFinished(float period) const { return period < m_stateTime; }

private:
    static float Capped(float t) { return t > 1.f ? 1.f : t; }

    int32_t m_state = 0;
    int32_t m_statePrev = 0;
    float m_stateTime = 0.f;
    float m_stateTimeDown = 0.f;
};

} // namespace Tarn
