/*
 * Builds solids with ShapeMesher and checks the meshes that come back. Cases() is a table of
 * shapes, each with a function that makes the mesh and the volume it should enclose. The first
 * test runs the MeshChecks helpers over the whole table, and the second looks at single vertices
 * of a cylinder and a sphere to see where normals split at an edge. A further shape needs just
 * another row in the table to get the closed-surface, normal and colour checks.
 */
#include "engine/model/ShapeMesher.h"

#include "engine/model/MeshChecks.h"

#include <functional>
#include <gtest/gtest.h>

namespace Engine {
namespace {

struct ShapeCase {
    const char* name;
    // Called inside the test's loop, after SCOPED_TRACE has named the case, so a failure while
    // meshing is reported under that name.
    std::function<MeshData()> make;
    float volume;          // expected enclosed volume
    // A negative value turns the volume check off; volume is then not read.
    float volumeTolerance; // relative, for tessellated curves
};

constexpr float CUBE = 1.f;

const std::vector<ShapeCase>& Cases() {
    static const std::vector<ShapeCase> cases{
        {"sharp box",
         [] {
             return ShapeMesher::RoundedBox({1, 2, 3}, 0.f, 3);
         },
         6.f, 1e-4f},
        {"rounded box",
         [] {
             // With radius 0.2 the eight corner cubes of 0.008 shrink to one whole sphere, and the
             // four edges along each axis together lose (4 - PI) * 0.04 of cross-section over the
             // straight lengths 1 - 0.4, 2 - 0.4 and 3 - 0.4. About 5.805 of the 6 remains.
             return ShapeMesher::RoundedBox({1, 2, 3}, 0.2f, 4);
         },
         // A box less the corners and edges that the rounding trims away.
         6.f - (8.f * 0.008f - 4.f / 3.f * PI * 0.008f) - (4.f - PI) * 0.04f * (0.6f + 1.6f + 2.6f), 0.01f},
        {"fully round box", [] { return ShapeMesher::RoundedBox(Vec3(CUBE), 0.5f, 6); }, 4.f / 3.f * PI * 0.125f,
         0.03f},
        {"sphere", [] { return ShapeMesher::Sphere(0.5f, 24); }, 4.f / 3.f * PI * 0.125f, 0.03f},
        {"capsule", [] { return ShapeMesher::Capsule(0.25f, 1.5f, 20); },
         PI * 0.0625f * 1.f + 4.f / 3.f * PI * 0.015625f, 0.03f},
        {"cylinder", [] { return ShapeMesher::Cylinder(0.5f, 0.5f, 1.f, 0.f, 32); }, PI * 0.25f, 0.01f},
        {"bevelled cylinder", [] { return ShapeMesher::Cylinder(0.5f, 0.5f, 1.f, 0.1f, 32); }, PI * 0.25f, 0.05f},
        {"cone", [] { return ShapeMesher::Cylinder(0.5f, 0.f, 1.f, 0.f, 32); }, PI * 0.25f / 3.f, 0.01f},
        {"lathe off the axis",
         [] {
             // Neither end of this profile lies on the axis, yet the mesh must still pass as a
             // closed surface.
             return ShapeMesher::Lathe({{0.3f, 0.f}, {0.5f, 0.5f}, {0.2f, 1.f}}, {});
         },
         0.f, -1.f},
        {"lathe written downwards",
         [] {
             return ShapeMesher::Lathe({{0.f, 1.f}, {0.5f, 1.f}, {0.5f, 0.f}, {0.f, 0.f}}, {32, 40.f});
         },
         PI * 0.25f, 0.01f},
        {"extrusion",
         [] {
             return ShapeMesher::Extrusion({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {0.5f});
         },
         1.f, 1e-4f},
        {"concave bevelled extrusion",
         [] {
             // A U-shaped outline: the notch gives it two inward corners, at (2, 1) and (1, 1),
             // which the bevel has to follow.
             return ShapeMesher::Extrusion({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                                           {0.4f, 0.1f, 3});
         },
         0.f, -1.f},
        {"clockwise extrusion",
         [] {
             // The same 2 by 1 rectangle as above in the opposite order; it must come out with the
             // same volume, 2 * 1 * 0.5 = 1.
             return ShapeMesher::Extrusion({{0, 0}, {0, 1}, {2, 1}, {2, 0}}, {0.5f});
         },
         1.f, 1e-4f},
        {"tube with round ends",
         [] {
             return ShapeMesher::Tube({{0, 0, 0}, {0, 0, 1}, {1, 0, 2}}, {0.1f}, {});
         },
         0.f, -1.f},
        {"straight tube with flat ends",
         [] {
             return ShapeMesher::Tube({{0, 0, 0}, {0, 0, 2}}, {0.25f}, {32, false, false});
         },
         PI * 0.0625f * 2.f, 0.01f},
        {"tapered tube",
         [] {
             return ShapeMesher::Tube({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {0.2f, 0.1f, 0.05f}, {});
         },
         0.f, -1.f},
        {"ring",
         [] {
             return ShapeMesher::Tube({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, {0.1f}, {8, true});
         },
         0.f, -1.f},
    };
    return cases;
}

TEST(ShapeMesher, EveryShapeIsClosedWoundOutwardsWithUnitNormals) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        MeshData mesh = c.make();
        // The checks return a description of the problem, empty when there is none, so a failed
        // comparison prints what is wrong.
        EXPECT_EQ(MeshChecks::ClosedSurfaceProblem(mesh), "");
        EXPECT_EQ(MeshChecks::NormalProblem(mesh), "");
        EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
        if (c.volumeTolerance >= 0.f) {
            // The tolerance is scaled by the volume: 6 with 1e-4 allows an error of 0.0006.
            EXPECT_NEAR(MeshChecks::EnclosedVolume(mesh), c.volume, c.volume * c.volumeTolerance);
        }
    }
}

TEST(ShapeMesher, SharpEdgesSplitNormalsAndRoundOnesShareThem) {
    // A sharp cylinder's rim carries both the cap's and the side's normal; a round sphere never repeats a position
    // with a different normal except at its seam.
    MeshData cylinder = ShapeMesher::Cylinder(0.5f, 0.5f, 1.f, 0.f, 16);
    bool rimHasCapNormal = false, rimHasSideNormal = false;
    for (size_t i = 0; i < cylinder.positions.size(); ++i) {
        // Keeps the vertices of the top rim: at height 0.5, and far enough from the axis to leave
        // out a vertex in the middle of the cap.
        if (std::abs(cylinder.positions[i].z - 0.5f) > 1e-5f || glm::length(Vec2(cylinder.positions[i])) < 0.49f)
            continue;
        rimHasCapNormal |= cylinder.normals[i].z > 0.99f;
        rimHasSideNormal |= std::abs(cylinder.normals[i].z) < 0.01f;
    }
    EXPECT_TRUE(rimHasCapNormal);
    EXPECT_TRUE(rimHasSideNormal);

    MeshData sphere = ShapeMesher::Sphere(1.f, 16);
    // On a sphere about the origin the normal points the same way as the position; 0.999 allows
    // about 2.6 degrees between them.
    for (size_t i = 0; i < sphere.positions.size(); ++i)
        EXPECT_GT(glm::dot(sphere.normals[i], glm::normalize(sphere.positions[i])), 0.999f) << i;
}

} // namespace
} // namespace Engine
