#pragma once
/// Meshes the model shapes in their own authoring space (x right, y back, z up; centred on the origin unless a
/// shape says otherwise). Round surfaces get smooth normals; where two faces meet at more than `smoothDegrees`
/// the edge stays crisp. Every result is closed and wound outwards; colours are white, ready to be tinted.

#include "engine/model/MeshData.h"

#include <vector>

namespace Engine {

struct LatheOptions {
    int segments = 20;
    float smoothDegrees = 40.f;
};

struct ExtrusionOptions {
    float depth = 0.2f;
    /// Radius of the rounded edge between the faces and the sides; 0 for sharp edges.
    float bevel = 0.f;
    int bevelSegments = 3;
    float smoothDegrees = 40.f;
};

struct TubeOptions {
    int segments = 12;
    /// A closed tube joins its last point back to its first (a ring) and has no caps.
    bool closed = false;
    /// Half-sphere ends rather than flat ones.
    bool roundCaps = true;
};

class ShapeMesher {
public:
    /// A box of `size` whose edges and corners are rounded with `radius` in `segments` steps per quarter.
    static MeshData RoundedBox(Vec3 size, float radius, int segments);
    static MeshData Sphere(float radius, int segments);
    /// Upright along z, `height` in all, ends rounded with `radius`.
    static MeshData Capsule(float radius, float height, int segments);
    /// Upright along z; a cone when radiusTop is 0. `bevel` rounds the rims.
    static MeshData Cylinder(float radius, float radiusTop, float height, float bevel, int segments);
    /// Revolves a profile of (radius, z) points about the z axis. Ends off the axis are closed with flat caps.
    static MeshData Lathe(const std::vector<Vec2>& profile, const LatheOptions& options);
    /// Extrudes a closed outline in the x-y plane along z, centred on z = 0.
    static MeshData Extrusion(const std::vector<Vec2>& outline, const ExtrusionOptions& options);
    /// A tube along a path, with one radius or one radius per path point.
    static MeshData Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, const TubeOptions& options);

    static constexpr int MIN_SEGMENTS = 3;
    static constexpr int MAX_SEGMENTS = 96;
};

} // namespace Engine
