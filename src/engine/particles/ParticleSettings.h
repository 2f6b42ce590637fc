#pragma once
/// The authored parts of a particle system that are records of their own: where particles start (the
/// emitter's shape), bursts, and how the start colour is picked. Names in JSON are those in Fields().

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/records/Record.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Random;

enum class EmitterShape : uint8_t { Point, Circle, Box, Cone, Edge };

/// Where a particle starts and which way it flies, in the emitter's own space. The lawn is the x-y
/// plane and up is -z, so the default direction sends particles up from an unrotated emitter.
///   point   at the emitter, toward `direction`, spread by `angle` (180: every way)
///   circle  on a disc of `radius` in the x-y plane, outward along the plane
///   box     inside a box of `size`, toward `direction` spread by `angle`
///   cone    on a disc of `radius` across `direction`, leaning outward up to `angle` at the rim
///   edge    on a line of `width` along x, toward `direction` spread by `angle`
struct EmitterShapeSettings : Record {
    EmitterShape kind = EmitterShape::Point;
    float radius = 0.f;
    /// Degrees from `direction`.
    float angle = 0.f;
    float width = 1.f;
    Vec3 size{1.f};
    Vec3 direction{0.f, 0.f, -1.f};

    /// A start point and a unit direction, in emitter space.
    void Sample(Random& random, Vec3& position, Vec3& direction) const;
    void Fields(FieldVisitor& v) override;
};

/// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
/// `interval` seconds apart.
struct ParticleBurst : Record {
    float time = 0.f;
    int32_t count = 10;
    int32_t cycles = 1;
    float interval = 0.1f;

    ParticleBurst() = default;
    ParticleBurst(float time_, int32_t count_, int32_t cycles_ = 1, float interval_ = 0.1f)
        : time(time_), count(count_), cycles(cycles_), interval(interval_) {}
    void Fields(FieldVisitor& v) override;
};

enum class ColorPick : uint8_t { Between, OneOf };

/// One colour is constant; two or more are blended at random between the first two ("between") or
/// picked whole from the list ("oneOf", for confetti).
struct StartColor : Record {
    std::vector<Color> colors{Colors::WHITE};
    ColorPick pick = ColorPick::Between;

    Color Sample(Random& random) const;
    void Fields(FieldVisitor& v) override;
};

} // namespace Engine
