#include "LawnFixture.h"

#include "framework/LogCapture.h"

#include "engine/physics/BoxCollider2D.h"

using namespace LawnTest;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

class LevelTest : public LawnFixture {
protected:
    /// A cutter box on the cutter layer, placed in world units.
    Engine::BoxCollider2D& Cutter(Vec2 centre, Vec2 size) {
        Engine::Object& o = m_scene.CreateObject("cutter");
        o.SetLayer(LawnLayers::CUTTER);
        o.SetPosition(Engine::Vec3(centre, 0.f));
        return o.AddComponent<Engine::BoxCollider2D>(size);
    }
};

} // namespace

TEST_F(LevelTest, EachSizeBuildsItsGridsBorderAndHouse) {
    struct Case {
        LevelSize size;
        Vec2i cells;
        Vec2i session;
        float totalWidth;
    };
    const Case cases[] = {
        {LevelSize::EXTRA_SMALL, {8, 15}, {45, 80}, 6.4f},
        {LevelSize::SMALL, {12, 22}, {67, 120}, 8.4f},
        {LevelSize::MEDIUM, {14, 26}, {78, 140}, 9.4f},
        {LevelSize::LARGE, {16, 30}, {90, 160}, 10.4f},
    };
    for (const Case& c : cases) {
        m_scene.Clear();
        LogCapture log;
        Level& level = MakeLevel(DefaultPlan(c.size));
        EXPECT_EQ(level.GridSize(), c.cells);
        EXPECT_EQ(level.GetGrassMesh()->SessionGridSize(), c.session);
        EXPECT_FLOAT_EQ(level.GetTotalLevelWidth(), c.totalWidth);
        EXPECT_TRUE(level.GetPrimaryChunk()) << "a house on every size";
        const int cells = c.session.x * c.session.y;
        // Chunks, corners and lonely border cells are cut before mowing; the lawn's bulk is not, though on the
        // smallest lawn the house's terrace, which runs from wall to wall, takes nearly half.
        EXPECT_LT(level.GetGrassMesh()->NumGrassRemaining(), cells);
        EXPECT_GT(level.GetGrassMesh()->NumGrassRemaining(), cells * 2 / 5);
        EXPECT_FALSE(level.IsComplete());
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

TEST_F(LevelTest, AnInvalidSizeIsLoggedAndBuildsASmallYard) {
    LogCapture log;
    LevelPlan plan = DefaultPlan(static_cast<LevelSize>(9));
    Level& level = MakeLevel(plan);
    EXPECT_TRUE(log.Has("Invalid yard size."));
    EXPECT_EQ(level.Size(), LevelSize::SMALL);
    EXPECT_EQ(level.GridSize(), Vec2i(12, 22));
    EXPECT_GT(level.GetGrassMesh()->NumGrassRemaining(), 0);
}

TEST_F(LevelTest, MowingCountsEachCellOnceAndCompletesAtTheLast) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::SMALL));
    level.InitSession();
    int reported = 0;
    level.GrassCut().Subscribe(level, [&](int n, Engine::Vec3) { reported += n; });
    GrassMesh& grass = *level.GetGrassMesh();
    const int before = grass.NumGrassRemaining();

    float volume = 0.f;
    auto& strip = Cutter({3.f, 1.f}, {1.f, 1.f});
    const int first = level.CutGrassMower(strip, volume);
    EXPECT_GT(first, 50);
    EXPECT_GT(volume, 0.2f * static_cast<float>(first)) << "each blade stands above the stubble";
    EXPECT_EQ(level.CutGrassMower(strip, volume), 0) << "cut cells stay cut";
    EXPECT_EQ(volume, 0.f);
    EXPECT_EQ(grass.NumGrassRemaining(), before - first);
    EXPECT_EQ(reported, first);
    EXPECT_EQ(level.GetNumGrassCutByMower(), first);

    auto& everything = Cutter(level.GetLevelCenter(), level.GetLevelArea() + Vec2(1.f));
    level.CutGrassMower(everything, volume);
    EXPECT_TRUE(level.IsComplete());
    EXPECT_EQ(grass.NumGrassRemaining(), 0);
    EXPECT_FLOAT_EQ(level.GetGrassMowedProgressFraction(), 1.f);
    EXPECT_EQ(reported, before);
}

TEST_F(LevelTest, ALawnWithoutRewardsStillCutsButReportsNothing) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::SMALL), false);
    level.InitSession();
    int reported = 0;
    level.GrassCut().Subscribe(level, [&](int n, Engine::Vec3) { reported += n; });
    float volume = 0.f;
    EXPECT_GT(level.CutGrassMower(Cutter({3.f, 1.f}, {1.f, 1.f}), volume), 0);
    EXPECT_EQ(reported, 0);
}

TEST_F(LevelTest, TheCornersAreCutBeforeMowingStarts) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::LARGE));
    const Vec2 area = level.GetLevelArea();
    for (Vec2 corner : {Vec2(0.05f, 0.05f), Vec2(area.x - 0.05f, 0.05f), Vec2(0.05f, area.y - 0.05f),
                        Vec2(area.x - 0.05f, area.y - 0.05f)})
        EXPECT_FALSE(level.IsUncutGrassAtPos(corner)) << corner.x << ", " << corner.y;
    EXPECT_TRUE(level.IsUncutGrassAtPos({0.05f, 2.f})) << "the edge beside a corner is still grass";
}

TEST_F(LevelTest, TheStrayGrassHintPointsAtTheLastTufts) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::EXTRA_SMALL));
    level.InitSession();
    std::vector<Vec2> hints;
    level.GrassHint().Subscribe(level, [&](Vec2 p) { hints.push_back(p); });
    std::vector<std::pair<std::string, Engine::Vec3>> effects;
    level.SetEffectSpawner([&](std::string_view name, Engine::Vec3 at) {
        // A tree whose ring the cuts clear sparkles too; that is not a hint.
        if (name != Level::CHUNK_CLEAR_EFFECT) effects.emplace_back(name, at);
        return true;
    });
    float volume = 0.f;
    // Everything but a tuft at the front edge.
    const auto cut = [&](Vec2 centre, Vec2 size) {
        Engine::Object& o = m_scene.CreateObject("cutter");
        o.SetLayer(LawnLayers::CUTTER);
        o.SetPosition(Engine::Vec3(centre, 0.f));
        level.CutGrassMower(o.AddComponent<Engine::BoxCollider2D>(size), volume);
    };
    cut({2.f, 3.95f}, {4.4f, 7.3f});
    cut({0.9f, 0.1f}, {1.9f, 0.6f});
    cut({3.1f, 0.1f}, {1.9f, 0.6f});
    ASSERT_GT(level.GetGrassMesh()->NumGrassRemaining(), 0);
    ASSERT_LT(level.GetGrassMesh()->NumGrassRemaining(), Level::HINT_THRESHOLD);
    for (int frame = 0; frame < 120; ++frame)
        m_scene.Tick();
    ASSERT_FALSE(hints.empty());
    // At most one hint every 0.2 s: two seconds give no more than ten.
    EXPECT_LE(hints.size(), 10u);
    for (Vec2 p : hints)
        EXPECT_TRUE(level.IsUncutGrassAtPos(p + Vec2(-0.01f))) << p.x << ", " << p.y;
    // Each hint is a glint floating just above its tuft.
    ASSERT_EQ(effects.size(), hints.size());
    for (size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(effects[i].first, Level::GRASS_HINT_EFFECT);
        EXPECT_EQ(Vec2(effects[i].second), hints[i]);
        EXPECT_LT(effects[i].second.z, 0.f);
    }
}

// A daily reward's lawn sends up beams of light all over it until the reward has been taken.
TEST_F(LevelTest, ADailyRewardsLawnShinesWithBeamsUntilTheRewardIsTaken) {
    Level& level = MakeLevel(DefaultPlan(LevelSize::MEDIUM));
    std::vector<Engine::Vec3> beams;
    bool made = false;
    level.SetEffectSpawner([&](std::string_view name, Engine::Vec3 at) {
        EXPECT_EQ(name, Level::DAILY_REWARD_BEAM_EFFECT);
        if (made) beams.push_back(at);
        return made;
    });
    level.SetupDailyRewardEffects();
    for (int frame = 0; frame < 30; ++frame)
        m_scene.Tick();
    EXPECT_TRUE(beams.empty()) << "none made: the level keeps asking, and counts none";
    made = true;
    for (int frame = 0; frame < 60; ++frame)
        m_scene.Tick();
    // One beam every 0.05 s at most: a second gives about twenty, spread over the lawn.
    EXPECT_GE(beams.size(), 10u);
    EXPECT_LE(beams.size(), 21u);
    const Vec2 area = level.GetLevelArea();
    for (const Engine::Vec3& at : beams) {
        EXPECT_GE(at.x, 0.f);
        EXPECT_LE(at.x, area.x);
        EXPECT_GE(at.y, 0.f);
        EXPECT_LE(at.y, area.y);
    }
    level.OnFirstYardRewardReceived();
    const size_t before = beams.size();
    for (int frame = 0; frame < 30; ++frame)
        m_scene.Tick();
    EXPECT_EQ(beams.size(), before);
}

// A finished yard sparkles where its house stands; one without a house sparkles all over the lawn, once the player
// is past the first few yards.
TEST_F(LevelTest, AFinishedYardSparklesOverItsHouseOrAllOverTheLawn) {
    struct Case {
        bool house;
        int yardsDone;
        size_t sparkles; // the house's own share when it has one
    };
    for (const Case& c : {Case{true, 0, 0}, Case{false, 3, 42}, Case{false, 2, 0}}) {
        m_scene.Clear();
        LevelPlan plan = DefaultPlan(LevelSize::LARGE);
        if (!c.house) plan.houseChunks = {};
        plan.numLevelsCompleted = c.yardsDone;
        Level& level = MakeLevel(plan);
        std::vector<Engine::Vec3> sparkles;
        level.SetEffectSpawner([&](std::string_view name, Engine::Vec3 at) {
            if (name == Level::CHUNK_CLEAR_EFFECT) sparkles.push_back(at);
            return true;
        });
        level.OnEndLevel();
        if (c.house) {
            ASSERT_TRUE(level.GetPrimaryChunk());
            EXPECT_FALSE(sparkles.empty());
            EXPECT_EQ(sparkles, level.GetPrimaryChunk()->ClearParticlePoints());
            continue;
        }
        ASSERT_EQ(sparkles.size(), c.sparkles) << c.yardsDone << " yards done";
        if (sparkles.empty()) continue;
        // Six columns by seven rows from the lawn's lower-left corner to its upper right.
        EXPECT_EQ(sparkles.front(), Engine::Vec3(0.25f, 0.25f, 0.f));
        EXPECT_EQ(sparkles.back(), Engine::Vec3(8.25f, 15.25f, 0.f));
    }
}
