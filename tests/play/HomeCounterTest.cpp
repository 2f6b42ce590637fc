// The home screen's streets-mowed counter: its burst plays only as the count goes up, along the words it shows.

#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "game/screens/UIHome.h"

#include "GamePlayFixture.h"

namespace {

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
    home->SetStreetsMowed(1, true);
    ASSERT_TRUE(burst->IsEffectAlive());
    const float one = burst->Shape().width;
    EXPECT_NEAR(one, text->TextBounds().width, 0.5f);
    burst->Stop(true, true);
    home->SetStreetsMowed(12, true);
    EXPECT_TRUE(burst->IsEffectAlive());
    EXPECT_GT(burst->Shape().width, one) << "the longer words get the wider burst";
}
