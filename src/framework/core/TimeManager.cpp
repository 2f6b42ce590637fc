/*
 * Derives the game's time from the device clock plus a stored offset in seconds, and drives what
 * depends on it once a frame. Attach comes before Init, since Init reads the clock and hands the
 * frame time to the slow-motion control. From then on UpdateTime does the work in a fixed order:
 * second tick, millisecond count, finished network query, due date triggers, time scale. Server
 * replies and the SNTP query both end in SyncServerTime, which stores the offset that
 * NowAntiTamper adds at each reading.
 */
#include "framework/core/TimeManager.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/ExtensionsTime.h"

#include <cstdlib>

namespace Tarn {

const Engine::DateTime TimeManager::EPOCH = *Engine::DateTime::FromDate(2014, 6, 1, Engine::DateTimeKind::Local);

TimeManager::TimeManager(FeatureManager& featureManager)
    : m_stateSaveContainer(StateSaveContainer<TimeState>::CreateWithKey(TimeState::SAVE_KEY, featureManager)) {}

void TimeManager::Attach(const Engine::Clock& clock, Engine::FrameTime& frameTime) {
    m_clock = &clock;
    m_frameTime = &frameTime;
}

// Without a save container the offset lives in m_unsaved, so the correction works but is lost with
// this object.
TimeState& TimeManager::State() const {
    return m_stateSaveContainer ? m_stateSaveContainer->State() : m_unsaved;
}

Engine::DateTime TimeManager::NowUtc() const {
    return m_clock ? Engine::DateTime::UtcNow(*m_clock) : Engine::DateTime();
}

Engine::DateTime TimeManager::NowSystem() const {
    return m_clock ? Engine::DateTime::Now(*m_clock) : Engine::DateTime(0, Engine::DateTimeKind::Local);
}

Engine::DateTime TimeManager::NowAntiTamper() const {
    // With an offset of 90, a device clock at 12:00:00 reads as 12:01:30.
    return NowSystem() + Engine::TimeSpan(static_cast<int64_t>(State().netTimeOffset) * Engine::TICKS_PER_SECOND);
}

void TimeManager::Init() {
    if (m_frameTime) m_slomo.Init(*m_frameTime);
    m_hasNetworkSync = false;
    // The saved offset must be loaded before the first NowAntiTamper, or the start time would be
    // taken uncorrected.
    if (m_stateSaveContainer) m_stateSaveContainer->LoadState();
    Engine::DateTime now = NowAntiTamper();
    m_gameStartTimeSecs = static_cast<int32_t>((now - EPOCH).Ticks() / Engine::TICKS_PER_SECOND);
    m_secondsSinceEpoch = m_gameStartTimeSecs;
    m_millisSinceEpoch = (now - EPOCH).Ticks() / Engine::TICKS_PER_MILLISECOND;
    // Equal times keep the UpdateTime below from ticking at once, unless the second turns over in
    // between.
    m_lastTime = now;
    UpdateTime();
}

void TimeManager::UpdateTime() {
    Engine::DateTime now = NowAntiTamper();
    // The tick follows the change of the wall-clock second, so a long frame gives one tick, not several.
    if (now.Second() != m_lastTime.Second()) {
        // Set before the listeners run, so they read the new second; the millisecond count still
        // holds the previous update's value then.
        m_secondsSinceEpoch = static_cast<int32_t>((now - EPOCH).Ticks() / Engine::TICKS_PER_SECOND);
        m_onSecond.Invoke();
    }
    m_millisSinceEpoch = (now - EPOCH).Ticks() / Engine::TICKS_PER_MILLISECOND;
    m_lastTime = now;
    if (m_ntpFetch && m_ntpFetch->IsDone()) ApplyNtpResult();
    UpdateDateTimeTriggers(now);
    if (m_frameTime) m_slomo.UpdateTimeScale(m_frameTime->UnscaledDeltaTime());
}

void TimeManager::ApplyNtpResult() {
    std::optional<Engine::DateTime> result = m_ntpFetch->GetResult();
    Logging::LogAlways("NTP Got Date " + (result ? ExtensionsTime::ToStringEnglish(*result) : std::string("Errored")));
    // Clearing the finished query lets RetryFetchNetworkTime start another, which it refuses while
    // one is held.
    m_ntpFetch.reset();
    if (result) SyncServerTime(*result);
}

void TimeManager::SyncServerTime(Engine::DateTime serverTime) {
    int64_t difference = (serverTime - NowUtc()).Ticks();
    // Exactly 200 days either way is still accepted; beyond that the old offset and sync flag stay
    // as they were.
    if (std::llabs(difference) > MAX_DAYS_OF_CLOCK_DIFFERENCE * Engine::TICKS_PER_DAY) return;
    // Division drops the fraction towards zero: 2.7 s behind is stored as -2.
    State().netTimeOffset = static_cast<int32_t>(difference / Engine::TICKS_PER_SECOND);
    if (m_stateSaveContainer) m_stateSaveContainer->SaveState();
    m_hasNetworkSync = true;
    // Read after the new offset is in place, so OnReturnToApp compares two corrected times.
    m_lastSyncedTime = NowAntiTamper();
}

void TimeManager::RetryFetchNetworkTime() {
    if (m_disableNetworkTime || m_hasNetworkSync || m_ntpFetch) return;
    m_ntpFetch = std::make_unique<NtpClientFetch>(m_ntpHost);
    m_ntpFetch->DoFetch();
}

void TimeManager::OnReturnToApp() {
    if (!m_lastSyncedTime) {
        m_hasNetworkSync = false;
        return;
    }
    int64_t since = (NowAntiTamper() - *m_lastSyncedTime).Ticks();
    if (std::llabs(since) < MAX_HOURS_TO_HOLD_NETWORK_SYNC * Engine::TICKS_PER_HOUR) return;
    // Must be cleared first, because RetryFetchNetworkTime returns early while the flag is set.
    m_hasNetworkSync = false;
    RetryFetchNetworkTime();
}

void TimeManager::RegisterTriggerAtDate(Engine::DateTime date, Action action) {
    auto at = m_dateTimeTriggers.begin();
    // Keeps the list sorted by date; passing equal dates makes them fire in the order they were
    // registered.
    while (at != m_dateTimeTriggers.end() && at->m_dateTime <= date)
        ++at;
    m_dateTimeTriggers.insert(at, {date, std::move(action)});
}

void TimeManager::UnregisterTriggerAtDate(const Action& action) {
    std::erase_if(m_dateTimeTriggers, [&](const DateTimeTrigger& t) { return t.m_callback == action; });
}

void TimeManager::UpdateDateTimeTriggers(Engine::DateTime now) {
    size_t due = 0;
    while (due < m_dateTimeTriggers.size() && m_dateTimeTriggers[due].m_dateTime < now)
        ++due;
    if (due == 0) return;
    // Due triggers are copied out and erased before any callback runs, so a callback may register
    // or unregister triggers without upsetting this loop. Unregistering one from the same batch no
    // longer stops it.
    std::vector<DateTimeTrigger> fired(m_dateTimeTriggers.begin(), m_dateTimeTriggers.begin() + due);
    m_dateTimeTriggers.erase(m_dateTimeTriggers.begin(), m_dateTimeTriggers.begin() + due);
    for (const DateTimeTrigger& t : fired)
        if (t.m_callback) t.m_callback();
}

const Engine::WaitSeconds& TimeManager::GetWait(float seconds) {
    auto it = m_waitCache.find(seconds);
    // A map's elements don't move when others are added, so references handed out earlier stay
    // valid.
    if (it == m_waitCache.end()) it = m_waitCache.emplace(seconds, Engine::WaitSeconds(seconds)).first;
    return it->second;
}

const Engine::WaitRealSeconds& TimeManager::GetWaitRealtime(float seconds) {
    auto it = m_waitRealtimeCache.find(seconds);
    if (it == m_waitRealtimeCache.end())
        it = m_waitRealtimeCache.emplace(seconds, Engine::WaitRealSeconds(seconds)).first;
    return it->second;
}

} // namespace Tarn
