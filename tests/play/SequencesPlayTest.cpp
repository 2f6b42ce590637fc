// The sequences between lawns in the running game, from an empty data folder: the face over a finished
// house, the first rank's letter, card and hat at the end of the first street, and the chest that the next
// street puts into a free slot on the street sign, with its dialog and the rank tally on a fresh card. The pictures go
// to build/preview/ to be looked at.

#include "engine/canvas/Canvas.h"
#include "engine/render/Image.h"
#include "framework/ui/UIDialogBase.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIHouseBubble.h"
#include "game/screens/UILetter.h"
#include "game/screens/UIStreetProg.h"

#include "GamePlayFixture.h"
#include "framework/ui/ContactSheet.h"

#include <optional>
#include <vector>

namespace {

class Sequences : public PlayTest::GamePlay {
protected:
    Sequences() : GamePlay("sequences") {}

    Engine::Image Draw() { return m_camera->Shoot(m_app->GetScene(), PlayTest::SCREEN); }
    /// From home to the lawn cleared; what follows is the test's to watch.
    void MowToTheEnd() {
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));
        m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->Pos().y > 0.5f; })) << "the mower never drove in";
        ClearLawn();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    void TapWhenReady(const std::string& button) {
        ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), button).has_value(); })) << button;
        m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), button));
        RunFrames(10);
    }
    static std::string DialogNamed() {
        const Tarn::UIDialogBase* dialog = Game::UI::Get()->DialogManager().CurrentDialog();
        return dialog ? dialog->GetObject().Name() : std::string();
    }
    /// A panel the sequences put on the screen canvas for the time they show it.
    static bool IsUp(const std::string& name) {
        for (Engine::Object* child : Game::UI::Get()->ScreenCanvas()->Children())
            if (child->Name() == name && child->IsActiveInHierarchy()) return true;
        return false;
    }
    bool LetterWaitsForOk() {
        const Game::UILetter* letter = Game::UI::Get()->RankLetter();
        return letter && letter->GetObject().IsActiveInHierarchy() && PlayTest::ButtonAt(m_app->GetScene(), "Ok");
    }
    static size_t CardsOnHolder() {
        size_t n = 0;
        for (Engine::Object* child : Game::UI::Get()->ScreenCanvas()->Children())
            if (child->Name() == "MembershipCardHolder" && child->IsActiveInHierarchy()) n += child->Children().size();
        return n;
    }
    static Game::UIChest* SignChest() {
        for (auto* chest : Game::UI::Get()->StreetProg()->GetObject().GetComponentsInChildren<Game::UIChest>())
            return chest->GetObject().IsActiveInHierarchy() ? chest : nullptr;
        return nullptr;
    }
    static void SaveSheet(const std::vector<Engine::Image>& shots, const std::string& name) {
        SheetTest::ContactSheet sheet(PlayTest::SCREEN);
        for (const Engine::Image& shot : shots)
            sheet.Add(shot);
        sheet.SaveAs(name);
    }

    /// Runs the end of the street that raises the player to `rank`, answering what it asks.
    void FinishStreetReaching(int rank);

    std::unique_ptr<SheetTest::Camera> m_camera;
};

} // namespace

TEST_F(Sequences, TheFirstStreetEndsInARankWithItsLetterAndHatAndTheNextInAChest) {
    m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    std::vector<Engine::Image> shots;
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    Game::ChestsInfo& chests = Game::Game::Offers()->Chests();

    ToFirstRewardingYard();
    // The new hat's guide leads into the equip screen, which is not what this test watches.
    Game::Game::Onboarding()->AcknowledgePoint("firstItem", true, false);
    ASSERT_FALSE(inventory.IsUnlocked(Game::Game::FIRST_HAT));
    // The first street's last yard: the face over the house, then the rank's letter waits for its button.
    MowToTheEnd();
    m_answerGuide = false;
    ASSERT_TRUE(RunUntil([] { return Game::UI::Get()->HouseBubble()->IsShowing(); })) << "no face over the house";
    RunFrames(40);
    shots.push_back(Draw());
    ASSERT_TRUE(RunUntil([&] { return LetterWaitsForOk(); })) << "the first rank brought no letter";
    shots.push_back(Draw());
    TapWhenReady("Ok");
    // The card with its new rank, then the rank's hat on its own card.
    ASSERT_TRUE(RunUntil([&] { return IsUp("dialogMembership") && PlayTest::ButtonAt(m_app->GetScene(), "Ok"); }))
        << "no membership card after the letter";
    RunFrames(60);
    shots.push_back(Draw());
    TapWhenReady("Ok");
    ASSERT_TRUE(RunUntil([&] { return DialogNamed() == "DialogItemOffer"; })) << "the rank's hat was not shown";
    RunFrames(50);
    shots.push_back(Draw());
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }))
        << StateId() << " done " << Game::UI::Get()->LevelCompleteSequenceDone() << " dialog "
        << Game::UI::Get()->DialogManager().IsDialogUp() << " letter " << LetterWaitsForOk() << " onb "
        << Game::UI::Get()->Onboarding()->IsShowing();
    EXPECT_EQ(m_game->GetPlayerData().GetCurrentProgress().rank, 1);
    EXPECT_TRUE(inventory.IsUnlocked(Game::Game::FIRST_HAT)) << "the first rank's hat was not given";
    // A street that raises the rank gives its badge, not a chest.
    EXPECT_FALSE(chests.HasOccupiedSlots());

    // The second street ends without a rank: its chest lands on the sign and in the first slot.
    const int yardsOnStreet = Game::Game::Streets()->CurrentStreetDefinition()->GetNumYards();
    for (int yard = 1; yard < yardsOnStreet; ++yard)
        PlayOneLawn();
    MowToTheEnd();
    ASSERT_TRUE(RunUntil([] { return SignChest() != nullptr; })) << "the street's end showed no chest";
    RunFrames(30);
    shots.push_back(Draw());
    m_answerGuide = false;
    ASSERT_TRUE(RunUntil([&] { return DialogNamed() == "dialogChest"; })) << "the won chest had no dialog";
    RunFrames(40);
    shots.push_back(Draw());
    TapWhenReady("Main");
    // Past the first rank the street's end fills the card's bar on a fresh card.
    ASSERT_TRUE(RunUntil([&] { return CardsOnHolder() > 0; })) << "no rank tally after the second street";
    RunFrames(70);
    shots.push_back(Draw());
    m_answerGuide = true;
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
    EXPECT_EQ(CardsOnHolder(), 0u) << "the tally's card outlived its sequence";
    EXPECT_FALSE(chests.GetSlotItem(0).empty());
    EXPECT_EQ(m_game->GetPlayerData().GetCurrentProgress().rank, 1);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
    SaveSheet(shots, "sequences");
}

namespace {

/// The first street whose finishing reaches `rank`.
int StreetReaching(const Game::PlayerData& player, int rank) {
    for (int street = 1; street < 1000; ++street)
        if (player.GetProgress(street).rank == rank && player.GetProgress(street - 1).rank < rank) return street;
    return -1;
}

} // namespace

void Sequences::FinishStreetReaching(int rank) {
    Game::PlayerData& player = m_game->GetPlayerData();
    const int street = StreetReaching(player, rank);
    ASSERT_GT(street, 0) << "no street reaches rank " << rank;
    player.currentStreet = street;
    const Game::StreetDefinition* sign = Game::Game::Streets()->CurrentStreetDefinition();
    Game::UI* ui = Game::UI::Get();
    ASSERT_TRUE(m_game->StartRoutine(ui->SequenceLevelComplete(sign, sign, 0, true)));
    ASSERT_TRUE(RunUntil([&] { return ui->LevelCompleteSequenceDone(); }))
        << "the street's end never finished, at " << DialogNamed();
}

TEST_F(Sequences, PastTheLastNamedRankAPartComesInALightningChest) {
    ToFirstRewardingYard();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    const auto parts = [&] { return inventory.Owned().GetOwnedItemsByClass("mowerPart").size(); };
    const size_t before = parts();
    const int coins = inventory.TotalCash();
    FinishStreetReaching(21);
    EXPECT_EQ(parts(), before + 1) << "no part in the lightning chest";
    EXPECT_EQ(inventory.TotalCash(), coins);
    EXPECT_FALSE(Game::UI::Get()->RankLetter()->GetObject().IsActiveSelf()) << "a rank past 20 has no letter";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(Sequences, PastTheLastNamedRankWithEveryPartOwnedTheGiftIsCoins) {
    ToFirstRewardingYard();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    for (const Game::CatalogItemDefinition* part : inventory.SortedMowerParts())
        if (!inventory.IsUnlocked(part->ItemId)) inventory.AwardItem(*part, 1);
    const int coins = inventory.TotalCash();
    FinishStreetReaching(21);
    EXPECT_EQ(inventory.TotalCash(), coins + inventory.GetRankUpPrize());
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(Sequences, WithRankUpsSwitchedOffAStreetsEndGivesNoLetterOrGift) {
    ToFirstRewardingYard();
    Game::Game::FlowTesting()->levelUps = false;
    FinishStreetReaching(1);
    EXPECT_FALSE(Game::UI::Get()->RankLetter()->GetObject().IsActiveSelf());
    EXPECT_FALSE(Game::Game::Inventory()->IsUnlocked(Game::Game::FIRST_HAT));
}

TEST_F(Sequences, TheRewardedPromptsHideLetTheGameGoOnOnlyForTheRewardedAdvert) {
    ToFirstRewardingYard();
    Game::UI* ui = Game::UI::Get();
    ASSERT_NE(ui->RewardedAd(), nullptr);
    ASSERT_NE(ui->RewardedInterstitialAd(), nullptr);
    // Neither prompt is up: the rewarded one's hide still ends the pause its advert began.
    m_game->SetGamePaused(true);
    ui->HideRewardedInterstitialAdOffer();
    EXPECT_TRUE(m_game->IsPaused());
    ui->HideRewardedAdOffer();
    EXPECT_FALSE(m_game->IsPaused());

    // A prompt that shows hands the player's answer on, and after its outcome goes away by itself.
    std::optional<Tarn::DialogResult> answer;
    ui->ShowRewardedAdOffer([&](Tarn::DialogResult r) { answer = r; }, 40);
    ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), "Decline").has_value(); }))
        << "the rewarded prompt never offered a choice";
    RunFrames(30);
    m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), "Decline"));
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, Tarn::DialogResult::NO);
    ui->ShowRewardedAdFailState();
    ASSERT_TRUE(RunUntil([&] { return !ui->RewardedAd()->IsShowing(); })) << "the prompt stayed after its outcome";
}

TEST_F(Sequences, TheLastNamedRankBringsItsLetterAndHatBeforeTheCredits) {
    ToFirstRewardingYard();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    const Game::CatalogItemDefinition* hat = inventory.GetNextLockedProgressHat(20);
    ASSERT_NE(hat, nullptr);
    bool letterShown = false;
    Game::UI* ui = Game::UI::Get();
    Game::PlayerData& player = m_game->GetPlayerData();
    player.currentStreet = StreetReaching(player, 20);
    const Game::StreetDefinition* sign = Game::Game::Streets()->CurrentStreetDefinition();
    ASSERT_TRUE(m_game->StartRoutine(ui->SequenceLevelComplete(sign, sign, 0, true)));
    ASSERT_TRUE(RunUntil([&] {
        letterShown = letterShown || LetterWaitsForOk();
        return ui->LevelCompleteSequenceDone();
    })) << "the last rank's sequence never ended, at "
        << DialogNamed();
    EXPECT_TRUE(letterShown);
    EXPECT_TRUE(inventory.IsUnlocked(hat->ItemId)) << hat->ItemId;
}
