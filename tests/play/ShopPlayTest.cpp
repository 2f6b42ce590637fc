// The shop in the running game, by taps where its buttons stand: in from the home screen, a chest special
// bought for coins and opened, the no-ads product bought through the store and the adverts gone, and out
// again by the back key. Also the daily reel's doubling offer, which must be on screen to be taken.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/Selectable.h"
#include "engine/render/Image.h"
#include "features/ads/AdProviderFeature.h"
#include "framework/ui/Localisation.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/economy/StoreSpecials.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIDialogIapOffer.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIRewardedInterstitialAd.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIShopSpecialButton.h"
#include "game/screens/UIShopSpecialChestButton.h"

#include "GamePlayFixture.h"
#include "framework/ui/ContactSheet.h"

namespace {

// Drives one running game by button name. TapWhenUp waits for a button, lets its dialog settle and
// hands over to Tap, which looks up the button's place, queues a tap in m_script and runs frames
// so that the game receives it. A failed ASSERT inside a helper leaves that helper alone: the test
// body goes on, so the first failure reported is the one to read.
class ShopPlay : public PlayTest::GamePlay {
protected:
    ShopPlay() : GamePlay("shop") {}

    // Feeds the script and ticks at 60 frames per second of game time, with no condition to end
    // early and no answers to the guide. Part frames are cut off: 0.7 s is 42 frames, 0.01 s is
    // none.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    /// Where a tap on something of that name would land on it now, as the driver finds it: a shown, clickable
    /// element that the pointer's hit test reaches at its centre.
    std::optional<Engine::Vec2> TapPoint(const std::string& name) {
        return PlayTest::ReachableAt(m_app->GetScene(), name);
    }
    bool Reachable(const std::string& name) { return TapPoint(name).has_value(); }
    // Writes a sheet holding a single picture. The camera is made at the first picture and kept
    // for later ones, so tests that draw nothing need none.
    void Save(const std::string& file) {
        if (!m_camera) m_camera = std::make_unique<SheetTest::Camera>();
        ASSERT_TRUE(m_camera->IsReady());
        SheetTest::ContactSheet sheet(PlayTest::SCREEN);
        sheet.Add(m_camera->Shoot(m_app->GetScene(), PlayTest::SCREEN));
        // The stem drops the folder and the extension: "shop-specials.png" is saved under the name
        // "shop-specials".
        sheet.SaveAs(std::filesystem::path(file).stem().string());
    }
    /// A dialog's buttons answer once its show has played.
    void TapWhenUp(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return Reachable(name); })) << name << " never came";
        // The hit test can reach a button while its dialog is still moving in, so 36 more frames
        // pass before the tap.
        RunSeconds(0.6f);
        Tap(name);
    }
    // The place is looked up at the moment of the call, so a button that has moved is still hit.
    // The 30 frames afterwards deliver the tap and let its effect begin, which is why callers can
    // compare coins straight after it.
    void Tap(const std::string& name) {
        auto at = TapPoint(name);
        ASSERT_TRUE(at.has_value()) << name << " cannot be reached";
        m_script.Tap(*at);
        RunSeconds(0.5f);
    }

    // Needs the home state to be current: callers use the result without a null check.
    Game::GameStateHome* Home() const { return Game::Game::State()->GetCurrentState<Game::GameStateHome>(); }
    Game::UIShop* Shop() const { return Game::UI::Get()->Shop(); }
    /// In from the idle home screen by the Shop button.
    void OpenShop() {
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));
        Tap("Shop");
        ASSERT_TRUE(RunUntil([&] { return Shop()->IsShowing() && !Game::UI::Get()->IsTransitioning(); }));
        // The shop is a sub-state of the home state, not a state of its own, so both the panel and
        // the sub-state are checked.
        ASSERT_EQ(Home()->SubState(), Game::GameStateHome::SUB_STATE_SHOP);
    }
    /// Scrolls the shop down to its foot.
    void ScrollDown() {
        m_script.Drag({360.f, 1100.f}, {360.f, 200.f});
        // The drag is fed over several frames and the list moves with it. The 90 frames let it
        // come to rest before the next tap is aimed.
        RunSeconds(1.5f);
    }

    std::unique_ptr<SheetTest::Camera> m_camera;
};

} // namespace

TEST_F(ShopPlay, TheDailyDoublingOfferIsOnScreenAndTakesATap) {
    PlayOneLawn();
    Game::UIDailyReward* reel = Game::UIDailyReward::Get();
    ASSERT_NE(reel, nullptr);
    reel->ShowPanel(false);
    // Declined: nothing doubled. Accepted: the advert plays to its end and the prize doubles.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        // The routine writes its result through this pointer while frames run, so the flag has to
        // outlive it. The wait for the offer to stop running comes before the end of the loop body
        // for that reason.
        bool doubled = false;
        Engine::RoutineHandle offer = reel->StartRoutine(reel->ShowRewardedOfferDouble(&doubled));
        RunSeconds(0.6f);
        if (!accept) Save("daily-doubler.png");
        ASSERT_TRUE(Reachable("Accept"));
        ASSERT_TRUE(Reachable("Decline"));
        Tap(accept ? "Accept" : "Decline");
        ASSERT_TRUE(RunUntil([&] { return !offer.IsRunning(); }));
        EXPECT_EQ(doubled, accept);
        // Three seconds between the rounds keep the second offer from starting on top of what the
        // first one leaves on screen.
        RunSeconds(3.f);
    }
}

TEST_F(ShopPlay, AChestBoughtForCoinsOpensAndNoAdsEndsTheAdverts) {
    PlayOneLawn();
    OpenShop();
    Save("shop-specials.png");
    Game::OfferManager& offers = *Game::Game::Offers();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    ASSERT_FALSE(Shop()->ChestButtons().empty());
    Game::UIShopSpecialChestButton& special = *Shop()->ChestButtons().front();
    // The item and the slot are read out now because the button does not last: the shop lays out
    // new ones after the chest has been opened, and the later checks need the old values.
    const Game::CatalogItemDefinition* chest = special.GetItem();
    const auto slot = special.OfferSlot();
    ASSERT_NE(chest, nullptr);
    const int coins = inventory.TotalCash();
    // Checked before the purchase, so that too few coins show up here and not as a buy button that
    // does nothing.
    ASSERT_GE(coins, chest->SoftCurrencyPrice());

    // The chest dialog, then its buy button: paid, claimed, opened in front of the panel, and its prize shown.
    Tap("ShopChestButton");
    RunSeconds(0.6f);
    Save("shop-chest-dialog.png");
    TapWhenUp("Main");
    // Nothing waits for the payment: it has to be booked within the half second that Tap runs.
    EXPECT_EQ(inventory.TotalCash(), coins - chest->SoftCurrencyPrice());
    EXPECT_TRUE(offers.Specials().IsOfferClaimed(slot));
    // The shop steps aside while the chest opens, so its panel must be hidden as well as the
    // prize's button reachable.
    ASSERT_TRUE(RunUntil([&] { return Reachable("Yes") && !Shop()->IsShowing(); }));
    RunSeconds(0.6f);
    Save("shop-chest-prize.png");
    Tap("Yes");
    ASSERT_TRUE(RunUntil([&] { return !Home()->IsOpeningShopChest() && Shop()->IsShowing(); }));
    RunSeconds(0.5f);
    // The shop lays its buttons out anew when it comes back: ask the one that stands first now.
    ASSERT_FALSE(Shop()->ChestButtons().empty());
    EXPECT_FALSE(Shop()->ChestButtons().front()->IsAvailable()) << "a bought special shows its sold-out face";

    // No-ads through the store's sheet: the section goes at once, and interstitials and banners are refused.
    auto* ads = m_game->GetFeature<Tarn::AdProviderFeature>();
    ASSERT_NE(ads, nullptr);
    // The starting point for the refusal further down: an interstitial is ready before the
    // purchase, so its absence afterwards comes from the purchase.
    EXPECT_TRUE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::INTERSTITIAL));
    ASSERT_TRUE(Shop()->IsNoAdsOfferShown());
    // Tap fails on a button that the pointer cannot reach at its centre, so the section is brought
    // into view first.
    ScrollDown();
    Tap("ShopNoAdsButton");
    TapWhenUp("Buy1");
    // The tap on the store's sheet only starts the purchase; ownership follows with the store's
    // answer, some frames later.
    ASSERT_TRUE(RunUntil([&] { return inventory.HasPurchasedNoAds(); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(Shop()->IsNoAdsOfferShown());
    EXPECT_FALSE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::INTERSTITIAL));
    EXPECT_FALSE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::BANNER));
    EXPECT_TRUE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::REWARDED)) << "adverts the player asks for stay";

    // The back key leaves the shop for the idle home screen.
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));
    EXPECT_EQ(Home()->SubState(), Game::GameStateHome::SUB_STATE_HOME);
    EXPECT_FALSE(Shop()->IsShowing());
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

    // Kept after a restart.
    StopGame();
    // The references taken above came from the game that was just stopped. From here on everything
    // is asked for anew.
    StartGame();
    EXPECT_TRUE(Game::Game::Inventory()->HasPurchasedNoAds());
    EXPECT_TRUE(
        Game::Game::Offers()->Specials().IsOfferClaimed(0) || Game::Game::Offers()->Specials().IsOfferClaimed(1) ||
        Game::Game::Offers()->Specials().IsOfferClaimed(2) || Game::Game::Offers()->Specials().IsOfferClaimed(3));
}

TEST_F(ShopPlay, APartSpecialBuysThePartItsCardShowedThoughTheSlotChangedUnderIt) {
    PlayOneLawn();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    Game::OfferManager& offers = *Game::Game::Offers();
    std::vector<const Game::CatalogItemDefinition*> parts;
    // Two locked parts with a coin price are needed: one for the card to show and one to put into
    // the slot behind it.
    for (const Game::CatalogItemDefinition* part : inventory.SortedMowerParts())
        if (part && !inventory.IsUnlocked(part->ItemId) && part->SoftCurrencyPrice() > 0) parts.push_back(part);
    ASSERT_GE(parts.size(), 2u);
    const Game::CatalogItemDefinition& shown = *parts[0];
    const Game::CatalogItemDefinition& later = *parts[1];
    // Coins for both parts are given, so buying the wrong one would succeed too and be seen in the
    // checks. With the price of one alone, a lack of coins could hide the mistake.
    inventory.CoinsWon(shown.SoftCurrencyPrice() + later.SoftCurrencyPrice());
    Game::StoreSpecials::SpecialSlot& slot = *offers.Specials().GetSlot(0);
    // The slot is filled and unclaimed before the shop opens, since the shop builds its buttons
    // from the slots when it lays itself out.
    slot.SetCatalogItem(offers, shown.ItemId);
    slot.claimed = false;
    OpenShop();
    // With a single part button, the name ShopPartButton can mean no other special.
    ASSERT_EQ(Shop()->ItemButtons().size(), 1u);
    RunSeconds(1.f);
    Save("shop-part-special.png");

    Tap("ShopPartButton");
    RunSeconds(0.6f);
    Save("shop-part-card.png");
    // The specials roll over while the card is up: yes still buys the part the card showed.
    slot.SetCatalogItem(offers, later.ItemId);
    const int coins = inventory.TotalCash();
    TapWhenUp("Yes");
    EXPECT_TRUE(inventory.IsUnlocked(shown.ItemId));
    EXPECT_FALSE(inventory.IsUnlocked(later.ItemId));
    EXPECT_EQ(inventory.TotalCash(), coins - shown.SoftCurrencyPrice());

    // Bought, the part waits on the equip screen; back from there is the shop.
    ASSERT_TRUE(RunUntil([&] { return Home()->SubState() == Game::GameStateHome::SUB_STATE_EQUIP; }));
    ASSERT_TRUE(RunUntil([&] { return !Game::UI::Get()->IsTransitioning() && Game::UI::Get()->IsEquipScreenUp(); }));
    RunSeconds(1.f);
    // The bought part's info box is up: the first back key closes it, the second leaves the screen.
    for (int i = 0; i < 2 && Home()->SubState() == Game::GameStateHome::SUB_STATE_EQUIP; ++i) {
        m_script.Back();
        RunSeconds(1.f);
    }
    ASSERT_TRUE(
        RunUntil([&] { return Home()->SubState() == Game::GameStateHome::SUB_STATE_SHOP && Shop()->IsShowing(); }));
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(ShopPlay, RestoringShowsTheStoreBlockerFirstAndTakesItDownWithTheAnswer) {
    PlayOneLawn();
    OpenShop();
    Tarn::TarnUI& ui = *Game::UI::Get();
    // Called directly instead of tapped, so no frame runs before the next line: the blocker has to
    // go up within the call itself.
    Shop()->OnClickRestorePurchases();
    EXPECT_TRUE(ui.IsShowingWatingBlocker()) << "the blocker is up before any answer can come";
    ASSERT_TRUE(RunUntil([&] { return !ui.IsShowingWatingBlocker(); })) << "the blocker never went";
    RunSeconds(0.5f);
    EXPECT_TRUE(Shop()->IsShowing());
}

TEST_F(ShopPlay, TheSelfStartingAdvertOfferCountsDownAndALateDeclineStaysADecline) {
    PlayOneLawn();
    Game::UIRewardedInterstitialAd& offer = *Game::UI::Get()->RewardedInterstitialAd();
    // A list and not a single value, so that a second answer to the same offer would show.
    std::vector<Tarn::DialogResult> answers;
    auto record = [&answers](Tarn::DialogResult r) { answers.push_back(r); };

    offer.SetAcceptAction(record, 40);
    offer.ShowPanel(true);
    RunSeconds(0.5f);
    Save("advert-offer-countdown.png");
    // Together with the half second above, 3.7 s have passed without an answer. The round below
    // shows that the countdown accepts by itself within 4.5 s, so this decline comes shortly
    // before its end.
    RunSeconds(3.2f);
    ASSERT_TRUE(answers.empty());
    Tap("Decline");
    // Runs well past the moment the countdown would have ended, about 6.2 s after the panel came
    // up. A countdown still alive after the decline would have added a YES by then.
    RunSeconds(2.f);
    EXPECT_EQ(answers, (std::vector<Tarn::DialogResult>{Tarn::DialogResult::NO}));
    offer.HidePanel(true);
    RunSeconds(0.5f);

    answers.clear();
    offer.SetAcceptAction(record, 40);
    offer.ShowPanel(true);
    // Left untouched, the offer accepts for the player.
    RunSeconds(4.5f);
    EXPECT_EQ(answers, (std::vector<Tarn::DialogResult>{Tarn::DialogResult::YES}));
    ASSERT_NE(offer.StatusText(), nullptr);
    EXPECT_EQ(offer.StatusText()->Text(), Tarn::Localisation::Localise(Game::UIRewardedAd::ADVERT_INCOMING));
    // The recorded answer starts no advert here, so the success state is set by hand.
    offer.ShowSucessState();
    RunSeconds(0.7f);
    Save("advert-offer-success.png");
    // After 42 frames the icon's growth must have ended at exactly full size.
    EXPECT_FLOAT_EQ(offer.SuccessIcon()->LocalScale().x, 1.f);
}

TEST_F(ShopPlay, TheItemCardPricesAndButtonsFollowWhyItIsShown) {
    PlayOneLawn();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    const Game::CatalogItemDefinition* part = nullptr;
    for (const Game::CatalogItemDefinition* p : inventory.SortedMowerParts())
        if (p && !inventory.IsUnlocked(p->ItemId) && p->SoftCurrencyPrice() > 0) part = p;
    ASSERT_NE(part, nullptr);
    // Copies, so the prices set here leave the catalogue's own entry alone. The card is given
    // their address, and each round waits for its dialog to go while they still exist.
    Game::CatalogItemDefinition priced = *part;
    priced.SetSoftCurrencyPrice(250);
    Game::CatalogItemDefinition free = *part;
    free.SetSoftCurrencyPrice(0);
    using V = Game::UIDialogItemOffer::Variations;
    // What one card is shown with, then what is expected of it: the caption of its main button,
    // its tall layout, and whether the buttons "No" and "Other" can be reached.
    struct Case {
        const Game::CatalogItemDefinition* item;
        Game::OfferModifiers modifier;
        V variation;
        std::string button0;
        bool tall, back, equip;
    };
    const std::string ok = Tarn::Localisation::Localise("Tarn/OK");
    const Case cases[] = {
        // The card charges what the purchase flow will: 250 at a quarter off is 187 (the shop rounds up to 188).
        {&priced, Game::OfferModifiers::DISCOUNT_25, V::PURCHASE, "187", true, true, false},
        {&free, Game::OfferModifiers::NONE, V::PURCHASE, Tarn::Localisation::Localise("GAME/FREE"), true, true, false},
        {part, Game::OfferModifiers::NONE, V::REWARD, ok, true, false, true},
        {part, Game::OfferModifiers::NONE, V::REWARD_NO_EQUIP, ok, false, false, false},
        {part, Game::OfferModifiers::NONE, V::CHEST_REWARD_DUPLICATE, std::to_string(inventory.GetResaleValue(*part)),
         false, false, false},
        {part, Game::OfferModifiers::NONE, V::PROGRESS, ok, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        Game::UIDialogItemOffer::Show(c.item, c.modifier, c.variation, nullptr, {});
        RunSeconds(0.7f);
        // The cast gives null if another kind of dialog is on top, which the next line catches.
        auto* card = dynamic_cast<Game::UIDialogItemOffer*>(Game::UI::Get()->DialogManager().CurrentDialog());
        ASSERT_NE(card, nullptr);
        // Compares what follows the last '>', so that markup before the caption does not count:
        // "<x>187" gives "187". Without a '>' the search returns npos, adding 1 wraps to 0, and
        // the whole text is compared.
        EXPECT_EQ(card->Button0Text().substr(card->Button0Text().find_last_of('>') + 1), c.button0);
        EXPECT_EQ(card->IsTall(), c.tall);
        EXPECT_EQ(Reachable("No"), c.back);
        EXPECT_EQ(Reachable("Other"), c.equip);
        if (c.variation == V::CHEST_REWARD_DUPLICATE) Save("item-card-duplicate.png");
        if (n == 0) Save("item-card-purchase.png");
        Tap("Yes");
        // The next card must not be shown until this one has gone, or the current dialog could
        // still be the old one.
        ASSERT_TRUE(RunUntil([&] { return !Game::UI::Get()->DialogManager().IsDialogUp(); }));
        ++n;
    }
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(ShopPlay, TheStoreSaleDialogBuysItsProductAndAnswersYes) {
    PlayOneLawn();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    std::vector<Tarn::DialogResult> answers;
    Game::UIDialogIapOffer::Show([&answers](Tarn::DialogResult r) { answers.push_back(r); },
                                 Game::InventoryLawnMower::ITEM_NO_ADS, Game::UIDialogIapOffer::NO_ADS_DIALOG);
    RunSeconds(0.7f);
    Save("sale-dialog-noads.png");
    auto* dialog = dynamic_cast<Game::UIDialogIapOffer*>(Game::UI::Get()->DialogManager().CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->BuyButton(), nullptr);
    ASSERT_NE(dialog->BuyButton()->GetItem(), nullptr);
    EXPECT_EQ(dialog->BuyButton()->GetItem()->ItemId, Game::InventoryLawnMower::ITEM_NO_ADS) << "no sale, no stand-in";
    // Two steps: the dialog's own button brings up the store's sheet, and the sheet's button
    // confirms. The answer arrives after the second.
    Tap("Offer");
    TapWhenUp("Buy1");
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Tarn::DialogResult>{Tarn::DialogResult::YES}));
    EXPECT_TRUE(inventory.HasPurchasedNoAds());
}

TEST_F(ShopPlay, FreshSpecialsArePresentedOneByOneAndARolloverWaitsForTheDialogs) {
    PlayOneLawn();
    Game::StoreSpecials& specials = Game::Game::Offers()->Specials();
    specials.SetActive();
    // Rolled over before the shop opens, so that opening it finds specials not yet acknowledged.
    specials.ForceRollover();
    ASSERT_TRUE(specials.NeedsRolloverAck());
    OpenShop();
    EXPECT_FALSE(specials.NeedsRolloverAck()) << "opening the shop acknowledges the new specials";
    EXPECT_TRUE(Shop()->IsPresentingNewOffers());
    ASSERT_TRUE(RunUntil([&] { return !Shop()->IsPresentingNewOffers(); }));
    // Once the presentation is over no chest button may be left blank: it shows its item or its
    // sold-out face.
    for (const auto& chest : Shop()->ChestButtons())
        EXPECT_TRUE(chest->ItemInfo()->IsActiveSelf() || chest->SoldOut()->IsActiveSelf());

    // Under a dialog the shop stands as it is; once the dialog has gone it lays out the new specials.
    Game::UI::Get()->DialogManager().ShowDialogOk("GAME/SHOP", "GAME/SHOP_SPECIALS", {});
    RunSeconds(0.7f);
    // Kept for its address alone and not followed later. The same address after the rollover means
    // that the shop did not rebuild its buttons.
    const Game::UIShopSpecialChestButton* before = Shop()->ChestButtons().front().Get();
    specials.ForceRollover();
    RunSeconds(1.5f);
    EXPECT_TRUE(specials.NeedsRolloverAck());
    EXPECT_EQ(Shop()->ChestButtons().front().Get(), before);
    TapWhenUp("Yes");
    // Nobody reopens the shop here: it has to notice by itself that the dialog has gone and then
    // take up the waiting rollover.
    ASSERT_TRUE(RunUntil([&] { return !specials.NeedsRolloverAck(); }));
    EXPECT_TRUE(Shop()->IsPresentingNewOffers());
}

TEST_F(ShopPlay, AChestThatCouldGiveNothingNewIsSoldOutAndSaysWhy) {
    PlayOneLawn();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    using D = Game::InventoryLawnMower::ItemDistribution;
    // Every normal part still locked is awarded before the shop opens, so a common chest has
    // nothing new left to give when its button is laid out.
    for (const Game::CatalogItemDefinition* part : inventory.SortedMowerParts())
        if (part && Game::InventoryLawnMower::GetDistribution(*part) == D::NORMAL &&
            !inventory.IsUnlocked(part->ItemId))
            inventory.ApplyReward(
                Game::InventoryLawnMower::AwardRecord(part->ItemId, 1, Game::InventoryLawnMower::AwardType::ITEM));
    ASSERT_EQ(inventory.GetNumUnownedItems(Game::InventoryLawnMower::ITEM_CLASS_MOWER_PART, D::NORMAL), 0);
    OpenShop();
    int soldOut = 0;
    for (const auto& button : Shop()->ChestButtons()) {
        const Game::CatalogItemDefinition* chest = button->GetItem();
        ASSERT_NE(chest, nullptr);
        const bool common = Game::InventoryLawnMower::GetDistribution(*chest) == D::NORMAL;
        // Holds in both directions: common chests must be sold out, and chests of another
        // distribution must still be for sale.
        EXPECT_EQ(button->IsAvailable(), !common) << chest->ItemId;
        if (!common) continue;
        ++soldOut;
        auto* text = button->SoldOut()->GetComponentInChildren<Engine::UIText>();
        ASSERT_NE(text, nullptr);
        // The expected text is built through the same localisation, with the word for common
        // inserted, so it does not depend on the language in use.
        EXPECT_EQ(text->Text(),
                  Tarn::Localisation::LocaliseWithInsertions(Game::UIShopButtonBase::ALL_ITEMS_OWNED,
                                                             Tarn::Localisation::Localise("GAME/COMMON")));
    }
    // Without this count the loop would also pass if no common chest were on offer, having checked
    // no sold-out text at all.
    EXPECT_GT(soldOut, 0) << "the specials hold a common chest";
    RunSeconds(0.5f);
    Save("shop-sold-out.png");
}
