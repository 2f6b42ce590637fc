// The switches of the first-time experience and the advert start take the remote value of their key, field by
// field, once the player has let the game fetch remote values.

#include "game/flow/GameFlowTesting.h"
#include "game/flow/OnboardingManager.h"

#include "GamePlayFixture.h"

#include <fstream>

namespace {

class FlowSwitches : public PlayTest::GamePlay {
protected:
    FlowSwitches() : GamePlay("flowswitches") {}
};

} // namespace

TEST_F(FlowSwitches, ARemoteValueReplacesOnlyTheSwitchesItNames) {
    // The guided lawn answers the consent questions; the remote values are fetched from the next start on.
    PlayOneLawn();
    const Game::OnboardingManager& onboarding = *Game::Game::Onboarding();
    EXPECT_FALSE(onboarding.IsConditionMet(Game::OnboardingTriggers::READY_FOR_INTERSTITIALS));
    StopGame();
    std::ofstream(m_dir / "remote-config.json") << R"({"game_flow": {"adsStartYards": 0, "numShortStreets": 5}})";
    StartGame();
    const Game::GameFlowTesting& flow = *Game::Game::FlowTesting();
    ASSERT_TRUE(RunUntil([&] { return flow.MinYardsForAdsStart() == 0; })) << "the remote value never arrived";
    EXPECT_EQ(flow.NumShortStreets(), 5);
    EXPECT_TRUE(flow.ShowIntro()) << "a switch the value leaves out keeps its default";
    EXPECT_EQ(flow.MinYardsForRewardedAdsStart(), 7);
    EXPECT_TRUE(Game::Game::Onboarding()->IsConditionMet(Game::OnboardingTriggers::READY_FOR_INTERSTITIALS));
}
