#pragma once
/// Reproducible randomness over the engine's generator.
///   RandomStateSave reseeds the shared generator for one straight block of code and puts its previous
///   state back at the block's explicit RestorePrevious (on every return path).
///   RandomState is an isolated stream: seeded with s it yields exactly what the shared generator yields
///   right after a reseed with s, and drawing from it never moves the shared generator.
/// Whatever must come out the same from the same seed draws this way, in a fixed order of draws.

#include "engine/base/Random.h"

#include <memory>

namespace Tarn::ProcGen {

class RandomStateSave {
public:
    explicit RandomStateSave(int seed) : m_prevState(Engine::SharedRandom().State()) {
        Engine::SharedRandom().Reseed(seed);
    }
    void RestorePrevious() const { Engine::SharedRandom().SetState(m_prevState); }

private:
    Engine::RandomState m_prevState;
};

class RandomState {
public:
    /// Must be seeded by Init before it is drawn from.
    RandomState() = default;
    explicit RandomState(int seed) { Init(seed); }

    void Init(int seed) { m_random.Reseed(seed); }
    int Range(int minInclusive, int maxExclusive) { return m_random.Range(minInclusive, maxExclusive); }
    float Range(float min, float max) { return m_random.Range(min, max); }
    float Value() { return m_random.Value(); }
    /// A copy of the stream as it stands; the two then advance independently.
    std::unique_ptr<RandomState> Clone() const { return std::make_unique<RandomState>(*this); }
    Engine::RandomState State() const { return m_random.State(); }

private:
    // Its own generator: the same algorithm and draws as the shared one, so borrowing the shared
    // generator for each draw would give the same numbers.
    Engine::Random m_random;
};

} // namespace Tarn::ProcGen
