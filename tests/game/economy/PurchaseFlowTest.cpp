/*
 * Runs the purchase flow from price to outcome against a fake host that takes the place of the
 * store, the dialogs and the saving. A purchase covered by coins finishes inside Buy. One that
 * needs the store or the player leaves a callback in the fake, and the case then calls
 * StoreAnswers, PlayerAnswers or PlayerDismissesBlocker to let it go on, so those calls must come
 * after Buy. Each completion is copied into outcome, whose counter shows whether the flow ended
 * exactly once. The last case leaves purchases aside and checks the economy table and its remote
 * values.
 */
#include "EconomyFixture.h"

#include "game/economy/PurchaseHost.h"

#include <deque>

using namespace Game;
using ResultType = InventoryLawnMower::PurchaseResult::ResultType;
using StoreAnswer = PurchaseHost::StoreAnswer;

namespace {

// Records what the flow asked for; the store and the dialogs answer when the test says so.
class FakePurchaseHost final : public PurchaseHost {
public:
    // One callback is kept, so a second request would replace a pending one; the bought list keeps
    // them all in order.
    void BuyProduct(const std::string& productId, std::function<void(StoreAnswer)> answer) override {
        bought.push_back(productId);
        m_store = std::move(answer);
    }
    void CancelPendingPurchase() override {
        ++cancels;
        // Once cancelled, the store has nobody left to answer: a later StoreAnswers without a new
        // purchase fails its assertion.
        m_store = nullptr;
    }
    void ShowStoreBlocker(float timeout, const std::string& term, std::function<void()> onDismiss) override {
        // These checks run for each blocker the flow raises, so a change of the timeout or the
        // text key shows up in every case that reaches the store.
        EXPECT_FLOAT_EQ(timeout, 10.f);
        EXPECT_EQ(term, "GAME/CONNECTING_TO_STORE_SLOW");
        blockerUp = true;
        m_dismiss = std::move(onDismiss);
    }
    void HideStoreBlocker() override { blockerUp = false; }
    void ShowPurchaseFailed(const std::string&, const std::string&) override { ++failureDialogs; }
    void ShowCoinsNeeded(const CatalogItemDefinition& pack, int required,
                         std::function<void(Tarn::DialogResult)> answer) override {
        offeredPack = pack.ItemId;
        offeredFor = required;
        m_dialog = std::move(answer);
    }
    void ClaimSpecialSlots(const std::string& itemId) override { claimed.push_back(itemId); }
    void SaveGame() override { ++saves; }

    void StoreAnswers(StoreAnswer answer) {
        // The callback is taken out and the member cleared before the call, because the flow may
        // start another purchase from inside it. Clearing afterwards would throw away the new
        // callback. The explicit null is needed since a moved-from std::function has no specified
        // content.
        auto store = std::move(m_store);
        m_store = nullptr;
        ASSERT_TRUE(store);
        store(answer);
    }
    // The member is emptied before the call for the same reason. Without a dialog pending, the
    // empty std::function throws std::bad_function_call.
    void PlayerAnswers(Tarn::DialogResult answer) { std::exchange(m_dialog, nullptr)(answer); }
    void PlayerDismissesBlocker() {
        blockerUp = false;
        m_dismiss();
    }

    std::vector<std::string> bought, claimed;
    std::string offeredPack;
    int offeredFor = 0, cancels = 0, failureDialogs = 0, saves = 0;
    bool blockerUp = false;

private:
    std::function<void(StoreAnswer)> m_store;
    std::function<void(Tarn::DialogResult)> m_dialog;
    std::function<void()> m_dismiss;
};

// calls adds up over the whole case, while the other fields describe the latest completion only.
struct Outcome {
    int calls = 0;
    ResultType result = ResultType::NONE;
    std::vector<CurrencyRecord> transactions;
    std::string item;
};

} // namespace

class PurchaseFlowTest : public EconomyTest::Fixture {
protected:
    // The base fixture's inventory and the purchases member both exist by the time this body runs.
    // The inventory gets a bare pointer, and the fixture keeps owning the host.
    PurchaseFlowTest() { inventory->SetPurchaseHost(&purchases); }
    // The callback may run long after Buy has returned, so it captures the fixture and copies what
    // it needs from the result. The item may be null, which is recorded as an empty id.
    void Buy(const std::string& id, OfferModifiers modifier = OfferModifiers::NONE) {
        inventory->DoPurchaseFlow(Item(id), modifier,
                                  [this](const InventoryLawnMower::PurchaseResult& r, const CatalogItemDefinition* i) {
                                      ++outcome.calls;
                                      outcome.result = r.m_result;
                                      outcome.transactions = r.m_transactions;
                                      outcome.item = i ? i->ItemId : "";
                                  });
    }
    FakePurchaseHost purchases;
    Outcome outcome;
};

TEST_F(PurchaseFlowTest, CoinPricesAreChargedTruncatedAfterTheDiscount) {
    struct Case {
        int coins;
        OfferModifiers modifier;
        ResultType result;
        int charged;
        int left;
    };
    // 1500 at DISCOUNT_25 is 1125; DISCOUNT_10 of 900 is 810; without enough coins and no pack big enough, ERROR.
    for (const Case& c : {Case{1500, OfferModifiers::DISCOUNT_25, ResultType::SUCCESS, 1125, 375},
                          Case{810, OfferModifiers::DISCOUNT_10, ResultType::SUCCESS, 810, 0},
                          Case{1000, OfferModifiers::EXTRA_YIELD_10, ResultType::SUCCESS, 900, 100}}) {
        Start();
        // The host has to be set again after each Start, since the constructor set it before that
        // call.
        inventory->SetPurchaseHost(&purchases);
        // Adding the difference brings the wallet to exactly c.coins, whatever it held before.
        inventory->CoinsWon(c.coins - inventory->TotalCash());
        std::string id = c.modifier == OfferModifiers::DISCOUNT_25 ? "hat.crown" : "seat.throne";
        // EXTRA_YIELD_10 takes nothing off the price: the throne costs its full 900 and 100 of
        // 1000 coins remain. The second case holds exactly the discounted 810 and may go down to
        // 0.
        Buy(id, c.modifier);
        EXPECT_EQ(outcome.result, c.result) << c.coins;
        ASSERT_EQ(outcome.transactions.size(), 1u);
        EXPECT_EQ(outcome.transactions[0].code, "CH");
        EXPECT_EQ(outcome.transactions[0].amount, c.charged);
        EXPECT_EQ(inventory->TotalCash(), c.left);
        EXPECT_TRUE(inventory->IsUnlocked(id));
        EXPECT_EQ(purchases.claimed.back(), id);
    }
    EXPECT_EQ(purchases.saves, 0); // the coin path leaves saving to its callers
}

TEST_F(PurchaseFlowTest, AShortfallOffersTheSmallestPackAboveItAndRetriesOnceBought) {
    inventory->CoinsWon(750); // the throne costs 900: 150 short
    Buy("seat.throne");
    // Nothing is reported yet: the flow is waiting for the player's answer to the offer.
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(purchases.offeredPack, "coins.large") << "the 150-coin pack is not more than the shortfall";
    EXPECT_EQ(purchases.offeredFor, 150);
    // YES starts a store purchase of the pack, while the throne remains the purchase the caller is
    // waiting for.
    purchases.PlayerAnswers(Tarn::DialogResult::YES);
    ASSERT_EQ(purchases.bought, std::vector<std::string>{"coins.large"});
    EXPECT_TRUE(purchases.blockerUp);
    purchases.StoreAnswers(StoreAnswer::Purchased);
    EXPECT_FALSE(purchases.blockerUp);
    // Two purchases, one completion, and it names the throne and not the pack.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, ResultType::SUCCESS);
    EXPECT_EQ(outcome.item, "seat.throne");
    EXPECT_TRUE(inventory->IsUnlocked("seat.throne"));
    // The large pack adds 500 coins: 750 + 500 - 900 = 350.
    EXPECT_EQ(inventory->TotalCash(), 350);
    // The one save belongs to the pack's store purchase; paying for the throne with coins adds
    // none.
    EXPECT_EQ(purchases.saves, 1);
    EXPECT_EQ(purchases.failureDialogs, 0);
}

TEST_F(PurchaseFlowTest, DecliningOrFailingThePackEndsWithoutTheItem) {
    inventory->CoinsWon(750);
    Buy("seat.throne");
    purchases.PlayerAnswers(Tarn::DialogResult::NO);
    // Declining is no error. It ends with NONE, and the item reported is the throne, not the
    // refused pack.
    EXPECT_EQ(outcome.result, ResultType::NONE);
    EXPECT_EQ(outcome.item, "seat.throne");

    Buy("seat.throne");
    purchases.PlayerAnswers(Tarn::DialogResult::YES);
    purchases.StoreAnswers(StoreAnswer::Failed);
    EXPECT_EQ(outcome.calls, 2);
    EXPECT_EQ(outcome.result, ResultType::ERROR);
    EXPECT_EQ(outcome.item, "seat.throne");
    EXPECT_EQ(purchases.failureDialogs, 0) << "a failed pack is not the first attempt";
    EXPECT_EQ(inventory->TotalCash(), 750);
    EXPECT_FALSE(inventory->IsUnlocked("seat.throne"));

    // No pack gives more than 1500 - 0: ERROR, without a dialog.
    inventory->ModifyCurrency("CH", -750);
    Buy("hat.crown");
    EXPECT_EQ(outcome.result, ResultType::ERROR);
    EXPECT_EQ(purchases.failureDialogs, 0);
    EXPECT_FALSE(inventory->IsUnlocked("hat.crown"));
}

TEST_F(PurchaseFlowTest, StoreAnswersEndTheFlowOnceAndOnlyAPurchaseAwards) {
    struct Case {
        StoreAnswer answer;
        ResultType result;
        bool owned;
        int failureDialogs;
    };
    // The four cases share one inventory and one host, so their order matters. failureDialogs is a
    // running total, which is why the Purchased case still expects the 1 left by Failed. Purchased
    // comes last because the product stays owned from then on.
    for (const Case& c : {Case{StoreAnswer::Cancelled, ResultType::NONE, false, 0},
                          Case{StoreAnswer::Deferred, ResultType::NONE, false, 0},
                          Case{StoreAnswer::Failed, ResultType::ERROR, false, 1},
                          Case{StoreAnswer::Purchased, ResultType::SUCCESS, true, 1}}) {
        Buy("com.oriel.mowing.noads");
        purchases.StoreAnswers(c.answer);
        EXPECT_EQ(outcome.result, c.result);
        ASSERT_EQ(outcome.transactions.size(), 1u);
        EXPECT_EQ(outcome.transactions[0].code, "RM");
        // A store purchase is recorded under RM with an amount of 0, whatever the answer, since no
        // wallet is charged.
        EXPECT_EQ(outcome.transactions[0].amount, 0);
        EXPECT_EQ(inventory->HasPurchasedNoAds(), c.owned);
        EXPECT_EQ(purchases.failureDialogs, c.failureDialogs);
        EXPECT_FALSE(purchases.blockerUp);
    }
    EXPECT_EQ(outcome.calls, 4);
    // Of the four answers only Purchased leads to a save.
    EXPECT_EQ(purchases.saves, 1);
}

TEST_F(PurchaseFlowTest, DismissingTheSlowStoreBlockerCompletesOnceWithNothing) {
    Buy("coins.large");
    purchases.PlayerDismissesBlocker();
    // The dismissal has to cancel the pending store request as well. Otherwise a late answer could
    // complete the same flow a second time.
    EXPECT_EQ(purchases.cancels, 1);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, ResultType::NONE);
    EXPECT_EQ(outcome.item, "coins.large");
    EXPECT_EQ(inventory->TotalCash(), 0);
    // The shop is free again: the next purchase runs its own flow.
    Buy("coins.small");
    purchases.StoreAnswers(StoreAnswer::Purchased);
    EXPECT_EQ(outcome.calls, 2);
    // The 100 coins are those of the small pack; the abandoned large one adds nothing.
    EXPECT_EQ(inventory->TotalCash(), 100);
}

TEST_F(PurchaseFlowTest, TheEconomyTableClampsItsListsAndTakesRemoteValues) {
    const EconomyData& economy = inventory->Economy();
    EXPECT_EQ(economy.GetChestOpenTime("chest.common"), 3600) << "the first record of an id";
    EXPECT_EQ(economy.GetChestOpenTime("chest.fast"), 0);
    EXPECT_EQ(economy.GetPartResale(1), 25);
    // An index past the end reads the last entry of the list, 100 here and 4 once the remote list
    // is in place.
    EXPECT_EQ(economy.GetPartResale(201), 100);
    EXPECT_EQ(economy.GetPrizeForCritter(110, true), 400);
    // A negative index reads the first entry.
    EXPECT_EQ(economy.GetPrizeForCritter(-3, false), 5);
    EXPECT_EQ(economy.GetDuplicateMaxInterval(0, 0.99f), 5);
    EXPECT_EQ(economy.GetDuplicateMaxInterval(2, 1.f), 0);
    EXPECT_EQ(inventory->GetResaleValue(Item("body.gold")), 25);
    EXPECT_EQ(inventory->GetResaleValue(Item("nos")), 1);

    // The remote text comes as the event's payload. The economy reference taken at the top shows
    // the new values, so the table is updated in place and callers may hold on to it.
    features->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::RemoteConfigItemUpdatedEventName("economy"),
                                        this, std::string(R"({"m_rankUpPrize":500,"m_partResale":[1,2,3,4]})"));
    EXPECT_EQ(inventory->GetRankUpPrize(), 500);
    EXPECT_EQ(economy.GetPartResale(201), 4);
    // The remote record names two fields; chest times and daily rewards are not among them and
    // stay available.
    EXPECT_EQ(economy.GetChestOpenTime("chest.epic"), 28800);
    EXPECT_EQ(inventory->GetDailyRewards(true).size(), 2u);
    // A value that is not a table puts the authored values back.
    features->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::RemoteConfigItemUpdatedEventName("economy"),
                                        this, std::string("[1,"));
    // Broken text does not leave the earlier remote 500 in force: the prize goes back to 1000.
    EXPECT_EQ(inventory->GetRankUpPrize(), 1000);
}
