/*
 * Tests three ways of finding grass that still stands: gathering a small leftover clump, handing
 * out targets for a mowbot, and walking the grid for a last tuft. The tests work on one lawn of
 * 100 cells and thin it out through the same cutting call that the mower uses. A tracker is set up
 * on the full lawn and meets the cuts afterwards, so its records are out of date by the time it is
 * asked. Cut grass doesn't grow back within a test, so steps that need more grass come first.
 */
#include "LawnFixture.h"

#include "game/lawn/GrassMowbotTracking.h"
#include "game/lawn/GrassStraySearch.h"

#include "engine/render/Texture.h"

#include <set>

using namespace LawnTest;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

constexpr int SIDE = 10;

/// A lawn of SIDE x SIDE cells in the corner of the full grid, and a way to cut single cells.
class GrassSearch : public LawnFixture {
protected:
    void SetUp() override {
        LawnFixture::SetUp();
        Engine::Object& o = m_scene.CreateObject("grass");
        m_grass = &o.AddComponent<GrassMesh>();
        GrassMesh::Setup setup;
        setup.sessionSize = {SIDE, SIDE};
        setup.lawnSize = {1.f, 1.f};
        setup.params = Settings()->CreateGrassParams(1, {}, 0);
        m_grass->Init(*Settings(), setup);
        Engine::Object& c = m_scene.CreateObject("cutter");
        c.SetLayer(LawnLayers::CUTTER);
        m_cutter = &c.AddComponent<Engine::BoxCollider2D>(Vec2(0.01f));
    }

    void Cut(Vec2i cell) {
        m_cutter->GetObject().SetPosition(Engine::Vec3(m_grass->GridPosToWorld(cell), 0.f));
        float volume = 0.f;
        m_grass->CutGrassByMower(*m_cutter, volume);
    }
    /// Leaves only the first `keep` cells in row order uncut.
    void KeepFirst(int keep) {
        // Cells are numbered along the rows, so keeping 47 leaves rows 0 to 3 whole and the first
        // seven cells of row 4. Cells cut earlier stay cut: a later call can only lower the number
        // kept.
        for (int i = keep; i < SIDE * SIDE; ++i)
            Cut({i % SIDE, i / SIDE});
    }

    GrassMesh* m_grass = nullptr;
    Engine::BoxCollider2D* m_cutter = nullptr;
};

} // namespace

TEST_F(GrassSearch, OnlyTheSessionGridCounts) {
    EXPECT_EQ(m_grass->NumGrassRemaining(), SIDE * SIDE);
    // Column 10 is the first one past the session's 10 columns, where no grass may be reported.
    EXPECT_FALSE(m_grass->IsUncutGrassAtGrid({SIDE, 0}));
    Cut({3, 3});
    EXPECT_EQ(m_grass->NumGrassRemaining(), SIDE * SIDE - 1);
    EXPECT_EQ(m_grass->DataTexture()->GetPixel(3, 3).r, 0) << "the data pixel turns cut";
    EXPECT_EQ(m_grass->DataTexture()->GetPixel(4, 3).r, 255);
}

TEST_F(GrassSearch, StrayClumpsUpTo47Cells) {
    MowbotTracking tracking;
    tracking.Init(*m_grass);
    StrayGrassSearch search;
    struct Case {
        int keep;
        int found;
    };
    // The cases run from most grass to least, because each starts from what the last one left. A
    // clump of 48 gives a count of 0, not 47: one that is too large is turned down whole.
    for (Case c : {Case{48, 0}, Case{47, 47}, Case{1, 1}}) {
        KeepFirst(c.keep);
        const StrayGrassResult result = search.TestForStrayGrass({0, 0}, *m_grass, tracking);
        EXPECT_EQ(result.count, c.found) << c.keep << " cells";
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < result.count; ++i)
            cells.insert({result.grids[static_cast<size_t>(i)].x, result.grids[static_cast<size_t>(i)].y});
        // Only the first count entries of the result are read. A cell listed twice would make the
        // set smaller than the count.
        EXPECT_EQ(static_cast<int>(cells.size()), c.found) << "each cell once";
    }
    Cut({0, 0});
    EXPECT_EQ(search.TestForStrayGrass({0, 0}, *m_grass, tracking).count, 0) << "a cut start finds nothing";
}

TEST_F(GrassSearch, TrackingHandsOutUncutCellsUntilNoneAreLeft) {
    MowbotTracking tracking;
    tracking.Init(*m_grass);
    EXPECT_EQ(tracking.UncutCount(), SIDE * SIDE);
    // The tracker still has 100 records at this point. After the next cut only (1, 0) and (2, 0)
    // stand, so 98 of them are stale.
    KeepFirst(3);
    Cut({0, 0});
    // Records drop out under the cursor as it goes; it must wrap past the shrinking count.
    std::set<std::pair<int, int>> seen;
    // Four hundred calls are four for each original record. An empty answer is allowed along the
    // way; what matters is that no cut cell is handed out and that both standing ones turn up.
    for (int call = 0; call < 4 * SIDE * SIDE; ++call)
        if (auto cell = tracking.GetNextPos()) {
            EXPECT_TRUE(m_grass->IsUncutGrassAtGrid(*cell));
            seen.insert({cell->x, cell->y});
        }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 0}, {2, 0}}));
    EXPECT_EQ(tracking.UncutCount(), 2);
    Cut({1, 0});
    Cut({2, 0});
    for (int call = 0; call < 4; ++call)
        EXPECT_FALSE(tracking.GetNextPos());
    EXPECT_EQ(tracking.UncutCount(), 0);
}

TEST_F(GrassSearch, TheHintWalkFindsALastTuftAtTheFarEnd) {
    KeepFirst(0);
    // A full grid's walk: the lone cell sits near its end, beyond the first calls' reach.
    EXPECT_FALSE(m_grass->FindUncutGrass());
    EXPECT_EQ(m_grass->NumGrassRemaining(), 0);

    Engine::Object& o = m_scene.CreateObject("big");
    GrassMesh& big = o.AddComponent<GrassMesh>();
    GrassMesh::Setup setup;
    // No session size is given, so this lawn keeps the default one of the set-up.
    setup.params = Settings()->CreateGrassParams(1, {}, 0);
    big.Init(*Settings(), setup);
    o.SetLocalScale({1.f, 1.f, 1.f});
    Engine::Object& c = m_scene.CreateObject("wide");
    c.SetLayer(LawnLayers::CUTTER);
    auto& box = c.AddComponent<Engine::BoxCollider2D>();
    float volume = 0.f;
    // All but cell (89, 100): every column but the last up to row 100, the rows above, and the
    // last column below row 100.
    const auto cut = [&](Vec2 centre, Vec2 size) {
        c.SetPosition(Engine::Vec3(centre, 0.f));
        box.SetSize(size);
        big.CutGrassByMower(box, volume);
    };
    // Spans x from -0.75 to 88.75 and y from -0.5 to 100.5.
    cut({44.f, 50.f}, {89.5f, 101.f});
    // Begins at y = 100.5, where the first box ends, so no row is left between them.
    cut({45.f, 130.5f}, {95.f, 60.f});
    // Spans x from 88.75 to 89.25 and stops at y = 99.75, short of row 100. That leaves the single
    // cell.
    cut({89.f, 49.75f}, {0.5f, 100.f});
    ASSERT_EQ(big.NumGrassRemaining(), 1);
    int calls = 0;
    std::optional<Vec2> found;
    // An empty answer means only that this call's share of the walk met no grass, so a caller has
    // to ask again. The limit of 1000 ends the loop if the cell is never found.
    while (!found && calls < 1000) {
        found = big.FindUncutGrass();
        ++calls;
    }
    ASSERT_TRUE(found);
    // More than 50 calls at 100 probes each means that at least 5000 probes came up empty first,
    // so the walk really carries on from one call to the next.
    EXPECT_GT(calls, 50) << "100 probes a call";
    EXPECT_EQ(big.WorldToGridPos(*found), Vec2i(89, 100));
}
