#pragma once
/// The one-slot item-upgrade timer ("ITEM_UPGRADES"): an item upgrades for eight hours on the trusted
/// clock. Nothing in the game fills the slot yet, but a stored record is loaded and kept.

#include "engine/records/Record.h"
#include "engine/time/TimeSpan.h"
#include "game/economy/LocalNotice.h"

#include <optional>
#include <string>

namespace Game {

class OfferManager;

class ItemUpgrades : public Engine::Record {
public:
    enum class SlotAckType : int32_t { NONE = 0, SEEN = 1 };
    static constexpr int SLOTS = 1;
    static constexpr int NOTIFICATION_ID = 3;
    static constexpr int UPGRADE_SECONDS = 28800;

    void Init(OfferManager& parent) { m_parent = &parent; }

    bool IsHatching() const { return !itemId.empty(); }
    bool HasFreeSlot() const { return itemId.empty(); }
    const std::string& GetSlotItem() const { return itemId; }
    /// False (logged) when the slot holds an item.
    bool AddSlotAndStartUpgrade(const std::string& id);
    Engine::TimeSpan GetTimeTillHatch() const;
    bool IsReadyToOpen() const { return GetTimeTillHatch().Ticks() < 0; }
    int GetCostToHurry() const;
    void HurryHatching();
    void Acknowledge(SlotAckType level) {
        if (level > ack) ack = level;
    }
    SlotAckType GetHatchingAck() const { return IsHatching() ? ack : SlotAckType::NONE; }
    void CancelCurrentHatching() { itemId.clear(); }
    void FinalizeHatching();
    std::optional<LocalNotice> GetNotification() const;
    static std::string GetChestAssetPath(const std::string& itemId) { return itemId; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("itemId", itemId);
        v.Field("ack", ack);
        v.Field("hatchingStart", hatchingStart);
    }

    std::string itemId;
    SlotAckType ack = SlotAckType::NONE;
    int64_t hatchingStart = 0;

private:
    OfferManager* m_parent = nullptr;
};

} // namespace Game
