// A link the player opens the game with while the home screen idles waits for the next home screen, and is
// taken from the queue there once the home screen is up.

#include "features/deeplinks/DynamicLinksFeature.h"
#include "framework/core/GameTarn.h"

#include "GamePlayFixture.h"

namespace {

class HomeEntryLinks : public PlayTest::GamePlay {
protected:
    HomeEntryLinks() : GamePlay("homeentrylinks") {}
};

} // namespace

TEST_F(HomeEntryLinks, ALinkOpenedAtHomeIsHandledAtTheNextEntry) {
    ToFirstRewardingYard();
    auto* links = Tarn::GameTarn::GetFeature<Tarn::DynamicLinksFeature>();
    ASSERT_NE(links, nullptr);
    // Opened while the home screen idles: it waits for the next entry, after the lawn.
    links->AddDynamicLink("greenstripe://open?eventId=spring");
    for (int i = 0; i < 120; ++i)
        m_app->Tick();
    EXPECT_TRUE(links->PeekDynamicLinks().has_value()) << "taken outside a home entry";
    PlayOneLawn();
    EXPECT_FALSE(links->PeekDynamicLinks().has_value()) << "the home entry never handled the link";
}
