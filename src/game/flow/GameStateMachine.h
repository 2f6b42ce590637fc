#pragma once
/// The game runs in one state at a time: "home" (the home screen and its sub-screens), "mowing" (a lawn
/// in play) and "lawnChange" (between two lawns). The machine holds the states by id, switches between
/// them and hands each frame and physics step to the current state. No queued transitions, no guards,
/// no history beyond the previous state. States live as long as the machine and keep their fields
/// between visits.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class Game;

class GameStateMachine {
public:
    class GameStateBase {
    public:
        virtual ~GameStateBase() = default;
        virtual std::string GetId() const = 0;
        virtual void Init(GameStateMachine& parent) { m_parent = &parent; }
        /// Overrides call the base first, so the state time restarts at every entry.
        virtual void OnEnter() { m_stateTime = 0.f; }
        virtual void OnExit() {}
        virtual void OnReturnToApp() {}
        virtual void UpdateState(float unscaledDelta) { m_stateTime += unscaledDelta; }
        virtual void UpdateStateFixed() {}

        float StateTime() const { return m_stateTime; }
        Game& GameParent() const;

    protected:
        GameStateMachine* m_parent = nullptr;
        float m_stateTime = 0.f;
    };

    explicit GameStateMachine(Game& game) : m_game(game) {}

    /// Initialises the state with this machine and files it under its id (replacing one of the same id).
    void AddState(std::unique_ptr<GameStateBase> state);
    /// Exit of the current state, then entry of the new one, inside this call. An id never added is a
    /// programming error: logged, and nothing changes.
    bool SwitchState(const std::string& id);
    void UpdateFSM(float unscaledDelta);
    void UpdateFSMFixed();

    /// Empty before the first switch.
    std::string CurrentStateID() const { return m_currentState ? m_currentState->GetId() : std::string(); }
    /// Empty while there was no previous state.
    std::string PrevStateID() const { return m_prevState ? m_prevState->GetId() : std::string(); }
    GameStateBase* CurrentState() const { return m_currentState; }
    template <class T>
    T* GetCurrentState() const {
        return dynamic_cast<T*>(m_currentState);
    }
    /// The first added state of type T, current or not.
    template <class T>
    T* GetState() const {
        for (const auto& state : m_added)
            if (T* typed = dynamic_cast<T*>(state.get())) return typed;
        return nullptr;
    }
    Game& GetGame() const { return m_game; }

private:
    Game& m_game;
    std::vector<std::unique_ptr<GameStateBase>> m_added;
    std::map<std::string, GameStateBase*> m_stateLookup;
    GameStateBase* m_currentState = nullptr;
    GameStateBase* m_prevState = nullptr;
};

} // namespace Game
