#pragma once
/// The shop's four daily specials ("STORE_OFFERS"): coin chests, one from each price band, and once the
/// player has a first item, now and then a purchasable mower part in a fixed slot. They refresh every 24
/// hours at the time of day of the player's first shop visit; a player away for days gets one refresh,
/// not several. It also keeps the state of the store-sale prompts.

#include "engine/records/Record.h"
#include "engine/time/TimeSpan.h"
#include "game/economy/LocalNotice.h"
#include "game/economy/OfferDefines.h"

#include <optional>
#include <utility>

#include <string>
#include <vector>

namespace Game {

class CatalogItemDefinition;
class OfferManager;

class StoreSpecials : public Engine::Record {
public:
    enum class SlotId : int32_t { DAILY_SMALL = 0, DAILY_SMALL_PAID = 1, DAILY_LARGE = 2, DAILY_RARE = 3, TOTAL = 4 };
    static constexpr int NUM_SLOTS = 4;
    static constexpr const char* STAT_SHOP_VISITS = "shopVisits";
    static constexpr const char* STAT_STORE_REFRESHES = "storeRefreshes";
    static constexpr const char* STAT_STORE_ITEM_INDEX = "storeItemIndex";
    static constexpr const char* ONBOARDING_FIRST_ITEM = "firstItem";

    class SpecialSlot : public Engine::Record {
    public:
        void Init(const OfferManager& parent, const std::string& itemId, OfferModifiers mod);
        void OnLoad(const OfferManager& parent);
        void ClearSlot();
        void SetCatalogItem(const OfferManager& parent, const std::string& itemId);
        void ClaimSlot() { claimed = true; }
        bool HasItem() const { return m_catalogItem != nullptr; }
        bool IsClaimed() const { return claimed; }
        const std::string& Item() const { return item; }
        const CatalogItemDefinition* CatalogItem() const { return m_catalogItem; }
        OfferModifiers Modifier() const { return modifier; }
        bool DoesOfferNeedReplacing(const OfferManager& parent) const;

        void Fields(Engine::FieldVisitor& v) override {
            v.Field("item", item);
            v.Field("claimed", claimed);
            v.Field("modifier", modifier);
        }

        std::string item;
        bool claimed = true;
        OfferModifiers modifier = OfferModifiers::NONE;

    private:
        const CatalogItemDefinition* m_catalogItem = nullptr;
    };

    struct RemoteSales : Engine::Record {
        int32_t lastNoAdsSaleHash = 0;
        int32_t numInterstitialsAtStartOfSale = 0;
        bool needsStartPrompt = false;
        void OnSaleStart(int interstitialsSeen) {
            numInterstitialsAtStartOfSale = interstitialsSeen;
            needsStartPrompt = true;
        }
        bool CanShowNormalNoAdsPrompt(int interstitialsSeen) const {
            return interstitialsSeen - numInterstitialsAtStartOfSale > 25;
        }
        bool ShouldShowPostInterstitialPrompt(int interstitialsSeen) const {
            int since = interstitialsSeen - numInterstitialsAtStartOfSale;
            return since == 1 || since == 5 || since == 15;
        }
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("lastNoAdsSaleHash", lastNoAdsSaleHash);
            v.Field("numInterstitialsAtStartOfSale", numInterstitialsAtStartOfSale);
            v.Field("needsStartPrompt", needsStartPrompt);
        }
    };

    void Init(OfferManager& parent);
    /// The once-a-second check; true when the specials were refreshed.
    bool UpdateRollover();
    /// The shop opened; its first opening starts the 24-hour cycle.
    void SetActive();
    bool IsActive() const { return m_specialsActive; }
    /// A full day while inactive; negative once due.
    Engine::TimeSpan GetTimeTillRollover() const;
    SpecialSlot* GetSlot(int slot);
    int NumSlots() const { return NUM_SLOTS; }
    /// Marks bought every slot holding the item; saves when one was.
    bool ClaimPrizeSlot(const std::string& itemId);
    /// Marks one slot claimed by its index; an index out of range is ignored.
    void ClaimPrizeSlot(int slot);
    void AcknowledgeRollover();
    bool NeedsRolloverAck() const { return needsRolloverAck; }
    RemoteSales& Sales() { return m_remoteSales; }
    void ForceRollover() { Rollover(false); }
    const CatalogItemDefinition* GetSlotItem(int slot);
    /// A slot out of range is an error and reads as not claimed.
    bool IsOfferClaimed(int slot);
    bool CheckSpecialsForRequiredUpdate() const { return false; }
    /// The card picture of a slot's item; empty for an empty slot, and an error past the last slot.
    std::string GetSlotSpriteRenderer(int slot);
    /// The catalogue items named after the slot ids DAILY_SMALL, DAILY_LARGE and DAILY_RARE.
    const CatalogItemDefinition* GetDailyFreeItem() const;
    const CatalogItemDefinition* GetDailyMediumItem() const;
    const CatalogItemDefinition* GetDailyExpensiveItem() const;
    /// Logs, for pools of 48 items down to 1, the index each slot would draw from its price band.
    static void TestQuadrantSelection();
    /// The first index of a slot's price band among `count` items sorted by price, and one past its last.
    static std::pair<int, int> PriceBand(int slot, int count);
    /// The reminder of the next refresh; nothing while the specials are not running.
    std::optional<LocalNotice> GetStoreNotification() const;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_remoteSales", m_remoteSales);
        v.Field("slots", slots);
        v.Field("rolloverTime", rolloverTime);
        v.Field("seed", seed);
        v.Field("needsRolloverAck", needsRolloverAck);
    }

    RemoteSales m_remoteSales;
    std::vector<SpecialSlot> slots;
    int64_t rolloverTime = 0;
    int32_t seed = 0;
    bool needsRolloverAck = false;

private:
    void Rollover(bool resetTimeOfDay);
    void SelectOffers();
    void OfferPurchasablePart();

    OfferManager* m_parent = nullptr;
    bool m_specialsActive = false;
};

} // namespace Game
