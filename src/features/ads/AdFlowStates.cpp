/*
 * Implements the states an ad slot passes through: not ready, fetching, ready, opening and
 * showing. The space hands actions to the current state's ProcessAction(), which moves it on or
 * returns false for an action it doesn't take. OnEnter() and OnExit() pair up timers and event
 * subscriptions, so a state undoes on leaving what it set up on entering. Delays and time-outs are
 * tasks run from the state's own Update(), and they stop once the state is left. The retry counter
 * lives in the space, because it must outlast a change of state.
 */
#include "features/ads/AdFlowStates.h"

#include "features/ads/AdProviderFeature.h"
#include "features/ads/AdSpaceConfig.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tarn {

// ---- the base: tasks and the flow log ----

void AdSpace::AdFlowState::Update(float deltaSeconds) {
    // Tasks scheduled since the last update join here and are charged this whole frame, so a delay
    // of 0 fires in this update.
    m_timedTasks.insert(m_timedTasks.end(), m_newTasks.begin(), m_newTasks.end());
    m_newTasks.clear();
    // By index: an action may schedule more tasks (they wait for the next frame) or leave the state.
    size_t count = m_timedTasks.size();
    for (size_t i = 0; i < count && !m_exited; ++i) {
        TaskHandle task = m_timedTasks[i];
        // An earlier action in this pass may have killed the task, which stays in the list until
        // the sweep below.
        if (!task->m_active) continue;
        task->m_timeRemaining -= deltaSeconds;
        if (task->m_timeRemaining > 0.f) continue;
        // Ended before its action runs, so it fires once, and an action that schedules a successor
        // isn't undone afterwards.
        KillTask(task);
        if (task->m_action) task->m_action();
    }
    // Removal waits until after the loop, where it can't shift the indices in use.
    for (const TaskHandle& ended : m_endingTasks)
        m_timedTasks.erase(std::remove(m_timedTasks.begin(), m_timedTasks.end(), ended), m_timedTasks.end());
    m_endingTasks.clear();
}

// The returned handle is what KillTask() needs to call the task off.
AdSpace::TaskHandle AdSpace::AdFlowState::RunTaskDelayed(float delaySeconds, std::function<void()> action) {
    auto task = std::make_shared<AdFlowTimedTask>();
    task->m_timeRemaining = delaySeconds;
    task->m_action = std::move(action);
    m_newTasks.push_back(task);
    return task;
}

// Accepts a null handle and a task that has already ended, so callers needn't check whether theirs
// has fired.
void AdSpace::AdFlowState::KillTask(const TaskHandle& task) {
    if (!task) return;
    task->m_active = false;
    m_endingTasks.push_back(task);
    // A task killed before its first update never joins the running list.
    m_newTasks.erase(std::remove(m_newTasks.begin(), m_newTasks.end(), task), m_newTasks.end());
}

void AdSpace::AdFlowState::LogAdFlow(const std::string& text) const {
    const AdSpaceConfig* config = m_space.Config();
    if (!config || config->adFlowLogLevel != AdSpaceConfig::AdFlowLogLevel::ALWAYS) return;
    Logging::LogAlways(fmt::format("{0}[{1}][{2}]: {3}", "AdFlowState", StateName(), ToString(m_space.AdType()), text));
}

// ---- NOT_READY: auto-fetch and retry ----

void AdSpace::AdNotReadyState::OnEnter() {
    AdSpace& space = Space();
    const AdSpaceConfig* config = space.Config();
    // An enabled slot is enough: the game's own check is asked at each fetch, so an offer switched off
    // and on again is fetched once more without anyone having to ask.
    if (config && config->autoFetch && space.Provider().Offers().HasOffersOfType(space.AdType())) {
        // 0 means no failed fetch since the counter was last reset, so the ordinary auto-fetch
        // delay applies.
        int counter = space.m_retryCounter;
        if (counter <= 0) {
            Schedule(config->AutoFetchTime());
        } else {
            // The wait doubles with each failure up to the cap: with a retry time of 10 and a
            // maximum of 60, failures 1 to 4 wait 10, 20, 40 and 60 seconds.
            float delay = std::min(config->FetchRetryTime() * std::pow(2.f, static_cast<float>(counter - 1)),
                                   config->MaxRetryTime());
            Schedule(delay);
            LogAdFlow(fmt::format("Schedualing retry auto-fetch number {0} for {1}sec from now. Time Since first "
                                  "autoFetch {2}sec",
                                  counter, delay, (space.Now() - m_firstAutoFetchTime).TotalSeconds()));
        }
        space.Provider().ListenForGameFeatureEvent(
            GameFeatureEventTypes::OnOnlineStatusChanged,
            GameFeatureEventCallback::Bind(*this, &AdNotReadyState::OnOnlineStatusChanged));
        // Records what was subscribed, as this listener is added only when auto-fetch applies;
        // Unsubscribe() goes by the flags.
        m_listeningOnline = true;
    }
    space.Provider().ListenForGameFeatureEvent(
        GameFeatureEventTypes::Cloud::OnRemoteConfigUpdated,
        GameFeatureEventCallback::Bind(*this, &AdNotReadyState::OnRemoteConfigUpdated));
    m_listeningRemote = true;
}

void AdSpace::AdNotReadyState::Schedule(float delaySeconds) {
    // The handle is kept so that OnExit() and ResetAutoRetry() can call off the pending fetch.
    m_autoFetchHandle = RunTaskDelayed(delaySeconds, [this] { OnAutoFetch(); });
}

void AdSpace::AdNotReadyState::OnAutoFetch() {
    AdSpace& space = Space();
    if (!space.IsGameReadyForAd()) {
        // Asking again later is not a failed fetch: the counter stays as it is and the wait
        // doesn't double. Without a config the question is repeated on the next update.
        Schedule(space.Config() ? space.Config()->FetchRetryTime() : 0.f);
        return;
    }
    if (space.m_retryCounter == 0) {
        LogAdFlow("Triggering first auto-fetch");
        m_firstAutoFetchTime = space.Now();
    } else {
        LogAdFlow(fmt::format("Triggering auto-fetch number {0}. Time Since first autoFetch {1}sec",
                              space.m_retryCounter, (space.Now() - m_firstAutoFetchTime).TotalSeconds()));
    }
    space.PerformAction(ActionType::PREPARE_AD);
}

void AdSpace::AdNotReadyState::ResetAutoRetry() {
    // The pending fetch is killed first, or it would still fire beside the one started below,
    // which doesn't wait out the retry delay.
    KillTask(m_autoFetchHandle);
    m_autoFetchHandle.reset();
    Space().ResetAutoRetry();
    OnAutoFetch();
}

void AdSpace::AdNotReadyState::OnOnlineStatusChanged(const std::string&, const void*, const GameFeatureArgs& args) {
    if (HasExited()) return;
    const AdSpaceConfig* config = Space().Config();
    const auto* online = args.GetArgsAsValidType<BoolEventArgs>();
    // Only coming online restarts the fetch; going offline, or arguments of another type, change
    // nothing.
    if (config && config->autoFetch && online && online->value) ResetAutoRetry();
}

void AdSpace::AdNotReadyState::OnRemoteConfigUpdated(const std::string&, const void*, const GameFeatureArgs&) {
    if (!HasExited()) ResetAutoRetry();
}

bool AdSpace::AdNotReadyState::ProcessAction(ActionType action) {
    if (action != ActionType::PREPARE_AD) return false;
    Space().GoToState<AdFetchingState>();
    return true;
}

void AdSpace::AdNotReadyState::OnExit() {
    KillTask(m_autoFetchHandle);
    m_autoFetchHandle.reset();
    Unsubscribe();
}

void AdSpace::AdNotReadyState::Unsubscribe() {
    AdProviderFeature& provider = Space().Provider();
    // The callbacks must name the same object and methods as in OnEnter(), so change both places
    // together. Clearing the flags makes a second call do nothing.
    if (m_listeningOnline)
        provider.StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::OnOnlineStatusChanged,
            GameFeatureEventCallback::Bind(*this, &AdNotReadyState::OnOnlineStatusChanged));
    if (m_listeningRemote)
        provider.StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Cloud::OnRemoteConfigUpdated,
            GameFeatureEventCallback::Bind(*this, &AdNotReadyState::OnRemoteConfigUpdated));
    m_listeningOnline = m_listeningRemote = false;
}

// ---- states with a time-out ----

void AdSpace::AdTimoutStateBase::OnEnter() {
    // The duration is taken once, on entry, so a later config change doesn't move this deadline.
    m_timoutHandle = RunTaskDelayed(TimeoutDuration(), [this] { OnTimeout(); });
}

// A state that overrides this must still call it, or its timer isn't killed on leaving.
void AdSpace::AdTimoutStateBase::OnExit() {
    KillTask(m_timoutHandle);
    m_timoutHandle.reset();
}

void AdSpace::AdTimoutStateBase::LogTimeout() const {
    Logging::LogError(fmt::format("Adverts: state {0} timed out ({1}sec) for {2} {3} placement {4}", StateName(),
                                  TimeoutDuration(), Space().Provider().ProviderName(), ToString(Space().AdType()),
                                  Space().UnitId()));
}

// ---- FETCHING ----

void AdSpace::AdFetchingState::OnEnter() {
    // The timer and the listeners come before Load(), so an answer that arrives during the call is
    // heard, and OnExit() already has a timer to kill if that answer ends the state.
    AdTimoutStateBase::OnEnter();
    AdSpace& space = Space();
    space.Prepare();
    space.ListenForReadyEvents();
    space.Load();
}

void AdSpace::AdFetchingState::OnExit() {
    AdTimoutStateBase::OnExit();
    Space().StopListeningForReadyEvents();
}

float AdSpace::AdFetchingState::TimeoutDuration() const {
    return Space().Config() ? Space().Config()->FetchTimeout() : 0.f;
}

float AdSpace::AdFetchingState::TimeRemainingBeforeTimeout() const {
    // Measured from the space's last prepare time, not from the task. With a time-out of 30
    // seconds, 12 elapsed leave 18 and 45 leave 0; with no prepare time yet, the full duration is
    // returned.
    std::optional<Engine::DateTime> since = Space().LastPrepareTime();
    double elapsed = since ? (Space().Now() - *since).TotalSeconds() : 0.0;
    return std::max(0.f, TimeoutDuration() - static_cast<float>(elapsed));
}

bool AdSpace::AdFetchingState::ProcessAction(ActionType action) {
    AdSpace& space = Space();
    switch (action) {
    case ActionType::AD_READY:
        space.TriggerAdEvent(GameFeatureEventTypes::Ads::OnAdLoaded);
        space.GoToState<AdReadyState>();
        return true;
    case ActionType::AD_FAILED:
        space.SendCompleteEvent(AdShowResult::AD_FAILED);
        // Raised before the change of state, because the not-ready state reads it on entry to
        // choose the retry delay.
        ++space.m_retryCounter;
        space.GoToState<AdNotReadyState>();
        return true;
    case ActionType::CANCEL_AD:
        // Reported as a refusal, not a failure, so the retry counter is left alone.
        space.SendCompleteEvent(AdShowResult::OFFER_REFUSED);
        space.GoToState<AdNotReadyState>();
        return true;
    default:
        return false;
    }
}

void AdSpace::AdFetchingState::OnTimeout() {
    LogTimeout();
    Space().GoToState<AdNotReadyState>();
}

// ---- READY ----

void AdSpace::AdReadyState::OnEnter() {
    // A successful fetch ends the run of failures, so the next one starts from the ordinary delay
    // again.
    Space().m_retryCounter = 0;
}

bool AdSpace::AdReadyState::ProcessAction(ActionType action) {
    AdSpace& space = Space();
    switch (action) {
    case ActionType::SHOW_AD:
        // The opening state must be entered before Show(), as its OnEnter() subscribes to the
        // completion events that showing may raise.
        space.GoToState<AdOpeningState>();
        space.Show();
        return true;
    case ActionType::CANCEL_AD:
        space.GoToState<AdNotReadyState>();
        return true;
    default:
        return false;
    }
}

// ---- OPENING ----

void AdSpace::AdOpeningState::OnEnter() {
    AdTimoutStateBase::OnEnter();
    Space().ListenForCompletionEvents();
}

bool AdSpace::AdOpeningState::ProcessAction(ActionType action) {
    switch (action) {
    case ActionType::AD_SHOWN:
        Space().GoToState<AdShowingState>();
        return true;
    case ActionType::AD_FAILED:
    case ActionType::CANCEL_AD:
        // Being cancelled before the ad has opened counts as a failed show.
        Finish(true);
        return true;
    case ActionType::COMPLETE_AD:
        Finish(false);
        return true;
    default:
        return false;
    }
}

void AdSpace::AdOpeningState::Finish(bool failed) {
    // Set before the guard, so a failure that follows a completion is still recorded, while
    // Complete() is queued only once.
    if (failed) Space().m_showFailed = true;
    if (m_finishing) return;
    m_finishing = true;
    AdSpace* space = &Space();
    // Queued as a task instead of being called from within the action being processed. It captures
    // the space, not this state.
    RunTaskDelayed([space] { space->Complete(); });
    space->StopListeningForCompletionEvents();
}

void AdSpace::AdOpeningState::OnTimeout() {
    LogTimeout();
    // It never opened: nothing was seen.
    Finish(true);
}

// ---- SHOWING ----

void AdSpace::AdShowingState::OnEnter() {
    // Muted only if the space asks for it and the sound system is up.
    if (Space().MuteAudioOnShow() && Sound::IsInitialised()) Sound::MuteAll(true);
    AdTimoutStateBase::OnEnter();
}

void AdSpace::AdShowingState::OnExit() {
    AdTimoutStateBase::OnExit();
    // Runs on every exit, whether or not OnEnter() muted anything.
    Sound::ApplyCurrentSoundSettings();
    KillTask(m_closeTimeoutHandle);
    m_closeTimeoutHandle.reset();
    Space().StopListeningForCompletionEvents();
}

float AdSpace::AdShowingState::TimeoutDuration() const {
    return Space().Config() ? Space().Config()->ShowTimeout() : 0.f;
}

float AdSpace::AdShowingState::TimeRemainingBeforeTimeout() const {
    // Counted from the last show time; without one, the full duration is returned.
    std::optional<Engine::DateTime> since = Space().LastShowTime();
    double elapsed = since ? (Space().Now() - *since).TotalSeconds() : 0.0;
    return std::max(0.f, TimeoutDuration() - static_cast<float>(elapsed));
}

bool AdSpace::AdShowingState::ProcessAction(ActionType action) {
    AdSpace* space = &Space();
    switch (action) {
    case ActionType::AD_FAILED:
        // The flag must be set by the time the queued Complete() runs.
        space->m_showFailed = true;
        RunTaskDelayed([space] { space->Complete(); });
        return true;
    case ActionType::CANCEL_AD:
    // Unlike in the opening state, a cancel here ends like a completion and doesn't mark the show
    // as failed.
    case ActionType::COMPLETE_AD:
        RunTaskDelayed([space] { space->Complete(); });
        return true;
    case ActionType::CLOSE_AD:
        // Guards against a close that gets no answer: if the state hasn't been left after
        // CLOSE_TIMEOUT, OnTimeout() completes the ad. The timer from OnEnter() keeps running
        // alongside.
        m_closeTimeoutHandle = RunTaskDelayed(CLOSE_TIMEOUT, [this] { OnTimeout(); });
        RunTaskDelayed([space] { space->Close(); });
        return true;
    default:
        return false;
    }
}

void AdSpace::AdShowingState::OnTimeout() {
    LogTimeout();
    // The ad did open, so a time-out here completes it without marking it failed, in contrast to
    // the opening state.
    ProcessAction(ActionType::COMPLETE_AD);
}

} // namespace Tarn
