/*
 * Checks the mower inventory against a small JSON catalogue and a temporary save store: starting
 * parts, awards, wallets, equipping, notice levels, cloud merges and catalogue queries. Most cases
 * begin with Load, which parses the catalogue and then lets Init combine it with whatever the save
 * holds. Store and save belong to the fixture, so a second Load in the same case reads what the
 * first inventory saved, while GoogleTest builds a new fixture for the next case. Expected numbers
 * come from the catalogue text below, so a changed entry there usually means changed counts
 * further down.
 */
#include "engine/records/Json.h"
#include "framework/LogCapture.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/InventoryLawnMower.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Game;

namespace {

// Every slot's starting part, a second body of its own skin set, two hats, gadgets, a bundle and a product.
constexpr const char* CATALOGUE = R"({"m_catalog": [
  {"ItemId": "body.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"body\",\"m_skinSet\":\"plain\",\"m_itemOrder\":0}"},
  {"ItemId": "cutter.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"cutter\",\"m_itemOrder\":1}"},
  {"ItemId": "seat.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"seat\",\"m_itemOrder\":2}"},
  {"ItemId": "steering.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"steering\",\"m_itemOrder\":3}"},
  {"ItemId": "wheels.default", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"wheels\",\"m_itemOrder\":4}"},
  {"ItemId": "hat.none", "ItemClass": "mowerPart", "CustomData": "{\"dist\":200,\"set\":\"hat\",\"m_itemOrder\":5}"},
  {"ItemId": "body.red", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"body\",\"m_skinSet\":\"red\",\"m_itemOrder\":7}"},
  {"ItemId": "body.plainBlue", "ItemClass": "mowerPart", "CustomData": "{\"dist\":0,\"set\":\"body\",\"m_skinSet\":\"plain\",\"m_itemOrder\":8}"},
  {"ItemId": "hat.cap", "ItemClass": "mowerPart", "CustomData": "{\"dist\":100,\"set\":\"hat\",\"m_itemOrder\":6}"},
  {"ItemId": "hat.crown", "ItemClass": "mowerPart", "CustomData": "{\"dist\":100,\"set\":\"hat\",\"m_itemOrder\":9}"},
  {"ItemId": "nos", "ItemClass": "gadget", "IsStackable": true},
  {"ItemId": "mowbot", "ItemClass": "gadget", "IsStackable": true},
  {"ItemId": "gadgetBox", "ItemClass": "bundle", "CustomData": "{\"itemAmounts\":[60]}",
   "CatalogItemBundleInfo": {"BundledItems": ["mowbot", "nos"], "BundledCurrencyAmounts": [{"code": "CH", "amount": 500}]}},
  {"ItemId": "com.oriel.mowing.noads", "ItemClass": "purchase", "PricesSerialised": [{"code": "RM", "amount": 299}]},
  {"ItemId": "old.thing", "ItemClass": "mowerPart", "exclude": true}
]})";

struct InventoryFixture : ::testing::Test {
    // Parsing has to come before Init, because Init picks the starting parts out of the catalogue.
    // Anything a case wants found in the save must be in the store before this call. A failed
    // parse is reported but does not stop the case. The inventory is given a pointer to the
    // fixture's save, so it must not outlive the fixture.
    std::unique_ptr<InventoryLawnMower> Load() {
        auto inventory = std::make_unique<InventoryLawnMower>();
        EXPECT_TRUE(Engine::FromJson(CATALOGUE, *inventory, Engine::ReadMode::Strict));
        inventory->Init(&save);
        return inventory;
    }
    TempStore store;
    // The initializer binds to store, so store has to be declared above save: members are
    // constructed in declaration order and destroyed in reverse. Running the bind inside the
    // initializer means save is ready before a test body starts.
    Tarn::GameSave save = [this] {
        Tarn::GameSave s;
        s.Bind(&store.Store());
        return s;
    }();
};

} // namespace

TEST_F(InventoryFixture, AFirstStartOwnsEachSlotsStartingPartEquippedAndNoCoins) {
    auto inventory = Load();
    EXPECT_EQ(inventory->TotalCash(), 0);
    for (const char* slot : InventoryLawnMower::PART_SLOTS) {
        const CatalogItemDefinition* item = inventory->GetDefaultItem(slot);
        // ASSERT leaves the case here, since the next line dereferences item.
        ASSERT_NE(item, nullptr) << slot;
        EXPECT_EQ(inventory->GetEquippedItemInSet(slot, "mowerPart")->ItemId, item->ItemId);
    }
    // Six entries carry dist 200, one in each of the sets body, cutter, seat, steering, wheels and
    // hat.
    EXPECT_EQ(inventory->NumStartingItems(), 6);
    EXPECT_FALSE(inventory->HasItem("old.thing"));
    inventory->Save();
    auto again = Load();
    // Six and not twelve: starting parts that come back from the save are not handed out a second
    // time.
    EXPECT_EQ(again->Owned().Items.size(), 6u);
    // Rank 1 has earned two hats: the first two in item order, whatever their rarity.
    again->PostInit(1);
    // In item order the two hats are hat.none at 5 and hat.cap at 6. The crown at 9 has to wait,
    // although its dist of 100 is the same as the cap's.
    EXPECT_TRUE(again->IsUnlocked("hat.cap"));
    EXPECT_FALSE(again->IsUnlocked("hat.crown"));
    ASSERT_EQ(again->GetIapProductIds().size(), 1u);
    EXPECT_EQ(again->GetIapProductIds()[0].productId, "com.oriel.mowing.noads");
}

TEST_F(InventoryFixture, AwardsStackBundlesOpenAndEveryAwardIsAnnounced) {
    auto inventory = Load();
    Engine::Tracked owner;
    int announced = 0;
    // The lambda holds announced by reference, so the counter has to stay alive for as long as
    // awards are made.
    inventory->OnItemAwarded().Subscribe(owner, [&](OwnedItem&, int) { ++announced; });
    inventory->AwardItem("hat.cap", 1);
    inventory->AwardItem("hat.cap", 1);
    // Parts do not stack, so the second award leaves the uses at 1. It is still announced, which
    // is why the counter reads 2 and not 1.
    EXPECT_EQ(inventory->GetOwnedItem("hat.cap")->RemainingUses, 1);
    EXPECT_EQ(announced, 2);
    // A bundle is opened instead of owned. There is no owned item to return, so callers of
    // AwardItem must be ready for null.
    EXPECT_EQ(inventory->AwardItem("gadgetBox", 1), nullptr);
    EXPECT_EQ(inventory->TotalCash(), 500);
    // itemAmounts pairs with BundledItems by position. The list [60] gives 60 to mowbot, the first
    // item, and nos, for which the list has no entry, gets 1.
    EXPECT_EQ(inventory->GetOwnedItem("mowbot")->RemainingUses, 60);
    EXPECT_EQ(inventory->GetOwnedItem("nos")->RemainingUses, 1);
    EXPECT_FALSE(inventory->IsUnlocked("gadgetBox"));
    inventory->AwardItem("nos", 30);
    EXPECT_EQ(inventory->GetOwnedItem("nos")->RemainingUses, 31);
    inventory->ConsumeGadgetNos(45);
    // Taking 45 from a stack of 31 stops at 0 and does not go to -14. The record stays in the
    // owned items with no uses left, so having a record is not the same as having the gadget.
    EXPECT_EQ(inventory->GetOwnedItem("nos")->RemainingUses, 0);
    EXPECT_FALSE(inventory->HasGadgetNos());
    // An award record refuses an empty id when it is constructed, before an inventory is involved.
    EXPECT_THROW(InventoryLawnMower::AwardRecord("", 1, InventoryLawnMower::AwardType::ITEM), std::invalid_argument);
}

TEST_F(InventoryFixture, ACurrencyWithoutAWalletChangesNothing) {
    auto inventory = Load();
    LogCapture log;
    // The return value is 0 both for an unknown currency and for a change of 0, as the CH call
    // further down shows, so the log line is what tells them apart.
    EXPECT_EQ(inventory->ModifyCurrency("GEMS", 40), 0);
    EXPECT_TRUE(log.Has("ModifyCurrency: no wallet for currency GEMS; nothing changed"));
    inventory->ApplyReward({"GEMS", 40, InventoryLawnMower::AwardType::CURRENCY});
    inventory->ApplyReward({"CH", 70, InventoryLawnMower::AwardType::CURRENCY});
    // The GEMS reward leaves no trace in the coin total; the 70 comes from the CH reward alone.
    EXPECT_EQ(inventory->TotalCash(), 70);
    EXPECT_EQ(inventory->ModifyCurrency("CH", 0), 0);
    // A spend one coin above the balance is refused whole. Nothing is taken, so the exact spend of
    // 70 that follows still succeeds and empties the wallet.
    EXPECT_FALSE(inventory->SpendCurrency("CH", 71));
    EXPECT_TRUE(inventory->SpendCurrency("CH", 70));
    // The wallet is at 0 by now, and a price of 0 is still affordable.
    EXPECT_TRUE(inventory->CanAfford("CH", 0));
    // ApplyReward does not handle this award type: it logs an error and adds nothing, so the 5
    // coins are missing from the total at the end. The message is matched by its prefix, which
    // leaves the rest of its text free to change.
    inventory->ApplyReward({"CH", 5, InventoryLawnMower::AwardType::ADVERT_CURRENCY});
    auto errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.starts_with("Unknown Award type "); }));
    EXPECT_EQ(inventory->TotalCash(), 0);
}

TEST_F(InventoryFixture, SavedItemsLoadByIdIgnoringCaseWithoutDuplicatesOrStrangers) {
    // The records cover an id in different case, the same stack twice and an id the catalogue does
    // not have. They are written before Load because Init is what reads them.
    store->SetString("OWNED_ITEMS", R"({"Items":[
        {"ItemId":"Hat.Cap","ItemClass":"mowerPart","RemainingUses":1,"ackLevel":0},
        {"ItemId":"nos","ItemClass":"gadget","RemainingUses":5,"ackLevel":0},
        {"ItemId":"nos","ItemClass":"gadget","RemainingUses":9,"ackLevel":0},
        {"ItemId":"gone.item","ItemClass":"mowerPart","RemainingUses":1,"ackLevel":0}]})");
    // The parts add up to 10 - 30 + 0 = -20, a balance below zero.
    store->SetString("CH", R"({"serverBal":10,"localBal":-30,"syncBal":0})");
    LogCapture log;
    auto inventory = Load();
    EXPECT_TRUE(inventory->IsUnlocked("hat.cap"));
    // One nos record remains, the one with 9 uses; the two stacks are not added up to 14.
    EXPECT_EQ(inventory->GetOwnedItem("nos")->RemainingUses, 9);
    EXPECT_FALSE(inventory->IsUnlocked("gone.item"));
    EXPECT_TRUE(log.Has("Owned Item gone.item not found in catalog"));
    EXPECT_TRUE(log.Has("Owned Item nos has duplicates somehow! Removing."));
    EXPECT_EQ(inventory->TotalCash(), 0); // a wallet below zero reads 0
}

TEST_F(InventoryFixture, EquippingKeepsOnePartASetAndRemembersTheOtherSkin) {
    auto inventory = Load();
    inventory->AwardItem("body.red", 1);
    inventory->AwardItem("body.plainBlue", 1);
    inventory->EquipOwnedItem("body.red");
    // body.default belongs to the skin set plain and body.red to red. Leaving a skin set marks the
    // part taken off, so the set remembers which of its parts was worn last.
    EXPECT_EQ(inventory->GetOwnedItem("body.default")->ackLevel,
              OwnedItem::AcknowledgeLevel::LAST_EQUIPPED_IN_SKIN_SET);
    inventory->EquipOwnedItem("body.default");
    inventory->EquipOwnedItem("body.plainBlue");
    // Both bodies are in the set plain this time, so body.plainBlue takes over as the worn part of
    // that set and body.default drops to plain USED.
    EXPECT_EQ(inventory->GetOwnedItem("body.default")->ackLevel, OwnedItem::AcknowledgeLevel::USED);
    EXPECT_EQ(inventory->GetEquippedItemInSet("body", "mowerPart")->ItemId, "body.plainBlue");
    // Equipping saves at once.
    EXPECT_NE(store->GetString("OWNED_ITEMS").find("body.plainBlue"), std::string::npos);
}

TEST_F(InventoryFixture, AWonPartIsUnseenUntilNoticedAndGadgetsNeverCount) {
    auto inventory = Load();
    // Starting parts are equipped, so the lowest notice is that of the hats beside them.
    EXPECT_FALSE(inventory->HasUnAckedParts());
    // The new nos stack has not been noticed either, but HasUnAckedParts looks at mower parts, so
    // it must not raise the flag.
    inventory->AwardItem("nos", 3);
    EXPECT_FALSE(inventory->HasUnAckedParts());
    EXPECT_EQ(inventory->Owned().GetLowestAckLevel(""), OwnedItem::AcknowledgeLevel::NONE);

    inventory->AwardItem("body.red", 1);
    inventory->AwardItem("hat.crown", 1);
    const OwnedItem* unseen = nullptr;
    // The optional pointer receives the item that was found. Both new parts qualify here, and
    // body.red is reported ahead of hat.crown.
    ASSERT_TRUE(inventory->HasUnAckedParts(&unseen));
    ASSERT_NE(unseen, nullptr);
    EXPECT_EQ(unseen->ItemId, "body.red");

    // SEEN is already enough to stop a part from counting; it need not be equipped. The search
    // then moves on to the next unseen part.
    inventory->GetOwnedItem("body.red")->Acknowledge(OwnedItem::AcknowledgeLevel::SEEN);
    ASSERT_TRUE(inventory->HasUnAckedParts(&unseen));
    EXPECT_EQ(unseen->ItemId, "hat.crown");
    inventory->GetOwnedItem("hat.crown")->Acknowledge(OwnedItem::AcknowledgeLevel::SEEN);
    EXPECT_FALSE(inventory->HasUnAckedParts());
    // With no owned item of the class the answer is TOTAL and not NONE, so a class without items
    // cannot be mistaken for one with unseen items.
    EXPECT_EQ(inventory->Owned().GetLowestAckLevel("noSuchClass"), OwnedItem::AcknowledgeLevel::TOTAL);
}

TEST_F(InventoryFixture, ACloudRecordMergesStacksAndNoticeAndAReplaceSetsTheWalletQuietly) {
    auto inventory = Load();
    inventory->AwardItem("nos", 10);
    inventory->AwardItem("hat.cap", 1);
    inventory->ModifyCurrency("CH", 900);
    OwnedItems cloud;
    // The class follows from the first letter: n, as in nos, gives a gadget and other ids give a
    // mower part. A new id used with this helper has to fit that rule.
    auto record = [](const char* id, int uses, OwnedItem::AcknowledgeLevel ack) {
        OwnedItem item;
        item.ItemId = id;
        item.ItemClass = id[0] == 'n' ? "gadget" : "mowerPart";
        item.RemainingUses = uses;
        item.ackLevel = ack;
        return item;
    };
    // The three records cover a stack held on both sides, a part held on both sides and a part
    // that only the cloud has.
    cloud.Items = {record("nos", 25, OwnedItem::AcknowledgeLevel::NONE),
                   record("hat.cap", 4, OwnedItem::AcknowledgeLevel::SEEN),
                   record("hat.crown", 1, OwnedItem::AcknowledgeLevel::NONE)};

    inventory->MergeOwnedItemsFromCloud(cloud, {{"CH", 300}}, false);
    // The cloud's 25 replaces the local 10. Adding them to 35 would grow the stack again with each
    // merge of the same record.
    EXPECT_EQ(inventory->GetOwnedItem("nos")->RemainingUses, 25);
    EXPECT_EQ(inventory->GetOwnedItem("hat.cap")->RemainingUses, 1) << "a part is owned once, whatever the record";
    // The use count of a part is not taken over, but its notice is: the local cap was unseen and
    // becomes SEEN.
    EXPECT_EQ(inventory->GetOwnedItem("hat.cap")->ackLevel, OwnedItem::AcknowledgeLevel::SEEN);
    EXPECT_TRUE(inventory->IsUnlocked("hat.crown"));
    EXPECT_EQ(inventory->TotalCash(), 900) << "an additive merge leaves the wallets";

    Engine::Tracked owner;
    int currencyEvents = 0;
    inventory->OnCurrenciesUpdated().Subscribe(owner, [&](const std::string&, int) { ++currencyEvents; });
    // With true as the last argument the wallet is set, from 900 down to 300, where the merge
    // above left it alone. No currency event may fire for this.
    inventory->MergeOwnedItemsFromCloud(OwnedItems(), {{"CH", 300}}, true);
    EXPECT_EQ(inventory->TotalCash(), 300);
    EXPECT_EQ(currencyEvents, 0) << "a restored balance is neither earned nor spent";
    EXPECT_TRUE(inventory->IsUnlocked("body.default")) << "a record without items keeps the local ones";
    inventory->Save();
    // The restored balance goes into serverBal as a whole. With localBal at 0 the 300 coins do not
    // look like a local change that still has to be handed over.
    EXPECT_EQ(save.GetStringValue("CH"), R"({"serverBal":300,"localBal":0,"syncBal":0})");

    // The -40 is taken as 0, so winning 50 gives 50. Had the debt been kept, the total would read
    // 10.
    inventory->MergeOwnedItemsFromCloud(OwnedItems(), {{"CH", -40}}, true);
    inventory->ModifyCurrency("CH", 50);
    EXPECT_EQ(inventory->TotalCash(), 50) << "a negative restore must not swallow later coins";
}

TEST_F(InventoryFixture, TheLesserCatalogueQueriesCountSetsSkinsBundlesAndTiers) {
    auto inventory = Load();
    using Dist = InventoryLawnMower::ItemDistribution;
    const char* PART = InventoryLawnMower::ITEM_CLASS_MOWER_PART;
    inventory->AwardItem("body.red", 1);
    inventory->AwardItem("nos", 25);

    // The set body has three entries, body.default, body.red and body.plainBlue. The first two are
    // owned, and of those only body.red, with dist 0, counts as NORMAL.
    EXPECT_EQ(inventory->GetCatalogItemsBySet(PART, "body").size(), 3u);
    EXPECT_EQ(inventory->GetOwnedItemsBySet(PART, "body").size(), 2u);
    EXPECT_EQ(inventory->GetNumOwnedItemsBySet(PART, "body", Dist::NORMAL), 1);
    // Each skin set is listed once, although two bodies name plain.
    EXPECT_EQ(inventory->GetMowerSkinSets("body"), (std::vector<std::string>{"plain", "red"}));
    EXPECT_TRUE(InventoryLawnMower::HasOtherSkins(*inventory->GetCatalogItemById("body.plainBlue")));
    EXPECT_FALSE(InventoryLawnMower::HasOtherSkins(*inventory->GetCatalogItemById("hat.cap")))
        << "a part authored without a skin set is its own";
    EXPECT_EQ(inventory->GetOwnedItemCount("nos"), 25);
    // An item that is not owned counts as 0, so callers need not look for a record first.
    EXPECT_EQ(inventory->GetOwnedItemCount("mowbot"), 0);
    EXPECT_EQ(inventory->GetNumDefaultsInClass(PART), 6);
    // These are the entries with dist 100, hat.cap and hat.crown.
    EXPECT_EQ(inventory->CountItems(PART, Dist::PROGRESS), 2);
    // Six starting parts, two more bodies and two more hats make ten.
    EXPECT_EQ(inventory->CountItems(PART, Dist::TOTAL), 10) << "the excluded entry is no item";
    // What remains is body.plainBlue. The starting parts and body.red are owned, and the two hats
    // with dist 100 do not count as purchaseable.
    EXPECT_EQ(inventory->GetNumRemainingPurchaseableMowerParts(), 1);

    const CatalogItemDefinition& box = *inventory->GetCatalogItemById("gadgetBox");
    const CatalogItemDefinition& noAds = *inventory->GetCatalogItemById("com.oriel.mowing.noads");
    EXPECT_EQ(box.SoftCurrencyPriceInBundle(), 500);
    EXPECT_EQ(box.GetBundleType(), 2);
    EXPECT_TRUE(box.IsBundle());
    EXPECT_EQ(noAds.GetBundleType(), 0);
    // A missing amount comes back as the marker PRICE_NO_PRICE, which callers have to test for
    // before using the result as a number of coins.
    EXPECT_EQ(noAds.GetBundledCurrency("CH"), CatalogItemDefinition::PRICE_NO_PRICE);
    EXPECT_FALSE(noAds.IsFree());
    // The RM price of 299 gives tier 3, and an item without an RM price gives 0.
    EXPECT_EQ(InventoryLawnMower::GetPurchaseTier(noAds), 3);
    EXPECT_EQ(InventoryLawnMower::GetPurchaseTier(box), 0);
    ASSERT_NE(box.GetBundledCurrency(), nullptr);
    EXPECT_EQ(box.GetBundledCurrency()->amount, 500);
    EXPECT_EQ(noAds.GetBundledCurrency(), nullptr);

    // Affording by item: a price in the asked currency that the wallet covers; the first price otherwise.
    CatalogItemDefinition hat = *inventory->GetCatalogItemById("hat.cap");
    hat.SetSoftCurrencyPrice(30);
    EXPECT_FALSE(inventory->CanAfford(hat));
    inventory->CoinsWon(30);
    EXPECT_TRUE(inventory->CanAfford(hat));
    EXPECT_TRUE(inventory->CanAfford(hat, "CH"));
    EXPECT_FALSE(inventory->CanAfford(noAds, "CH")) << "no coin price is not a price of 0";
    EXPECT_FALSE(inventory->CanAfford(box)) << "an unpriced item cannot be afforded";

    LogCapture log;
    EXPECT_EQ(inventory->GetRandomItemInClass("critter"), nullptr);
    EXPECT_TRUE(log.Has("GetRandomItemInClass nothing in class critter"));
    // The pick is random, so the class is all that can be checked.
    EXPECT_EQ(inventory->ChooseRandomPaintJob()->ItemClass, PART);
    EXPECT_EQ(inventory->Owned().GetRandomInClass("critter"), nullptr);
    // nos is the only gadget owned in this case, which makes the random pick predictable.
    EXPECT_EQ(inventory->Owned().GetRandomInClass("gadget")->ItemId, "nos");

    // There is no premium wallet: winning is still announced, spending never succeeds.
    Engine::Tracked owner;
    std::string announced;
    inventory->OnSessionCurrencyUpdated().Subscribe(owner, [&](const std::string& code, int) { announced = code; });
    inventory->PremiumWon(5);
    EXPECT_EQ(announced, "PR");
    EXPECT_FALSE(inventory->SpendPremium(5));
}

TEST_F(InventoryFixture, AWalletHandsItsLocalChangesOverAndAStackGrowsOnlyWhenItStacks) {
    auto inventory = Load();
    ServerCurrency wallet;
    wallet.SetInitialAmount(100);
    wallet.ModifyBalance(40);
    EXPECT_TRUE(wallet.HasUnsynced());
    // The request returns the 40 local coins and moves them to syncBal. The balance stays 100 + 40
    // = 140 because coins on their way to the server still count.
    EXPECT_EQ(wallet.OnBalanceSyncRequest(), 40);
    EXPECT_FALSE(wallet.HasUnsynced());
    EXPECT_EQ(wallet.syncBal, 40);
    EXPECT_EQ(wallet.Balance(), 140) << "handing over moves coins, it makes none";

    OwnedItem& nos = *inventory->AwardItem("nos", 10);
    // The stackable gadget goes from 10 to 15, while the same Increment on the cap below leaves it
    // at 1.
    EXPECT_EQ(nos.Increment(5), 15);
    OwnedItem& cap = *inventory->AwardItem("hat.cap", 1);
    EXPECT_EQ(cap.Increment(5), 1);
    cap.Acknowledge(OwnedItem::AcknowledgeLevel::EQUIPPED);
    // This goes from EQUIPPED straight back to NONE, not one level down.
    cap.Unacknowledge();
    EXPECT_EQ(cap.ackLevel, OwnedItem::AcknowledgeLevel::NONE);
}

TEST_F(InventoryFixture, CritterCountsLeaveSecretOnesOutUnlessAllAreAsked) {
    // This case needs a catalogue of its own, so it does not use Load and repeats the parse and
    // Init steps by hand.
    InventoryLawnMower inventory;
    ASSERT_TRUE(Engine::FromJson(R"({"m_catalog": [
      {"ItemId": "frog", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"pond\"}"},
      {"ItemId": "heron", "ItemClass": "critter", "CustomData": "{\"dist\":1,\"set\":\"pond\"}"},
      {"ItemId": "ghost", "ItemClass": "critter", "CustomData": "{\"dist\":110,\"set\":\"night\"}"}
    ]})",
                                 inventory, Engine::ReadMode::Strict));
    LogCapture quiet; // no mower part slots in this catalogue
    inventory.Init(&save);
    for (const char* id : {"frog", "heron", "ghost"})
        inventory.AwardItem(id, 1);
    using Dist = InventoryLawnMower::ItemDistribution;
    // frog has dist 0 and counts as NORMAL, heron has 1, and ghost with 110 is the SECRET one.
    // TOTAL takes in all three, the secret one included.
    EXPECT_EQ(inventory.GetNumCritters(Dist::NORMAL), 1);
    EXPECT_EQ(inventory.GetNumCritters(Dist::SECRET), 1);
    EXPECT_EQ(inventory.GetNumCritters(Dist::TOTAL), 3);
    // With both flags false the ghost stays out and frog and heron remain.
    EXPECT_EQ(inventory.Owned().GetNumOwnedItemsByClass("critter", false, false), 2);
}

TEST_F(InventoryFixture, ChoosersAndRarityCountsWalkTheCatalogueAndTheOwnedItems) {
    auto inventory = Load();
    inventory->AwardItem("nos", 25);
    inventory->AwardItem("mowbot", 5);
    // Raw dist values: 200 is what the starting parts carry, and 201 is what an item without
    // CustomData reports, as both gadgets do.
    const int32_t DEFAULT = 200;
    const int32_t NONE = 201;
    EXPECT_EQ(inventory->GetNumCatalogItemsByClassAndRarity("mowerPart", DEFAULT), 6);
    EXPECT_EQ(inventory->GetNumCatalogItemsByClassAndRarity("gadget", NONE), 2) << "no item data is no distribution";
    // With true the uses are added up, 25 + 5 = 30; with false the stacks are counted, which gives
    // 2.
    EXPECT_EQ(inventory->Owned().GetNumOwnedItemsByClassAndRarity("gadget", NONE, true), 30);
    EXPECT_EQ(inventory->Owned().GetNumOwnedItemsByClassAndRarity("gadget", NONE, false), 2);

    auto stackable = [](const CatalogItemDefinition& item) { return item.IsStackable; };
    // nos and mowbot are the entries marked stackable. Narrowed to mower parts, the same predicate
    // finds nothing.
    EXPECT_EQ(inventory->GetCatalogItemsDelegate("", stackable).size(), 2u);
    EXPECT_TRUE(inventory->GetCatalogItemsDelegate("mowerPart", stackable).empty());
    auto all = [](const CatalogItemDefinition&) { return true; };
    EXPECT_EQ(inventory->GetCatalogItemsDelegate("", all).size(), inventory->Catalog().size() - 1)
        << "the excluded entry is never offered";
    // The predicate sees the owned record, not the catalogue entry: 25 uses of nos pass the limit
    // of 10 and 5 of mowbot do not.
    auto many = inventory->Owned().GetOwnedItemsDelegate("gadget",
                                                         [](const OwnedItem& item) { return item.RemainingUses > 10; });
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0]->ItemId, "nos");

    inventory->Owned().ClearAllOwned();
    // IsUnlocked answers from the owned items, so clearing them through Owned() shows in the
    // inventory at once.
    EXPECT_FALSE(inventory->IsUnlocked("nos"));
    EXPECT_TRUE(inventory->Owned().GetOwnedItemsByClass("gadget").empty());
}
