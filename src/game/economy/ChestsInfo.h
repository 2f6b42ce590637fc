#pragma once
/// The four chest slots ("CHESTS"): which chest each holds, how far the player has seen it, the one
/// chest unlocking and since when, and the per-rarity countdowns of repeated parts. It picks the chest
/// a player wins next and the part a chest gives. Times are tamper-resistant clock readings; the time
/// left is computed afresh on every query.

#include "engine/records/Record.h"
#include "engine/time/TimeSpan.h"
#include "game/economy/LocalNotice.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class CatalogItemDefinition;
class OfferManager;

class ChestsInfo : public Engine::Record {
public:
    enum class RarityType : int32_t {
        COMMON = 0,
        RARE = 1,
        EPIC = 2,
        FAST = 3,
        RARE_FAST = 4,
        EPIC_FAST = 5,
        TOTAL = 6
    };
    enum class ChestAckType : int32_t { NONE = 0, APPEARED = 1, READY_TO_OPEN = 2 };

    static constexpr int CHEST_SLOTS = 4;
    static constexpr int SLOT_NO_EGGS_HATCHING = -1;
    static constexpr int NOTIFICATION_ID = 2;
    static constexpr int REWARDED_HURRY_MAX_PRICE = 60;
    static constexpr std::array<const char*, 6> CHEST_ITEMS{"chest.common", "chest.rare",     "chest.epic",
                                                            "chest.fast",   "chest.rareFast", "chest.epicFast"};
    static constexpr const char* STAT_CHESTS_WON = "chestsWon";
    static constexpr const char* STAT_CHESTS_OPEN = "chestsOpen";

    /// Repairs a damaged record: exactly four slots, no unlocking slot that is free or out of range.
    void Init(OfferManager& parent);

    bool HasFreeSlots() const;
    bool HasOccupiedSlots() const;
    bool IsFull() const { return !HasFreeSlots(); }
    bool IsHatching() const { return hatchingSlot != SLOT_NO_EGGS_HATCHING; }
    int GetHatchingSlot() const { return hatchingSlot; }
    /// The chest id in the unlocking slot; empty when nothing unlocks.
    const std::string& GetHatchingEggItem() const { return GetSlotItem(hatchingSlot); }
    const std::string& GetSlotItem(int slot) const;
    ChestAckType GetSlotAck(int slot) const;
    ChestAckType GetHatchingAck() const;
    /// Negative once ready; zero when nothing unlocks. Never longer than the chest's whole unlock time,
    /// whatever the device clock did.
    Engine::TimeSpan GetTimeTillHatch() const;
    bool IsReadyToOpen() const { return GetTimeTillHatch().Ticks() < 0; }
    /// One coin per started minute left.
    int GetCostToHurry() const;
    int GetCostToImmediateOpen(const CatalogItemDefinition& chest) const;
    bool IsLightningChest(int slot) const;
    int GetFirstLightningChest() const;
    int GetFirstUnhatchingChestSlot() const;
    static std::string GetChestItemByRarity(RarityType rarity);
    static std::string GetChestAssetPath(const std::string& itemId) { return itemId; }
    int GetDupCount(int rarity) const;
    void SetDupCount(int rarity, int value);

    /// Into the lowest free slot; throws without one (callers check HasFreeSlots).
    int AddChest(const std::string& chestId);
    void StartHatchingChest(int slot);
    void Acknowledge(int slot, ChestAckType level);
    /// Ready now; saved by the opening that follows.
    void HurryHatching();
    void FinalizeHatching();
    void ForceOpenChest(int slot);
    void DeleteAllChests();

    /// The chest a player wins next.
    std::string SelectChest() const;
    /// The part the chest gives; moves the countdowns (saved by the opening).
    const CatalogItemDefinition* SelectChestReward(const CatalogItemDefinition& chest);
    const CatalogItemDefinition* SelectHatchingChestReward();

    std::optional<LocalNotice> GetNotification() const;

    void Fields(Engine::FieldVisitor& v) override;

    std::vector<std::string> chestsHeld = std::vector<std::string>(CHEST_SLOTS);
    std::vector<ChestAckType> chestAcks = std::vector<ChestAckType>(CHEST_SLOTS, ChestAckType::NONE);
    int32_t dupCommons = 0;
    int32_t dupRares = 0;
    int32_t dupEpics = 0;
    int32_t hatchingSlot = SLOT_NO_EGGS_HATCHING;
    int64_t hatchingStart = 0;

private:
    int ChestSeconds(const std::string& chestId) const;
    bool InRange(int slot) const { return slot >= 0 && slot < CHEST_SLOTS; }
    void FreeSlot(int slot);
    const CatalogItemDefinition* PickNewPart(int rarity, int forcedKind);

    OfferManager* m_parent = nullptr;
};

} // namespace Game
