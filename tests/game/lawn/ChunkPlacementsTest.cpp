/*
 * Checks where chunks may stand in a yard's grid and how the mower finds its way out past them.
 * Some tests drive ChunkPlacements or ChunkFootprint directly with small hand-made footprints, and
 * the others build a whole level from a seeded plan and look at the result. Grid cells are half a
 * unit wide, so positions in the world are cell numbers times 0.5. Tests that build several levels
 * clear the scene in between, since the levels share it.
 */
#include "LawnFixture.h"

#include "framework/LogCapture.h"

#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <set>

using namespace LawnTest;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

class Placement : public LawnFixture {};

// Every cell of the square is taken, and the cells are listed column by column from the bottom, so
// position 0 is the bottom left cell.
ChunkFootprint Square(int side) {
    ChunkFootprint f;
    f.m_gridSize = {side, side};
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            f.m_gridPositions.emplace_back(x, y);
    return f;
}

// Equality is exact, floats included: the same seed has to give the very same positions, not close
// ones.
struct Layout {
    std::string name;
    Engine::Vec3 position;
    bool flipped;
    bool operator==(const Layout&) const = default;
};

// Copies the values out, because the chunks themselves are gone once the scene is cleared. The
// order of placement is kept and counts in the comparison.
std::vector<Layout> LayoutOf(const Level& level) {
    std::vector<Layout> out;
    for (const auto& ref : level.Placements().Placed())
        if (const Chunk* c = ref.Get())
            out.push_back({c->GetObject().Name(), c->GetObject().Position(), c->IsFlipped()});
    return out;
}

} // namespace

TEST_F(Placement, TheSameSeedLaysOutTheSameYard) {
    const std::vector<Layout> first = LayoutOf(MakeLevel(DefaultPlan(LevelSize::LARGE, 31)));
    m_scene.Clear();
    const std::vector<Layout> again = LayoutOf(MakeLevel(DefaultPlan(LevelSize::LARGE, 31)));
    m_scene.Clear();
    // Another seed has to change something, or the equality above would prove little.
    const std::vector<Layout> other = LayoutOf(MakeLevel(DefaultPlan(LevelSize::LARGE, 32)));
    ASSERT_GT(first.size(), 2u) << "a house and some decorations";
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(Placement, FootprintsKeepTheirBuffersAndNeverOverlap) {
    ChunkPlacements p;
    Engine::Random r(1);
    p.ResetGrid({12, 22}, r);
    const ChunkFootprint two = Square(2);
    struct Case {
        const char* what;
        ChunkPlacementType type;
        bool centred, primary;
        Vec2i cell;
        bool placed;
    };
    // The cases share one grid and run in order, so each accepted one takes cells from those after
    // it. The square at {1, 5} covers columns 1 and 2 and rows 5 and 6, which is why the one at
    // {2, 6} is refused.
    const Case cases[] = {
        {"centre chunks keep a column off the sides", ChunkPlacementType::CENTER, false, false, {0, 5}, false},
        {"and a row off the top and bottom", ChunkPlacementType::CENTER, false, false, {4, 0}, false},
        {"inside the buffer it fits", ChunkPlacementType::CENTER, false, false, {1, 5}, true},
        {"nothing lands on a taken cell", ChunkPlacementType::CENTER, false, false, {2, 6}, false},
        {"a centred chunk ignores the side buffer", ChunkPlacementType::CENTER, true, false, {0, 10}, true},
        {"a side chunk keeps off the bottom row", ChunkPlacementType::SIDE, false, false, {10, 0}, false},
        {"a side decoration may not leave the grid", ChunkPlacementType::SIDE, false, false, {11, 14}, false},
        {"a side primary may hang over the edge", ChunkPlacementType::SIDE, false, true, {11, 14}, true},
        {"a corner needs no buffer", ChunkPlacementType::BOTTOM_CORNER, false, false, {10, 0}, true},
    };
    // Each attempt has its own owner number, refused ones too, so no two squares belong to the
    // same owner.
    int owner = 0;
    for (const Case& c : cases)
        EXPECT_EQ(p.TryPlaceItem(two, c.type, c.centred, c.cell, false, c.primary, owner++), c.placed) << c.what;
    // Four squares were accepted, 16 cells in all, but the one at {11, 14} has two cells in column
    // 12, outside the grid. That leaves 264 - 16 + 2 = 250 free.
    EXPECT_EQ(p.CountFreeGrids(), 12 * 22 - 4 * 4 + 2) << "cells beyond the edge are not marked";
}

TEST_F(Placement, SideChunksFlippedToTheRightAnchorOnTheirLastColumn) {
    ChunkFootprint f = Square(3);
    // Only the declared width grows to 4; the taken cells still fill columns 0 to 2. Flipping
    // mirrors within the declared width, so column 0 becomes column 3.
    f.m_gridSize = {4, 3};
    f.m_offset = {0.25f, 0.75f};
    EXPECT_EQ(f.GetPlacementOffset(ChunkPlacementType::SIDE, false), Vec2i(0, 1));
    EXPECT_EQ(f.GetPlacementOffset(ChunkPlacementType::SIDE, true), Vec2i(3, 1));
    EXPECT_EQ(f.GetGridPosition(0, true), Vec2i(3, 0));
    // The grid is 4 * 0.5 = 2 units wide, so the mirrored offset is 2 - 0.25 = 1.75, which lies in
    // column 3.
    EXPECT_FLOAT_EQ(f.GetOffset(true).x, 1.75f);
}

TEST_F(Placement, FreeSquaresAreSpreadAndPaddedWhenFew) {
    ChunkPlacements p;
    Engine::Random r(5);
    p.ResetGrid({4, 4}, r);
    // Three free cells, each in its own column (the walk takes one a column).
    ChunkFootprint most = Square(4);
    std::erase_if(most.m_gridPositions,
                  [](Vec2i c) { return c == Vec2i(1, 3) || c == Vec2i(2, 2) || c == Vec2i(3, 1); });
    // The footprint is as large as the grid and touches every edge, so it needs a placement type
    // without a buffer.
    ASSERT_TRUE(p.TryPlaceItem(most, ChunkPlacementType::BOTTOM_CORNER, false, {0, 0}, false, false, 0));
    ASSERT_EQ(p.CountFreeGrids(), 3);
    // Asks for more squares than are free. The three free ones come first in no fixed order, so
    // they are compared as a set, and the rest is filled up with {0, 0}. That cell is taken here,
    // so a caller can't assume that every returned square is free.
    const std::vector<Vec2i> squares = p.GetRandomEmptyGridSquares(5);
    ASSERT_EQ(squares.size(), 5u);
    std::set<std::pair<int, int>> found;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(p.IsGridOccupied(squares[i], false));
        found.insert({squares[i].x, squares[i].y});
    }
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(squares[3], Vec2i(0, 0));
    EXPECT_EQ(squares[4], Vec2i(0, 0));
}

TEST_F(Placement, TheExitPathKeepsHalfAUnitFromBlockersAndEndsAtTheGate) {
    for (int seed : {3, 8, 21}) {
        m_scene.Clear();
        // Capturing starts before the level is built, so errors from building it count too.
        LogCapture log;
        Level& level = MakeLevel(DefaultPlan(LevelSize::MEDIUM, seed));
        const Vec2 area = level.GetLevelArea();
        const std::vector<Vec2> path = level.CalcExitPath({area.x - 0.3f, area.y * 0.6f});
        ASSERT_FALSE(path.empty());
        // Column 7 is the middle one, and 7 * 0.5 puts the gate at x 3.5.
        EXPECT_EQ(path.back(), Vec2(7 * 0.5f, 0.f)) << "the bottom row's centre";
        auto* physics = m_scene.GetSystem<Engine::PhysicsWorld2D>();
        // Stops one short of the end: the last waypoint is the gate, whose clearance is not
        // checked, though the step that leads to it is still measured.
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            EXPECT_FALSE(physics->OverlapCircle(path[i], ChunkPlacements::EXIT_CLEARANCE,
                                                Engine::LayerMask(LawnLayers::BLOCKER)))
                << "seed " << seed << " waypoint " << i;
            EXPECT_NEAR(glm::length(path[i + 1] - path[i]), 0.5f, 1e-4f) << "one cell a step";
        }
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(log.Errors().empty()) << "seed " << seed << ": " << log.Errors().front();
    }
}

TEST_F(Placement, WithNoWayOutTheMowerHeadsStraightForTheGate) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::SMALL));
    Engine::Object& wall = m_scene.CreateObject("wall");
    wall.SetLayer(LawnLayers::BLOCKER);
    // The wall lies across the yard at y 3, between the mower at y 8 and the gate at y 0.
    wall.SetPosition({3.f, 3.f, 0.f});
    wall.AddComponent<Engine::BoxCollider2D>(Vec2(10.f, 0.5f));
    LogCapture log;
    const std::vector<Vec2> path = level.CalcExitPath({3.f, 8.f});
    EXPECT_TRUE(log.Has("Pathfinding: Failed to find exit."));
    // The fallback is a single waypoint at the gate, and it ignores the wall in between.
    EXPECT_EQ(path, std::vector<Vec2>{Vec2(3.f, 0.f)});
    // An empty path is a valid answer, so callers must be ready for it.
    EXPECT_TRUE(level.CalcExitPath({3.f, -4.f}).empty()) << "from the gate itself there is nowhere to go";
}

TEST_F(Placement, AMowerPressedIntoACornerByAPropFirstDrivesToTheNearestOpenCell) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::SMALL));
    const Vec2 area = level.GetLevelArea();
    // A prop that fills the corner round the mower: neither its cell nor any touching one keeps half a unit clear.
    Engine::Object& prop = m_scene.CreateObject("prop");
    prop.SetLayer(LawnLayers::BLOCKER);
    prop.SetPosition({area.x - 0.5f, area.y - 0.5f, 0.f});
    prop.AddComponent<Engine::BoxCollider2D>(Vec2(1.2f, 1.2f));
    LogCapture log;
    // The mower starts 0.2 units from both edges, within the prop.
    const std::vector<Vec2> path = level.CalcExitPath({area.x - 0.2f, area.y - 0.2f});
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_GE(path.size(), 2u);
    auto* physics = m_scene.GetSystem<Engine::PhysicsWorld2D>();
    EXPECT_FALSE(
        physics->OverlapCircle(path.front(), ChunkPlacements::EXIT_CLEARANCE, Engine::LayerMask(LawnLayers::BLOCKER)))
        << "the first waypoint is open";
    // Without this limit any open cell in the yard would pass as the first waypoint.
    EXPECT_LT(glm::length(path.front() - Vec2(area.x - 0.2f, area.y - 0.2f)), 2.f) << "and near the mower";
    // The gate is on the middle column, rounded down: a yard 6 units wide has 12 columns, so
    // column 6 and x 3.
    EXPECT_EQ(path.back(), Vec2(std::floor(area.x / 0.5f / 2.f) * 0.5f, 0.f)) << "the gate";
}

TEST_F(Placement, WithoutAPrimaryChunkNoDecorationIsTried) {
    LevelPlan plan = DefaultPlan(LevelSize::LARGE);
    // With no house to choose, the plan yields no primary chunk, and the whole grid of 16 * 30 =
    // 480 cells stays free.
    plan.houseChunks = {};
    Level& level = MakeLevel(plan);
    EXPECT_FALSE(level.GetPrimaryChunk());
    EXPECT_TRUE(level.Placements().Placed().empty());
    EXPECT_EQ(level.GetFreePlacementGrids(), 16 * 30);
}
