#pragma once
/// A model as its author wrote it, before meshing: colour slots, and parts made of shapes. Every coordinate here is
/// in authoring space (x right, y back, z up, the ground at z = 0); the builder turns it into the world's axes.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Cone, Lathe, Extrusion, Tube };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    /// File and JSON path of the shape, for messages.
    std::string file;
    std::string place;

    Vec3 position{0.f};
    /// Degrees, applied about x, then y, then z.
    Vec3 rotation{0.f};
    Vec3 scale{1.f};
    /// A slot name or a colour written "#RRGGBB"; empty for the model's first slot.
    std::string color;
    std::string material;

    Vec3 size{1.f};
    float radius = 0.5f;
    /// Below zero: the same as `radius`.
    float radiusTop = -1.f;
    float height = 1.f;
    float bevel = 0.f;
    int bevelSegments = 3;
    float depth = 0.2f;
    int segments = 0;
    float smoothDegrees = 40.f;
    /// Lathe profile (radius, z) or extrusion outline (x, y).
    std::vector<Vec2> points;
    /// Corner rounding of a profile or an outline.
    float round = 0.f;
    /// Draw a smooth curve through the points instead of straight lines.
    bool curve = false;
    std::vector<Vec3> path;
    std::vector<float> radii;
    bool closed = false;
    bool roundCaps = true;

    /// Axes ("x", "xz", ...) across which a mirrored copy is added; each doubles the count.
    std::string mirror;
    int repeatCount = 1;
    Vec3 repeatOffset{0.f};
    Vec3 repeatRotation{0.f};
    Vec3 repeatAround{0.f};
};

struct PartDesc {
    /// Empty for the model's root part.
    std::string name;
    std::string parent;
    /// The point the part turns about, in model space.
    Vec3 pivot{0.f};
    std::vector<ShapeDesc> shapes;
    /// A mirrored copy of the whole part, across this axis, named mirrorName.
    std::string mirror;
    std::string mirrorName;
    std::string file;
    std::string place;
};

struct ModelDesc {
    std::string file;
    std::string extends;
    std::vector<std::pair<std::string, Color>> slots;
    /// The root part first.
    std::vector<PartDesc> parts;
    /// How much darker a surface is where it meets the ground (0 to 1); unset takes the default.
    std::optional<float> groundShade;
    /// How far (authoring units) an outline may stray from its true curve where the steps around a rounding
    /// are chosen by size. A model that is only ever seen from afar may take a larger one; unset takes the
    /// default, which holds to half a pixel where the mower is shown closest.
    std::optional<float> tolerance;

    static constexpr float DEFAULT_GROUND_SHADE = 0.3f;
    static constexpr float DEFAULT_TOLERANCE = 0.0025f;

    const Color* FindSlot(const std::string& name) const;
    PartDesc* FindPart(const std::string& name);
    /// Lays a variant over this base: slots by name, root shapes added, parts replaced by name or added.
    void Overlay(const ModelDesc& variant);
};

} // namespace Engine
