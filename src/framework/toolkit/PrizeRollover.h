#pragma once
/// A prize period that rolls over on the tamper-resistant clock: every interval, on a grid anchored at
/// the first rollover, or from whenever the last one happened. Its owner saves the state.

#include "engine/records/Record.h"
#include "framework/core/ITimeManager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Tarn::Economy {

class PrizeRollover {
public:
    enum class RolloverStyle { FIXED_INTERVAL_LOCK = 0, INTERVAL_LOCK_ON_FIRST_ROLLOVER = 1, NO_INTERVAL_LOCK = 2 };

    struct Settings : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_style", m_style);
            v.Field("m_intervalHours", m_intervalHours);
            v.Field("m_fixedOffsetHours", m_fixedOffsetHours);
            v.Field("m_initialIntervalOverride", m_initialIntervalOverride);
        }
        RolloverStyle m_style = RolloverStyle::INTERVAL_LOCK_ON_FIRST_ROLLOVER;
        float m_intervalHours = 24.f;
        float m_fixedOffsetHours = 0.f;
        std::vector<float> m_initialIntervalOverride;
    };
    struct State : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("rolloverTime", rolloverTime);
            v.Field("referenceTime", referenceTime);
        }
        int64_t rolloverTime = 0;  // epoch milliseconds: start of the current period
        int64_t referenceTime = 0; // epoch milliseconds; 0 until the first rollover fixes it
    };

    /// FIXED_INTERVAL_LOCK is declared and not built: it throws std::logic_error.
    void Init(const Settings& settings, std::function<void()> onRollover, const ITimeManager& timeMan,
              State& saveState);
    Engine::TimeSpan TimeTillRollover() const { return m_toRollover; }
    bool IsReadyToRollover() const { return m_toRollover.Ticks() < 0; }
    Engine::TimeSpan GetCurrentInterval() const { return Engine::TimeSpan::FromHours(m_settings.m_intervalHours); }
    /// Rolls over when due; true when it did.
    bool UpdateRollover();
    void ForceRollover() { Rollover(); }

private:
    void CalcToRollover();
    void Rollover();

    Settings m_settings;
    State* m_state = nullptr;
    std::function<void()> m_onRollover;
    const ITimeManager* m_time = nullptr;
    Engine::TimeSpan m_toRollover;
};

} // namespace Tarn::Economy
