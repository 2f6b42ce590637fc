// The seasonal hunt in the real game: announced at home once the player's rank allows it and started when the
// announcement closes; its dialog tells each part of the hunt from the event's figures, with the title and the
// tall card for the announcement and the explanations, and the short card without a title for the first find
// and a prize, whose part then comes on its own card. Dialogs are answered by taps on their button, as a player's.

#include "GamePlayFixture.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "framework/core/StatsFeature.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/HiddenObject.h"

namespace {

using Game::UIDialogEventHiddenObject;
using Variation = UIDialogEventHiddenObject::Variation;

class HuntPlay : public PlayTest::GamePlay {
protected:
    HuntPlay() : GamePlay("hunt") {}

    UIDialogEventHiddenObject* Dialog() const {
        return dynamic_cast<UIDialogEventHiddenObject*>(Game::UI::Get()->DialogManager().CurrentDialog());
    }
    /// The dialog is up and has finished showing, so its button takes a tap.
    bool DialogReady() const {
        const UIDialogEventHiddenObject* d = Dialog();
        return d && d->IsShowing() && d->AreAllTransitionsComplete();
    }
    std::string Body() const {
        return Dialog()->GetObject().FindChild("Card")->FindChild("Body")->GetComponent<Engine::UIText>()->Text();
    }
    float CardHeight() const {
        return Engine::RectTransform::Of(*Dialog()->GetObject().FindChild("Card"))->SizeDelta().y;
    }
    bool TitleShown() const {
        const Engine::Object* ribbon = Dialog()->GetObject().FindChild("Card")->FindChild("Ribbon");
        return ribbon->IsActiveSelf() && ribbon->FindChild("Title")->IsActiveSelf();
    }
    /// Taps OK where it stands, again if the tap came before the button woke, until the dialog has gone.
    void TapOk() {
        ASSERT_TRUE(PlayTest::ButtonAt(m_app->GetScene(), "Ok"));
        ASSERT_TRUE(RunUntil([&] {
            if (!Game::UI::Get()->DialogManager().IsDialogUp()) return true;
            if (m_script.IsIdle())
                if (const auto ok = PlayTest::ButtonAt(m_app->GetScene(), "Ok")) m_script.Tap(*ok);
            return false;
        }));
    }
    Tarn::StatsFeature& Stats() const { return *Game::Game::GetFeature<Tarn::StatsFeature>(); }
};

} // namespace

TEST_F(HuntPlay, TheHuntIsAnnouncedAtHomeAndStartsWhenTheAnnouncementCloses) {
    PlayOneLawn();
    Game::CritterHost& host = *Game::CritterHost::Get();
    EXPECT_FALSE(Game::EventDefinesHiddenObject::IsAbleToStartEvent(host)) << "a new player is not ranked for it";
    EXPECT_FALSE(Game::EventDefinesHiddenObject::HasStartedEvent(host));
    Game::PlayerData& player = m_game->GetPlayerData();
    while (player.GetCurrentProgress().rank <= 1)
        ++player.currentStreet;
    m_game->SaveGame(true);
    StopGame();

    StartGame();
    // The home's own notes come first; the announcement follows them.
    ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr; })) << "the announcement never showed";
    m_answerGuide = false;
    ASSERT_TRUE(RunUntil([&] { return DialogReady(); }));
    EXPECT_TRUE(TitleShown());
    EXPECT_FLOAT_EQ(CardHeight(), UIDialogEventHiddenObject::TALL_HEIGHT);
    EXPECT_EQ(Body().rfind("The summer hunt has begun!\n\nShells are hiding in the grass.", 0), 0u) << Body();
    EXPECT_NE(Body().find("every 10 win"), std::string::npos) << Body();
    EXPECT_FALSE(Game::EventDefinesHiddenObject::HasStartedEvent(*Game::CritterHost::Get()))
        << "the hunt waits for the announcement to close";
    TapOk();
    EXPECT_TRUE(Game::EventDefinesHiddenObject::HasStartedEvent(*Game::CritterHost::Get()));
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));

    // Started for good: the next run does not announce it again.
    StopGame();
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr || (IdleAtHome() && !Game::UI::Get()->IsTransitioning()); }));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

// Each variation's text comes from the figures of the moment: the token count, the prizes won and those left.
TEST_F(HuntPlay, EachVariationTellsItsPartOfTheHunt) {
    PlayOneLawn();
    m_answerGuide = false;
    Stats().SetStat(Game::EventDefinesHiddenObject::EVENT_TOKEN_COUNT, 7.f, true);
    const auto status = UIDialogEventHiddenObject::CurrentFigures().state;
    ASSERT_GT(status.totalItems, 0) << "the catalogue holds the hunt's prizes";
    const std::string prizes = "Prizes won: 0 of " + std::to_string(status.totalItems) + "\nShells found: 7";
    struct Case {
        Variation variation;
        std::string body;
        bool tall;
    };
    const std::vector<Case> cases{
        {Variation::EVENT_INFO,
         "Shells are hiding in the grass. Tap them as you mow: every 10 win a mower part.\n" + prizes, true},
        {Variation::EVENT_COMPLETE, "Hunt complete! Every prize is yours.", true},
        {Variation::EVENT_PRIZE,
         "A new prize! That makes 0 of " + std::to_string(status.totalItemsThisEvent) + " this hunt.\n" + prizes,
         false},
        {Variation::EVENT_FIRST_ITEM, "Your first shell! Keep an eye on the grass for more.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variation));
        bool answered = false;
        UIDialogEventHiddenObject::ShowDialogEventHiddenObject(
            Game::UI::Get()->DialogManager(), [&](Tarn::DialogResult) { answered = true; }, c.variation);
        ASSERT_TRUE(RunUntil([&] { return DialogReady(); }));
        EXPECT_EQ(Body(), c.body);
        EXPECT_EQ(TitleShown(), c.tall);
        EXPECT_FLOAT_EQ(CardHeight(),
                        c.tall ? UIDialogEventHiddenObject::TALL_HEIGHT : UIDialogEventHiddenObject::SHORT_HEIGHT);
        if (c.tall) {
            TapOk();
        } else {
            // The back key answers it as its button would.
            ASSERT_TRUE(RunUntil([&] {
                if (!Game::UI::Get()->DialogManager().IsDialogUp()) return true;
                if (m_script.IsIdle()) m_script.Back();
                return false;
            }));
        }
        EXPECT_TRUE(answered);
        EXPECT_TRUE(Game::UI::Get()->BackButtons().empty()) << "the closed dialog left its button on the back key";
    }
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

// A found shell is reported in the yard: the first of the hunt with its own note, and the tenth with the prize.
// Each note pauses the game until it is answered.
TEST_F(HuntPlay, TheFirstShellAndEachPrizeAreReportedWhileMowing) {
    ToFirstRewardingYard();
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing" && !Mowing()->IsStateSequenceRunning(); }));
    ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->Pos().y > 0.5f; }));
    m_answerGuide = false;
    Game::GameStateMowing& mowing = *Mowing();
    Game::HiddenObject& shell = m_app->GetScene().CreateObject("shell").AddComponent<Game::HiddenObject>();

    ASSERT_TRUE(mowing.OnTappedHiddenObject(shell, 0.f));
    ASSERT_TRUE(RunUntil([&] { return DialogReady(); })) << "the first shell has no note";
    EXPECT_EQ(Body(), "Your first shell! Keep an eye on the grass for more.");
    EXPECT_TRUE(m_game->IsPaused());
    TapOk();
    EXPECT_FALSE(m_game->IsPaused());

    Stats().SetStat(Game::EventDefinesHiddenObject::EVENT_TOKEN_COUNT, 9.f, true);
    ASSERT_TRUE(RunUntil([&] { return !mowing.IsBlockingNewTaps(); }));
    ASSERT_TRUE(mowing.OnTappedHiddenObject(shell, 0.f));
    ASSERT_TRUE(RunUntil([&] { return DialogReady(); })) << "the prize has no note";
    EXPECT_EQ(Body().rfind("A new prize! That makes 1 of ", 0), 0u) << Body();
    EXPECT_FALSE(TitleShown());
    EXPECT_TRUE(m_game->IsPaused());
    EXPECT_FALSE(mowing.OnTappedHiddenObject(shell, 0.f)) << "the prize holds further taps";
    // The part won comes next on its own card, without the equip button; the lawn waits for it too.
    ASSERT_TRUE(RunUntil([&] {
        if (!Dialog()) return true;
        if (m_script.IsIdle())
            if (const auto ok = PlayTest::ButtonAt(m_app->GetScene(), "Ok")) m_script.Tap(*ok);
        return false;
    }));
    const auto card = [] {
        const Tarn::UIDialogBase* d = Game::UI::Get()->DialogManager().CurrentDialog();
        return d && d->GetObject().Name() == "DialogItemOffer" && d->IsShowing() && d->AreAllTransitionsComplete()
                   ? d
                   : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return card() != nullptr; })) << "the prize was never shown";
    EXPECT_TRUE(m_game->IsPaused());
    EXPECT_TRUE(mowing.IsBlockingNewTaps());
    EXPECT_FALSE(PlayTest::ButtonAt(m_app->GetScene(), "Other").has_value()) << "a prize card offers to equip";
    ASSERT_TRUE(RunUntil([&] {
        if (!card()) return !Game::UI::Get()->DialogManager().IsDialogUp();
        if (m_script.IsIdle())
            if (const auto yes = PlayTest::ButtonAt(m_app->GetScene(), "Yes")) m_script.Tap(*yes);
        return false;
    }));
    EXPECT_FALSE(m_game->IsPaused());
    ASSERT_TRUE(RunUntil([&] { return !mowing.IsBlockingNewTaps(); }));
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
