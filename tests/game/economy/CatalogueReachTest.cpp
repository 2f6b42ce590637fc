// Every item of the shipped catalogue can come into some player's hands, by one of the ways the game gives
// things: the starting kit, a rank's gift, a chest, the shop, the van, the summer event, a finished collection
// page or finding a critter. An item none of them gives is a picture in the equip screen that stays grey for ever.

#include "TestPaths.h"

#include "engine/resources/Resources.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/screens/wheel/UIPrize.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Game;
using Dist = InventoryLawnMower::ItemDistribution;

namespace {

struct CatalogueReach : ::testing::Test {
    CatalogueReach() {
        resources.AddContentDirectory(TestEnv::SourceDir() / "content");
        std::string error;
        EXPECT_TRUE(resources.LoadRecord("inventory", inventory, &error)) << error;
        EXPECT_TRUE(resources.LoadRecord("collectionManager", collection, &error)) << error;
        save.Bind(&store.Store());
        inventory.Init(&save);
    }

    /// The hats the rank gifts hand out, found as the game finds them: the next locked one at each rank.
    std::set<std::string> RankGifts() {
        std::set<std::string> gifts;
        for (int rank = 0; rank <= InventoryLawnMower::PROGRESS_HAT_RANK_CAP + 1; ++rank)
            while (const CatalogItemDefinition* hat = inventory.GetNextLockedProgressHat(rank)) {
                gifts.insert(hat->ItemId);
                inventory.AwardItem(*hat, 1);
            }
        return gifts;
    }

    std::set<std::string> CritterPages() const {
        std::set<std::string> pages;
        for (const auto& page : collection.Collections())
            if (page.CollectionId() != CollectionManager::COLLECTION_ID_MORE_GAMES &&
                page.CollectionId() != CollectionManager::COLLECTION_ID_STATS)
                pages.insert(page.CollectionId());
        return pages;
    }

    bool ChestOfRarity(Dist dist) const {
        for (const char* id : ChestsInfo::CHEST_ITEMS)
            if (const CatalogItemDefinition* chest = inventory.GetCatalogItemById(id);
                chest && InventoryLawnMower::GetDistribution(*chest) == dist)
                return true;
        return false;
    }

    bool InAPricedBundle(const std::string& id) const {
        for (const CatalogItemDefinition& item : inventory.Catalog()) {
            const auto& bundled = item.CatalogItemBundleInfo.BundledItems;
            if (item.SoftCurrencyPrice() > 0 && std::find(bundled.begin(), bundled.end(), id) != bundled.end())
                return true;
        }
        return false;
    }

    bool SoldForMoney(const std::string& id) const {
        auto listed = [&](const auto& list) {
            return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.ItemId() == id; });
        };
        return listed(inventory.IapStoreItems()) || listed(inventory.IapVanSpecialItems()) ||
               id == InventoryLawnMower::ITEM_NO_ADS_SPECIAL;
    }

    /// Empty when some player can get the item; otherwise why none can.
    std::string WhyNoOneGets(const CatalogItemDefinition& item, const std::set<std::string>& rankGifts,
                             const std::set<std::string>& pages) const {
        const Dist dist = InventoryLawnMower::GetDistribution(item);
        const std::string& cls = item.ItemClass;
        if (cls == InventoryLawnMower::ITEM_CLASS_MOWER_PART) {
            switch (dist) {
            case Dist::DEFAULT:
                return {};
            case Dist::NORMAL:
            case Dist::RARE:
            case Dist::EPIC:
                return ChestOfRarity(dist) ? "" : "no chest of its rarity";
            case Dist::PROGRESS:
                return rankGifts.contains(item.ItemId) ? "" : "a rank gift past the last rank that gives one";
            case Dist::REWARD:
                return item.ItemId.rfind("hat.", 0) == 0 && pages.contains(item.ItemId.substr(4))
                           ? ""
                           : "a collection reward with no collection page of its name";
            case Dist::PURCHASE_RARE:
            case Dist::PURCHASE_EPIC:
                return item.SoftCurrencyPrice() > 0 ? "" : "a shop item with no price";
            case Dist::EVENT_SUMMER:
                return {};
            default:
                return "a distribution that nothing hands out";
            }
        }
        if (cls == InventoryLawnMower::ITEM_CLASS_CRITTER) {
            if (!pages.contains(InventoryLawnMower::GetSetId(item))) return "a critter of no collection page";
            if (dist != Dist::NORMAL && dist != Dist::RARE) return "a critter that no yard spawns";
            return resources.Exists(CollectionManager::CritterResourcePath(item)) ? "" : "a critter with no template";
        }
        if (cls == InventoryLawnMower::ITEM_CLASS_CHEST) {
            const auto& chests = ChestsInfo::CHEST_ITEMS;
            const bool streetChest = std::find(chests.begin(), chests.end(), item.ItemId) != chests.end();
            return streetChest || item.SoftCurrencyPrice() > 0 ? "" : "a chest no street gives and no shop sells";
        }
        if (cls == InventoryLawnMower::ITEM_CLASS_PURCHASE)
            return SoldForMoney(item.ItemId) ? "" : "a product that no store list offers";
        if (cls == InventoryLawnMower::ITEM_CLASS_BUNDLE)
            return item.SoftCurrencyPrice() > 0 ? "" : "a bundle with no price";
        if (cls == "gadget")
            return item.SoftCurrencyPrice() > 0 || InAPricedBundle(item.ItemId) ? "" : "a gadget nothing sells";
        // The prize roulette awards the paints; the utility items are markers of rewards, never owned.
        if (cls == UIPrize::PRIZE_ITEM_CLASS || cls == "utility") return {};
        return "a class of item that nothing hands out";
    }

    Engine::Resources resources;
    InventoryLawnMower inventory;
    CollectionManager collection;
    TempStore store;
    Tarn::GameSave save;
};

} // namespace

TEST_F(CatalogueReach, EveryItemCanBeObtainedBySomePlayer) {
    const std::set<std::string> gifts = RankGifts();
    const std::set<std::string> pages = CritterPages();
    EXPECT_FALSE(gifts.empty());
    EXPECT_EQ(pages.size(), static_cast<size_t>(CritterSets::TOTAL));
    std::vector<std::string> faults;
    for (const CatalogItemDefinition& item : inventory.Catalog())
        if (std::string why = WhyNoOneGets(item, gifts, pages); !why.empty())
            faults.push_back(item.ItemId + ": " + why);
    std::string list;
    for (const std::string& fault : faults)
        list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " items no player can get:" << list;
}

// The rules above must tell: an item given a distribution nothing hands out, or a rank gift beyond the ranks, or a
// critter of a page that does not exist, is reported.
TEST_F(CatalogueReach, AnItemNoWayGivesIsReported) {
    const std::set<std::string> gifts = RankGifts();
    const std::set<std::string> pages = CritterPages();
    CatalogItemDefinition part = *inventory.GetCatalogItemById("body.chrome");
    part.CustomDataJson = R"({"dist":110,"set":"body","m_partId":"body"})";
    part.ParseCustomData();
    EXPECT_NE(WhyNoOneGets(part, gifts, pages), "") << "a secret part";
    part.CustomDataJson = R"({"dist":100,"set":"hat","m_partId":"hat"})";
    part.ParseCustomData();
    part.ItemId = "hat.beyondTheLastRank";
    EXPECT_NE(WhyNoOneGets(part, gifts, pages), "");
    CatalogItemDefinition critter = *inventory.GetCatalogItemById("frogBlue");
    EXPECT_EQ(WhyNoOneGets(critter, gifts, pages), "");
    critter.CustomDataJson = R"({"dist": 0, "set": "pond", "m_setOrder": 0, "perchType": 0})";
    critter.ParseCustomData();
    EXPECT_NE(WhyNoOneGets(critter, gifts, pages), "");
}
