#include "framework/core/TimeManager.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/ExtensionsTime.h"

#include <cstdlib>

namespace Tarn {

namespace {
constexpr int64_t TICKS_PER_SECOND = ExtensionsTime::TICKS_PER_SECOND;
constexpr int64_t TICKS_PER_HOUR = 3600 * TICKS_PER_SECOND;

// Days from 0001-01-01 to a civil date (proleptic Gregorian).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;
}
} // namespace

const int64_t TimeManager::EPOCH = DaysFromCivil(2014, 6, 1) * ExtensionsTime::TICKS_PER_DAY;

TimeManager::TimeManager(FeatureManager& featureManager)
    : m_stateSaveContainer(StateSaveContainer<TimeState>::CreateWithKey(TimeState::SAVE_KEY, featureManager)) {}

void TimeManager::Attach(const Engine::Clock& clock, Engine::FrameTime& frameTime) {
    m_clock = &clock;
    m_frameTime = &frameTime;
}

TimeState& TimeManager::State() const {
    return m_stateSaveContainer ? m_stateSaveContainer->State() : m_unsaved;
}

int64_t TimeManager::NowUtc() const {
    return m_clock ? m_clock->UtcTicks() : 0;
}

int64_t TimeManager::NowSystem() const {
    int64_t utc = NowUtc();
    return m_clock ? utc + m_clock->LocalOffsetTicks(utc) : utc;
}

int64_t TimeManager::NowAntiTamper() const {
    return NowSystem() + static_cast<int64_t>(State().netTimeOffset) * TICKS_PER_SECOND;
}

void TimeManager::Init() {
    if (m_frameTime) m_slomo.Init(*m_frameTime);
    m_hasNetworkSync = false;
    if (m_stateSaveContainer) m_stateSaveContainer->LoadState();
    int64_t now = NowAntiTamper();
    m_gameStartTimeSecs = static_cast<int32_t>((now - EPOCH) / TICKS_PER_SECOND);
    m_secondsSinceEpoch = m_gameStartTimeSecs;
    m_millisSinceEpoch = (now - EPOCH) / ExtensionsTime::TICKS_PER_MILLISECOND;
    m_lastTime = now;
    UpdateTime();
}

void TimeManager::UpdateTime() {
    int64_t now = NowAntiTamper();
    // The tick follows the change of the wall-clock second, so a long frame gives one tick, not several.
    if ((now / TICKS_PER_SECOND) % 60 != (m_lastTime / TICKS_PER_SECOND) % 60) {
        m_secondsSinceEpoch = static_cast<int32_t>((now - EPOCH) / TICKS_PER_SECOND);
        m_onSecond.Invoke();
    }
    m_millisSinceEpoch = (now - EPOCH) / ExtensionsTime::TICKS_PER_MILLISECOND;
    m_lastTime = now;
    if (m_ntpFetch && m_ntpFetch->IsDone()) ApplyNtpResult();
    UpdateDateTimeTriggers(now);
    if (m_frameTime) m_slomo.UpdateTimeScale(m_frameTime->UnscaledDeltaTime());
}

void TimeManager::ApplyNtpResult() {
    std::optional<int64_t> result = m_ntpFetch->GetResult();
    Logging::LogAlways("NTP Got Date " + (result ? ExtensionsTime::ToStringEnglish(*result) : std::string("Errored")));
    m_ntpFetch.reset();
    if (result) SyncServerTime(*result);
}

void TimeManager::SyncServerTime(int64_t serverUtcTicks) {
    int64_t difference = serverUtcTicks - NowUtc();
    if (std::llabs(difference) > MAX_DAYS_OF_CLOCK_DIFFERENCE * ExtensionsTime::TICKS_PER_DAY) return;
    State().netTimeOffset = static_cast<int32_t>(difference / TICKS_PER_SECOND);
    if (m_stateSaveContainer) m_stateSaveContainer->SaveState();
    m_hasNetworkSync = true;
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
    int64_t since = NowAntiTamper() - *m_lastSyncedTime;
    if (std::llabs(since) < MAX_HOURS_TO_HOLD_NETWORK_SYNC * TICKS_PER_HOUR) return;
    m_hasNetworkSync = false;
    RetryFetchNetworkTime();
}

void TimeManager::RegisterTriggerAtDate(int64_t dateTicks, Action action) {
    auto at = m_dateTimeTriggers.begin();
    while (at != m_dateTimeTriggers.end() && at->m_dateTime <= dateTicks)
        ++at;
    m_dateTimeTriggers.insert(at, {dateTicks, std::move(action)});
}

void TimeManager::UnregisterTriggerAtDate(const Action& action) {
    std::erase_if(m_dateTimeTriggers, [&](const DateTimeTrigger& t) { return t.m_callback == action; });
}

void TimeManager::UpdateDateTimeTriggers(int64_t now) {
    size_t due = 0;
    while (due < m_dateTimeTriggers.size() && m_dateTimeTriggers[due].m_dateTime < now)
        ++due;
    if (due == 0) return;
    std::vector<DateTimeTrigger> fired(m_dateTimeTriggers.begin(), m_dateTimeTriggers.begin() + due);
    m_dateTimeTriggers.erase(m_dateTimeTriggers.begin(), m_dateTimeTriggers.begin() + due);
    for (const DateTimeTrigger& t : fired)
        if (t.m_callback) t.m_callback();
}

const Engine::WaitSeconds& TimeManager::GetWait(float seconds) {
    auto it = m_waitCache.find(seconds);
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
