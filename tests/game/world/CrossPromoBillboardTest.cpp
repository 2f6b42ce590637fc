#include "WorldFixture.h"

#include "game/flow/GameDefines.h"

using namespace WorldTest;

using CrossPromoBillboardTest = WorldFixture;

// The promoted games take turns; a stored turn out of range starts again at the first game.
TEST_F(CrossPromoBillboardTest, BillboardGamesTakeTurns) {
    Background& bg = Make<Background>("background");
    bg.Init(m_host);
    CrossPromoBillboard& board = *bg.GetCrossPromoBillboard();
    Engine::Object& logos = *board.GetObject().FindChild("logos");
    using G = CrossPromoBillboard::GAME_TYPE;
    m_host.stats[StatDefines::NEXT_CROSS_PROMO_TYPE] = 7.f;
    for (G expected : {G::REEF_RUNNER, G::VAULT_BIRD, G::CLOUD_LEAPER, G::REEF_RUNNER}) {
        m_host.stats[StatDefines::STREETS_SINCE_X_PROMO] = 5.f;
        board.ChooseGameToPromote();
        EXPECT_EQ(board.ChosenGame(), expected);
        for (size_t i = 0; i < logos.ChildCount(); ++i)
            EXPECT_EQ(logos.Child(i).IsActiveSelf(), i == static_cast<size_t>(expected)) << "logo " << i;
        EXPECT_FLOAT_EQ(m_host.GetStat(StatDefines::STREETS_SINCE_X_PROMO), 0.f);
    }
    EXPECT_FLOAT_EQ(m_host.GetStat(StatDefines::NEXT_CROSS_PROMO_TYPE), 1.f) << "the turn wraps after the third game";
    // The clip's sound fades over the last stretch of the drive up to the board.
    EXPECT_FLOAT_EQ(board.VolumeAtDistance(5.f), 1.f);
    EXPECT_NEAR(board.VolumeAtDistance(8.35f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(board.VolumeAtDistance(9.5f), 0.f);
}
