#pragma once
/// Authored ranges and linear mappings, and series of intervals whose widths grow geometrically.

#include "engine/records/Record.h"

#include <cstdint>

namespace Tarn::ProcGen {

/// A float range with uniform, skewed and progress-driven picks from the shared generator.
class RandomRange : public Engine::Record {
public:
    RandomRange() = default;
    RandomRange(float min_, float max_) : min(min_), max(max_) {}
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("min", min);
        v.Field("max", max);
    }
    float Min() const { return min; }
    float Max() const { return max; }
    float GetValue() const;
    float GetValueSkewedTowardsMin() const;
    float GetValueSkewedTowardsMax() const;
    float GetValue(float prog) const;

    float min = 0.f;
    float max = 0.f;
};

/// An int range, both ends possible.
class RandomRangeInt : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("min", min);
        v.Field("max", max);
    }
    int32_t Min() const { return min; }
    int32_t Max() const { return max; }
    int32_t GetValue() const;
    int32_t GetValue(float prog) const;

    int32_t min = 0;
    int32_t max = 0;
};

/// Maps an input range onto an output range; authored with distinct input bounds.
class RangeNormaliser : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_inputLower", m_inputLower);
        v.Field("m_inputUpper", m_inputUpper);
        v.Field("m_outputLower", m_outputLower);
        v.Field("m_outputUpper", m_outputUpper);
    }
    float InputLower() const { return m_inputLower; }
    float InputUpper() const { return m_inputUpper; }
    float OutputLower() const { return m_outputLower; }
    float OutputUpper() const { return m_outputUpper; }
    float Normalise(float input) const;
    float GetOutput(float input) const { return m_outputLower + (m_outputUpper - m_outputLower) * Normalise(input); }
    float GetOutputReversed(float input) const {
        return m_outputUpper + (m_outputLower - m_outputUpper) * Normalise(input);
    }
    /// The input is not clamped.
    float GetOutputFromNormalised(float t) const { return m_outputLower + (m_outputUpper - m_outputLower) * t; }

    float m_inputLower = 0.f;
    float m_inputUpper = 1.f;
    float m_outputLower = 0.f;
    float m_outputUpper = 1.f;
};

class RangeMapper : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_lower", m_lower);
        v.Field("m_upper", m_upper);
    }
    float InputLower() const { return m_lower; }
    float InputUpper() const { return m_upper; }
    float GetNormalisedInput(float input) const;
    float GetMappedOutput(float t) const;

    float m_lower = 0.f;
    float m_upper = 1.f;
};

/// Interval k has width initialInterval * exponent^k; interval n starts where 0..n-1 end.
class ExpandingInterval {
public:
    ExpandingInterval(float initialInterval, float exponent)
        : m_exponent(exponent), m_initialInterval(initialInterval) {}
    float GetIntervalStart(int n) const { return GetExpandingInterval(n, m_initialInterval, m_exponent); }
    int GetFirstIntegerInInterval(int n) const;
    float GetIntervalNumber(float x) const { return GetExpandingIntervalInverse(x, m_initialInterval, m_exponent); }
    /// Throws std::invalid_argument for an exponent below 1.
    static float GetExpandingInterval(int n, float initialInterval, float exponent);
    static float GetExpandingIntervalInverse(float x, float initialInterval, float exponent);

private:
    float m_exponent;
    float m_initialInterval;
};

/// An expanding series whose starts (from interval 2 on) are moved by a seeded share of their width.
class ExpandingIntervalRandom {
public:
    /// A negative seed is replaced by one drawn from the shared generator.
    ExpandingIntervalRandom(float initialInterval, float exponent, float fractionRandomRange, int seed);
    float GetIntervalStart(int n) const;
    float GetAverageIntervalWidth(int intervalNum) const {
        return m_interval.GetIntervalStart(intervalNum + 1) - m_interval.GetIntervalStart(intervalNum);
    }
    float GetAverageFractionChance(int intervalNum) const { return 1.f / GetAverageIntervalWidth(intervalNum); }
    float GetSpecificIntervalWidth(int n) const { return GetIntervalStart(n + 1) - GetIntervalStart(n); }
    int GetIntervalNumber(float x) const;

private:
    ExpandingInterval m_interval;
    float m_fractionRandom;
    int32_t m_seed;
};

class RandomUtils {
public:
    /// The element at `index` of a seeded permutation of 0..length-1; with `changeEachWrap` every pass
    /// through the sequence gets a fresh order. The shared generator is left as it was.
    static int DeterministicSequenceGetIndex(int index, int length, int seed, bool changeEachWrap);
};

} // namespace Tarn::ProcGen
