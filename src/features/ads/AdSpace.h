#pragma once
/// The space of one ad format. It runs a small flow, NOT_READY -> FETCHING -> READY -> OPENING ->
/// SHOWING -> NOT_READY, that fetches an advert in the background, holds it ready, shows it on request
/// and waits for it to open and close, with a time-out on every wait. Failed loads are retried after a
/// growing delay. Every delay belongs to the state that made it, so leaving a state cancels what it had
/// pending. Outcomes are announced on the feature bus through the provider.
///
/// A space made without a usable configuration (no entry, switched off, or no unit id for the player's
/// age) has no state and refuses every action. The provider owns its spaces; the space owns its state.

#include "engine/time/DateTime.h"
#include "features/ads/AdOfferTypes.h"
#include "framework/core/GameFeatureEventCallback.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class AdProviderFeature;
class AdSpaceConfig;

class AdSpace {
public:
    enum class AdStateType { NONE = 0, NOT_READY = 1, FETCHING = 2, READY = 3, OPENING = 4, SHOWING = 5, COMPLETE = 6 };
    enum class ActionType {
        PREPARE_AD = 0,
        SHOW_AD = 1,
        AD_SHOWN = 2,
        AD_READY = 3,
        AD_FAILED = 4,
        CANCEL_AD = 5,
        CLOSE_AD = 6,
        COMPLETE_AD = 7
    };

    /// A one-shot timer of a state, ticked on scaled frame time.
    struct AdFlowTimedTask {
        float m_timeRemaining = 0.f;
        std::function<void()> m_action;
        bool m_active = true;
    };
    using TaskHandle = std::shared_ptr<AdFlowTimedTask>;

    class AdFlowState;
    class AdNotReadyState;
    class AdTimoutStateBase;
    class AdFetchingState;
    class AdReadyState;
    class AdOpeningState;
    class AdShowingState;

    explicit AdSpace(AdProviderFeature& provider);
    virtual ~AdSpace();
    AdSpace(const AdSpace&) = delete;
    AdSpace& operator=(const AdSpace&) = delete;

    /// Reads the configuration and, when enabled, enters NOT_READY. The provider calls it once, right
    /// after making the space, so that the derived format's answers count.
    void Begin();

    virtual AdOfferTypes AdType() const = 0;
    virtual bool MuteAudioOnShow() const { return true; }
    virtual bool IsReadyToShow() const;
    virtual bool IsGameReadyForAd() const;
    virtual bool HasActiveOffer() const;
    /// Once a frame, from the provider.
    virtual void Update();
    virtual void Prepare();
    virtual void Load() {}
    virtual void Show();
    virtual float GetTimeUntilAdvertTimesOut() const;
    virtual void ResetAutoRetry() { m_retryCounter = 0; }
    virtual void Close();
    virtual void Complete();
    virtual bool PerformAction(ActionType action);

    void LoadConfig();
    const AdSpaceConfig* Config() const { return m_config; }
    std::string UnitId() const;
    bool IsEnabled() const;
    AdStateType CurrentState() const;
    bool IsShowing() const;
    bool IsPreparing() const { return CurrentState() == AdStateType::FETCHING; }
    std::optional<Engine::DateTime> LastShowTime() const { return m_timeAdvertLastShown; }
    std::optional<Engine::DateTime> LastPrepareTime() const { return m_timeAdvertLastLoaded; }
    bool HasAdPrepareExcededDuration(float seconds) const;
    int RetryCounter() const { return m_retryCounter; }

    void SendCompleteEvent(AdShowResult result);
    void TriggerAdEvent(const std::string& eventType);
    AdProviderFeature& Provider() const { return m_provider; }

    template <class S>
    void GoToState();

protected:
    virtual void ListenForReadyEvents() = 0;
    virtual void StopListeningForReadyEvents() = 0;
    virtual void ListenForCompletionEvents() = 0;
    virtual void StopListeningForCompletionEvents() = 0;

    /// Whether the show in progress failed to open or to play; reset when a show begins.
    bool ShowFailed() const { return m_showFailed; }
    Engine::DateTime Now() const;

private:
    void EnterState(std::unique_ptr<AdFlowState> state);

    AdProviderFeature& m_provider;
    const AdSpaceConfig* m_config = nullptr;
    std::unique_ptr<AdFlowState> m_currentFlowState;
    // A state that was left while one of its own handlers ran stays alive until the next update.
    std::vector<std::unique_ptr<AdFlowState>> m_leftStates;
    int m_retryCounter = 0;
    std::optional<Engine::DateTime> m_timeAdvertLastShown;
    std::optional<Engine::DateTime> m_timeAdvertLastLoaded;
    bool m_showFailed = false;
};

} // namespace Tarn

#include "features/ads/AdFlowStates.h"

namespace Tarn {

template <class S>
void AdSpace::GoToState() {
    EnterState(std::make_unique<S>(*this));
}

} // namespace Tarn
