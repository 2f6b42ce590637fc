#pragma once
/// The game's one inventory: the generic catalogue, owned items and coins, plus the lawn-mowing rules on
/// top: the coin wallet, the starting equipment of every mower part slot, mower parts ordered and grouped
/// into skin sets, equipping, gadget uses, progress hats by rank, rewards and the store's products.

#include "framework/core/StoreManagerSettings.h"
#include "game/economy/InventoryBase.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game {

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
        EVENT_HALLOWEEN = 400,
        EVENT_WINTER = 401,
        EVENT_SPRING = 402,
        EVENT_SUMMER = 403,
        EVENT_AUTUMN = 404,
    };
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

    /// The mower's part slots, in the order of the mower's part ids.
    static constexpr std::array<const char*, 6> PART_SLOTS{"body", "cutter", "seat", "steering", "wheels", "hat"};
    static constexpr int PROGRESS_HAT_RANK_CAP = 20;

    static constexpr const char* ITEM_CLASS_MOWER_PART = "mowerPart";
    static constexpr const char* ITEM_CLASS_CRITTER = "critter";
    static constexpr const char* ITEM_CLASS_CHEST = "chest";
    static constexpr const char* ITEM_CLASS_PURCHASE = "purchase";
    static constexpr const char* ITEM_CLASS_BUNDLE = "bundle";
    static constexpr const char* ITEM_NO_ADS = "com.oriel.mowing.noads";
    static constexpr const char* ITEM_NO_ADS_SPECIAL = "com.oriel.mowing.noadsspecial";
    static constexpr const char* ITEM_ID_MOWBOT = "mowbot";
    static constexpr const char* ITEM_ID_NOS = "nos";
    static constexpr const char* ITEM_ID_CRITTER_LURE = "critterlure";
    static constexpr const char* ITEM_ID_MOWBOT_BUNDLE = "mowbotBundle";
    static constexpr const char* ITEM_ID_NOS_BUNDLE = "nosBundle";
    static constexpr const char* SET_ID_HAT = "hat";

    void Init(Tarn::GameSave* save) override;
    /// The hats a player's rank has earned (rank + 1 of them, first in item order).
    void PostInit(int rank);

    static ItemDistribution GetDistribution(const CatalogItemDefinition& item);
    static std::string GetSetId(const CatalogItemDefinition& item);

    int TotalCash() const { return GetCurrency(CURRENCY_SOFT); }
    void CoinsWon(int amount) { ModifyCurrency(CURRENCY_SOFT, amount); }
    /// Adds coins without the currency-change event (the starting balance, critter prizes).
    void EarnCash(int cash);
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

    bool HasGadgetMowBot() const { return HasUses(ITEM_ID_MOWBOT); }
    bool HasGadgetNos() const { return HasUses(ITEM_ID_NOS); }
    bool HasGadgetCritterLure() const { return HasUses(ITEM_ID_CRITTER_LURE); }
    void ConsumeGadgetMowBot(int seconds) { ConsumeUses(ITEM_ID_MOWBOT, seconds); }
    void ConsumeGadgetNos(int seconds) { ConsumeUses(ITEM_ID_NOS, seconds); }
    void ConsumeGadgetCritterLure() { ConsumeUses(ITEM_ID_CRITTER_LURE, 1); }

    void ApplyReward(const AwardRecord& record);
    /// One store product per catalogue item of class "purchase".
    std::vector<Tarn::StoreManagerSettings::IapItem> GetIapProductIds() const;

private:
    bool HasUses(const std::string& id) const;
    void ConsumeUses(const std::string& id, int amount);

    std::map<std::string, const CatalogItemDefinition*> m_defaultMowerParts;
    int m_numStartingItems = 0;
};

} // namespace Game
