#pragma once
/// The game's one inventory: the generic catalogue, owned items and coins, plus the lawn-mowing rules on
/// top: the coin wallet, the starting equipment of every mower part slot, mower parts ordered and grouped
/// into skin sets, equipping, gadget uses, progress hats by rank, rewards and the store's products.

#include "engine/base/Color.h"
#include "framework/core/StoreManagerSettings.h"
#include "game/economy/EconomyData.h"
#include "game/economy/InventoryBase.h"
#include "game/economy/OfferDefines.h"

#include <functional>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarn {
class FeatureManager;
}

namespace Game {

class PurchaseHost;

class InventoryLawnMower : public InventoryBase {
public:
    enum class ItemDistribution : int32_t {
        NORMAL = 0,
        RARE = 1,
        EPIC = 2,
        PROGRESS = 100,
        REWARD = 105,
        PURCHASE_RARE = 106,
        PURCHASE_EPIC = 107,
        SECRET = 110,
        DEFAULT = 200,
        TOTAL = 201,
        EVENT_FIRST = 400,
        EVENT_HALLOWEEN = 400,
        EVENT_WINTER = 401,
        EVENT_SPRING = 402,
        EVENT_SUMMER = 403,
        EVENT_AUTUMN = 404,
        EVENT_END_NON_INCLUSIVE = 405,
    };
    static bool IsEventDistribution(ItemDistribution d) {
        return d >= ItemDistribution::EVENT_HALLOWEEN && d <= ItemDistribution::EVENT_AUTUMN;
    }
    /// The mower-part sets; each name is the set id of its parts.
    enum class ItemSets : int32_t { body = 0, cutter = 1, exhaust = 2, seat = 3, steering = 4, wheels = 5, hat = 6 };
    enum class AwardType : int32_t { ITEM = 0, CURRENCY = 1, ADVERT_CURRENCY = 2, GO_ONLINE = 3, TOTAL = 4 };

    /// A reward to apply; one without an identifier cannot be made.
    struct AwardRecord {
        AwardRecord(std::string id, int amountIn, AwardType type)
            : identifier(std::move(id)), amount(amountIn), awardType(type) {
            if (identifier.empty()) throw std::invalid_argument("AwardRecordCreatedWithNoId");
        }
        std::string identifier;
        int amount = 0;
        AwardType awardType = AwardType::ITEM;
    };

    /// One purchase's outcome and the prices it charged, in order.
    struct PurchaseResult {
        enum class ResultType : int32_t { NONE = 0, SUCCESS = 1, INSUFFICIENT_VIRTUAL_CURRENCY = 2, ERROR = 3 };
        PurchaseResult() = default;
        PurchaseResult(ResultType result, CurrencyRecord transaction) : m_result(result) {
            m_transactions.push_back(std::move(transaction));
        }
        bool IsSuccessful() const { return m_result == ResultType::SUCCESS; }
        void AddTransaction(CurrencyRecord record) { m_transactions.push_back(std::move(record)); }
        const CurrencyRecord& GetLastTransaction() const { return m_transactions.back(); }

        ResultType m_result = ResultType::NONE;
        std::vector<CurrencyRecord> m_transactions;
    };
    using PurchaseCallback = std::function<void(const PurchaseResult&, const CatalogItemDefinition*)>;

    /// A store product the shop or the van lists.
    struct StoreIapItem : Engine::Record {
        std::string m_itemId;
        const std::string& ItemId() const { return m_itemId; }
        void Fields(Engine::FieldVisitor& v) override { v.Field("m_itemId", m_itemId); }
    };
    /// A set as the equip screen shows it.
    struct ItemSetDefinition : Engine::Record {
        std::string m_id;
        Engine::Color m_color;
        float m_equipMowerRotation = -60.f;
        std::string DisplayName() const;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_id", m_id);
            v.Field("m_color", m_color);
            v.Field("m_equipMowerRotation", m_equipMowerRotation);
        }
    };

    static constexpr const char* TERM_BUY_FAIL_TITLE = "GAME/BUY_FAIL_TITLE";
    static constexpr const char* TERM_BUY_FAIL_MSG = "GAME/BUY_FAIL_MSG";
    static constexpr const char* TERM_STORE_SLOW = "GAME/CONNECTING_TO_STORE_SLOW";
    static constexpr float STORE_BLOCKER_TIMEOUT = 10.f;

    /// The mower's part slots, in the order of the mower's part ids.
    static constexpr std::array<const char*, 6> PART_SLOTS{"body", "cutter", "seat", "steering", "wheels", "hat"};
    static constexpr int PROGRESS_HAT_RANK_CAP = 20;

    static constexpr const char* ITEM_CLASS_MOWER_PART = "mowerPart";
    static constexpr const char* ITEM_CLASS_CRITTER = "critter";
    static constexpr const char* ITEM_CLASS_CHEST = "chest";
    static constexpr const char* ITEM_CLASS_PURCHASE = "purchase";
    static constexpr const char* ITEM_CLASS_BUNDLE = "bundle";
    static constexpr const char* ITEM_CLASS_GADGET = "gadget";
    static constexpr const char* ITEM_CLASS_CURRENCY = "currency";
    static constexpr const char* ITEM_CLASS_STORE = "store";
    static constexpr const char* ITEM_CLASS_UTILITY = "utility";
    static constexpr const char* ITEM_NO_ADS = "com.oriel.mowing.noads";
    static constexpr const char* ITEM_NO_ADS_SPECIAL = "com.oriel.mowing.noadsspecial";
    static constexpr const char* ITEM_ID_MOWBOT = "mowbot";
    static constexpr const char* ITEM_ID_NOS = "nos";
    static constexpr const char* ITEM_ID_CRITTER_LURE = "critterlure";
    static constexpr const char* ITEM_ID_MOWBOT_BUNDLE = "mowbotBundle";
    static constexpr const char* ITEM_ID_NOS_BUNDLE = "nosBundle";
    static constexpr const char* SET_ID_HAT = "hat";

    void Init(Tarn::GameSave* save) override;
    /// Lets the remote key "economy" overwrite the economy table.
    void InitRemoteConfig(Tarn::FeatureManager& features) { m_economyData.InitRemoteConfig(features); }
    /// The hats a player's rank has earned (rank + 1 of them, first in item order).
    void PostInit(int rank);

    static ItemDistribution GetDistribution(const CatalogItemDefinition& item);
    static std::string GetSetId(const CatalogItemDefinition& item);

    int TotalCash() const { return GetCurrency(CURRENCY_SOFT); }
    void CoinsWon(int amount) { ModifyCurrency(CURRENCY_SOFT, amount); }
    void CoinsPurchased(int amount) { ModifyCurrency(CURRENCY_SOFT, amount); }
    /// Adds coins without the currency-change event (the starting balance, critter prizes).
    void EarnCash(int cash);
    /// Adds to the premium wallet, when there is one, and raises the session-currency event with "PR".
    void PremiumWon(int amount);
    /// Takes the amount from the premium wallet when its balance covers it; whether it did.
    bool SpendPremium(int amount) { return SpendCurrency(CURRENCY_PREMIUM, amount); }
    bool SpendCurrency(const std::string& code, int amount);

    const CatalogItemDefinition* GetCatalogItemById(const std::string& id) const { return GetCatalogItem(id); }
    bool HasItem(const std::string& id) const { return GetCatalogItem(id) != nullptr; }
    OwnedItem* GetOwnedItem(const std::string& id) const { return Owned().GetItem(id); }
    bool HasPurchasedNoAds() const { return IsUnlocked(ITEM_NO_ADS) || IsUnlocked(ITEM_NO_ADS_SPECIAL); }
    static bool IsNoAdsPurchase(const std::string& id) { return id == ITEM_NO_ADS || id == ITEM_NO_ADS_SPECIAL; }

    /// The starting item of a part slot ("body" ... "hat").
    const CatalogItemDefinition* GetDefaultItem(const std::string& slot) const;
    void EquipOwnedItem(const std::string& itemId);
    OwnedItem* GetEquippedItemInSet(const std::string& setId, const std::string& itemClass) const;
    OwnedItem* GetFirstEquippedItemInClass(const std::string& itemClass) const;
    const std::vector<const CatalogItemDefinition*>& SortedMowerParts() const {
        return GetCatalogItemsByClass(ITEM_CLASS_MOWER_PART);
    }
    int NumStartingItems() const { return m_numStartingItems; }
    /// Whether some owned mower part has not been seen yet, and the first such part.
    bool HasUnAckedParts(const OwnedItem** item = nullptr) const {
        return Owned().GetLowestAckLevel(ITEM_CLASS_MOWER_PART, item) == OwnedItem::AcknowledgeLevel::NONE;
    }

    // ---- Rank gifts ----
    /// The progress hat a new rank offers: the first PROGRESS hat not owned, unless more than `rank`
    /// (capped at 20) owned ones come before it.
    const CatalogItemDefinition* GetNextLockedProgressHat(int rank) const;
    /// The gift past the last hat: a random unowned EPIC or RARE part outside the hats, else a RARE or
    /// NORMAL one, else nothing.
    const CatalogItemDefinition* GetHighLockedMowerPart() const;
    /// The zero-time chest that carries a part of that rarity (NORMAL, RARE or EPIC), or null.
    const CatalogItemDefinition* GetLightningChest(ItemDistribution rarity) const;

    bool HasGadgetMowBot() const { return HasUses(ITEM_ID_MOWBOT); }
    bool HasGadgetNos() const { return HasUses(ITEM_ID_NOS); }
    bool HasGadgetCritterLure() const { return HasUses(ITEM_ID_CRITTER_LURE); }
    void ConsumeGadgetMowBot(int seconds) { ConsumeUses(ITEM_ID_MOWBOT, seconds); }
    void ConsumeGadgetNos(int seconds) { ConsumeUses(ITEM_ID_NOS, seconds); }
    void ConsumeGadgetCritterLure() { ConsumeUses(ITEM_ID_CRITTER_LURE, 1); }

    void ApplyReward(const AwardRecord& record);

    // ---- Catalogue queries ----
    std::vector<const CatalogItemDefinition*> GetCatalogItemsByDistribution(const std::string& itemClass,
                                                                            ItemDistribution distribution) const;
    std::vector<const CatalogItemDefinition*> GetUnownedItems(const std::string& itemClass) const;
    std::vector<OwnedItem*> GetOwnedItemsByDistro(const std::string& itemClass, ItemDistribution distribution) const;
    int GetNumUnownedItems(const std::string& itemClass, ItemDistribution distribution) const;
    int GetNumOwnedItemsByDistribution(const std::string& itemClass, ItemDistribution distribution) const;
    /// Owned critters of the distribution; for TOTAL every owned critter, secret ones included.
    int GetNumCritters(ItemDistribution distribution) const;
    /// A uniformly random item of the class with that distribution (any item with data for TOTAL).
    const CatalogItemDefinition* ChooseRandomItem(const std::string& itemClass, ItemDistribution rarity) const;
    /// The parts of a set in one skin set, by skin order.
    std::vector<const CatalogItemDefinition*> GetMowerPartsBySkinSet(const std::string& setId,
                                                                     const std::string& skinSet) const;
    bool IsUniqueAndUnlocked(const std::string& id) const;
    std::vector<const CatalogItemDefinition*> GetCatalogItemsBySet(const std::string& itemClass,
                                                                   const std::string& setId) const;
    std::vector<OwnedItem*> GetOwnedItemsBySet(const std::string& itemClass, const std::string& setId) const;
    /// Owned items of the class in the set, and of the distribution unless it is TOTAL.
    int GetNumOwnedItemsBySet(const std::string& itemClass, const std::string& setId,
                              ItemDistribution distribution = ItemDistribution::TOTAL) const;
    /// The distinct skin sets of a set's mower parts, in item order.
    std::vector<std::string> GetMowerSkinSets(const std::string& setId) const;
    /// A mower part whose skin set is named other than itself.
    static bool HasOtherSkins(const CatalogItemDefinition& item);
    /// The uses left of an owned item; 0 when it is not owned.
    int GetOwnedItemCount(const std::string& id) const;
    int GetNumDefaultsInClass(const std::string& itemClass) const;
    /// Catalogue items of the class with item data, of the rarity unless it is TOTAL.
    int CountItems(const std::string& itemClass, ItemDistribution rarity) const;
    int GetNumRemainingPurchaseableMowerParts() const {
        return GetNumUnownedItems(ITEM_CLASS_MOWER_PART, ItemDistribution::NORMAL);
    }
    /// A random catalogue item of the class; an empty class is logged and gives null.
    const CatalogItemDefinition* GetRandomItemInClass(const std::string& itemClass) const;
    const CatalogItemDefinition* ChooseRandomPaintJob() const { return GetRandomItemInClass(ITEM_CLASS_MOWER_PART); }
    /// The real-money price in whole units, rounded; 0 without one.
    static int GetPurchaseTier(const CatalogItemDefinition& item);
    const ItemSetDefinition* GetSetDefinition(const std::string& id) const;
    const CatalogItemDefinition* GetNoAdsItem() const { return GetCatalogItem(ITEM_NO_ADS); }
    const CatalogItemDefinition* GetNoAdsItemSpecial() const { return GetCatalogItem(ITEM_NO_ADS_SPECIAL); }
    const std::vector<StoreIapItem>& IapStoreItems() const { return m_iapStoreItems; }
    const std::vector<StoreIapItem>& IapVanSpecialItems() const { return m_iapVanSpecialItems; }
    const std::vector<ItemSetDefinition>& SetDefinitions() const { return m_setDefinitions; }

    // ---- Economy lookups ----
    EconomyData& Economy() { return m_economyData; }
    const EconomyData& Economy() const { return m_economyData; }
    int GetRankUpPrize() const { return m_economyData.RankUpPrize(); }
    int GetAdReward() const { return m_economyData.adRewardGems; }
    int GetChestTime(const std::string& chestId) const { return m_economyData.GetChestOpenTime(chestId); }
    const std::vector<int32_t>& GetDailyRewards(bool fullWeek) const {
        return fullWeek ? m_economyData.m_dailyRewards.m_dailyRewardsWeek : m_economyData.m_dailyRewards.m_dailyRewards;
    }
    /// A random prize of the daily list, or of the week list; 0 when the list is empty.
    int GetDailyReward(bool fullWeek) const;
    int GetResaleValue(const CatalogItemDefinition& item) const;
    int GetPrizeForCritterDiscover(const CatalogItemDefinition& item, bool justDiscovered) const;
    /// 0 while few parts of the rarity are owned; then the spacing of new parts for the share owned.
    int GetDuplicateChestIntervalMax(ItemDistribution distribution) const;

    // ---- Purchases ----
    /// Buys one item: coins (with the modifier's discount) or the store. Short of coins, offers the
    /// cheapest coin pack that covers the shortfall and tries once more after buying it. The callback
    /// runs exactly once.
    void DoPurchaseFlow(const CatalogItemDefinition& item, OfferModifiers modifier, PurchaseCallback onComplete);
    /// One attempt, without the shortfall handling.
    void PurchaseStoreItem(const CatalogItemDefinition& item, OfferModifiers modifier, PurchaseCallback onComplete);
    /// Pays the item's first price, discounted and truncated; `price` gets what it costs, also on failure.
    bool SpendCurrency(const CatalogItemDefinition& item, OfferModifiers modifier, CurrencyRecord& price);
    void ShowPurchaseRequiredCoinsPrompt(int coinsRequired, PurchaseCallback onResult);
    /// The pack with the fewest coins that still gives more than `coinsRequired`.
    const CatalogItemDefinition* GetMinGemPurchaseRequired(int coinsRequired) const;
    /// Must outlive the purchases it serves.
    void SetPurchaseHost(PurchaseHost* host) { m_purchaseHost = host; }

    void Fields(Engine::FieldVisitor& v) override;
    /// One store product per catalogue item of class "purchase".
    std::vector<Tarn::StoreManagerSettings::IapItem> GetIapProductIds() const;

private:
    bool HasUses(const std::string& id) const;
    void ConsumeUses(const std::string& id, int amount);

    std::vector<StoreIapItem> m_iapStoreItems;
    std::vector<StoreIapItem> m_iapVanSpecialItems;
    std::vector<ItemSetDefinition> m_setDefinitions;
    EconomyData m_economyData;
    PurchaseHost* m_purchaseHost = nullptr;
    std::map<std::string, const CatalogItemDefinition*> m_defaultMowerParts;
    int m_numStartingItems = 0;
};

} // namespace Game
