/*
 * Turns random draws or a progress value into picks from a range, and computes where geometrically
 * growing intervals start, along with the inverse. The randomised series and the permutation
 * reseed the shared generator for their own draws and then restore it, so the same seed and
 * arguments give the same result.
 */
#include "framework/toolkit/Ranges.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "framework/toolkit/RandomState.h"

#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

namespace Tarn::ProcGen {

namespace {
constexpr const char* EXPONENT_ERROR = "GetExpandingInterval exponent must be >= 1";
} // namespace

float RandomRange::GetValue() const {
    return Engine::SharedRandom().Range(min, max);
}

float RandomRange::GetValueSkewedTowardsMin() const {
    // Squaring a draw in 0..1 pulls it down: on a range of 0 to 10, a draw of 0.5 gives 2.5.
    float v = Engine::SharedRandom().Value();
    return min + v * v * (max - min);
}

float RandomRange::GetValueSkewedTowardsMax() const {
    float v = Engine::SharedRandom().Value();
    return min + (1.f - v * v) * (max - min);
}

float RandomRange::GetValue(float prog) const {
    return min + (max - min) * Engine::Clamp01(prog);
}

int32_t RandomRangeInt::GetValue() const {
    // The engine's int range leaves out its upper bound, hence the + 1.
    return Engine::SharedRandom().Range(min, max + 1);
}

int32_t RandomRangeInt::GetValue(float prog) const {
    // The cast truncates: for 0 to 3, progress 0.99 gives 2 and progress 1 gives 3.
    return min + static_cast<int32_t>(Engine::Clamp01(prog) * static_cast<float>(max - min));
}

float RangeNormaliser::Normalise(float input) const {
    float top = input < m_inputUpper ? input : m_inputUpper;
    float above = top - m_inputLower;
    return (above > 0.f ? above : 0.f) / (m_inputUpper - m_inputLower);
}

float RangeMapper::GetNormalisedInput(float input) const {
    float top = input < m_upper ? input : m_upper;
    float above = top - m_lower;
    return (above > 0.f ? above : 0.f) / (m_upper - m_lower);
}

float RangeMapper::GetMappedOutput(float t) const {
    return m_lower + Engine::Clamp01(t) * (m_upper - m_lower);
}

float ExpandingInterval::GetExpandingInterval(int n, float initialInterval, float exponent) {
    if (exponent < 1.f) throw std::invalid_argument(EXPONENT_ERROR);
    if (exponent == 1.f) return static_cast<float>(n) * initialInterval;
    // Closed form of the geometric sum: initial 10, exponent 2 and n = 3 give a = 10 and 8 * 10 -
    // 10 = 70, which is 10 + 20 + 40. Exponent 1 would divide by zero, hence the case above.
    float a = initialInterval / (exponent - 1.f);
    return std::pow(exponent, static_cast<float>(n)) * a - a;
}

float ExpandingInterval::GetExpandingIntervalInverse(float x, float initialInterval, float exponent) {
    if (exponent < 1.f) throw std::invalid_argument(EXPONENT_ERROR);
    if (exponent == 1.f) return x / initialInterval;
    float a = initialInterval / (exponent - 1.f);
    // Solves the same formula for n: x = 70 gives log(80 / 10) / log(2) = 3.
    return (std::log(a + x) - std::log(a)) / std::log(exponent);
}

int ExpandingInterval::GetFirstIntegerInInterval(int n) const {
    return static_cast<int>(std::ceil(GetIntervalStart(n)));
}

ExpandingIntervalRandom::ExpandingIntervalRandom(float initialInterval, float exponent, float fractionRandomRange,
                                                 int seed)
    : m_interval(initialInterval, exponent), m_fractionRandom(fractionRandomRange), m_seed(seed) {
    if (m_seed < 0) m_seed = static_cast<int32_t>(Engine::SharedRandom().Value() * 2147483648.0f);
}

float ExpandingIntervalRandom::GetIntervalStart(int n) const {
    float s = m_interval.GetIntervalStart(n);
    float s1 = m_interval.GetIntervalStart(n + 1);
    // Seeding from n makes the shift depend only on n and the seed, so asking twice gives the same
    // start.
    RandomStateSave block(n + m_seed);
    if (n >= 2) s += (s1 - s) * Engine::SharedRandom().Value() * m_fractionRandom;
    block.RestorePrevious();
    return s;
}

int ExpandingIntervalRandom::GetIntervalNumber(float x) const {
    int k = static_cast<int>(m_interval.GetIntervalNumber(x));
    // With a fraction in 0..1 a start only moves later, within its own interval, so x may still
    // belong to the interval before: if start 2 moves from 30 to 40, x = 35 is in interval 1.
    return x < GetIntervalStart(k) ? k - 1 : k;
}

int RandomUtils::DeterministicSequenceGetIndex(int index, int length, int seed, bool changeEachWrap) {
    std::vector<int> order(static_cast<size_t>(length));
    std::iota(order.begin(), order.end(), 0);
    // With length 5, index 7 is in pass 1, so the seed goes up by 1 and position 2 is read.
    if (changeEachWrap) seed += index / length;
    RandomStateSave block(seed);
    Engine::SharedRandom().Shuffle(std::span<int>(order));
    block.RestorePrevious();
    return order[static_cast<size_t>(index % length)];
}

} // namespace Tarn::ProcGen
