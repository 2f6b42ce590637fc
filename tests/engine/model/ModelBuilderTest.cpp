// Round shapes without a step count are meshed by their size: close enough to the true circle to look round
// where they are seen largest, and no finer, so small parts cost few triangles.

#include "engine/model/ModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Engine {
namespace {

// How far a polygon drawn with the steps that the mesh uses strays from the true circle, at its widest.
constexpr float MOST_STRAY = 0.0025f;

ShapeDesc Round(ShapeKind kind, float radius, float scale = 1.f) {
    ShapeDesc s;
    s.kind = kind;
    s.radius = radius;
    s.height = 4.f * radius;
    s.bevel = 0.f;
    s.scale = Vec3(scale);
    return s;
}

// Steps around the axis: the distinct angles of the vertices on the widest ring.
int StepsAround(const MeshData& mesh, float radius) {
    std::set<long> angles;
    for (Vec3 p : mesh.positions)
        if (std::abs(std::hypot(p.x, p.y) - radius) < radius * 1e-3f)
            angles.insert(std::lround(std::atan2(p.y, p.x) * 1e4f));
    // The seam's two copies meet at plus and minus a half turn.
    if (angles.count(std::lround(PI * 1e4f)) && angles.count(std::lround(-PI * 1e4f))) return int(angles.size()) - 1;
    return int(angles.size());
}

TEST(ModelBuilder, RoundShapesTakeTheStepsTheirSizeNeeds) {
    struct Case {
        const char* name;
        ShapeKind kind;
        float radius;
        float scale;
    };
    const Case cases[] = {
        {"lug nut", ShapeKind::Sphere, 0.018f, 1.f},        {"hub", ShapeKind::Cylinder, 0.1f, 1.f},
        {"tyre", ShapeKind::Cylinder, 0.22f, 1.f},          {"tree top", ShapeKind::Sphere, 1.2f, 1.f},
        {"nut scaled up", ShapeKind::Sphere, 0.018f, 40.f}, {"arm", ShapeKind::Capsule, 0.04f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int steps = StepsAround(ModelBuilder::MeshShape(Round(c.kind, c.radius, c.scale)), c.radius);
        float seen = c.radius * c.scale;
        float stray = seen * (1.f - std::cos(PI / float(steps)));
        EXPECT_TRUE(stray <= MOST_STRAY || steps == 24) << steps << " steps stray " << stray;
        EXPECT_GE(steps, 8);
        EXPECT_LE(steps, 24);
        EXPECT_EQ(steps % 4, 0) << steps;
        // Not finer than needed: half as many steps would stray too far.
        if (steps > 8) {
            EXPECT_GT(seen * (1.f - std::cos(2.f * PI / float(steps))), MOST_STRAY) << steps;
        }
    }
}

TEST(ModelBuilder, SmallPartsCostAFractionAndGivenStepsAreKept) {
    size_t nut = ModelBuilder::MeshShape(Round(ShapeKind::Sphere, 0.018f)).indices.size();
    size_t ball = ModelBuilder::MeshShape(Round(ShapeKind::Sphere, 1.f)).indices.size();
    EXPECT_LT(nut * 6, ball);

    ShapeDesc given = Round(ShapeKind::Sphere, 0.018f);
    given.segments = 24;
    EXPECT_EQ(ModelBuilder::MeshShape(given).indices.size(), ball);

    // A bevel far below a pixel takes one step; a large one keeps its curve.
    ShapeDesc line;
    line.size = {1.5f, 0.12f, 0.02f};
    line.radius = 0.005f;
    ShapeDesc slab = line;
    slab.size = {1.5f, 1.2f, 0.6f};
    slab.radius = 0.2f;
    ShapeDesc fine = line;
    fine.segments = 3;
    size_t lineTriangles = ModelBuilder::MeshShape(line).indices.size();
    EXPECT_LT(lineTriangles * 2, ModelBuilder::MeshShape(fine).indices.size());
    EXPECT_EQ(ModelBuilder::MeshShape(slab).indices.size(), [&] {
        ShapeDesc full = slab;
        full.segments = 3;
        return ModelBuilder::MeshShape(full).indices.size();
    }());
}

} // namespace
} // namespace Engine
