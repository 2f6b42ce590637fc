/*
 * Gives the economy tests a working inventory and offer manager without the rest of the game.
 * Start() builds both from JSON text over one save, and the tests then steer them through the
 * host's public fields and its manual clock. Restart() saves and rebuilds, which shows what
 * persists; Start() alone drops whatever was not saved. The store, the save and the host belong to
 * the fixture and outlive each run, while the features, inventory and offers are replaced.
 */
#pragma once
// A small shop's worth of catalogue, the offer manager's authored lists, and a host over a manual clock:
// enough to run the inventory and the offers for weeks of simulated time, restarting over the same save.

#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "framework/LogCapture.h"
#include "framework/TempStore.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameSave.h"
#include "framework/core/SharedFeatureKeys.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace EconomyTest {

// The tests count on these exact contents. Five parts have dist 0, the 5 in the expected 6 x 3/5
// repeats; body.rocket alone has dist 2, so one award empties the epic chest; the only steering
// part is the default one, so a forced steering prize finds none. body.redStripe stands before
// body.red in the list although its m_skinOrder is later, so list order cannot pass for skin
// order. chest.common is timed twice, and the first entry, 3600 seconds, is the one that counts.
// CustomData is JSON held in a string, hence the escaped quotes.
inline constexpr const char* CATALOGUE = R"({
 "m_catalog": [
  {"ItemId": "body.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"body\",\"m_partId\":\"body\",\"m_itemOrder\":0}"},
  {"ItemId": "cutter.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"cutter\",\"m_partId\":\"cutter\",\"m_itemOrder\":1}"},
  {"ItemId": "seat.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"seat\",\"m_partId\":\"seat\",\"m_itemOrder\":2}"},
  {"ItemId": "steering.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"steering\",\"m_partId\":\"steering\",\"m_itemOrder\":3}"},
  {"ItemId": "wheels.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"wheels\",\"m_partId\":\"wheels\",\"m_itemOrder\":4}"},
  {"ItemId": "hat.none", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"hat\",\"m_partId\":\"hat\",\"m_itemOrder\":5}"},
  {"ItemId": "hat.cap", "ItemClass": "mowerPart", "CustomData": "{\"dist\":100,\"set\":\"hat\",\"m_partId\":\"hat\",\"m_itemOrder\":6}"},
  {"ItemId": "body.redStripe", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"body\",\"m_partId\":\"body\",\"m_skinSet\":\"red\",\"m_skinOrder\":1,\"m_itemOrder\":10}"},
  {"ItemId": "body.red", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"body\",\"m_partId\":\"body\",\"m_skinSet\":\"red\",\"m_skinOrder\":0,\"m_itemOrder\":11}"},
  {"ItemId": "wheels.big", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"wheels\",\"m_partId\":\"wheels\",\"m_itemOrder\":12}"},
  {"ItemId": "seat.soft", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"seat\",\"m_partId\":\"seat\",\"m_itemOrder\":13}"},
  {"ItemId": "cutter.twin", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"cutter\",\"m_partId\":\"cutter\",\"m_itemOrder\":14}"},
  {"ItemId": "body.gold", "ItemClass": "mowerPart", "CustomData": "{\"dist\":1,\"set\":\"body\",\"m_partId\":\"body\",\"m_itemOrder\":20}"},
  {"ItemId": "wheels.gold", "ItemClass": "mowerPart", "CustomData": "{\"dist\":1,\"set\":\"wheels\",\"m_partId\":\"wheels\",\"m_itemOrder\":21}"},
  {"ItemId": "body.rocket", "ItemClass": "mowerPart", "CustomData": "{\"dist\":2,\"set\":\"body\",\"m_partId\":\"body\",\"m_itemOrder\":30}"},
  {"ItemId": "seat.throne", "ItemClass": "mowerPart", "PricesSerialised": [{"code": "CH", "amount": 900}], "CustomData": "{\"dist\":106,\"set\":\"seat\",\"m_partId\":\"seat\",\"m_itemOrder\":40}"},
  {"ItemId": "hat.crown", "ItemClass": "mowerPart", "PricesSerialised": [{"code": "CH", "amount": 1500}], "CustomData": "{\"dist\":107,\"set\":\"hat\",\"m_partId\":\"hat\",\"m_itemOrder\":41}"},
  {"ItemId": "hat.sun", "ItemClass": "mowerPart", "CustomData": "{\"dist\":403,\"set\":\"hat\",\"m_partId\":\"hat\",\"m_itemOrder\":50}"},
  {"ItemId": "hat.pumpkin", "ItemClass": "mowerPart", "CustomData": "{\"dist\":400,\"set\":\"hat\",\"m_partId\":\"hat\",\"m_itemOrder\":51}"},
  {"ItemId": "chest.common", "ItemClass": "chest", "PricesSerialised": [{"code": "CH", "amount": 120}], "CustomData": "{\"dist\":0}"},
  {"ItemId": "chest.rare", "ItemClass": "chest", "PricesSerialised": [{"code": "CH", "amount": 300}], "CustomData": "{\"dist\":1}"},
  {"ItemId": "chest.epic", "ItemClass": "chest", "PricesSerialised": [{"code": "CH", "amount": 800}], "CustomData": "{\"dist\":2}"},
  {"ItemId": "chest.fast", "ItemClass": "chest", "PricesSerialised": [{"code": "CH", "amount": 150}], "CustomData": "{\"dist\":0}"},
  {"ItemId": "chest.rareFast", "ItemClass": "chest", "PricesSerialised": [{"code": "CH", "amount": 450}], "CustomData": "{\"dist\":1}"},
  {"ItemId": "chest.epicFast", "ItemClass": "chest", "PricesSerialised": [{"code": "CH", "amount": 1200}], "CustomData": "{\"dist\":2}"},
  {"ItemId": "nos", "ItemClass": "gadget", "IsStackable": true},
  {"ItemId": "mowbot", "ItemClass": "gadget", "IsStackable": true},
  {"ItemId": "critterlure", "ItemClass": "gadget", "IsStackable": true, "PricesSerialised": [{"code": "CH", "amount": 250}]},
  {"ItemId": "nosBundle", "ItemClass": "bundle", "PricesSerialised": [{"code": "CH", "amount": 150}], "CustomData": "{\"itemAmounts\":[60]}",
   "CatalogItemBundleInfo": {"BundledItems": ["nos"], "BundledCurrencyAmounts": []}},
  {"ItemId": "mowbotBundle", "ItemClass": "bundle", "PricesSerialised": [{"code": "CH", "amount": 200}], "CustomData": "{\"itemAmounts\":[60]}",
   "CatalogItemBundleInfo": {"BundledItems": ["mowbot"], "BundledCurrencyAmounts": []}},
  {"ItemId": "com.oriel.mowing.noads", "ItemClass": "purchase", "PricesSerialised": [{"code": "RM", "amount": 299}]},
  {"ItemId": "com.oriel.mowing.noadsspecial", "ItemClass": "purchase", "PricesSerialised": [{"code": "RM", "amount": 199}]},
  {"ItemId": "coins.small", "ItemClass": "purchase", "IsConsumable": true, "PricesSerialised": [{"code": "RM", "amount": 99}],
   "CatalogItemBundleInfo": {"BundledItems": [], "BundledCurrencyAmounts": [{"code": "CH", "amount": 100}]}},
  {"ItemId": "coins.medium", "ItemClass": "purchase", "IsConsumable": true, "PricesSerialised": [{"code": "RM", "amount": 149}],
   "CatalogItemBundleInfo": {"BundledItems": [], "BundledCurrencyAmounts": [{"code": "CH", "amount": 150}]}},
  {"ItemId": "coins.large", "ItemClass": "purchase", "IsConsumable": true, "PricesSerialised": [{"code": "RM", "amount": 399}],
   "CatalogItemBundleInfo": {"BundledItems": [], "BundledCurrencyAmounts": [{"code": "CH", "amount": 500}]}},
  {"ItemId": "coins.largespecial", "ItemClass": "purchase", "IsConsumable": true, "PricesSerialised": [{"code": "RM", "amount": 299}],
   "CatalogItemBundleInfo": {"BundledItems": [], "BundledCurrencyAmounts": [{"code": "CH", "amount": 750}]}}
 ],
 "m_iapStoreItems": [{"m_itemId": "com.oriel.mowing.noads"}, {"m_itemId": "coins.large"}, {"m_itemId": "coins.small"}, {"m_itemId": "coins.medium"}],
 "m_iapVanSpecialItems": [{"m_itemId": "coins.largespecial"}],
 "m_economyData": {
  "m_prizeForCritterDiscovery": [50, 150, 400], "m_prizeForCritterSpotted": [5, 15, 40], "m_partResale": [5, 25, 100],
  "m_noDuplicatesNormal": 2, "m_noDuplicatesRare": 1, "m_noDuplicatesEpic": 0,
  "m_chestTiming": [{"id": "chest.common", "secs": 3600}, {"id": "chest.rare", "secs": 10800}, {"id": "chest.epic", "secs": 28800},
                    {"id": "chest.common", "secs": 99}],
  "m_dailyRewards": {"m_dailyRewards": [50, 100, 150], "m_dailyRewardsWeek": [400, 600]}
 }
})";

// Chests are given by number: 0 common, 1 rare, 2 epic, 3 fast. The first opening takes its prize
// from m_initialPrizeSets and the second its part kind from m_initialPrizeClasses, where 3 is
// steering; later openings are free picks. Changing a list shifts the sequences the chest tests
// spell out.
inline constexpr const char* OFFERS = R"({
 "m_onboardingChests": [3, 0],
 "m_chestOrder": [0, 0, 1, 0, 2],
 "m_initialPrizeSets": [{"prizes": ["wheels.big"]}],
 "m_initialPrizeClasses": [3],
 "m_salesConfigData": {"sales": []}
})";

/// The game's side of the offers, over a manual clock at a fixed local offset of one hour.
class Host final : public Game::OfferHost {
public:
    // The anti-tamper and system times read the same clock, so a test that moves it back moves
    // both.
    Engine::DateTime NowAntiTamper() const override { return Engine::DateTime::Now(clock); }
    Engine::DateTime NowAntiTamperUtc() const override { return Engine::DateTime::UtcNow(clock); }
    Engine::DateTime NowSystem() const override { return Engine::DateTime::Now(clock); }
    // A stat never written reads as 0 and the lookup adds no entry, so a new player needs no
    // setup.
    float GetStat(const std::string& key) const override {
        auto it = stats.find(key);
        return it == stats.end() ? 0.f : it->second;
    }
    void SetStat(const std::string& key, float value) override { stats[key] = value; }
    bool HasOnboardingTriggered(const std::string& point) const override { return triggered.count(point) > 0; }
    // Separate from the triggered points: a test that inserts a name into one set leaves the other
    // answer unchanged.
    bool IsOnboardingConditionMet(const std::string& point) const override { return conditions.count(point) > 0; }
    int CurrentStreet() const override { return street; }
    int GameVersion() const override { return version; }
    // A fixed seed, so a choice derived from it alone is the same in each run.
    int PlayerSeed() const override { return 7; }
    // Looks only at whether any perch is given, not at which. Even with perches the answer is null
    // until a test sets lurable.
    const Game::CatalogItemDefinition* GetLuredCritterItem(const std::vector<int>& perches) const override {
        return perches.empty() ? nullptr : lurable;
    }
    bool IsRewardedChestHurryReady() const override { return rewardedReady; }

    /// 2027-03-01 09:00 local.
    Engine::ManualClock clock{Engine::DateTime::FromParts(2027, 3, 1, 8, 0, 0, 0, Engine::DateTimeKind::Utc)->Ticks(),
                              Engine::TICKS_PER_HOUR};
    // Kept in memory, not in the save. The host is not rebuilt by Start(), so stats, onboarding
    // points and street carry over a restart whether or not anything was saved.
    std::map<std::string, float> stats;
    std::set<std::string> triggered;
    std::set<std::string> conditions;
    // Past the first street by default, because at street 0 no daily reward or daily reminder is
    // given.
    int street = 1;
    int version = 100;
    // Not owned. An item taken from the fixture's inventory goes away at the next Start(), so it
    // must be set again after one.
    const Game::CatalogItemDefinition* lurable = nullptr;
    // On by default, which leaves the onboarding condition and the argument to decide whether the
    // chest advert is offered.
    bool rewardedReady = true;
};

class Fixture : public ::testing::Test {
protected:
    Fixture() { Start(); }

    /// A new run over the same save: what the last run saved is all that is left.
    void Start() {
        // Torn down in reverse order of building: the offers were given the inventory and the
        // features, so they go first. Clearing all three before building also keeps the old run
        // from overlapping the new one.
        offers.reset();
        inventory.reset();
        features.reset();
        features = std::make_unique<Tarn::FeatureManager>();
        save.Bind(&store.Store());
        // Shared before the inventory and offers are handed the feature manager, so the save can
        // already be found there.
        features->SetSharedProperty(Tarn::SharedFeatureKeys::GAME_SAVE, &save);
        inventory = std::make_unique<Game::InventoryLawnMower>();
        // The authored content is read first and Init then applies the save to it, since the
        // player's state refers to catalogue items.
        EXPECT_TRUE(Engine::FromJson(catalogue, *inventory, Engine::ReadMode::Strict));
        inventory->Init(&save);
        inventory->InitRemoteConfig(*features);
        offers = std::make_unique<Game::OfferManager>();
        EXPECT_TRUE(Engine::FromJson(offerLists, *offers, Engine::ReadMode::Strict));
        // Comes last because it needs the inventory loaded and initialised and the features
        // filled.
        offers->Init(host, *inventory, save, features.get(), nullptr);
    }
    /// A game save, then a new run.
    void Restart() {
        SaveGame();
        Start();
    }
    void SaveGame() {
        // Sent before the two Save calls, so a change a listener makes to the inventory or the
        // offers is still written.
        features->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::OnGameSaved, this);
        inventory->Save();
        offers->Save();
    }
    void Advance(double seconds) { host.clock.Advance(seconds); }
    // Days of exactly 86400 seconds; with the fixed local offset, whole days keep the time of day,
    // so 09:00 stays 09:00.
    void AdvanceDays(double days) { Advance(days * 86400.0); }
    // The id must be in the loaded catalogue. The item belongs to the current inventory, so take
    // it again after Start() or Restart().
    const Game::CatalogItemDefinition& Item(const std::string& id) {
        const Game::CatalogItemDefinition* item = inventory->GetCatalogItemById(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }

    /// What Start() loads; a test may swap in other content and start afresh.
    std::string catalogue = CATALOGUE;
    // The constructor has already run Start() with the default text, so a new value takes effect
    // only at the next Start().
    std::string offerLists = OFFERS;
    // Declared ahead of everything that uses it, so it is destroyed after them.
    TempStore store;
    Tarn::GameSave save;
    Host host;
    // Members are destroyed in reverse, so offers, inventory and features go in the same order
    // Start() clears them, while the host and the save still exist.
    std::unique_ptr<Tarn::FeatureManager> features;
    std::unique_ptr<Game::InventoryLawnMower> inventory;
    std::unique_ptr<Game::OfferManager> offers;
    // Members are built before the constructor's body, so the capture is in place for the first
    // Start().
    LogCapture log;
};

} // namespace EconomyTest
