// The shipped catalogue and offers, held to what the economy's rules need of them.

#include "TestPaths.h"

#include "engine/records/Json.h"
#include "engine/records/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/lawn/Mower.h"
#include "game/screens/ChestDefines.h"
#include "game/world/critters/CollectionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace Game;
using Dist = InventoryLawnMower::ItemDistribution;

namespace {

// Loads the inventory, the offers and the English texts from the source tree's content folder into
// the game's own classes, then checks that ids, prices, texts, models and pictures agree with one
// another. The content directory is added before any record is loaded, and the save is bound to
// its temporary store before the inventory is initialised with it. Load failures in the
// constructor are reported without stopping, so a broken record can also bring failures in the
// checks that follow. Because the data is the shipped content, an edit to a content file alone can
// fail these tests.
struct ShippedContent : ::testing::Test {
    ShippedContent() {
        resources.AddContentDirectory(TestEnv::SourceDir() / "content");
        std::string error;
        EXPECT_TRUE(resources.LoadRecord("inventory", inventory, &error)) << error;
        EXPECT_TRUE(resources.LoadRecord("offerManager", offers, &error)) << error;
        save.Bind(&store.Store());
        inventory.Init(&save);
        std::ifstream file(TestEnv::SourceDir() / "content/text/Languages/en.json");
        std::stringstream text;
        text << file.rdbuf();
        auto parsed = Engine::JsonValue::Parse(text.str());
        EXPECT_TRUE(parsed);
        if (parsed) english = *parsed;
    }
    // Tells that the English file has the key, not that its text is filled in, and says nothing of
    // the other languages.
    bool HasText(const std::string& key) const { return english["terms"].Has(key); }
    // Counts within the mowerPart class only, so chests, critters and packs do not add to it.
    int Count(Dist dist) { return static_cast<int>(inventory.GetCatalogItemsByDistribution("mowerPart", dist).size()); }

    Engine::Resources resources;
    InventoryLawnMower inventory;
    OfferManager offers;
    // Declared before save, which is bound to it: members are destroyed in reverse order, so the
    // store outlives the save.
    TempStore store;
    Tarn::GameSave save;
    Engine::JsonValue english;
};

} // namespace

TEST_F(ShippedContent, EveryPartHasItsModelItsTextsAndItsPlaceInTheRules) {
    for (const char* slot : InventoryLawnMower::PART_SLOTS)
        EXPECT_NE(inventory.GetDefaultItem(slot), nullptr) << slot;
    // An exact count, unlike the minimums below it, which let new parts be added without touching
    // the test.
    EXPECT_EQ(inventory.NumStartingItems(), 6);
    EXPECT_GE(Count(Dist::NORMAL), 14);
    EXPECT_GE(Count(Dist::RARE), 10);
    EXPECT_GE(Count(Dist::EPIC), 1);
    EXPECT_GE(Count(Dist::PURCHASE_RARE), 1);
    EXPECT_GE(Count(Dist::PURCHASE_EPIC), 1);
    EXPECT_GE(Count(Dist::EVENT_SUMMER), 1);

    // Collects the hats in the order of SortedMowerParts, because the checks after the loop read
    // meaning from the position.
    std::vector<std::string> hats;
    for (const CatalogItemDefinition* part : inventory.SortedMowerParts()) {
        const auto* data = part->GetCustomData();
        ASSERT_NE(data, nullptr) << part->ItemId;
        EXPECT_EQ(data->m_partId, data->set) << part->ItemId;
        if (data->set == "hat") hats.push_back(part->ItemId);
        Dist dist = InventoryLawnMower::GetDistribution(*part);
        // The two purchase distributions are sold for soft currency, so a price of zero would
        // break them; other parts may have none.
        if (dist == Dist::PURCHASE_RARE || dist == Dist::PURCHASE_EPIC) {
            EXPECT_GT(part->SoftCurrencyPrice(), 0) << part->ItemId;
        }
        // hat.none stands for wearing no hat, so it is let off having a model.
        if (part->ItemId != "hat.none") {
            EXPECT_TRUE(resources.Exists(part->path)) << part->path;
        }
        // A skin set's first part must be winnable, or the others are never picked as new.
        auto skins = inventory.GetMowerPartsBySkinSet(data->set, data->m_skinSet);
        if (skins.size() > 1) {
            EXPECT_FALSE(InventoryLawnMower::IsEventDistribution(InventoryLawnMower::GetDistribution(*skins.front())));
            // Cuts the path at its last slash: "Body/Flameblue/body.flameBlue" gives
            // "Body/Flameblue", and the icon is then sought as skinIcon.svg in that folder.
            std::string folder = part->path.substr(0, part->path.rfind('/'));
            EXPECT_TRUE(resources.Find(folder + "/skinIcon", ".svg")) << folder;
        }
    }
    // Guards the indexes used below, which run up to 20.
    ASSERT_GE(hats.size(), 21u);
    EXPECT_EQ(hats[0], inventory.GetDefaultItem("hat")->ItemId);
    EXPECT_EQ(hats[1], "hat.cap");
    // Position 0 is the default hat, so 1 to 20 are the twenty hats that come with progress. A hat
    // sorted in among them with another distribution fails here.
    for (size_t i = 1; i < 21; ++i)
        EXPECT_EQ(InventoryLawnMower::GetDistribution(*inventory.GetCatalogItemById(hats[i])), Dist::PROGRESS)
            << hats[i];

    for (const CatalogItemDefinition& item : inventory.Catalog()) {
        // Both calls give text keys and not finished text, which is why they are looked up in the
        // English terms.
        const std::string name = item.DisplayName(), description = item.Description();
        EXPECT_TRUE(HasText(name)) << name;
        EXPECT_TRUE(HasText(description)) << description;
    }
    for (const auto& set : inventory.SetDefinitions())
        EXPECT_TRUE(HasText(set.DisplayName())) << set.DisplayName();
    EXPECT_EQ(inventory.SetDefinitions().front().m_id, "hat");
}

TEST_F(ShippedContent, ChestsPacksAndTheOfferListsFitTogether) {
    int pricedChests = 0;
    for (std::string id : ChestsInfo::CHEST_ITEMS) {
        const CatalogItemDefinition* chest = inventory.GetCatalogItemById(id);
        ASSERT_NE(chest, nullptr) << id;
        if (chest->SoftCurrencyPrice() > 0) ++pricedChests;
        // The search is case-sensitive, so "Fast" does not match "chest.fast" and that id is named
        // by itself. The check below works both ways: a fast chest has no waiting time, and any
        // other chest must have one.
        bool fast = id.find("Fast") != std::string::npos || id == "chest.fast";
        EXPECT_EQ(inventory.GetChestTime(id) == 0, fast) << id;
    }
    EXPECT_GE(pricedChests, 4);

    // Taken over the whole catalogue, so a new item dearer than the rest also raises what the
    // packs have to cover.
    int dearest = 0;
    for (const CatalogItemDefinition& item : inventory.Catalog())
        dearest = std::max(dearest, item.SoftCurrencyPrice());
    const CatalogItemDefinition* largest = inventory.GetMinGemPurchaseRequired(dearest - 1);
    ASSERT_NE(largest, nullptr) << "some pack covers the dearest price";
    for (const auto& entry : inventory.IapVanSpecialItems()) {
        std::string regular = entry.ItemId();
        // Seven is the length of "special": "coins.largespecial" becomes "coins.large". Every
        // entry here needs the word in its id, as erase throws when find comes back with npos.
        regular.erase(regular.find("special"), 7);
        EXPECT_NE(inventory.GetCatalogItemById(regular), nullptr) << regular;
        // The description is a key, so the placeholder is sought in the English text behind it.
        EXPECT_NE(english["terms"][inventory.GetCatalogItemById(entry.ItemId())->Description()].AsString().find("{0}"),
                  std::string::npos);
    }
    ASSERT_FALSE(offers.ChestOrder().empty());
    for (int32_t index : offers.ChestOrder())
        EXPECT_TRUE(index >= 0 && index < 6);
    for (const auto& set : offers.InitialPrizeSets()) {
        ASSERT_FALSE(set.prizes.empty());
        for (const std::string& id : set.prizes)
            EXPECT_NE(inventory.GetCatalogItemById(id), nullptr) << id;
    }
    // The second chest won is cheap enough to open at once early on.
    ASSERT_GE(offers.OnboardingChests().size(), 2u);
    // The onboarding list holds indexes into CHEST_ITEMS and not ids, hence the two steps to reach
    // the chest and its price.
    EXPECT_LE(inventory.GetCatalogItemById(ChestsInfo::CHEST_ITEMS[static_cast<size_t>(offers.OnboardingChests()[1])])
                  ->SoftCurrencyPrice(),
              150);
    const auto& daily = inventory.GetDailyRewards(false);
    const auto& week = inventory.GetDailyRewards(true);
    for (const auto* list : {&daily, &week}) {
        ASSERT_FALSE(list->empty());
        EXPECT_LE(list->size(), 32u);
        for (int prize : *list)
            EXPECT_TRUE(prize >= 0 && prize <= 5000);
    }
    // The smallest daily prize may not exceed 300. Reading it is sound because the loop above ends
    // the test on an empty list.
    EXPECT_LE(*std::min_element(daily.begin(), daily.end()), 300);
}

TEST_F(ShippedContent, EveryPartSitsInTheFolderTheMowerDerivesFromItsId) {
    // The mower and the equip screen find a part's skin icon and render model through the folder made from
    // its id ("body.flameBlue" is "Body/Flameblue"), and resource paths are case-sensitive.
    for (const CatalogItemDefinition* part : inventory.SortedMowerParts()) {
        // A part without a path has no model to find, so the folder rule does not apply to it.
        if (part->path.empty()) continue;
        const std::string folder = Mower::GetMowerPartDir(part->ItemId);
        // Only the folder's spelling is changed from the id. The file keeps it as it stands, so
        // "body.flameBlue" must have the path "Body/Flameblue/body.flameBlue".
        EXPECT_EQ(part->path, folder + "/" + part->ItemId) << part->ItemId;
        EXPECT_TRUE(resources.Exists(part->path, ".model.json")) << part->path;
    }
}

TEST_F(ShippedContent, EachCritterPageHasItsHatAfterTheRankHats) {
    CollectionManager collections;
    std::string error;
    ASSERT_TRUE(resources.LoadRecord("collectionManager", collections, &error)) << error;
    std::set<std::string> critterSets;
    std::set<std::pair<std::string, int32_t>> places;
    for (const CatalogItemDefinition* critter : inventory.GetCatalogItemsByClass("critter")) {
        const auto* data = critter->GetCustomData();
        ASSERT_NE(data, nullptr) << critter->ItemId;
        critterSets.insert(data->set);
        // Two critters in one place on a page would leave the page's order to chance.
        EXPECT_TRUE(places.insert({data->set, data->m_setOrder}).second) << critter->ItemId;
    }
    std::vector<std::string> hats;
    for (const CatalogItemDefinition* part : inventory.SortedMowerParts())
        if (part->GetCustomData()->set == "hat") hats.push_back(part->ItemId);

    int pages = 0;
    for (const auto& page : collections.Collections()) {
        // Collections that no critter belongs to are passed over, so only critter pages need a
        // hat.
        if (!critterSets.count(page.CollectionId())) continue;
        ++pages;
        // The link between a page and its reward is the name alone: the hat's id must be "hat."
        // followed by the page's collection id.
        const std::string id = "hat." + page.CollectionId();
        const CatalogItemDefinition* hat = inventory.GetCatalogItemById(id);
        ASSERT_NE(hat, nullptr) << id;
        EXPECT_TRUE(resources.Exists(hat->path)) << hat->path;
        // Within the first 21 it would be handed out as a rank prize instead of the page's reward.
        auto at = std::find(hats.begin(), hats.end(), id);
        // Positions count from 0, with the default hat first and the rank hats at 1 to 20, so 21
        // is the first place a page's hat may take.
        EXPECT_GE(at - hats.begin(), 21) << id;
        EXPECT_FALSE(InventoryLawnMower::IsEventDistribution(InventoryLawnMower::GetDistribution(*hat))) << id;
    }
    // Pages were counted only for sets that have critters, so a lower count means some set found
    // no page.
    EXPECT_EQ(pages, static_cast<int>(critterSets.size())) << "a critter set without a page";
}

TEST_F(ShippedContent, EveryChestAndCrateHasItsModelAndItsPictures) {
    ChestDefines defines;
    std::string error;
    ASSERT_TRUE(resources.LoadRecord(ChestDefines::RESOURCE, defines, &error)) << error;
    std::vector<std::string> ids(ChestsInfo::CHEST_ITEMS.begin(), ChestsInfo::CHEST_ITEMS.end());
    // The three crates sold at the van are drawn with the chest widget too, so they are held to
    // the same rules as the chests.
    ids.insert(ids.end(), {"nosBundle", "mowbotBundle", "critterlure"});
    for (const std::string& id : ids) {
        const CatalogItemDefinition* item = inventory.GetCatalogItemById(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_GT(item->SoftCurrencyPrice(), 0) << id;
        EXPECT_TRUE(resources.Exists(id, ".model.json")) << id;
        const ChestDefines::ChestDefinition* look = defines.GetChestDefinition(id);
        ASSERT_NE(look, nullptr) << id;
        // Fatal, because both lids are read by index just below.
        ASSERT_EQ(look->Lids().size(), 2u) << id;
        for (const std::string& sprite : {look->BaseSprite(), look->Lids()[0], look->Lids()[1]})
            EXPECT_TRUE(resources.Find(sprite, ".svg")) << id << ": " << sprite;
    }
    // Goes by class and not by CHEST_ITEMS, so a chest left out of that list is still checked. The
    // path has to be the bare id, the same name the model is looked up by above.
    for (const CatalogItemDefinition* chest : inventory.GetCatalogItemsByClass("chest"))
        EXPECT_EQ(chest->path, chest->ItemId);
}

TEST_F(ShippedContent, ShopPicturesSetIconsAndTheGadgetsAreThere) {
    for (const CatalogItemDefinition* product : inventory.GetCatalogItemsByClass("purchase")) {
        EXPECT_TRUE(product->IsRealMoneyPurchase()) << product->ItemId;
        // Specials need no picture of their own here, but they have already passed the real-money
        // check above.
        if (product->ItemId.find("special") != std::string::npos) continue;
        EXPECT_TRUE(resources.Find("Sprites/" + product->ItemId, ".svg")) << product->ItemId;
    }
    for (const char* id : {"com.oriel.mowing.noads", "com.oriel.mowing.noadsspecial"})
        EXPECT_NE(inventory.GetCatalogItemById(id), nullptr) << id;

    std::set<std::string> kinds(InventoryLawnMower::PART_SLOTS.begin(), InventoryLawnMower::PART_SLOTS.end());
    for (const auto& set : inventory.SetDefinitions()) {
        // Erase returns 1 the first time a kind is met and 0 for an unknown or repeated one. With
        // the check that nothing is left over, this makes slots and pages match one to one.
        EXPECT_TRUE(kinds.erase(set.m_id)) << "not a part kind, or twice: " << set.m_id;
        EXPECT_TRUE(resources.Find("equip/icon_" + set.m_id, ".svg")) << set.m_id;
    }
    EXPECT_TRUE(kinds.empty()) << "a part kind without a page";

    for (const char* id : {"mowbot", "nos", "critterlure"}) {
        const CatalogItemDefinition* gadget = inventory.GetCatalogItemById(id);
        ASSERT_NE(gadget, nullptr) << id;
        EXPECT_TRUE(gadget->IsStackable) << id;
    }
    for (const char* id : {"mowbotBundle", "nosBundle"}) {
        const CatalogItemDefinition* bundle = inventory.GetCatalogItemById(id);
        ASSERT_NE(bundle, nullptr) << id;
        ASSERT_EQ(bundle->CatalogItemBundleInfo.BundledItems.size(), 1u) << id;
        // A bundle holds one kind of item, and more than one of it, or it would be no different
        // from the single gadget.
        EXPECT_GT(bundle->GetItemAmount(0), 1) << id;
    }
    for (const char* id : {"util.nointernet", "util.streak", "util.progress"})
        EXPECT_NE(inventory.GetCatalogItemById(id), nullptr) << id;

    const EconomyData& economy = inventory.Economy();
    for (const auto* list :
         {&economy.m_prizeForCritterDiscovery, &economy.m_prizeForCritterSpotted, &economy.m_partResale})
        EXPECT_GE(list->size(), 3u);
    for (std::string id : ChestsInfo::CHEST_ITEMS)
        EXPECT_TRUE(std::any_of(economy.m_chestTiming.begin(), economy.m_chestTiming.end(), [&](const auto& timing) {
            // Every chest needs a timing entry under its own id, the fast ones included, although
            // their time is zero.
            return timing.id == id;
        })) << id;
    const auto& daily = inventory.GetDailyRewards(false);
    // Smallest and largest must differ, so the daily prizes cannot all be the same amount.
    EXPECT_NE(*std::min_element(daily.begin(), daily.end()), *std::max_element(daily.begin(), daily.end()));
}

TEST_F(ShippedContent, TheOfferSlotsTheShopAndTheRewardsLookForAreThere) {
    auto settings = Engine::JsonValue::Parse(resources.LoadText("adSettings").value_or(""));
    ASSERT_TRUE(settings);
    const Engine::JsonValue& slots = (*settings)["m_offerTimingDefaults"]["offerSlots"];
    // Gathers the ids so that order does not matter and further slots may be added; only the three
    // named below are required.
    std::set<std::string> ids;
    for (size_t i = 0; i < slots.Size(); ++i)
        ids.insert(slots[i]["id"].AsString());
    // Without the post-yard slot the shop hides the no-ads product.
    for (const char* id : {"offerPostYard", "offerChestHurryRewarded", "offerDailyDoubleRewarded"})
        EXPECT_TRUE(ids.count(id)) << id;
}
