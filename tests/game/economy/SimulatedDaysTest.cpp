#include "EconomyFixture.h"

#include "engine/base/Random.h"

using namespace Game;
using Reward = DailyRewardInfo::DailyReward;

// Sixty days of a player who never pays, on the injected clock: a few lawns a day at odd hours, streets
// that win chests and bring the van, chests unlocked, hurried or opened at once, shop visits, the daily
// reel, a device clock that jumps back and forth, and a restart every few days. The rules must hold
// throughout: coins never below zero, no item ever lost, the day count never falling.
class SimulatedDaysTest : public EconomyTest::Fixture {
protected:
    void PlayLawn() {
        DailyRewardInfo& daily = offers->DailyRewards();
        bool first = daily.IsNewDay();
        daily.InitSession();
        Advance(180);
        daily.RegisterLawnMowed(first);
        Reward reward = daily.GetRewardForThisLawn();
        if (reward != Reward::NONE) {
            const auto& prizes = inventory->GetDailyRewards(reward != Reward::DAILY);
            inventory->CoinsWon(
                prizes[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(prizes.size())))]);
            daily.AckReward();
            ++rewardsPaid;
        }
        host.AdjustStat("yardsTotal", 1.f);
        if (++yards % 3 == 0) FinishStreet();
    }
    void FinishStreet() {
        ++host.street;
        ChestsInfo& chests = offers->Chests();
        if (chests.HasFreeSlots()) {
            std::string chest = chests.SelectChest();
            inventory->AwardItem(chest, 1);
            int slot = chests.AddChest(chest);
            if (!chests.IsHatching() && inventory->GetChestTime(chest) > 0) chests.StartHatchingChest(slot);
        }
        if (street++ == 2) host.conditions.insert("vanShopIntro");
        auto van = offers->VanOffers().SelectVanOffers({1});
        for (const CatalogItemDefinition* offer : van.offers)
            if (offer->SoftCurrencyPrice() >= 0 && !offer->IsRealMoneyPurchase() &&
                inventory->CanAfford("CH", offer->SoftCurrencyPrice())) {
                Buy(*offer);
            }
        host.triggered.insert("vanShopItem");
    }
    void Buy(const CatalogItemDefinition& item) {
        int before = inventory->TotalCash();
        inventory->DoPurchaseFlow(item, OfferModifiers::NONE,
                                  [&](const InventoryLawnMower::PurchaseResult& result, const CatalogItemDefinition*) {
                                      if (result.IsSuccessful()) {
                                          EXPECT_EQ(inventory->TotalCash(),
                                                    before - result.GetLastTransaction().amount);
                                      }
                                  });
    }
    void OpenChests() {
        ChestsInfo& chests = offers->Chests();
        if (int lightning = chests.GetFirstLightningChest(); lightning >= 0) Open(lightning, false);
        if (chests.IsReadyToOpen()) {
            Open(chests.GetHatchingSlot(), true);
        } else if (chests.IsHatching() && inventory->CanAfford("CH", chests.GetCostToHurry()) &&
                   chests.GetCostToHurry() < 20) {
            inventory->SpendCurrency("CH", chests.GetCostToHurry());
            chests.HurryHatching();
            Open(chests.GetHatchingSlot(), true);
        }
        if (!chests.IsHatching()) {
            if (int next = chests.GetFirstUnhatchingChestSlot(); next >= 0) chests.StartHatchingChest(next);
        }
    }
    void Open(int slot, bool hatching) {
        ChestsInfo& chests = offers->Chests();
        const CatalogItemDefinition* chest = inventory->GetCatalogItemById(chests.GetSlotItem(slot));
        ASSERT_NE(chest, nullptr);
        const CatalogItemDefinition* prize = chests.SelectChestReward(*chest);
        ASSERT_NE(prize, nullptr);
        if (inventory->IsUnlocked(prize->ItemId))
            inventory->CoinsWon(inventory->GetResaleValue(*prize));
        else
            ++newParts;
        inventory->AwardItem(*prize, 1);
        if (hatching)
            chests.FinalizeHatching();
        else
            chests.ForceOpenChest(slot);
        ++opened;
    }
    void VisitShop() {
        StoreSpecials& specials = offers->Specials();
        specials.SetActive();
        host.AdjustStat("shopVisits", 1.f);
        for (int i = 0; i < specials.NumSlots(); ++i) {
            StoreSpecials::SpecialSlot* slot = specials.GetSlot(i);
            if (slot->HasItem() && !slot->IsClaimed() &&
                inventory->CanAfford("CH", slot->CatalogItem()->SoftCurrencyPrice()))
                Buy(*slot->CatalogItem());
        }
    }
    void CheckRules() {
        EXPECT_GE(inventory->TotalCash(), 0);
        EXPECT_GE(offers->DailyRewards().GetConsequtiveDays(), lastDays);
        lastDays = offers->DailyRewards().GetConsequtiveDays();
        for (const std::string& id : ownedBefore)
            EXPECT_TRUE(inventory->IsUnlocked(id)) << id;
        ownedBefore.clear();
        for (const OwnedItem& item : inventory->Owned().Items)
            ownedBefore.push_back(item.ItemId);
        EXPECT_GE(offers->Chests().GetTimeTillHatch().Ticks(), -61 * Engine::TICKS_PER_DAY);
        EXPECT_LE(offers->Chests().GetTimeTillHatch(), Engine::TimeSpan::FromHours(8));
        EXPECT_LE(offers->Specials().GetTimeTillRollover(), Engine::TimeSpan::FromDays(1));
    }

    int yards = 0, street = 0, opened = 0, newParts = 0, rewardsPaid = 0, lastDays = 0;
    std::vector<std::string> ownedBefore;
};

TEST_F(SimulatedDaysTest, SixtyDaysKeepEveryRule) {
    Engine::SharedRandom().Reseed(60);
    host.street = 0;
    // Every eleventh day the device clock sits two days behind, and is right again the day after.
    int64_t morning = host.clock.UtcTicks();
    for (int day = 1; day <= 60; ++day) {
        int visits = day % 7 == 3 ? 0 : 1 + day % 3; // now and then a day away
        for (int visit = 0; visit < visits; ++visit) {
            for (int lawn = 0; lawn < 3; ++lawn) {
                PlayLawn();
                OpenChests();
            }
            VisitShop();
            for (int second = 0; second < 5; ++second) {
                offers->Tick();
                Advance(1);
            }
            CheckRules();
            Advance(3.5 * 3600.0);
        }
        if (day % 4 == 0) {
            Restart();
            CheckRules();
        }
        // On to the same morning hour of the next day.
        morning += Engine::TICKS_PER_DAY;
        host.clock.SetUtcTicks(morning + (day % 11 == 0 ? -2 * Engine::TICKS_PER_DAY : 0));
    }
    CheckRules();
    EXPECT_GT(opened, 20);
    EXPECT_GT(newParts, 5);
    EXPECT_GT(rewardsPaid, 30);
    EXPECT_GE(offers->DailyRewards().GetConsequtiveDays(), rewardsPaid - 1);
    // The small catalogue runs out of new parts of a rarity: that fallback is the only complaint allowed.
    for (const std::string& error : log.Errors())
        EXPECT_EQ(error, "Couldnt pick a prize that meet the onboarding conditions. Picking random");
}
