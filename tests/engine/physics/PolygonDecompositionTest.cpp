/*
 * Splits outlines into convex pieces and checks the result against independent measures of the
 * same outline. Helpers generate outlines and judge convexity, area and containment. The pieces
 * must be small, convex and counter-clockwise, must add up to the outline's area, and must agree
 * with it on a grid of points; outlines that cannot be split must be reported as incomplete.
 */
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// Drops the sign, so clockwise outlines such as the comb measure the same as counter-clockwise
// ones.
float Area(const std::vector<Vec2>& polygon) {
    return std::abs(Shape2D::SignedArea(polygon));
}

// Takes the cross product of neighbouring edges around the whole loop; a negative one is a right
// turn. The small tolerance lets collinear corners and rounding pass.
bool IsConvexCcw(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        Vec2 ab = b - a, bc = c - b;
        if (ab.x * bc.y - ab.y * bc.x < -1e-5f) return false;
    }
    return true;
}

/// Even-odd point-in-polygon, the reference the pieces must agree with.
bool InsideOutline(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Counts an edge when exactly one of its ends lies above p.y. Horizontal edges therefore
        // never reach the division, and a shared corner is not counted twice.
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            inside = !inside;
    }
    return inside;
}

// Teeth and gaps are 1 wide, so 5 teeth give a bar 9 long with 20 corners, 8 of them reflex, two
// at each gap.
std::vector<Vec2> Comb(int teeth) {
    // A bar along the bottom with `teeth` narrow teeth standing on it, walked counter-clockwise...
    std::vector<Vec2> ccw{{0, 0}, {static_cast<float>(2 * teeth - 1), 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        float x = static_cast<float>(2 * t);
        ccw.emplace_back(x + 1, 3);
        ccw.emplace_back(x, 3);
        if (t > 0) {
            ccw.emplace_back(x, 1);
            ccw.emplace_back(x - 1, 1);
        }
    }
    // ...and handed over clockwise, to test the winding too.
    std::reverse(ccw.begin(), ccw.end());
    return ccw;
}

std::vector<Vec2> RegularPolygon(int n, float r) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        float a = 2.f * PI * static_cast<float>(i) / static_cast<float>(n);
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

} // namespace

TEST(PolygonDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        size_t maxPieces; // merging must not leave a needless mess of triangles
    };
    // The limits follow the shapes: one reflex corner splits the L in 2, and the comb's 8 allow 9
    // pieces. The 13-gon is already convex but exceeds the 8 corners allowed per piece.
    const Case cases[] = {
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
        {"comb of 5 teeth, clockwise", Comb(5), 9},
        {"convex octagon", RegularPolygon(8, 2.f), 1},
        {"convex 13-gon", RegularPolygon(13, 2.f), 3},
        {"square with repeated and collinear corners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolygonDecomposition split = PolygonDecomposition::Split(c.outline, 8);
        EXPECT_TRUE(split.complete);
        ASSERT_FALSE(split.pieces.empty());
        EXPECT_LE(split.pieces.size(), c.maxPieces);
        float total = 0.f;
        for (const auto& piece : split.pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_GE(piece.size(), 3u);
            EXPECT_TRUE(IsConvexCcw(piece));
            EXPECT_GT(Shape2D::SignedArea(piece), 0.f);
            total += Area(piece);
        }
        // Equal area rules out overlaps that the point test below would miss, since a point
        // covered twice still counts as inside.
        EXPECT_NEAR(total, Area(c.outline), 1e-3f);

        Shape2D shape;
        shape.pieces = split.pieces;
        Bounds2D b = shape.Bounds();
        // Starting at 0.05 and stepping by 0.2 keeps the samples off whole-number edges, where the
        // two tests could fairly disagree.
        for (float y = b.min.y + 0.05f; y < b.max.y; y += 0.2f)
            for (float x = b.min.x + 0.05f; x < b.max.x; x += 0.2f)
                ASSERT_EQ(shape.ContainsPoint({x, y}), InsideOutline(c.outline, {x, y})) << x << "," << y;
    }
}

// The first outline crosses itself at (1, 1), the second lies on one line and encloses nothing,
// and the third has no corners.
TEST(PolygonDecomposition, CrossingOrEmptyOutlineIsReported) {
    EXPECT_FALSE(PolygonDecomposition::Split(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}).complete);
    EXPECT_FALSE(PolygonDecomposition::Split(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}).complete);
    EXPECT_FALSE(PolygonDecomposition::Split(std::vector<Vec2>{}).complete);
}
