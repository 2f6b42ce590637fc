#pragma once
/// The game's store of time-driven offers and rewards: the chest slots, the item-upgrade slot, the
/// daily reward, the shop specials with the state of store sales, and the van's countdowns. Authored
/// (the first chests and prizes, the chest order and the default sales table); its records load in a
/// fixed order, each only once, so a damaged record never costs the others. A tick once a second
/// refreshes the specials when due.

#include "engine/records/Record.h"
#include "engine/scene/Event.h"
#include "engine/scene/Tracked.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/DailyRewardInfo.h"
#include "game/economy/IapSalesConfig.h"
#include "game/economy/ItemUpgrades.h"
#include "game/economy/StoreSpecials.h"
#include "game/economy/VanOfferInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarn {
class FeatureManager;
class GameSave;
class TimeManager;
} // namespace Tarn

namespace Game {

class InventoryLawnMower;
class OfferHost;

class OfferManager : public Engine::Record, public Engine::Tracked {
public:
    static constexpr int STREETS_PER_CONSUMABLES_VAN = 3;
    static constexpr int STREETS_PER_SPECIALS_VAN = 6;
    static constexpr int MAX_GEMS_FOR_GEM_OFFER = 5000;
    static constexpr int YARDS_FOR_NOADS_SPECIAL = 50;
    static constexpr int NO_FORCED_PART = 6;
    static constexpr const char* KEY_STORE_OFFERS = "STORE_OFFERS";
    static constexpr const char* KEY_CHESTS = "CHESTS";
    static constexpr const char* KEY_ITEM_UPGRADES = "ITEM_UPGRADES";
    static constexpr const char* KEY_DAILY_REWARD = "DAILY_REWARD";
    static constexpr const char* STAT_BEST_STREAK = "bestStreak";

    struct InitialPrizeSet : Engine::Record {
        std::vector<std::string> prizes;
        void Fields(Engine::FieldVisitor& v) override { v.Field("prizes", prizes); }
    };

    OfferManager();
    ~OfferManager() override;
    OfferManager(const OfferManager&) = delete;
    OfferManager& operator=(const OfferManager&) = delete;

    /// Loads the records (all must outlive the manager). `features` keeps the van's record and lets the
    /// remote key "sales" reach the sales table; `time` drives the tick. Either may be null in tests.
    void Init(OfferHost& host, InventoryLawnMower& inventory, Tarn::GameSave& save, Tarn::FeatureManager* features,
              Tarn::TimeManager* time);
    /// Writes the loaded records (the van's writes itself with every game save); no flush.
    void Save();
    /// The once-a-second check: a due refresh of the specials is announced and saved.
    void Tick();
    /// The chest record of a cloud save replaces the local one, whatever the merge kind.
    void MergeFromCloud(const ChestsInfo& chests);
    /// Raises the day count to `total` (never lowers it).
    void GiftAdjustStreak(int total);
    /// A forced part kind (0-5) for the parts won after the first prizes, or NO_FORCED_PART.
    int GetForcedPrizeClass(int partsWon) const;
    bool IsRewardedAdChestHurryAvailable(int requiredPrice) const;
    const IapSalesConfig::IAPSale* GetActiveIapSale(const std::string& targetItemId) const {
        return m_salesConfigData.GetActiveIapSale(targetItemId);
    }

    ChestsInfo& Chests() { return *m_chests; }
    DailyRewardInfo& DailyRewards() { return *m_dailyReward; }
    StoreSpecials& Specials() { return *m_storeSpecials; }
    ItemUpgrades& ItemUpgrades1() { return *m_itemUpgrades; }
    VanOfferInfo& VanOffers() { return m_vanOffers; }
    IapSalesConfig& SalesConfig() { return m_salesConfigData; }
    const std::vector<int32_t>& OnboardingChests() const { return m_onboardingChests; }
    const std::vector<int32_t>& ChestOrder() const { return m_chestOrder; }
    const std::vector<InitialPrizeSet>& InitialPrizeSets() const { return m_initialPrizeSets; }

    OfferHost& Host() const { return *m_host; }
    InventoryLawnMower& Inventory() const { return *m_inventory; }
    bool IsInited() const { return m_chests != nullptr; }

    Engine::Event<>& OnStoreSpecialsUpdated() { return m_onStoreSpecialsUpdated; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    std::vector<int32_t> m_onboardingChests;
    std::vector<int32_t> m_chestOrder;
    std::vector<InitialPrizeSet> m_initialPrizeSets;
    std::vector<int32_t> m_initialPrizeClasses;
    IapSalesConfig m_salesConfigData;

    OfferHost* m_host = nullptr;
    InventoryLawnMower* m_inventory = nullptr;
    Tarn::GameSave* m_save = nullptr;
    std::unique_ptr<ChestsInfo> m_chests;
    std::unique_ptr<ItemUpgrades> m_itemUpgrades;
    std::unique_ptr<DailyRewardInfo> m_dailyReward;
    std::unique_ptr<StoreSpecials> m_storeSpecials;
    VanOfferInfo m_vanOffers;
    Engine::Event<> m_onStoreSpecialsUpdated;
};

} // namespace Game
