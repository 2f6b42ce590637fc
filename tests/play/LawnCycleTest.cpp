// One cycle of play after another: home waits for the upward swipe, the mower takes over, the yard is cleared,
// the mower drives out, the world moves on, and home waits again at the next yard. The first game's guide is
// answered as a player would: a rider and OK are tapped where they stand on screen, the asked-for swipe is
// made, and the street sign's first-house note is tapped away.

#include "GamePlayFixture.h"
#include "game/lawn/Yard.h"

namespace {

class LawnCycle : public PlayTest::GamePlay {
protected:
    LawnCycle() : GamePlay("cycle", 3) { m_answerGuide = false; }

    /// The yard in play stands between its own two side strips and before its back strip (none behind a
    /// large lawn), and nothing is left of the strips of the yard before it.
    void ExpectNatureStripsAroundTheYard() const {
        using Strips = Game::NatureStrips;
        const Strips& strips = m_game->GetNatureStrips();
        const Game::Level* level = m_game->GetLevel();
        ASSERT_TRUE(level && level->GetYard());
        const Game::Yard& yard = *level->GetYard();
        EXPECT_EQ(strips.SideStrip(Strips::PREVIOUS_LEFT), nullptr);
        EXPECT_EQ(strips.SideStrip(Strips::PREVIOUS_RIGHT), nullptr);
        EXPECT_EQ(strips.BackStrip(Strips::PREVIOUS_BACK), nullptr);
        const Engine::Object* right = strips.SideStrip(Strips::CURRENT_RIGHT);
        ASSERT_NE(right, nullptr);
        EXPECT_LT(glm::distance(right->Position(), yard.GetRightNatureStripPos()), 0.01f);
        // The left one is the yard's own, or the finished yard's right one, in the gap between the two.
        const Engine::Object* left = strips.SideStrip(Strips::CURRENT_LEFT);
        ASSERT_NE(left, nullptr);
        EXPECT_NEAR(left->Position().x, yard.GetLeftNatureStripPos().x, 0.5f);
        EXPECT_LT(left->Position().x, level->Pos().x);
        const Engine::Object* back = strips.BackStrip(Strips::CURRENT_BACK);
        if (level->Size() == Game::LevelSize::LARGE) {
            EXPECT_EQ(back, nullptr);
        } else {
            ASSERT_NE(back, nullptr);
            EXPECT_LT(glm::distance(back->Position(), yard.GetBackNatureStripPos()), 0.01f);
        }
    }
};

} // namespace

TEST_F(LawnCycle, ASwipeStartsTheMowerAndAClearedYardLeadsHomeToTheNext) {
    struct Yard {
        int yardsAfter;
        int houseAfter;
        bool givesRewards;
    };
    // The tutorial yard first (no rewards), then the street's second yard, whose end starts the next street.
    const Yard YARDS[] = {{1, 1, false}, {2, 0, true}};
    m_answerGuide = true;
    // The guide's first step asks for the swipe up; it enters mowing like the swipe of any other yard.
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; })) << "the guide never handed over the first yard";
    for (const Yard& yard : YARDS) {
        SCOPED_TRACE(yard.yardsAfter);
        if (yard.givesRewards) {
            ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }))
                << "home never waited for the swipe";
            m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
            ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        }
        Game::Level* level = m_game->GetLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->CanGiveRewards(), yard.givesRewards);
        EXPECT_GT(level->GetGrassMesh()->NumGrassRemaining(), 0);
        Game::Mower* mower = m_game->GetMower();
        EXPECT_NEAR(mower->Pos().x, level->GetLevelCenter().x, mower->GetTurnRadius() + 0.01f);
        ASSERT_TRUE(RunUntil([&] { return m_game->LevelReady() || mower->Pos().y > 0.5f; }))
            << "the mower never drove into the yard";
        ClearLawn();
        ASSERT_TRUE(RunUntil([&] { return StateId() == "lawnChange"; }));
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); })) << "the lawn change never came home";

        EXPECT_EQ(m_game->GetPlayerData().numLevelsCompleted, yard.yardsAfter);
        EXPECT_EQ(m_game->GetPlayerData().currentHouse, yard.houseAfter);
        EXPECT_NE(m_game->GetLevel(), level) << "the next yard is a new level";
        EXPECT_EQ(m_game->GetPreviousLevel(), nullptr) << "the finished yard is gone";
        ExpectNatureStripsAroundTheYard();
    }
    EXPECT_EQ(m_game->GetPlayerData().currentStreet, 1);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(LawnCycle, QuittingDuringTheFirstHouseNoteComesBackToItAtHomeWithTheYardKept) {
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
    PlayTest::ClearLawn(m_app->GetScene());
    m_answerGuide = false;
    Game::UI* ui = Game::UI::Get();
    ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); })) << "no first-house note after the yard";
    StopGame();
    StartGame("2027-03-01T09:05:00");
    EXPECT_EQ(m_game->GetPlayerData().numLevelsCompleted, 1);
    ui = Game::UI::Get();
    ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); })) << "the note did not come back at home";
    EXPECT_FALSE(Game::Game::State()->GetCurrentState<Game::GameStateHome>()->IsIdle()) << "the swipe waits for it";
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }))
        << "home never became playable";
    EXPECT_TRUE(Game::Game::Onboarding()->HasTriggered("firstHouse"));
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    EXPECT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
