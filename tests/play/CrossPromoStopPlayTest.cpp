// The billboard at a street's end: on the way to the next street the mower stops below it while the question
// about our other game is up, and drives on to the next yard once the player has answered.

#include "game/flow/GameDefines.h"
#include "game/world/Background.h"

#include "GamePlayFixture.h"

namespace {

class CrossPromoStop : public PlayTest::GamePlay {
protected:
    CrossPromoStop() : GamePlay("crosspromo") {}
};

} // namespace

TEST_F(CrossPromoStop, TheMowerWaitsBelowTheBillboardUntilTheQuestionIsAnswered) {
    ToFirstRewardingYard();
    // On the last yard of a street late enough for the billboard, which has not been up for a long while.
    Game::PlayerData& player = m_game->GetPlayerData();
    player.currentStreet = 4;
    player.currentHouse = 99; // the load brings it back to the street's last yard
    m_game->SetStat(Game::StatDefines::STREETS_SINCE_X_PROMO, 100.f);
    StopGame();
    StartGame();
    ASSERT_EQ(m_game->GetPlayerData().currentStreet, 4);
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->IsPlayerInControl(); }));
    ClearLawn();

    Game::UI& ui = *Game::UI::Get();
    ASSERT_TRUE(RunUntil([&] { return StateId() == "lawnChange"; }));
    ASSERT_TRUE(m_game->GetBackground()->ShowingCrossPromoBillboard()) << "no billboard at this street's end";
    ASSERT_TRUE(RunUntil([&] { return ui.IsShowingCrossPromo(); })) << "the billboard asked nothing";
    const float stoppedAt = m_game->GetMower()->Pos().x;
    for (int frame = 0; frame < 120; ++frame)
        m_app->Tick();
    EXPECT_NEAR(m_game->GetMower()->Pos().x, stoppedAt, 0.05f) << "the mower drove on under the question";
    EXPECT_EQ(StateId(), "lawnChange");

    const std::optional<Engine::Vec2> notNow = PlayTest::ButtonAt(m_app->GetScene(), "NotNow");
    ASSERT_TRUE(notNow.has_value());
    m_script.Tap(*notNow);
    ASSERT_TRUE(RunUntil([&] { return !ui.IsShowingCrossPromo(); }));
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !ui.IsTransitioning(); })) << "never reached the next yard";
    EXPECT_GT(m_game->GetMower()->Pos().x, stoppedAt + 1.f);
    EXPECT_EQ(m_game->GetPlayerData().currentStreet, 5);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
