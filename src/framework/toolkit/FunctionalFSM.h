#pragma once
/// A state machine whose states are names, each with an optional update, enter and exit function, and
/// which measures the time spent in the current state. Its owner registers the functions, sets the first
/// state and drives Update from its own update with the frame's game time.
/// Changing to the current state does nothing; the enter function already sees the new state.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tarn {

class FunctionalFSM {
public:
    using State = std::optional<std::string>;

    void SetUpdateFunc(const std::string& state, std::function<void()> fn) { m_updates[state] = std::move(fn); }
    void SetEnterFunc(const std::string& state, std::function<void(const State& previous)> fn) {
        m_entry[state] = std::move(fn);
    }
    void SetExitFunc(const std::string& state, std::function<void(const State& next)> fn) {
        m_exit[state] = std::move(fn);
    }

    const State& GetState() const { return m_state; }
    void SetState(State state);
    void ToPreviousState() { SetState(m_statePrev); }
    const State& StatePrev() const { return m_statePrev; }
    /// Seconds in the current state.
    float Time() const { return m_stateTime; }
    bool IsInTransition() const { return m_isInTransition; }
    void SetInTransition(bool inTransition) { m_isInTransition = inTransition; }
    /// Time / period, capped at 1.
    float GetTimeScaled(float period) const {
        float t = m_stateTime / period;
        return t > 1.f ? 1.f : t;
    }
    bool IsFinished(float period) const { return period < m_stateTime; }
    void Update(float deltaTime);

private:
    State m_state;
    State m_statePrev;
    float m_stateTime = 0.f;
    std::map<std::string, std::function<void()>> m_updates;
    std::map<std::string, std::function<void(const State&)>> m_entry;
    std::map<std::string, std::function<void(const State&)>> m_exit;
    bool m_isInTransition = false;
    std::function<void()> m_updateFunction;
};

} // namespace Tarn
