#include "EconomyFixture.h"

#include "TestPaths.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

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
        bool fresh = !inventory->IsUnlocked(prize->ItemId);
        if (fresh)
            ++newParts;
        else
            inventory->CoinsWon(inventory->GetResaleValue(*prize));
        freshByOpening.push_back(fresh);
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

    void PlaySixtyDays();

    int yards = 0, street = 0, opened = 0, newParts = 0, rewardsPaid = 0, lastDays = 0;
    std::vector<bool> freshByOpening;
    std::vector<std::string> ownedBefore;
};

TEST_F(SimulatedDaysTest, SixtyDaysKeepEveryRule) {
    PlaySixtyDays();
    EXPECT_GT(opened, 20);
    EXPECT_GT(newParts, 5);
    EXPECT_GT(rewardsPaid, 30);
}

// The shipped catalogue and lists under the same player: chests keep bringing new parts.
TEST_F(SimulatedDaysTest, TheShippedCatalogueKeepsGivingNewParts) {
    auto read = [](const char* path) {
        std::ifstream file(TestEnv::SourceDir() / path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    catalogue = read("content/settings/inventory.json");
    offerLists = read("content/settings/offerManager.json");
    store->DeleteAll();
    Start();
    PlaySixtyDays();
    auto lastFresh = std::find(freshByOpening.rbegin(), freshByOpening.rend(), true);
    std::printf("[ measured ] %d streets, %d chests opened, %d new parts (the last at chest %d), %d daily rewards\n",
                street, opened, newParts, static_cast<int>(freshByOpening.rend() - lastFresh), rewardsPaid);
    // Early chests almost always bring something new, and new parts still come in the last chests of the run.
    ASSERT_GE(freshByOpening.size(), 20u);
    EXPECT_GE(std::count(freshByOpening.begin(), freshByOpening.begin() + 20, true), 17);
    EXPECT_GE(std::count(freshByOpening.end() - 10, freshByOpening.end(), true), 1);
}

void SimulatedDaysTest::PlaySixtyDays() {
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
    EXPECT_GE(offers->DailyRewards().GetConsequtiveDays(), rewardsPaid - 1);
    // The small catalogue runs out of new parts of a rarity: that fallback is the only complaint allowed.
    for (const std::string& error : log.Errors())
        EXPECT_EQ(error, "Couldnt pick a prize that meet the onboarding conditions. Picking random");
}
