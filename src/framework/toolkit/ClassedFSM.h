#pragma once
/// A state machine whose states are objects of a class hierarchy, each with its own id. The owner fills
/// the state list; Init registers them and switches to the first.

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tarn {

class ClassedFSM;

class ClassedFSMState {
public:
    virtual ~ClassedFSMState() = default;
    virtual std::string GetId() const = 0;
    virtual void Init(ClassedFSM& parent) { m_parent = &parent; }
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void UpdateState() {}
    virtual void UpdateStateFixed() {}

protected:
    ClassedFSM* m_parent = nullptr;
};

class ClassedFSM {
public:
    void AddState(std::unique_ptr<ClassedFSMState> state) { m_states.push_back(std::move(state)); }
    void Init();
    /// Switching to the current id runs its exit and enter again; an unknown id changes nothing.
    void SwitchState(const std::string& id);
    void UpdateFSM() {
        if (m_currentState) m_currentState->UpdateState();
    }
    void UpdateFSMFixed() {
        if (m_currentState) m_currentState->UpdateStateFixed();
    }
    ClassedFSMState* CurrentState() const { return m_currentState; }
    ClassedFSMState* PrevState() const { return m_prevState; }
    std::string CurrentStateID() const { return m_currentState ? m_currentState->GetId() : std::string(); }
    /// The first state whose class is exactly T.
    template <class T>
    T* GetState() const {
        for (const auto& s : m_states) {
            const ClassedFSMState& state = *s;
            if (typeid(state) == typeid(T)) return static_cast<T*>(s.get());
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<ClassedFSMState>> m_states;
    std::map<std::string, ClassedFSMState*> m_stateLookup;
    ClassedFSMState* m_currentState = nullptr;
    ClassedFSMState* m_prevState = nullptr;
};

} // namespace Tarn
