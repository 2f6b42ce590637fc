/*
 * Checks the choices behind rank gifts: the next progress hat, a rare part once the hats are used
 * up, and the fast chest that goes with a rarity. Each case builds a Player, whose inventory
 * starts from an empty save, hands it items through Own and compares the id of the choice.
 */
#include "engine/records/Json.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/InventoryLawnMower.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Game;

namespace {

// A starting hat, three progress hats and an epic one; parts of every rarity; two of the three fast chests.
constexpr const char* CATALOGUE = R"({"m_catalog": [
  {"ItemId": "hat.none", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"hat\",\"m_itemOrder\":0}"},
  {"ItemId": "hat.cap", "ItemClass": "mowerPart", "CustomData": "{\"dist\":100,\"set\":\"hat\",\"m_itemOrder\":1}"},
  {"ItemId": "hat.straw", "ItemClass": "mowerPart", "CustomData": "{\"dist\":100,\"set\":\"hat\",\"m_itemOrder\":2}"},
  {"ItemId": "hat.crown", "ItemClass": "mowerPart", "CustomData": "{\"dist\":2,\"set\":\"hat\",\"m_itemOrder\":3}"},
  {"ItemId": "hat.chef", "ItemClass": "mowerPart", "CustomData": "{\"dist\":100,\"set\":\"hat\",\"m_itemOrder\":4}"},
  {"ItemId": "body.red", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"body\",\"m_itemOrder\":10}"},
  {"ItemId": "body.gold", "ItemClass": "mowerPart", "CustomData": "{\"dist\":1,\"set\":\"body\",\"m_itemOrder\":11}"},
  {"ItemId": "body.rocket", "ItemClass": "mowerPart", "CustomData": "{\"dist\":2,\"set\":\"body\",\"m_itemOrder\":12}"},
  {"ItemId": "seat.throne", "ItemClass": "mowerPart", "CustomData": "{\"dist\":107,\"set\":\"seat\",\"m_itemOrder\":13}"},
  {"ItemId": "chest.fast", "ItemClass": "chest", "CustomData": "{\"dist\":0}"},
  {"ItemId": "chest.rareFast", "ItemClass": "chest", "CustomData": "{\"dist\":1}"}
]})";

/// A first start over an empty save, owning only what a case hands it.
struct Player {
    Player() {
        EXPECT_TRUE(Engine::FromJson(CATALOGUE, inventory, Engine::ReadMode::Strict));
        // The save needs its store before Init, which works from the save.
        save.Bind(&store.Store());
        inventory.Init(&save);
    }
    void Own(const std::vector<std::string>& ids) {
        // The lookup is dereferenced unchecked, so each id has to be in the catalogue above.
        for (const std::string& id : ids)
            inventory.AwardItem(*inventory.GetCatalogItemById(id), 1);
    }

    TempStore store;
    // The inventory is declared last and so destroyed first, while the save it points to and the
    // store behind that still exist.
    Tarn::GameSave save;
    InventoryLawnMower inventory;
};

// Turns null into a readable id, so that no choice can be compared and printed like any other.
std::string IdOf(const CatalogItemDefinition* item) {
    return item ? item->ItemId : "none";
}

} // namespace

TEST(RankGifts, TheProgressHatOfARankIsTheFirstLockedOneWithinReach) {
    struct Case {
        std::vector<std::string> owned;
        int rank;
        std::string expected;
    };
    // Owning just the cap, a player is offered the straw hat at rank 1 but nothing at rank 0, so
    // the rank alone decides there. With cap and chef owned, the gap at straw is filled first. A
    // rank of 25, far past the list, ends in none.
    const Case cases[] = {
        {{}, 1, "hat.cap"},
        // The epic crown between them is no progress hat and is stepped over.
        {{"hat.cap"}, 1, "hat.straw"},
        {{"hat.cap", "hat.straw", "hat.chef"}, 2, "none"},
        {{"hat.cap", "hat.chef"}, 2, "hat.straw"},
        {{"hat.cap"}, 0, "none"},
        {{"hat.cap", "hat.straw", "hat.chef"}, 25, "none"},
    };
    for (const Case& c : cases) {
        // Ownership adds up, so each case needs a new player.
        Player player;
        player.Own(c.owned);
        EXPECT_EQ(IdOf(player.inventory.GetNextLockedProgressHat(c.rank)), c.expected)
            << "rank " << c.rank << " with " << c.owned.size() << " owned";
    }
}

TEST(RankGifts, ThePartPastTheLastHatPrefersTheRarestAndNeverAHat) {
    Player player;
    InventoryLawnMower& inventory = player.inventory;
    std::set<std::string> seen;
    // The pick is random. If both parts are equally likely, the chance that 40 draws miss one of
    // them is about 2 in 2^40.
    for (int i = 0; i < 40; ++i)
        seen.insert(IdOf(inventory.GetHighLockedMowerPart()));
    // The exact set also shows what is never drawn: hat.crown, as rare as body.rocket but a hat,
    // and body.red, which has to wait while rarer parts are locked.
    EXPECT_EQ(seen, (std::set<std::string>{"body.gold", "body.rocket"}));

    player.Own({"body.gold", "body.rocket"});
    // With both rarer parts owned, the choice falls back to dist 0.
    EXPECT_EQ(IdOf(inventory.GetHighLockedMowerPart()), "body.red");
    player.Own({"body.red"});
    // The bought seat is neither rarity the gift draws from.
    EXPECT_EQ(inventory.GetHighLockedMowerPart(), nullptr);
}

TEST(RankGifts, ALightningChestMatchesThePartsRarityWhenTheCatalogueHasIt) {
    Player player;
    const InventoryLawnMower& inventory = player.inventory;
    using Dist = InventoryLawnMower::ItemDistribution;
    EXPECT_EQ(IdOf(inventory.GetLightningChest(Dist::NORMAL)), "chest.fast");
    EXPECT_EQ(IdOf(inventory.GetLightningChest(Dist::RARE)), "chest.rareFast");
    // The catalogue has chests for dist 0 and 1 only. For other rarities the answer is null and
    // not the nearest chest, so callers need a gift to fall back on.
    EXPECT_EQ(inventory.GetLightningChest(Dist::EPIC), nullptr);
    EXPECT_EQ(inventory.GetLightningChest(Dist::PROGRESS), nullptr);
}
