// The home screen's chest slots under a player's taps, in the running game: a waiting chest asks before it starts
// unlocking, an unlocking one offers to be hurried for its minutes in coins, a ready one and a zero-time one open
// at the first tap, and another chest while one unlocks offers to open now for its whole time. The hidden-object
// event's token counter opens the event's dialog, except while it counts. A purchase the store finishes on its own
// is paid out as it is taken, before its dialog closes. The coins that the second chest's note pays are flushed as
// they are paid. Pictures go to build/preview/.

#include "engine/canvas/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameSave.h"
#include "framework/core/GameTarn.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/UIButton.h"
#include "game/dialogs/UIDialogChest.h"
#include "game/economy/OfferManager.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIHiddenObjectTally.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIOnboarding.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

#include "GamePlayFixture.h"
#include "TestPaths.h"

#include <nlohmann/json.hpp>

namespace {

class HomeChests : public PlayTest::GamePlay {
protected:
    HomeChests() : GamePlay("homechests") {}

    void SetUp() override {
        GamePlay::SetUp();
        ToFirstRewardingYard();
        // From here on every tap is the test's own; the chests are not the player's first.
        m_answerGuide = false;
        Game::Game::Onboarding()->AcknowledgePoint("firstChest", false, false);
        ASSERT_TRUE(Offers().IsInited());
    }

    Game::OfferManager& Offers() { return *Game::Game::Offers(); }
    Game::ChestsInfo& Chests() { return Offers().Chests(); }
    Game::GameStateHome& Home() { return *Game::Game::State()->GetCurrentState<Game::GameStateHome>(); }
    Tarn::UIDialogManager& Dialogs() { return Game::UI::Get()->DialogManager(); }
    const Tarn::UIDialogBase* Dialog() { return Dialogs().CurrentDialog(); }
    int Coins() { return Game::Game::Inventory()->TotalCash(); }
    /// A dialog is up and has finished coming in, so its buttons answer.
    bool Shown() {
        const Tarn::UIDialogBase* dialog = Dialog();
        return dialog && dialog->CurrentState() == Tarn::UIElementStateDefines::SHOWN();
    }

    /// Chests in the slots as if they had already arrived on screen.
    void Hold(const std::vector<std::string>& chests) {
        for (const std::string& chest : chests) {
            const int slot = Chests().AddChest(chest);
            Chests().Acknowledge(slot, Game::ChestsInfo::ChestAckType::APPEARED);
        }
        Game::UI::Get()->Home()->InitChestButtons();
        RunSeconds(0.5f);
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    /// A finger on the named button where it stands; fails when it is not there to be tapped.
    void Tap(const std::string& name) {
        std::optional<Engine::Vec2> at = PlayTest::ButtonAt(m_app->GetScene(), name);
        ASSERT_TRUE(at.has_value()) << name << " is not on screen";
        m_script.Tap(*at);
        RunSeconds(0.5f);
    }
    /// A finger on the named button of the dialog that is up.
    void TapInDialog(const std::string& name) {
        Tarn::UIDialogBase* dialog = Dialogs().CurrentDialog();
        ASSERT_NE(dialog, nullptr);
        for (auto* button : dialog->GetObject().GetComponentsInChildren<Tarn::UIButton>()) {
            if (button->GetObject().Name() != name || !button->IsActiveAndEnabled()) continue;
            Engine::RectTransform* rect = Engine::RectTransform::Of(button->GetObject());
            Engine::Canvas* own = Engine::Canvas::Containing(button->GetObject());
            const Engine::Rect r = rect->GetRect();
            const Engine::Vec2 at = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own->EventCamera());
            // A card's answers come alive once its reveal is over.
            ASSERT_TRUE(RunUntil([&] { return button->Interactable(); })) << name << " never answers";
            m_script.Tap({at.x, static_cast<float>(PlayTest::SCREEN.y) - at.y});
            RunSeconds(0.5f);
            return;
        }
        FAIL() << name << " is not in " << dialog->GetObject().Name();
    }
    /// The chest dialog that a tap on a slot opened, once it is up.
    const Game::UIDialogChest* ChestDialog() {
        EXPECT_TRUE(RunUntil([&] { return Shown(); }));
        return dynamic_cast<const Game::UIDialogChest*>(Dialog());
    }
    /// Through the opening to the prize card, which is taken, and home again.
    void TakePrize(std::vector<Engine::Image>* shots = nullptr) {
        ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const Game::UIDialogItemOffer*>(Dialog()) != nullptr; }))
            << "no prize card after the opening";
        if (shots) {
            RunUntil([&] { return Shown(); });
            RunSeconds(0.3f);
            shots->push_back(Draw());
        }
        // Taken as a player takes any gift card.
        m_answerGuide = true;
        const bool home =
            RunUntil([&] { return !Dialogs().IsDialogUp() && IdleAtHome() && Game::UI::Get()->Home()->IsShowing(); });
        m_answerGuide = false;
        ASSERT_TRUE(home) << "dialog " << (Dialog() ? Dialog()->GetObject().Name() : "none");
        RunSeconds(0.5f);
    }
    int OwnedParts() {
        int owned = 0;
        for (const Game::CatalogItemDefinition* part : Game::Game::Inventory()->SortedMowerParts())
            if (Game::Game::Inventory()->IsUnlocked(part->ItemId)) ++owned;
        return owned;
    }
    /// What a game started after a kill at this moment would load under `key`, read from a copy of the save file
    /// so that the game's own file is not touched.
    std::string SavedOnDisk(const std::string& key) {
        const std::filesystem::path copy = m_dir / "copy";
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        for (const char* name : {"save.db", "save.db-wal"})
            if (std::filesystem::exists(m_dir / name)) std::filesystem::copy_file(m_dir / name, copy / name);
        std::string value;
        {
            Engine::SettingsStore store(copy / "save.db");
            value = store.GetString(key);
        }
        std::filesystem::remove_all(copy);
        return value;
    }
    /// What the game holds under `key`, flushed or not.
    std::string SavedInMemory(const std::string& key) { return Tarn::GameTarn::Save()->GetStringValue(key); }
    int CoinsOnDisk() {
        const nlohmann::json wallet = nlohmann::json::parse(SavedOnDisk("CH"), nullptr, false);
        return wallet.is_object()
                   ? wallet.value("serverBal", 0) + wallet.value("localBal", 0) + wallet.value("syncBal", 0)
                   : -1;
    }
    Engine::Image Draw() {
        if (!m_renderer) {
            std::string error;
            m_context = Engine::RenderContext::Create(&error);
            EXPECT_TRUE(m_context) << error;
            m_renderer = std::make_unique<Engine::Renderer>();
        }
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({PlayTest::SCREEN.x, PlayTest::SCREEN.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        return target.ReadPixels();
    }
    void SaveSheet(const std::vector<Engine::Image>& shots, const std::string& name) {
        constexpr int GAP = 24;
        const int w = PlayTest::SCREEN.x, h = PlayTest::SCREEN.y, n = static_cast<int>(shots.size());
        Engine::Image sheet(n * w + (n - 1) * GAP, h, {40, 40, 40, 255});
        for (int s = 0; s < n; ++s)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sheet.SetPixel(s * (w + GAP) + x, y, shots[static_cast<size_t>(s)].Pixel(x, y));
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        sheet.SavePng((TestEnv::BuildDir() / "preview" / (name + ".png")).string());
    }

    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
};

} // namespace

TEST_F(HomeChests, AWaitingChestAsksToUnlockThenIsHurriedForCoinsAndPaysAPart) {
    std::vector<Engine::Image> shots;
    Hold({"chest.common"});
    shots.push_back(Draw());

    // The first tap only asks; the chest starts unlocking on yes.
    Tap("Chest0");
    const Game::UIDialogChest* ask = ChestDialog();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Variation(), Game::UIDialogChest::Variations::START_UNLOCK);
    EXPECT_FALSE(Chests().IsHatching());
    shots.push_back(Draw());
    TapInDialog("Main");
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp() || Dialog() != ask; }));
    EXPECT_EQ(Chests().GetHatchingSlot(), 0);
    // The first unlock brings the reminders question; either answer leaves the unlock running.
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    EXPECT_EQ(Dialog()->GetObject().Name(), "DialogGeneric");
    Dialogs().CurrentDialog()->Dismiss();
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); })) << Dialog()->GetObject().Name();
    RunSeconds(1.5f);
    EXPECT_TRUE(Game::UI::Get()->Home()->IsOpenNowShown());
    EXPECT_FALSE(Game::UI::Get()->Home()->ChestTimerText().empty());
    shots.push_back(Draw());

    // Tapped again it offers to hurry for its minutes in coins; no is no.
    Tap("Chest0");
    const Game::UIDialogChest* hurry = ChestDialog();
    ASSERT_NE(hurry, nullptr);
    EXPECT_EQ(hurry->Variation(), Game::UIDialogChest::Variations::PURCHASE_HURRY);
    const int price = Chests().GetCostToHurry();
    ASSERT_GT(price, 0);
    EXPECT_EQ(hurry->Price(), price);
    shots.push_back(Draw());
    TapInDialog("Second");
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
    EXPECT_EQ(Chests().GetHatchingSlot(), 0);
    EXPECT_FALSE(Home().IsOpeningChest());

    Tap("Chest0");
    ASSERT_NE(ChestDialog(), nullptr);
    const int coins = Coins();
    ASSERT_GE(coins, price);
    const int parts = OwnedParts();
    TapInDialog("Main");
    EXPECT_TRUE(Home().IsOpeningChest());
    RunSeconds(3.2f);
    EXPECT_TRUE(Game::UIChestOpen::Get()->IsShowing());
    shots.push_back(Draw());
    // The lid flies open in a spray of confetti over the panel.
    RunSeconds(1.4f);
    shots.push_back(Draw());
    TakePrize(&shots);
    // Paid once for the hurry; a new part, or its resale coins for one already owned.
    EXPECT_LE(Coins(), coins);
    EXPECT_TRUE(OwnedParts() == parts + 1 || Coins() > coins - price);
    EXPECT_TRUE(Chests().GetSlotItem(0).empty());
    EXPECT_FALSE(Chests().IsHatching());
    EXPECT_FALSE(Game::UIChestOpen::Get()->IsShowing());
    shots.push_back(Draw());
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
    SaveSheet(shots, "home-chests");
}

TEST_F(HomeChests, ReadyAndZeroTimeChestsOpenAtOnceAndAnotherOffersToOpenNow) {
    Hold({"chest.fast", "chest.common", "chest.rare"});
    ASSERT_TRUE(Chests().IsLightningChest(0));

    // A zero-time chest opens at the first tap, without a dialog.
    Tap("Chest0");
    EXPECT_FALSE(Dialogs().IsDialogUp());
    EXPECT_TRUE(Home().IsOpeningChest());
    TakePrize();
    EXPECT_TRUE(Chests().GetSlotItem(0).empty());
    // The prize, its resale coins and the spent chest are on the disk by the time the card is taken.
    for (const char* key : {"OWNED_ITEMS", "CH"})
        EXPECT_EQ(SavedOnDisk(key), SavedInMemory(key)) << key << " would be lost at a kill";

    // While one chest unlocks, another offers to open now for its whole time in coins.
    Chests().StartHatchingChest(1);
    Chests().Acknowledge(1, Game::ChestsInfo::ChestAckType::APPEARED);
    Game::UI::Get()->Home()->InitChestButtons();
    RunSeconds(0.5f);
    Tap("Chest2");
    const Game::UIDialogChest* open = ChestDialog();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Variation(), Game::UIDialogChest::Variations::PURCHASE_OPEN);
    const Game::CatalogItemDefinition* rare = Game::Game::Inventory()->GetCatalogItemById("chest.rare");
    const int price = Chests().GetCostToImmediateOpen(*rare);
    EXPECT_EQ(open->Price(), price);
    Game::Game::Inventory()->CoinsWon(price);
    const int coins = Coins();
    TapInDialog("Main");
    EXPECT_TRUE(Home().IsOpeningChest());
    TakePrize();
    EXPECT_TRUE(Chests().GetSlotItem(2).empty());
    EXPECT_EQ(Chests().GetHatchingSlot(), 1) << "the unlocking chest goes on unlocking";
    EXPECT_LE(Coins(), coins - price + Game::Game::Inventory()->GetResaleValue(*rare) * 10);
    EXPECT_LT(Coins(), coins + 1);

    // Once its time has run out the unlocking chest opens at the first tap.
    m_app->SimulatedClock()->Advance(static_cast<double>(Game::Game::Inventory()->GetChestTime("chest.common")) + 2.0);
    RunSeconds(1.5f);
    EXPECT_TRUE(Chests().IsReadyToOpen());
    Tap("Chest1");
    EXPECT_FALSE(Dialogs().IsDialogUp());
    EXPECT_TRUE(Home().IsOpeningChest());
    TakePrize();
    EXPECT_FALSE(Chests().IsHatching());
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(HomeChests, AnOpenedChestAndItsPrizeAreOnTheDiskWhileThePrizeCardShows) {
    const Tarn::GameSave& save = *Tarn::GameTarn::Save();
    Hold({"chest.fast"});
    Tap("Chest0");
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const Game::UIDialogItemOffer*>(Dialog()) != nullptr; }));
    for (const char* key : {Game::OfferManager::KEY_CHESTS, Game::InventoryBase::OWNED_ITEMS_KEY})
        EXPECT_EQ(OnDisk(key), save.GetStringValue(key)) << key << " was not flushed";
    EXPECT_EQ(CoinsOnDisk(), Coins());
    TakePrize();
}

TEST_F(HomeChests, ANoteDueOnANewDayWaitsForTheDaysFirstLawnAndTheSwipeStillMows) {
    // Some streets in, with a record that has lost its acknowledged notes, so that several fall due at home
    // again; the next start is days later.
    m_answerGuide = true;
    for (int yard = 0; yard < 4; ++yard)
        PlayOneLawn();
    StopGame();
    {
        Engine::SettingsStore store(m_dir / "save.db");
        store.SetString("ONBOARDING", "{}");
        ASSERT_TRUE(store.Flush());
    }
    StartGame("2027-03-04T09:00:00");
    ASSERT_TRUE(RunUntil([] { return Game::UIHome::HoldsNotesForTheDay(); })) << "not a new day";
    ASSERT_TRUE(Game::Game::Onboarding()->GetNextAutotriggeredPoint().has_value());
    PlayOneLawn();
}

TEST_F(HomeChests, TheTokenCounterOpensTheEventDialogExceptWhileItCounts) {
    Game::CritterHost* host = Game::CritterHost::Get();
    ASSERT_NE(host, nullptr);
    Game::UI* ui = Game::UI::Get();
    Game::UIHiddenObjectTally* tally = ui->HiddenObjectTally();
    ASSERT_NE(tally, nullptr);
    // Hidden until the hunt starts.
    ui->ShowHiddenObjects();
    RunSeconds(0.5f);
    EXPECT_FALSE(tally->IsShowing());

    Game::EventDefinesHiddenObject::StartEvent(*host);
    m_game->SetStat(Game::EventDefinesHiddenObject::EVENT_TOKEN_COUNT, 3.f);
    ui->ShowHiddenObjects();
    RunSeconds(0.6f);
    ASSERT_TRUE(tally->IsShowing());
    std::vector<Engine::Image> shots{Draw()};
    Tap("TokenCounter");
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    EXPECT_NE(dynamic_cast<const Game::UIDialogEventHiddenObject*>(Dialog()), nullptr);
    shots.push_back(Draw());
    Dialogs().CurrentDialog()->Dismiss();
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));

    // While it counts up to a new find, taps on it open nothing; once it is done they do again.
    m_game->SetStat(Game::EventDefinesHiddenObject::EVENT_TOKEN_COUNT, 4.f);
    Engine::RoutineHandle counting = ui->StartRoutine(ui->SequenceShowAndTallyHiddenObjects(false, true));
    EXPECT_FALSE(tally->IsForcedInteractable());
    tally->OnClick();
    RunSeconds(0.1f);
    EXPECT_FALSE(Dialogs().IsDialogUp());
    ASSERT_TRUE(RunUntil([&] { return !counting.IsRunning(); }));
    EXPECT_TRUE(tally->IsForcedInteractable());
    Tap("TokenCounter");
    EXPECT_TRUE(RunUntil([&] { return Dialogs().IsDialogUp(); }));
    SaveSheet(shots, "home-token-counter");
}

TEST_F(HomeChests, PurchasesTheStoreFinishesLaterArePaidAsTakenAndToldOneAfterAnother) {
    auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(RunUntil([&] { return store->IsReady(); }));
    const std::string pack = "com.oriel.mowing.coinsSmall";
    ASSERT_NE(Game::Game::Inventory()->GetCatalogItemById(pack), nullptr);
    const int coins = Coins();
    store->ForceAddUnexpectedPurchase(pack, "later-1");
    RunSeconds(0.2f);
    // Paid and taken from the store's queue while its dialog is still on its way.
    const int afterFirst = Coins();
    EXPECT_GT(afterFirst, coins);
    EXPECT_FALSE(store->PeekUnexpectedPurchase().has_value());
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    const Tarn::UIDialogBase* first = Dialog();

    // A second arrives while the first is told: paid at once, told once the first has gone.
    store->ForceAddUnexpectedPurchase(pack, "later-2");
    RunSeconds(0.2f);
    EXPECT_EQ(Coins() - afterFirst, afterFirst - coins);
    EXPECT_EQ(Dialog(), first);
    Dialogs().CurrentDialog()->Dismiss();
    ASSERT_TRUE(RunUntil([&] { return Shown() && Dialog() != first; })) << "the second is never told";
    Dialogs().CurrentDialog()->Dismiss();
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
    RunSeconds(2.5f);
    EXPECT_FALSE(Dialogs().IsDialogUp()) << "nothing is left to tell";
}

TEST_F(HomeChests, FullSlotsOnAStreetsLastYardAskOnceBeforeTheSwipeMowsOn) {
    Game::PlayerData& player = m_game->GetPlayerData();
    Game::StreetManager& streets = *Game::Game::Streets();
    // A street that raises the rank gives its reward in place of a chest, so only another street asks.
    int street = player.currentStreet;
    while (player.GetProgress(street + 1).rank > player.GetProgress(street).rank)
        ++street;
    player.GiftSetStreet(street, streets);
    const int lastYard = streets.CurrentStreetDefinition()->GetNumYards() - 1;
    auto swipe = [&] {
        int answer = -1;
        Home().TryStartMowing([&answer](bool go) { answer = go ? 1 : 0; });
        return answer;
    };
    // A free slot, or a yard that wins no chest, mows on without a word.
    Hold({"chest.common", "chest.common", "chest.common"});
    player.currentHouse = lastYard;
    EXPECT_EQ(swipe(), 1) << "a slot is free";
    Hold({"chest.common"});
    player.currentHouse = lastYard - 1;
    EXPECT_EQ(swipe(), 1) << "this yard wins no chest";
    EXPECT_FALSE(Dialogs().IsDialogUp());
    player.currentHouse = lastYard;
    int answer = -1;
    Home().TryStartMowing([&answer](bool go) { answer = go ? 1 : 0; });
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    EXPECT_TRUE(Home().IsAskingChestsFull());
    EXPECT_EQ(answer, -1) << "nothing is decided before the player answers";
    RunSeconds(0.3f);
    SaveSheet({Draw()}, "home-chests-full");
    TapInDialog("No");
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(Home().IsAskingChestsFull());
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
    EXPECT_EQ(m_game->GetMower()->GetControlState(), Game::Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    // Warned once in this run of the game: the next swipe mows on.
    EXPECT_EQ(swipe(), 1);
    EXPECT_FALSE(Dialogs().IsDialogUp());
}

TEST_F(HomeChests, TheSecondChestsNoteFlushesItsCoinsAsItPaysThem) {
    // A second chest waits while the first unlocks, and the player has won chests before: the next home screen's
    // note points at it and pays the coins towards opening it now, after the home screen's own flush.
    Hold({"chest.common", "chest.common"});
    Chests().StartHatchingChest(0);
    m_game->SetStat("chestsWon", 2.f);
    // Enough coins, with the note's, to open the second one now.
    const Game::CatalogItemDefinition* second = Game::Game::Inventory()->GetCatalogItemById("chest.common");
    ASSERT_NE(second, nullptr);
    Game::Game::Inventory()->CoinsWon(Chests().GetCostToImmediateOpen(*second));
    Game::OnboardingManager& onboarding = *Game::Game::Onboarding();
    ASSERT_FALSE(onboarding.HasTriggered("firstChest2"));
    // The yard's end is taken as a player takes it.
    m_answerGuide = true;
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->IsPlayerInControl(); })) << "the lawn never started";
    ClearLawn();
    // The note comes up at the next home screen and pays its coins a moment later, untapped.
    auto noteUp = [] {
        const Game::UI* ui = Game::UI::Get();
        return Game::Game::State()->GetCurrentState<Game::GameStateHome>() && ui->Onboarding() &&
               ui->Onboarding()->IsShowing();
    };
    ASSERT_TRUE(RunUntil(noteUp)) << "no note at home; state " << StateId() << ", dialog "
                                  << (Dialog() ? Dialog()->GetObject().Name() : "none");
    m_answerGuide = false;
    const int before = Coins();
    ASSERT_TRUE(RunUntil([&] { return Coins() >= before + Game::UIHome::SECOND_CHEST_COINS; }))
        << "the note's coins were never paid";
    EXPECT_TRUE(onboarding.HasTriggered("firstChest2"));
    EXPECT_EQ(CoinsOnDisk(), Coins()) << "a kill now would lose the note's coins";
}
