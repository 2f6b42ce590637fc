// The home screen's title: the streets-mowed counter's burst plays only as the count goes up, along the words it
// shows; the screen's first look empties the counter and grows the logo in.

#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "game/screens/UIHome.h"

#include "GamePlayFixture.h"

namespace {

// Both tests play the real game up to the first rewarding yard, then call the home screen directly
// instead of tapping. They find the title's children by name and read the outcome from text,
// particle and scale state.
class HomeCounter : public PlayTest::GamePlay {
protected:
    HomeCounter() : GamePlay("homecounter") {}
};

} // namespace

TEST_F(HomeCounter, TheBurstPlaysAlongTheWordsOnlyAsTheCountGoesUp) {
    ToFirstRewardingYard();
    Game::UIHome* home = Game::UI::Get()->Home();
    Engine::Object* title = home->GetObject().FindChild("Title");
    ASSERT_NE(title, nullptr);
    Engine::Object* counter = title->FindChild("StreetsMowed");
    Engine::Object* burstObject = title->FindChild("StreetsMowedBurst");
    ASSERT_TRUE(counter && burstObject);
    auto* text = counter->GetComponent<Engine::UIText>();
    auto* burst = burstObject->GetComponent<Engine::ParticleSystem>();
    ASSERT_TRUE(text && burst);

    home->SetStreetsMowed(4, false);
    EXPECT_FALSE(burst->IsEffectAlive()) << "a count shown as it stands makes no burst";
    // The count falls from 4 to 1 here and the burst must still play, so the second argument
    // decides it, not a comparison of counts.
    home->SetStreetsMowed(1, true);
    ASSERT_TRUE(burst->IsEffectAlive());
    const float one = burst->Shape().width;
    EXPECT_NEAR(one, text->TextBounds().width, 0.5f);
    // Without this stop, the first burst could still be alive and satisfy the next check by
    // itself.
    burst->Stop(true, true);
    home->SetStreetsMowed(12, true);
    EXPECT_TRUE(burst->IsEffectAlive());
    EXPECT_GT(burst->Shape().width, one) << "the longer words get the wider burst";
}

TEST_F(HomeCounter, TheFirstLookEmptiesTheCounterAndGrowsTheLogoIn) {
    ToFirstRewardingYard();
    Game::UIHome* home = Game::UI::Get()->Home();
    Engine::Object* title = home->GetObject().FindChild("Title");
    ASSERT_NE(title, nullptr);
    Engine::Object* logo = title->FindChild("Logo");
    auto* text = title->FindChild("StreetsMowed")->GetComponent<Engine::UIText>();
    // Gives the counter words first, so that finding it empty later proves the entry routine
    // cleared it.
    home->SetStreetsMowed(3, false);
    ASSERT_FALSE(text->Text().empty());
    logo->SetLocalScale(Engine::Vec3(0.2f));
    // No tick runs before the next two checks, so the routine must clear the text and zero the
    // title's scale as it starts.
    m_game->StartRoutine(home->OnFirstEntry());
    EXPECT_TRUE(text->Text().empty());
    EXPECT_FLOAT_EQ(title->LocalScale().x, 0.f);
    // Thirty ticks must be enough for the logo to grow from 0.2 to full size.
    for (int i = 0; i < 30; ++i)
        m_app->Tick();
    EXPECT_NEAR(logo->LocalScale().x, 1.f, 1e-3f);
    EXPECT_TRUE(logo->IsActiveSelf());
}
