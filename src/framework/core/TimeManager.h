#pragma once
/// The game clock. NowSystem is the device's local clock; NowAntiTamper is that clock corrected by the
/// saved offset to network time, which every timer of the game uses, so moving the device clock does
/// not move the timers once the offset is known. The offset is learnt from the game server's replies
/// (SyncServerTime) and, when those fail, from a plain SNTP query to the configured host.
/// It also runs the once-a-second tick, one-time date triggers, the time-scale control, and hands out
/// shared routine waits.

#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "framework/core/BoundCallback.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/NtpClientFetch.h"
#include "framework/core/SlowMoControl.h"
#include "framework/core/StateSaveContainer.h"
#include "framework/core/TimeState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class FeatureManager;

class TimeManager final : public ITimeManager {
public:
    static constexpr const char* TIME_CONTEXT_GAME_PAUSE = "pause";
    static constexpr float POP_TIME = 0.6f;
    static constexpr float HIDE_TIME = 0.2f;
    static constexpr float MILLIS_TO_SECONDS = 0.001f;
    static constexpr int MAX_HOURS_TO_HOLD_NETWORK_SYNC = 2;
    /// A server or network time further than this from the device clock is not believed.
    static constexpr int MAX_DAYS_OF_CLOCK_DIFFERENCE = 200;
    /// 2014-06-01 00:00 local: the origin of the clock's second and millisecond counts.
    static const Engine::DateTime EPOCH;

    using Action = BoundCallback<void()>;

    explicit TimeManager(FeatureManager& featureManager);

    /// The device clock and the scene's time; set by the root before Init.
    void Attach(const Engine::Clock& clock, Engine::FrameTime& frameTime);
    /// The SNTP server, "host[:port]"; empty means no network time by SNTP.
    void SetNtpHost(std::string host) { m_ntpHost = std::move(host); }

    void Init();
    /// Each frame, before the feature modules.
    void UpdateTime();
    /// When the app regains focus, before "OnReturningToApp".
    void OnReturnToApp();

    Engine::DateTime NowSystem() const override;
    Engine::DateTime NowAntiTamper() const override;
    /// The device clock in UTC, uncorrected.
    Engine::DateTime NowUtc() const;
    bool HasTrustedTime() const { return m_disableNetworkTime || m_hasNetworkSync; }
    int32_t GetTimeOffset() const { return State().netTimeOffset; }
    /// Takes a network time (UTC) unless it is absurdly far from the device clock.
    void SyncServerTime(Engine::DateTime serverTime);
    void RetryFetchNetworkTime();
    void SetNetworkTimeDisabled() { m_disableNetworkTime = true; }
    bool IsFetchingNetworkTime() const { return m_ntpFetch != nullptr; }

    /// Once-a-second listeners end with their owner.
    Engine::Event<>& OnSecond() { return m_onSecond; }
    void RegisterOnSecond(const Engine::Tracked& owner, std::function<void()> action) {
        m_onSecond.Subscribe(owner, std::move(action));
    }
    void UnregisterOnSecond(const Engine::Tracked& owner) { m_onSecond.Unsubscribe(owner); }
    void UnregisterAll(const Engine::Tracked& owner) { m_onSecond.Unsubscribe(owner); }

    void RegisterTriggerAtDate(Engine::DateTime date, Action action);
    /// Removes every trigger with that action.
    void UnregisterTriggerAtDate(const Action& action);

    /// One shared wait per distinct length, so routines that wait every step allocate nothing.
    const Engine::WaitSeconds& GetWait(float seconds);
    const Engine::WaitSeconds& GetWaitPop() { return GetWait(POP_TIME); }
    const Engine::WaitRealSeconds& GetWaitRealtime(float seconds);
    static float MillisAsSeconds(int64_t millis) { return static_cast<float>(millis) * MILLIS_TO_SECONDS; }

    int32_t GameStartTime() const { return m_gameStartTimeSecs; }
    int32_t SecondsSinceEpoch() const { return m_secondsSinceEpoch; }
    int64_t MillisSinceEpoch() const { return m_millisSinceEpoch; }
    SlowMoControl& Slomo() { return m_slomo; }
    bool HasNetworkSync() const { return m_hasNetworkSync; }

private:
    struct DateTimeTrigger {
        Engine::DateTime m_dateTime;
        Action m_callback;
    };

    TimeState& State() const;
    void UpdateDateTimeTriggers(Engine::DateTime now);
    void ApplyNtpResult();

    Engine::Event<> m_onSecond;
    Engine::DateTime m_lastTime;
    std::optional<Engine::DateTime> m_lastSyncedTime;
    std::vector<DateTimeTrigger> m_dateTimeTriggers;
    std::map<float, Engine::WaitSeconds> m_waitCache;
    std::map<float, Engine::WaitRealSeconds> m_waitRealtimeCache;
    std::unique_ptr<NtpClientFetch> m_ntpFetch;
    std::string m_ntpHost;
    bool m_disableNetworkTime = false;
    bool m_hasNetworkSync = false;
    SlowMoControl m_slomo;
    std::unique_ptr<StateSaveContainer<TimeState>> m_stateSaveContainer;
    mutable TimeState m_unsaved;
    int32_t m_gameStartTimeSecs = 0;
    int32_t m_secondsSinceEpoch = 0;
    int64_t m_millisSinceEpoch = 0;

    const Engine::Clock* m_clock = nullptr;
    Engine::FrameTime* m_frameTime = nullptr;
};

} // namespace Tarn
