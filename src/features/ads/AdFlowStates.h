/*
 * Models an advert's life as one class per stage: not ready, fetching, ready, opening and showing.
 * The shared base ties a state to its space, offers delayed tasks and refuses actions unless a
 * state overrides ProcessAction. A middle layer adds a timeout to fetching, opening and showing,
 * and leaves its length and its consequence to them. Control enters through OnEnter, Update,
 * ProcessAction and OnExit, and a state reaches its space through Space().
 */
#pragma once
/// The states of an ad space's flow (see AdSpace). A state is made on every transition and dropped when
/// it is left; the tasks it scheduled and the events it listened for go with it.

#include "features/ads/AdSpace.h"

#include <string>
#include <vector>

namespace Tarn {

class AdSpace::AdFlowState {
public:
    // The space is kept as a reference, so it must outlive the state and cannot be exchanged
    // later.
    explicit AdFlowState(AdSpace& space) : m_space(space) {}
    virtual ~AdFlowState() = default;
    // A copy would carry the same task handles for the same space, leaving two objects that both
    // seem to own the tasks.
    AdFlowState(const AdFlowState&) = delete;
    AdFlowState& operator=(const AdFlowState&) = delete;

    virtual AdStateType StateType() const = 0;
    virtual const char* StateName() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// Runs the tasks that are due. A task made during this frame first runs in the next one.
    virtual void Update(float deltaSeconds);
    /// True for an accepted action; the base refuses every one.
    virtual bool ProcessAction(ActionType) { return false; }
    /// Ends the state's bus subscriptions; for a space that goes without leaving its state.
    virtual void Unsubscribe() {}

    TaskHandle RunTaskDelayed(float delaySeconds, std::function<void()> action);
    // A delay of 0 does not mean at once: a task asked for during Update waits for the next frame,
    // by the rule given there.
    TaskHandle RunTaskDelayed(std::function<void()> action) { return RunTaskDelayed(0.f, std::move(action)); }
    void KillTask(const TaskHandle& task);
    void LogAdFlow(const std::string& text) const;

    AdSpace& Space() const { return m_space; }
    bool HasExited() const { return m_exited; }
    // One way: nothing in this class sets the flag back to false, so a state that has exited stays
    // marked for the rest of its life.
    void MarkExited() { m_exited = true; }

protected:
    // New tasks have a list apart from the timed ones, which fits the rule on Update that a task
    // made during a frame does not run in it.
    std::vector<TaskHandle> m_newTasks;
    std::vector<TaskHandle> m_timedTasks;
    std::vector<TaskHandle> m_endingTasks;

private:
    AdSpace& m_space;
    bool m_exited = false;
};

class AdSpace::AdNotReadyState final : public AdFlowState {
public:
    using AdFlowState::AdFlowState;
    AdStateType StateType() const override { return AdStateType::NOT_READY; }
    const char* StateName() const override { return "AdNotReadyState"; }
    void OnEnter() override;
    void OnExit() override;
    bool ProcessAction(ActionType action) override;
    void Unsubscribe() override;
    virtual void OnAutoFetch();
    /// Forgets the failures so far and fetches at once.
    void ResetAutoRetry();

private:
    void OnOnlineStatusChanged(const std::string&, const void*, const GameFeatureArgs& args);
    void OnRemoteConfigUpdated(const std::string&, const void*, const GameFeatureArgs& args);
    void Schedule(float delaySeconds);

    TaskHandle m_autoFetchHandle;
    Engine::DateTime m_firstAutoFetchTime;
    // One flag for each of the two bus callbacks above, so the two subscriptions can be tracked
    // apart.
    bool m_listeningOnline = false;
    bool m_listeningRemote = false;
};

// A derived state must supply both TimeoutDuration and OnTimeout. One that overrides OnEnter or
// OnExit replaces the versions here, so it has to call them itself if it still wants their work.
class AdSpace::AdTimoutStateBase : public AdFlowState {
public:
    using AdFlowState::AdFlowState;
    void OnEnter() override;
    void OnExit() override;
    virtual float TimeoutDuration() const = 0;
    // A negative answer means that no remaining time is given. Fetching and showing override this;
    // opening does not, so it answers -1 although its timeout is 30 seconds.
    virtual float TimeRemainingBeforeTimeout() const { return -1.f; }
    virtual void OnTimeout() = 0;
    void LogTimeout() const;

protected:
    TaskHandle m_timoutHandle;
};

class AdSpace::AdFetchingState final : public AdTimoutStateBase {
public:
    using AdTimoutStateBase::AdTimoutStateBase;
    AdStateType StateType() const override { return AdStateType::FETCHING; }
    const char* StateName() const override { return "AdFetchingState"; }
    void OnEnter() override;
    void OnExit() override;
    bool ProcessAction(ActionType action) override;
    float TimeoutDuration() const override;
    float TimeRemainingBeforeTimeout() const override;
    void OnTimeout() override;
};

class AdSpace::AdReadyState final : public AdFlowState {
public:
    using AdFlowState::AdFlowState;
    AdStateType StateType() const override { return AdStateType::READY; }
    const char* StateName() const override { return "AdReadyState"; }
    void OnEnter() override;
    // Empty, but needed: OnExit is pure virtual in the base.
    void OnExit() override {}
    bool ProcessAction(ActionType action) override;
};

class AdSpace::AdOpeningState final : public AdTimoutStateBase {
public:
    static constexpr float OPEN_TIMEOUT = 30.f;
    using AdTimoutStateBase::AdTimoutStateBase;
    AdStateType StateType() const override { return AdStateType::OPENING; }
    const char* StateName() const override { return "AdOpeningState"; }
    void OnEnter() override;
    bool ProcessAction(ActionType action) override;
    float TimeoutDuration() const override { return OPEN_TIMEOUT; }
    void OnTimeout() override;

private:
    void Finish(bool failed);
    bool m_finishing = false;
};

class AdSpace::AdShowingState final : public AdTimoutStateBase {
public:
    static constexpr float CLOSE_TIMEOUT = 2.f;
    using AdTimoutStateBase::AdTimoutStateBase;
    AdStateType StateType() const override { return AdStateType::SHOWING; }
    const char* StateName() const override { return "AdShowingState"; }
    void OnEnter() override;
    void OnExit() override;
    bool ProcessAction(ActionType action) override;
    float TimeoutDuration() const override;
    float TimeRemainingBeforeTimeout() const override;
    void OnTimeout() override;

private:
    // A second handle beside the inherited m_timoutHandle, so this state can keep track of two
    // tasks at once.
    TaskHandle m_closeTimeoutHandle;
};

} // namespace Tarn
