/*
 * Measures the time left in the current period and starts a new one when it has run out. Init must
 * come first; it copies the settings but keeps pointers to the clock and the state, so both must
 * outlive this object.
 */
#include "framework/toolkit/PrizeRollover.h"

#include "framework/toolkit/ExtensionsTime.h"

#include <stdexcept>

namespace Tarn::Economy {

void PrizeRollover::Init(const Settings& settings, std::function<void()> onRollover, const ITimeManager& timeMan,
                         State& saveState) {
    m_settings = settings;
    m_onRollover = std::move(onRollover);
    m_time = &timeMan;
    m_state = &saveState;
    CalcToRollover();
    if (m_settings.m_style == RolloverStyle::FIXED_INTERVAL_LOCK)
        throw std::logic_error("PrizeRollover: FIXED_INTERVAL_LOCK is not implemented");
}

void PrizeRollover::CalcToRollover() {
    Engine::DateTime start = ExtensionsTime::JsMillisecondsToDateTime(m_state->rolloverTime);
    // Times from the clock are taken as they stand: no zone conversion on either side.
    Engine::DateTime now(m_time->NowAntiTamper().Ticks(), Engine::DateTimeKind::Utc);
    m_toRollover = (start + GetCurrentInterval()) - now;
}

bool PrizeRollover::UpdateRollover() {
    CalcToRollover();
    // Exactly zero time left is not yet due; it has to be negative.
    if (!IsReadyToRollover()) return false;
    Rollover();
    return true;
}

void PrizeRollover::Rollover() {
    int64_t now = ExtensionsTime::ToJsMillis(m_time->NowAntiTamper());
    if (m_state->referenceTime == 0) m_state->referenceTime = now;
    int64_t start = now;
    if (m_settings.m_style == RolloverStyle::INTERVAL_LOCK_ON_FIRST_ROLLOVER) {
        auto interval = static_cast<int64_t>(GetCurrentInterval().TotalMilliseconds());
        // Whole intervals since the reference: with a reference at hour 100, 24-hour intervals and
        // now at hour 175, k is 3 and the period starts at hour 172, so a late or forced rollover
        // stays on the grid.
        int64_t k = interval > 0 ? (now - m_state->referenceTime) / interval : 0;
        start = m_state->referenceTime + interval * k;
    }
    m_state->rolloverTime = start;
    CalcToRollover();
    // The state and the time left are already updated when the callback runs.
    m_onRollover();
}

} // namespace Tarn::Economy
