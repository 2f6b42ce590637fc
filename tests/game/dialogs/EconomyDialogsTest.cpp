// The chest, consumable, coins-needed and coin-gift dialogs built from their real templates over a small
// economy: what each reason for opening puts on the buttons, how a hurry follows the clock, and what
// the answers are.

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Object.h"
#include "features/online/SupportLogging.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIComponents.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/dialogs/UICurrencyDialog.h"
#include "game/dialogs/UIDialogChest.h"
#include "game/dialogs/UIDialogCoinsNeeded.h"
#include "game/dialogs/UIDialogConsumable.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/UIRichTextAnimation.h"

#include "ScreensOverEconomy.h"

#include <optional>

using namespace Game;
using V = UIDialogChestBase::Variations;
using Tarn::DialogResult;
using Tarn::Localisation;

namespace {

// Opens dialogs as the game does and collects their answers. Tests let time pass after opening and
// after closing, because showing and hiding take some frames.
struct Dialogs : EconomyTest::ScreensOverEconomy {
    /// Opens the chest dialog and lets it finish showing.
    UIDialogChest& OpenChest(const std::string& id, V variation, OfferModifiers mod = OfferModifiers::NONE) {
        // The callback writes to the fixture, so an answer can still arrive after this method has
        // returned.
        DialogExtensions::ShowChestDialog(app.Dialogs(), Item(id), variation, mod,
                                          [this](DialogResult r) { answers.push_back(r); });
        app.TickSeconds(0.5f);
        auto* dialog = dynamic_cast<UIDialogChest*>(app.Dialogs().CurrentDialog());
        // EXPECT and not ASSERT, since ASSERT can be used only in functions that return void.
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Paths start at the dialog's own object. A missing one is reported with its path, which
    // points to a renamed part in the template.
    static Engine::Object& Find(Tarn::UIDialogBase& dialog, const char* path) {
        Engine::Object* found = dialog.GetObject().FindPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static std::string TextOf(Tarn::UIDialogBase& dialog, const char* path) {
        return Find(dialog, path).GetComponent<Engine::UIText>()->Text();
    }
    // Looks at the object's own flag only; a hidden parent goes unnoticed.
    static bool Shown(Tarn::UIDialogBase& dialog, const char* path) { return Find(dialog, path).IsActiveSelf(); }
    void AddCoins(int coins) { inventory->CoinsWon(coins); }

    // Grows over the whole test, so tests that open several dialogs look at the last entry or
    // clear it first.
    std::vector<DialogResult> answers;
};

// The chest, coins-needed and gift dialogs are all searched with these paths, so their templates
// must keep the same names for shared parts.
constexpr const char* MAIN = "Card/Buttons/Main";
constexpr const char* MAIN_LABEL = "Card/Buttons/Main/Label";
constexpr const char* SECOND = "Card/Buttons/Second";
constexpr const char* SECOND_LABEL = "Card/Buttons/Second/Label";
constexpr const char* ADVERT = "Card/Buttons/Advert";
constexpr const char* UNLOCK_TIME = "Card/UnlockTime";

} // namespace

TEST_F(Dialogs, EachReasonForOpeningAChestSetsItsButtonsBodyAndTimer) {
    offers->Chests().AddChest("chest.common");
    // One row for each reason to open the dialog: what the buttons, the body and the timer should
    // then show.
    struct Case {
        V variation;
        std::string mainLabel;
        bool coinGlyph;
        // There is a third state: an empty text means that the button must be shown but its
        // wording is not checked.
        std::optional<std::string> secondLabel; // none: the second button is hidden
        std::string body;
        bool unlockTime;
    };
    const std::string describe = Localisation::Localise("ITEMS/CHEST_RARE_DESC");
    // Texts come from the language library and the opening cost from the offers, so a change of
    // wording or balance does not break the table. The store price of 300 is the one fixed number.
    const Case cases[] = {
        {V::WON_CHEST, Localisation::Localise("Tarn/OK"), false, std::nullopt, describe, false},
        {V::WON_CHEST_START_UNLOCK, Localisation::Localise("GAME/CHEST_START_UNLOCKING"), false,
         Localisation::Localise("GAME/CHEST_UNLOCK_LATER"), describe, true},
        {V::STORE_PURCHASE, "300", true, Localisation::Localise("GAME/BACK"), describe, false},
        {V::START_UNLOCK, Localisation::Localise("Tarn/YES"), false, std::string(),
         Localisation::Localise("GAME/CHEST_START"), true},
        {V::PURCHASE_OPEN, std::to_string(offers->Chests().GetCostToImmediateOpen(Item("chest.rare"))), true,
         Localisation::Localise("GAME/BACK"), Localisation::Localise("GAME/CHEST_OTHER"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variation));
        UIDialogChest& dialog = OpenChest("chest.rare", c.variation);
        EXPECT_EQ(TextOf(dialog, "Card/Ribbon/Title"), Localisation::Localise("ITEMS/CHEST_RARE_NAME"));
        EXPECT_TRUE(Shown(dialog, MAIN));
        // Searched for and not compared, since a label with a price can hold more than the number,
        // such as the coin glyph.
        EXPECT_EQ(TextOf(dialog, MAIN_LABEL).find(c.mainLabel) != std::string::npos, true)
            << TextOf(dialog, MAIN_LABEL);
        // The animation component runs exactly where the label carries a coin glyph.
        EXPECT_EQ(Find(dialog, MAIN_LABEL).GetComponent<UIRichTextAnimation>()->IsEnabled(), c.coinGlyph);
        EXPECT_EQ(Shown(dialog, SECOND), c.secondLabel.has_value());
        if (c.secondLabel && !c.secondLabel->empty()) {
            EXPECT_EQ(TextOf(dialog, SECOND_LABEL), *c.secondLabel);
        }
        EXPECT_FALSE(Shown(dialog, ADVERT));
        EXPECT_EQ(TextOf(dialog, "Card/Body"), c.body);
        EXPECT_EQ(Shown(dialog, UNLOCK_TIME), c.unlockTime);
        if (c.unlockTime) {
            EXPECT_FALSE(TextOf(dialog, "Card/UnlockTime/Amount").empty());
        }
        EXPECT_EQ(Find(dialog, "Card/Chest/Base").GetComponent<Engine::UIImage>()->SpriteName(), "chests/rareBase");
        // The back key must close the dialog whatever the reason, also where there is no second
        // button; that leaves the next row a clear screen.
        app.PressBack();
        app.TickSeconds(0.5f);
        EXPECT_EQ(app.Dialogs().CurrentDialog(), nullptr);
    }
    // The missing first letter makes the search match both "Dialog" and "dialog" in the logged
    // errors.
    for (const std::string& error : log.Errors())
        EXPECT_EQ(error.find("ialog"), std::string::npos) << error;
}

TEST_F(Dialogs, AChestBoughtAtADiscountRoundsItsPriceUpAndAFreeOneSaysSo) {
    // Half of the common chest's 120 coins is a whole 60, so this line cannot show any rounding.
    EXPECT_EQ(UIDialogChestBase::StorePrice(Item("chest.common"), OfferModifiers::DISCOUNT_50), 60);
    // Puts an odd price in the catalogue text: half of 251 is 125.5, which must become 126. The 13
    // is the length of the text that is replaced, quotes, colon and space included.
    catalogue.replace(catalogue.find("\"amount\": 120"), 13, "\"amount\": 251");
    // The economy is started again to read the changed catalogue, and the screens are then given
    // its offers anew.
    Start();
    ScreenEconomy::SetOffers(offers.get());
    UIDialogChest& dialog = OpenChest("chest.common", V::STORE_PURCHASE, OfferModifiers::DISCOUNT_50);
    EXPECT_EQ(dialog.Price(), 126);
    EXPECT_NE(TextOf(dialog, MAIN_LABEL).find("126"), std::string::npos);
    EXPECT_EQ(UIDialogChestBase::StorePrice(Item("chest.common"), OfferModifiers::EXTRA_YIELD_10), 251)
        << "an extra-yield mark is no discount";
    EXPECT_EQ(UIDialogChestBase::PriceText(12345), "12,345");
    app.Tap(Find(dialog, MAIN));
    app.TickSeconds(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], DialogResult::YES);

    // This ware costs nothing, so the label is a word instead of a number and its coin glyph stays
    // off.
    UIDialogChest& free = OpenChest("nos", V::STORE_PURCHASE);
    EXPECT_EQ(TextOf(free, MAIN_LABEL), Localisation::Localise("GAME/FREE"));
    EXPECT_FALSE(Find(free, MAIN_LABEL).GetComponent<UIRichTextAnimation>()->IsEnabled());
}

TEST_F(Dialogs, StartingAnUnlockCannotBePutOffBeforeAFirstOpeningAndWarnsOfTheOneUnlocking) {
    // The common chest takes slot 0 and the rare one slot 1; it is slot 0 that starts to unlock
    // further down.
    offers->Chests().AddChest("chest.common");
    offers->Chests().AddChest("chest.rare");
    UIDialogChest& first = OpenChest("chest.common", V::START_UNLOCK);
    // The second button is there but disabled, which is not the same as being hidden.
    EXPECT_TRUE(Shown(first, SECOND));
    EXPECT_FALSE(first.Button(1)->IsButtonEnabled()) << "a player who never opened a chest is steered into it";
    app.PressBack();
    app.TickSeconds(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], DialogResult::YES) << "with the way out disabled, the back key answers the main button";

    // One opened chest on record is enough to give the player the choice back. With a chest now
    // unlocking as well, the dialog for the other one adds the warning to its question.
    host.stats[UIDialogChestBase::STAT_CHESTS_OPEN] = 1;
    offers->Chests().StartHatchingChest(0);
    UIDialogChest& second = OpenChest("chest.rare", V::START_UNLOCK);
    EXPECT_TRUE(second.Button(1)->IsButtonEnabled());
    EXPECT_EQ(TextOf(second, "Card/Body"),
              Localisation::Localise("GAME/CHEST_START") + Localisation::Localise("GAME/CHEST_CANCEL"));
    // The second button works again, so the same key that answered yes above now answers no.
    app.PressBack();
    app.TickSeconds(0.5f);
    EXPECT_EQ(answers.back(), DialogResult::NO);
}

TEST_F(Dialogs, TheGuidedSecondChestHasNoWayOutWhenThePlayerCanPay) {
    offers->Chests().AddChest("chest.common");
    // The price is asked for and not written down, so the rows below stay right on the edge if the
    // cost changes.
    const int price = offers->Chests().GetCostToImmediateOpen(Item("chest.common"));
    // The second button goes only when two conditions meet: exactly two chests won and enough
    // coins.
    struct Case {
        float chestsWon;
        int coins;
        bool secondShown;
    };
    // The first row meets both conditions with not a coin to spare. Each of the others misses one
    // of them by the smallest step: one coin short, one chest more, one chest fewer.
    for (Case c : {Case{2, price, false}, Case{2, price - 1, true}, Case{3, price, true}, Case{1, price, true}}) {
        SCOPED_TRACE(testing::Message() << c.chestsWon << " won, " << c.coins << " coins");
        host.stats[UIDialogChestBase::STAT_CHESTS_WON] = c.chestsWon;
        // Adds the difference, so the purse ends on the wanted sum whatever it held: from 10 coins
        // to 7 means a change of -3.
        inventory->ModifyCurrency(InventoryLawnMower::CURRENCY_SOFT, c.coins - inventory->TotalCash());
        UIDialogChest& dialog = OpenChest("chest.common", V::PURCHASE_OPEN);
        EXPECT_EQ(Shown(dialog, SECOND), c.secondShown);
        // Dismiss closes the dialog in each row, also in the one without a second button.
        dialog.Dismiss();
        app.TickSeconds(0.5f);
    }
}

TEST_F(Dialogs, AHurryFollowsTheClockOfferAnAdvertAndClosesWhenTheChestIsReady) {
    offers->Chests().AddChest("chest.common");
    offers->Chests().StartHatchingChest(0);
    // 3430 of the hour's 3600 seconds have passed and 170 are left. The prices in this test fit
    // one coin for each started minute: 170 seconds cost 3, 110 cost 2 and 50 cost 1.
    Advance(3600 - 3 * 60 + 10); // two minutes and fifty seconds left: three coins
    UIDialogChest& dialog = OpenChest("chest.common", V::PURCHASE_HURRY);
    EXPECT_EQ(dialog.Price(), 3);
    EXPECT_NE(TextOf(dialog, MAIN_LABEL).find('3'), std::string::npos);
    EXPECT_EQ(TextOf(dialog, SECOND_LABEL), Localisation::Localise("GAME/BACK"));
    // Compared with the offers' own answer for a price of 3, so the test holds whether or not an
    // advert can be had.
    EXPECT_EQ(Shown(dialog, ADVERT), offers->IsRewardedAdChestHurryAvailable(3));

    // Moving the economy's clock does not change the label by itself. The dialog looks again once
    // a second, so it needs a little more than a second of ticks to catch up.
    Advance(60);
    app.TickSeconds(1.1f);
    EXPECT_EQ(dialog.Price(), 2) << "the label follows once a second";
    EXPECT_NE(TextOf(dialog, MAIN_LABEL).find('2'), std::string::npos);
    Advance(60);
    app.TickSeconds(1.1f);
    EXPECT_EQ(dialog.Price(), 1);

    // Takes the clock past the end, with 50 seconds left and 60 added. The first wait lets the
    // dialog notice, the second lets it finish closing.
    Advance(60);
    app.TickSeconds(1.1f);
    app.TickSeconds(0.5f);
    EXPECT_EQ(app.Dialogs().CurrentDialog(), nullptr) << "a chest that is ready needs no hurry";
    EXPECT_TRUE(answers.empty()) << "it goes without an answer";
}

TEST_F(Dialogs, TheConsumableDialogShowsTheWaresChestLookAndOtherwiseItsPicture) {
    // The van's bundles are crates with a chest look of their own.
    DialogExtensions::ShowConsumableDialog(app.Dialogs(), Item("nosBundle"),
                                           [this](DialogResult r) { answers.push_back(r); });
    app.TickSeconds(0.5f);
    auto* dialog = dynamic_cast<UIDialogConsumable*>(app.Dialogs().CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // The caller gave no reason for opening; a consumable is always shown as a store purchase
    // here.
    EXPECT_EQ(dialog->Variation(), V::STORE_PURCHASE);
    // The chest and the plain picture stand in for each other: in all three wares of this test
    // exactly one of them is shown.
    EXPECT_TRUE(Shown(*dialog, "Card/Chest"));
    EXPECT_FALSE(Shown(*dialog, "Card/Item"));
    EXPECT_EQ(Find(*dialog, "Card/Chest/Base").GetComponent<Engine::UIImage>()->SpriteName(), "chests/nosBase");
    EXPECT_EQ(dialog->Price(), 150);
    EXPECT_EQ(TextOf(*dialog, "Card/Body"), Localisation::Localise("ITEMS/NOSBUNDLE_DESC"));
    app.PressBack();
    app.TickSeconds(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], DialogResult::NO);

    // A ware without a chest look shows its own picture in place of the chest.
    DialogExtensions::ShowConsumableDialog(app.Dialogs(), Item("nos"), nullptr);
    app.TickSeconds(0.5f);
    auto* plain = dynamic_cast<UIDialogConsumable*>(app.Dialogs().CurrentDialog());
    ASSERT_NE(plain, nullptr);
    // The choice follows from the ware and not from the dialog type, as this is the same dialog as
    // before.
    EXPECT_FALSE(Shown(*plain, "Card/Chest"));
    EXPECT_TRUE(Shown(*plain, "Card/Item"));
    EXPECT_EQ(Find(*plain, "Card/Item").GetComponent<Engine::UIImage>()->SpriteName(), "Van/nos");
    // Opened without a callback, so closing it must also work when nobody waits for the answer.
    plain->Dismiss();
    app.TickSeconds(0.5f);

    // A real chest sent through the consumable dialog must look like a chest too, with its own
    // base picture.
    DialogExtensions::ShowConsumableDialog(app.Dialogs(), Item("chest.epic"), nullptr);
    app.TickSeconds(0.5f);
    auto* chest = dynamic_cast<UIDialogConsumable*>(app.Dialogs().CurrentDialog());
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(Shown(*chest, "Card/Chest"));
    EXPECT_FALSE(Shown(*chest, "Card/Item"));
    EXPECT_EQ(Find(*chest, "Card/Chest/Base").GetComponent<Engine::UIImage>()->SpriteName(), "chests/epicBase");
}

TEST_F(Dialogs, CoinsNeededOffersThePackItIsGivenAndEitherButtonBuysIt) {
    const CatalogItemDefinition& pack = Item("coins.large");
    // The pack itself works as a button as well, so the purchase is tried once through each of the
    // two.
    for (const char* buy : {MAIN, "Card/Pack"}) {
        SCOPED_TRACE(buy);
        // Emptied for each round, so that the size check below proves one answer per tap and not
        // two.
        answers.clear();
        DialogExtensions::ShowGemsNeededDialog(app.Dialogs(), pack, 320,
                                               [this](DialogResult r) { answers.push_back(r); });
        app.TickSeconds(0.5f);
        auto* dialog = dynamic_cast<UIDialogCoinsNeeded*>(app.Dialogs().CurrentDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ProductId(), "coins.large");
        EXPECT_EQ(TextOf(*dialog, "Card/Ribbon/Title"), Localisation::Localise("GAME/NOT_ENOUGH_COINS"));
        EXPECT_EQ(TextOf(*dialog, "Card/Body"), Localisation::Localise("GAME/NOT_ENOUGH_COINS_MSG"));
        // The pack's coins are searched for inside the label, which leaves room for other text
        // around the number.
        EXPECT_NE(TextOf(*dialog, "Card/Pack/Coins").find("500"), std::string::npos);
        EXPECT_EQ(Find(*dialog, "Card/Pack/Picture").GetComponent<Engine::UIImage>()->SpriteName(),
                  "Sprites/coins.large");
        app.Tap(Find(*dialog, buy));
        app.TickSeconds(0.5f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], DialogResult::YES);
        EXPECT_EQ(app.Dialogs().CurrentDialog(), nullptr);
    }
    // The same pack again, now with an amount of 1, and left with the back key instead of a
    // button.
    DialogExtensions::ShowGemsNeededDialog(app.Dialogs(), pack, 1, [this](DialogResult r) { answers.push_back(r); });
    app.TickSeconds(0.5f);
    app.PressBack();
    app.TickSeconds(0.5f);
    EXPECT_EQ(answers.back(), DialogResult::NO);
    EXPECT_TRUE(app.ui->BackButtons().empty()) << "the closed dialog leaves no back button behind";
}

TEST_F(Dialogs, CoinsNeededWithSomethingOtherThanAStoreProductKeepsItsLabelAndSaysWhy) {
    // This ware is in the catalogue but is not sold for real money, so the dialog has no store
    // price to show. It must open all the same and keep the plain buy label.
    DialogExtensions::ShowGemsNeededDialog(app.Dialogs(), Item("nosBundle"), 10, nullptr);
    app.TickSeconds(0.5f);
    ASSERT_NE(app.Dialogs().CurrentDialog(), nullptr);
    EXPECT_EQ(TextOf(*app.Dialogs().CurrentDialog(), MAIN_LABEL), Localisation::Localise("GAME/BUY"));
    // The search is for the exact wording, so this text has to change together with the logged
    // message.
    EXPECT_TRUE(log.Has("Using UiDialogCoinsNeeded without a iap item"));
}

TEST_F(Dialogs, ACoinGiftIsTitledByItsGiverAndClosesOnCollect) {
    // The text is used as the title just as it is passed in, so a caller that wants it translated
    // has to do that first.
    DialogExtensions::ShowCurrencyDialog(app.Dialogs(), "250 coins for you!",
                                         [this](DialogResult r) { answers.push_back(r); });
    app.TickSeconds(0.5f);
    auto* dialog = dynamic_cast<UICurrencyDialog*>(app.Dialogs().CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "Card/Ribbon/Title"), "250 coins for you!");
    // Collecting counts as a yes, the same answer a purchase gives in the other dialogs.
    app.Tap(Find(*dialog, MAIN));
    app.TickSeconds(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], DialogResult::YES);
}

// Needs no fixture: without an item the call must answer before it touches any UI, which is why a
// null can stand where the UI would be needed.
TEST(ItemCard, WithoutAnItemTheAnswerIsNoAndSupportHearsOfIt) {
    // The log is shared by the process and is compared as a whole below, so entries from earlier
    // tests have to go.
    Tarn::SupportLogging::Shared().Clear();
    // Starts out empty, so that a callback that never ran is told apart from a real no.
    std::optional<DialogResult> answer;
    UIDialogItemOffer::Show(nullptr, OfferModifiers::NONE, UIDialogItemOffer::Variations::PROGRESS, nullptr,
                            [&](DialogResult r) { answer = r; });
    // No ticks come in between: the answer must be there as soon as Show returns.
    EXPECT_EQ(answer, DialogResult::NO);
    EXPECT_EQ(Tarn::SupportLogging::Shared().GetLogs(),
              std::vector<std::string>{"ShowItemOfferDialog: Null item passed"});
}
