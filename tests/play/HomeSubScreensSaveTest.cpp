// Coming back to the home screen from a sub-screen: the options are saved on the way back, where a change there
// must survive the game being closed at home; the profile changes nothing that needs it.

#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameTarn.h"

#include "GamePlayFixture.h"

namespace {

class HomeSubScreensSave : public PlayTest::GamePlay {
protected:
    HomeSubScreensSave() : GamePlay("homesubscreens") {}
};

} // namespace

TEST_F(HomeSubScreensSave, OptionsSaveOnTheWayBackAndTheProfileDoesNot) {
    ToFirstRewardingYard();
    int saves = 0;
    const Tarn::GameFeatureEventCallback counter(
        this, [&saves](const std::string&, const void*, const Tarn::GameFeatureArgs&) { ++saves; });
    Tarn::GameTarn::FeatureManager()->ListenForGameFeatureEvent(Tarn::GameFeatureEventTypes::OnGameSaved, counter);
    Game::GameStateHome& home = *Game::Game::State()->GetCurrentState<Game::GameStateHome>();
    auto settled = [&] { return !Game::UI::Get()->IsTransitioning(); };

    struct Case {
        void (Game::GameStateHome::*to)();
        void (Game::GameStateHome::*back)();
        int saves;
    };
    for (const Case& c : {Case{&Game::GameStateHome::HomeToProfile, &Game::GameStateHome::ProfileToHome, 0},
                          Case{&Game::GameStateHome::HomeToOptions, &Game::GameStateHome::OptionsToHome, 1}}) {
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && settled(); }));
        (home.*c.to)();
        ASSERT_NE(home.SubState(), Game::GameStateHome::SUB_STATE_HOME);
        ASSERT_TRUE(RunUntil(settled));
        saves = 0;
        (home.*c.back)();
        EXPECT_EQ(saves, c.saves) << "back from " << (c.saves ? "options" : "the profile");
        EXPECT_EQ(home.SubState(), Game::GameStateHome::SUB_STATE_HOME);
    }
    // Quitting saves too, after the count is gone.
    Tarn::GameTarn::FeatureManager()->StopListeningForGameFeatureEvent(Tarn::GameFeatureEventTypes::OnGameSaved,
                                                                       counter);
}
