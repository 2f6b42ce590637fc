#include "engine/model/FlatShape.h"

#include "engine/model/ModelError.h"
#include "engine/model/Polygon.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The paving outline of an 8 by 15 lawn: its rectangle with each corner cut one unit along both edges.
std::vector<Vec2> CutCorners(float w, float h) {
    return {{w - 1, -h}, {w, 1 - h}, {w, h - 1}, {w - 1, h}, {1 - w, h}, {-w, h - 1}, {-w, 1 - h}, {1 - w, -h}};
}

float AreaOf(const MeshData& mesh, Color only) {
    float area = 0.f;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (!(mesh.colors[mesh.indices[t]] == only)) continue;
        Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
             c = mesh.positions[mesh.indices[t + 2]];
        Vec3 cross = glm::cross(b - a, c - a);
        // Facing the camera is facing -z.
        EXPECT_LT(cross.z, 0.f) << "triangle " << t / 3 << " faces away from the camera";
        area += 0.5f * glm::length(cross);
    }
    return area;
}

TEST(FlatShape, TrianglesCoverExactlyTheOutline) {
    const Color fill{0.9f, 0.85f, 0.75f, 1}, kerb{0.8f, 0.7f, 0.6f, 1};
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool curve;
        float border;
    };
    std::vector<Case> cases{
        {"curved paving outline", CutCorners(4, 7.5f), true, 0.f},
        {"with a kerb", CutCorners(4, 7.5f), true, 0.15f},
        {"straight, clockwise", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, false, 0.2f},
        {"concave star",
         {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}},
         true,
         0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatShape shape;
        shape.SetPoints(c.points);
        shape.curve = c.curve;
        shape.fill = fill;
        shape.borderWidth = c.border;
        shape.borderColor = kerb;
        MeshData mesh = shape.Build();
        float outline = Polygon::SignedArea(shape.Outline());
        EXPECT_NEAR(AreaOf(mesh, fill) + AreaOf(mesh, kerb), outline, outline * 1e-4f);
        if (c.border > 0.f) {
            // The kerb is a band of its width along the edge, less what the corners fold away.
            std::vector<Vec2> edge = shape.Outline();
            float expected = 0.f;
            for (size_t i = 0, n = edge.size(); i < n; ++i) {
                Vec2 in = glm::normalize(edge[i] - edge[(i + n - 1) % n]),
                     out = glm::normalize(edge[(i + 1) % n] - edge[i]);
                float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
                expected +=
                    glm::length(edge[(i + 1) % n] - edge[i]) * c.border - c.border * c.border * std::tan(turn / 2);
            }
            EXPECT_NEAR(AreaOf(mesh, kerb), expected, expected * 1e-3f);
        }
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    }
}

TEST(FlatShape, SplinePassesThroughItsPointsAndRoundedCornersKeepSidesStraight) {
    FlatShape shape;
    shape.SetPoints(CutCorners(4, 7.5f));
    std::vector<Vec2> spline = shape.Outline();
    EXPECT_EQ(spline.size(), 8u * FlatShape::DEFAULT_STEPS);
    for (const Vec2& p : shape.Points()) {
        bool found = false;
        for (const Vec2& q : spline)
            found |= glm::length(p - q) < 1e-5f;
        EXPECT_TRUE(found) << p.x << ", " << p.y;
    }

    shape.curve = false;
    shape.round = 1.2f;
    std::vector<Vec2> rounded = shape.Outline();
    size_t onSides = 0;
    for (const Vec2& q : rounded) {
        EXPECT_LE(std::abs(q.x), 4.f + 1e-4f);
        EXPECT_LE(std::abs(q.y), 7.5f + 1e-4f);
        onSides += std::abs(std::abs(q.x) - 4.f) < 1e-4f;
    }
    // Each long side keeps its straight run: the two ends of its flat part lie on it.
    EXPECT_EQ(onSides, 4u);
    EXPECT_LT(Polygon::SignedArea(rounded), Polygon::SignedArea(shape.Points()));
}

TEST(FlatShape, FileFaultsNameThePlace) {
    EXPECT_NO_THROW(FlatShape::Read(R"({"points": [[0,0],[1,0],[0,1]], "border": {"width": 0.1}})", "a.shape.json"));
    try {
        FlatShape::Read(R"({"points": [[0,0],[1,0],[0,1]], "border": {"width": -1}})", "a.shape.json");
        ADD_FAILURE();
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "a.shape.json: border.width: -1 is out of range [0, 100]");
    }
    EXPECT_THROW(FlatShape::Read(R"({"points": [[0,0],[1,0]]})", "a.shape.json"), ModelError);
}

} // namespace
} // namespace Engine
