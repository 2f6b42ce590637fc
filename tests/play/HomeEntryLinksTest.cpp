// A link the player opens the game with while the home screen idles waits for the next home screen, and is
// taken from the queue there once the home screen is up. A link the player cannot act on yet says why.

#include "features/deeplinks/DynamicLinksFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogBase.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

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

TEST_F(HomeEntryLinks, ALinkForANewerBuildAsksForTheUpdateAndTheNextLinkFollowsItsNotice) {
    ToFirstRewardingYard();
    auto* links = Tarn::GameTarn::GetFeature<Tarn::DynamicLinksFeature>();
    ASSERT_NE(links, nullptr);
    const std::string event = Game::EventDefinesHiddenObject::GetCurrentEventID();
    // The first needs a newer build, so its event is not looked at; the second names the event, which a player
    // of the first rank may not start yet; the third names another event and is let go without a word.
    links->AddDynamicLink("greenstripe://open?minVersion=999999&eventId=" + event);
    links->AddDynamicLink("greenstripe://open?eventId=" + event);
    links->AddDynamicLink("greenstripe://open?eventId=another");
    links->AddDynamicLink("greenstripe://open?eventId=later");
    links->ProcessDynamicLinks();
    std::vector<std::string> titles;
    EXPECT_TRUE(RunUntil([&] {
        const Tarn::UIDialogBase* dialog = Game::Game::TarnUI()->DialogManager().CurrentDialog();
        const std::string title = dialog && dialog->Setup() ? dialog->Setup()->title : std::string();
        if (!title.empty() && (titles.empty() || titles.back() != title)) titles.push_back(title);
        // The player reads each notice and taps its one button.
        if (dialog && m_script.IsIdle() && dialog->CurrentState() != Tarn::UIElementStateDefines::HIDDEN())
            if (auto ok = PlayTest::ButtonAt(m_app->GetScene(), "Yes")) m_script.Tap(*ok);
        return !dialog && links->PeekDynamicLinks() == "greenstripe://open?eventId=later";
    }));
    EXPECT_EQ(titles, (std::vector<std::string>{"GAME/UPDATE_TITLE", "GAME/EVENT_PLAYMORE_TITLE"}));
    // Only a notice brings on the next link: the last one waits for the next home entry.
    for (int i = 0; i < 120; ++i)
        m_app->Tick();
    EXPECT_EQ(links->PeekDynamicLinks(), "greenstripe://open?eventId=later");
}
