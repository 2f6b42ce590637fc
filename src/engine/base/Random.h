#pragma once
/// The seedable random generator. Its whole state is 128 bits (xoshiro128**), read and written as one value,
/// and it gives the same numbers on every machine, compiler and run: no standard-library distribution is used.
/// A Random is a plain value: copying one makes an independent stream that continues identically.
///
/// The game's world is rebuilt from stored seeds, so a change to any draw below changes every yard ever made.

#include <cstdint>
#include <span>
#include <utility>

namespace Engine {

struct RandomState {
    uint32_t s[4] = {0, 0, 0, 0};
    friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

class Random {
public:
    /// Starts as Reseed(0).
    Random() { Reseed(0); }
    explicit Random(int32_t seed) { Reseed(seed); }

    /// The same seed always gives the same state (expanded from the seed with splitmix64).
    void Reseed(int32_t seed);
    RandomState State() const { return m_state; }
    /// An all-zero state would only ever give zeros; it is replaced by the state of Reseed(0).
    void SetState(const RandomState& state);

    /// The next raw 32 bits.
    uint32_t NextUInt();
    /// A float in [0, 1]; both ends can come up.
    float Value();
    /// An int in [min, max). Range(a, a) is a. When max < min the roles mirror: the result lies in (max, min],
    /// so the first argument is still the end that can come up and the second the end that cannot.
    int Range(int min, int max);
    /// A float between min and max, both ends possible, in either order.
    float Range(float min, float max);

    /// Swaps each position i with a position drawn by Range(i, count), front to back.
    template <class T>
    void Shuffle(std::span<T> items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) {
            int j = Range(i, count);
            std::swap(items[i], items[j]);
        }
    }

private:
    RandomState m_state;
};

/// The one generator shared by the whole game. Main thread only.
Random& SharedRandom();

} // namespace Engine
