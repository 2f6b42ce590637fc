#pragma once
/// The wall clock and the monotonic clock, injected everywhere: the game asks a Clock, never the OS.
/// Ticks are 100 ns units since 0001-01-01 (DateTime's ticks); see DateTime.h.

#include <cstdint>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Device time now, as UTC ticks.
    virtual int64_t UtcTicks() const = 0;
    /// Local time minus UTC at the given UTC instant, in ticks (daylight saving included).
    virtual int64_t LocalOffsetTicks(int64_t utcTicks) const = 0;
    /// Seconds on a monotonic clock; only differences mean anything.
    virtual double RealSeconds() const = 0;
};

/// The operating system's clocks and time zone.
class SystemClock final : public Clock {
public:
    int64_t UtcTicks() const override;
    int64_t LocalOffsetTicks(int64_t utcTicks) const override;
    double RealSeconds() const override;
};

/// A clock that moves only when told: the driver's simulated time and every test's.
/// Its local offset is fixed (0 unless set), so results do not depend on the machine's zone.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t utcTicks = 0, int64_t localOffsetTicks = 0)
        : m_utcTicks(utcTicks), m_offsetTicks(localOffsetTicks) {}

    int64_t UtcTicks() const override { return m_utcTicks; }
    int64_t LocalOffsetTicks(int64_t) const override { return m_offsetTicks; }
    double RealSeconds() const override { return m_realSeconds; }

    /// Moves both the wall clock and the monotonic clock on.
    void Advance(double seconds) {
        m_realSeconds += seconds;
        m_utcTicks += static_cast<int64_t>(seconds * 1e7);
    }
    /// Moves only the wall clock, as a user changing the device's date would.
    void SetUtcTicks(int64_t ticks) { m_utcTicks = ticks; }
    void SetLocalOffsetTicks(int64_t ticks) { m_offsetTicks = ticks; }

private:
    int64_t m_utcTicks;
    int64_t m_offsetTicks;
    double m_realSeconds = 0.0;
};

} // namespace Engine
