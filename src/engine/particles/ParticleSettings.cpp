/*
 * Turns authored emitter and colour settings into random start values for single particles.
 * EmitterShapeSettings::Sample picks a point and a unit direction in emitter space, using the
 * small helpers for cones and discs, and StartColor::Sample picks a colour. All chance comes from
 * the Random passed in, so adding, dropping or reordering draws changes what a given seed
 * produces.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/animation/NamedChoice.h"
#include "engine/base/Random.h"

#include <cmath>

namespace Engine {

namespace {

// A new shape needs an entry here as well as a case in Sample.
constexpr NamedValue<EmitterShape> SHAPE_NAMES[] = {{"point", EmitterShape::Point},
                                                    {"circle", EmitterShape::Circle},
                                                    {"box", EmitterShape::Box},
                                                    {"cone", EmitterShape::Cone},
                                                    {"edge", EmitterShape::Edge}};

constexpr NamedValue<ColorPick> PICK_NAMES[] = {{"between", ColorPick::Between}, {"oneOf", ColorPick::OneOf}};

/// Any unit vector at right angles to `axis`.
Vec3 Perpendicular(Vec3 axis) {
    // The cross product shrinks to nothing when both vectors are nearly parallel, so an axis close
    // to z is crossed with x instead. `axis` must be of unit length for the 0.9 test to mean that.
    Vec3 other = std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}

// A zero direction cannot be normalised, so it falls back to -z, which is up from the lawn.
Vec3 SafeAxis(Vec3 direction) {
    float length = glm::length(direction);
    return length > 1e-6f ? direction / length : Vec3(0, 0, -1);
}

/// A direction within `degrees` of `axis`, spread evenly over the cap of the sphere.
Vec3 InCone(Random& random, Vec3 axis, float degrees) {
    if (degrees <= 0.f) return axis;
    float cosMax = std::cos(std::min(degrees, 180.f) * DEG_TO_RAD);
    // Equal steps in the cosine cover equal areas of the sphere, whereas equal steps in the angle
    // would crowd the axis. For 90 degrees cosMax is 0, and a draw of 0.5 gives cosine 0.5, which
    // is 60 degrees off the axis.
    float cosTheta = Lerp(1.f, cosMax, random.Value());
    // Rounding can push the difference just below zero, and the root would then be NaN.
    float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    float phi = random.Value() * 2.f * PI;
    Vec3 u = Perpendicular(axis);
    Vec3 w = glm::cross(axis, u);
    return glm::normalize(axis * cosTheta + (u * std::cos(phi) + w * std::sin(phi)) * sinTheta);
}

/// A point on a disc, evenly over its area: a unit radial direction and the fraction of the radius.
void OnDisc(Random& random, Vec3 u, Vec3 w, Vec3& radial, float& fraction) {
    float phi = random.Value() * 2.f * PI;
    // Half the radius encloses a quarter of the area, so a draw of 0.25 must give 0.5. Without the
    // root, points would crowd the centre.
    fraction = std::sqrt(random.Value());
    radial = u * std::cos(phi) + w * std::sin(phi);
}

} // namespace

void EmitterShapeSettings::Sample(Random& random, Vec3& position, Vec3& dir) const {
    Vec3 axis = SafeAxis(direction);
    switch (kind) {
    case EmitterShape::Point:
        position = Vec3(0.f);
        dir = InCone(random, axis, angle);
        break;
    case EmitterShape::Circle: {
        Vec3 radial;
        float fraction;
        OnDisc(random, {1, 0, 0}, {0, 1, 0}, radial, fraction);
        position = radial * (radius * fraction);
        // The direction does not depend on the radius, so with radius 0 particles still fly
        // outward from the centre.
        dir = radial;
        break;
    }
    case EmitterShape::Box: {
        Vec3 t(random.Value(), random.Value(), random.Value());
        position = (t - 0.5f) * size;
        dir = InCone(random, axis, angle);
        break;
    }
    case EmitterShape::Cone: {
        Vec3 u = Perpendicular(axis);
        Vec3 w = glm::cross(axis, u);
        Vec3 radial;
        float fraction;
        OnDisc(random, u, w, radial, fraction);
        position = radial * (radius * fraction);
        // Leaning out with the distance from the centre keeps the spray's edge a clean cone.
        float lean = angle * DEG_TO_RAD * (radius > 0.f ? fraction : random.Value());
        // Axis and radial are perpendicular unit vectors, so the lean is the true angle between
        // axis and result. With angle 30 and fraction 0.5 it is 15 degrees.
        dir = glm::normalize(axis * std::cos(lean) + radial * std::sin(lean));
        break;
    }
    case EmitterShape::Edge:
        position = Vec3((random.Value() - 0.5f) * width, 0.f, 0.f);
        dir = InCone(random, axis, angle);
        break;
    }
}

void EmitterShapeSettings::Fields(FieldVisitor& v) {
    ChoiceField(v, "kind", kind, SHAPE_NAMES);
    v.Field("radius", radius);
    v.Field("angle", angle);
    v.Field("width", width);
    v.Field("size", size);
    v.Field("direction", direction);
}

void ParticleBurst::Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("count", count);
    v.Field("cycles", cycles);
    v.Field("interval", interval);
}

Color StartColor::Sample(Random& random) const {
    // An empty list gives white, and a single colour is returned without drawing a random number.
    if (colors.empty()) return Colors::WHITE;
    if (colors.size() == 1) return colors[0];
    if (pick == ColorPick::OneOf) return colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
    return LerpColor(colors[0], colors[1], random.Value());
}

void StartColor::Fields(FieldVisitor& v) {
    v.Field("colors", colors);
    ChoiceField(v, "pick", pick, PICK_NAMES);
}

} // namespace Engine
