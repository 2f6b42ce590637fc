// The robot mower: its eased flights, hunting a clump of stray grass cell by cell and coming back, leaving the
// player the grass ahead, re-planning when the player cuts its cell first, a steady heading on a straight climb,
// the battery light and the crash at the end.

#include "MowerFixture.h"

#include <set>

namespace MowerTest {
namespace {

/// A lawn of loose uncut cells half a unit apart; the snipper cuts the cell nearest it.
class FakeGrass : public Game::MowBotGrass {
public:
    explicit FakeGrass(std::set<std::pair<int, int>>& uncut) : m_uncut(uncut) {}
    std::optional<Vec2i> NextCell() override {
        if (m_uncut.empty()) return std::nullopt;
        auto it = m_uncut.begin();
        std::advance(it, m_cursor++ % m_uncut.size());
        return Vec2i(it->first, it->second);
    }
    std::span<const Vec2i> FindClump(Vec2i cell) override {
        // Every uncut cell within two of the start is one clump.
        m_clump.clear();
        for (auto [x, y] : m_uncut)
            if (std::abs(x - cell.x) <= 2 && std::abs(y - cell.y) <= 2) m_clump.emplace_back(x, y);
        return m_clump;
    }
    Vec2 CellToWorld(Vec2i cell) const override { return Vec2(cell) * 0.5f; }
    bool IsUncut(Vec2i cell) const override { return m_uncut.count({cell.x, cell.y}) > 0; }

private:
    std::set<std::pair<int, int>>& m_uncut;
    std::vector<Vec2i> m_clump;
    size_t m_cursor = 0;
};

class MowBotTest : public MowerFixture {
protected:
    void SetUp() override {
        MowerFixture::SetUp();
        host.grass = [this] { return std::make_unique<FakeGrass>(uncut); };
        host.cut = [this](const Collider2D& c, float&) {
            // Everything under the snipper.
            Vec3 p = c.GetObject().Position();
            int cut = 0;
            for (auto it = uncut.begin(); it != uncut.end();)
                if (glm::distance(Vec2(p.x, p.y), Vec2(it->first, it->second) * 0.5f) < 0.2f) {
                    it = uncut.erase(it);
                    ++cut;
                } else {
                    ++it;
                }
            return cut;
        };
    }
    Game::MowBot& MakeBot(Mower& m) {
        m.CreateMowBot();
        Game::MowBot* bot = m.GetMowBot();
        EXPECT_NE(bot, nullptr);
        return *bot;
    }
    std::set<std::pair<int, int>> uncut;
};

TEST_F(MowBotTest, AFlightEasesAcrossAndSettlesDown) {
    Game::MowBot::Move move;
    move.m_moveOrigin = {0.f, 0.f, -3.f};
    move.m_moveTarget = {3.f, 0.f, -0.4f};
    move.m_moveSpeed = 3.f / glm::distance(move.m_moveOrigin, move.m_moveTarget);
    move.m_moveProg = 0.f;
    bool arrived = false;
    move.m_onComplete = [&] { arrived = true; };
    float half = 0.5f / move.m_moveSpeed;
    Vec3 mid = move.Update(half);
    EXPECT_NEAR(mid.x, 1.5f, 1e-4f) << "half-cosine: halfway across at half time";
    EXPECT_LT(mid.z, -3.f + (3.f - 0.4f) * 0.5f)
        << "a descent eases in: still high (further up the -z axis) at half time";
    EXPECT_TRUE(move.IsActive());
    Vec3 end = move.Update(half * 1.01f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(end, move.m_moveTarget);
}

TEST_F(MowBotTest, HuntsAStrayClumpCellByCellThenComesBack) {
    Mower& m = MowingNorth();
    m.SetControlState(Mower::ControlStateType::PAUSED);
    Game::MowBot& bot = MakeBot(m);
    uncut = {{10, 10}, {11, 10}, {11, 11}};
    Seconds(2.f);
    m.StartSession();
    EXPECT_EQ(host.Count("mowbotPurchase"), 1);
    bool sawCutting = false;
    for (int i = 0; i < 60 * 10 && !uncut.empty(); ++i) {
        Frames(1);
        sawCutting |= bot.State() == Game::MowBot::BotState::CuttingGrass;
    }
    EXPECT_TRUE(uncut.empty()) << "every cell of the clump was snipped";
    EXPECT_TRUE(sawCutting);
    Seconds(4.f);
    EXPECT_EQ(bot.State(), Game::MowBot::BotState::FollowingMower);
    Vec3 p = bot.GetObject().Position();
    EXPECT_LT(glm::distance(Vec2(p.x, p.y), m.Pos() + Vec2(-0.5f, 0.f)), 0.3f) << "back beside the mower";
}

TEST_F(MowBotTest, ClippingsTakeTheYardsGrassColoursAlsoForARobotBoughtLater) {
    Mower& m = MowingNorth();
    const Color grass{0.3f, 0.6f, 0.2f, 1.f}, ground{0.2f, 0.4f, 0.1f, 1.f};
    m.SetClippings(grass, ground);
    // From a quarter of the way from the grass colour to the ground's, to the ground's halfway to its square.
    const Color low{0.275f, 0.55f, 0.175f, 1.f}, high{0.12f, 0.28f, 0.055f, 1.f};
    auto expectColours = [&](const Game::MowerSpray& spray) {
        for (auto [got, want] : {std::pair(spray.StartColorLow(), low), std::pair(spray.StartColorHigh(), high)}) {
            EXPECT_NEAR(got.r, want.r, 1e-5f);
            EXPECT_NEAR(got.g, want.g, 1e-5f);
            EXPECT_NEAR(got.b, want.b, 1e-5f);
            EXPECT_EQ(got.a, 1.f);
        }
    };
    std::vector<Game::MowerSpray*> sprays = m.GetObject().GetComponentsInChildren<Game::MowerSpray>(true);
    ASSERT_EQ(sprays.size(), 2u) << "the air and the ground spray";
    for (const Game::MowerSpray* spray : sprays)
        expectColours(*spray);
    Game::MowBot& bot = MakeBot(m);
    auto* botSpray = bot.GetObject().GetComponentInChildren<Game::MowerSpray>(true);
    ASSERT_NE(botSpray, nullptr);
    m.StartSession();
    expectColours(*botSpray);
}

TEST_F(MowBotTest, LeavesTheGrassAheadToThePlayerAndReplansWhenBeaten) {
    Mower& m = MowingNorth();
    m.SetControlState(Mower::ControlStateType::PAUSED);
    Game::MowBot& bot = MakeBot(m);
    Seconds(2.f);
    // A cell one unit ahead of the mower is the player's.
    uncut = {{0, 2}};
    m.StartSession();
    Seconds(1.f);
    EXPECT_EQ(uncut.size(), 1u);
    EXPECT_EQ(bot.ClumpCellsLeft(), 0);

    // Far cells are hunted. Once it is snipping, a cell the player cuts first is dropped at once for the next.
    uncut = {{10, 10}, {10, 12}, {10, 14}};
    for (int i = 0; i < 600 && bot.State() != Game::MowBot::BotState::CuttingGrass; ++i)
        Frames(1);
    ASSERT_EQ(bot.State(), Game::MowBot::BotState::CuttingGrass);
    ASSERT_TRUE(bot.CurrentMove().IsActive());
    Vec3 aim = bot.CurrentMove().m_moveTarget;
    uncut.erase({static_cast<int>(std::round(aim.x * 2)), static_cast<int>(std::round(aim.y * 2))});
    Frames(1);
    Vec3 next = bot.CurrentMove().m_moveTarget;
    EXPECT_GT(glm::distance(aim, next), 0.9f) << "re-planned to the last cell";
    EXPECT_TRUE(bot.CurrentMove().IsActive());
}

TEST_F(MowBotTest, AStraightClimbKeepsTheLastHeading) {
    Mower& m = MowingNorth();
    m.SetControlState(Mower::ControlStateType::PAUSED);
    Game::MowBot& bot = MakeBot(m);
    Seconds(2.f);
    // Fly east, then straight up: no distance across the lawn, so the heading stays east.
    Vec3 p = bot.GetObject().Position();
    bot.DoMoveToTarget(p + Vec3(2.f, 0.f, 0.f), [] {});
    Seconds(0.3f);
    float east = bot.LastDirection();
    EXPECT_NEAR(east, 0.f, 5.f);
    p = bot.GetObject().Position();
    bot.DoMoveToTarget(Vec3(p.x, p.y, -6.f), [] {});
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        Quat q = bot.Body().Rotation();
        ASSERT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w)) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(bot.LastDirection(), east);
}

TEST_F(MowBotTest, BatteryLightAndTheCrash) {
    Mower& m = MowingNorth();
    Game::MowBot& bot = MakeBot(m);
    bot.SetBatteryLevel(0.08f);
    Frames(1);
    EXPECT_EQ(bot.BatteryLightColor(), Color(1.f, 0.f, 0.f, 1.f)) << "steady red when low";
    bot.SetBatteryLevel(0.04f);
    int dark = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        dark += bot.BatteryLightColor() == Color(0.f, 0.f, 0.f, 1.f);
    }
    EXPECT_GT(dark, 20);
    EXPECT_LT(dark, 40) << "blinking twice a second";
    Ref<Game::MowBot> ref(bot);
    m.DeactivateMowbot();
    EXPECT_EQ(m.GetMowBot(), nullptr);
    for (int i = 0; i < 60 * 5 && ref; ++i)
        Frames(1);
    EXPECT_FALSE(ref) << "gone after shaking, rising, flipping and falling";
    EXPECT_EQ(host.Count("mowbotDying"), 1);
    EXPECT_EQ(host.Count("airExplosion"), 1);
    EXPECT_EQ(std::count(host.particles.begin(), host.particles.end(), "mowbotExplode"), 1);
}

} // namespace
} // namespace MowerTest
