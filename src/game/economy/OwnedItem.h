#pragma once
/// One item the player owns: its id and class, how many uses are left (stackable items count them),
/// and how far the player has taken notice of it. Linked to its catalogue entry once loaded.

#include "engine/records/Record.h"

#include <string>

namespace Game {

class CatalogItemDefinition;

class OwnedItem : public Engine::Record {
public:
    enum class AcknowledgeLevel : int32_t {
        NONE = 0,
        SEEN = 1,
        USED = 2,
        EQUIPPED = 3,
        LAST_EQUIPPED_IN_SKIN_SET = 4,
        TOTAL = 5
    };

    const CatalogItemDefinition* CatalogItem() const { return m_catalogItem; }
    void Link(const CatalogItemDefinition* item) { m_catalogItem = item; }
    /// Raises the level when that is higher; whether it rose.
    bool Acknowledge(AcknowledgeLevel level);
    void Unacknowledge() { ackLevel = AcknowledgeLevel::NONE; }
    AcknowledgeLevel GetAckLevel() const { return ackLevel; }
    void SetAckLevel(AcknowledgeLevel level) { ackLevel = level; }
    /// More uses of a stackable item; a non-stackable one keeps its count. Answers the uses now.
    int32_t Increment(int32_t uses);

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("ItemId", ItemId);
        v.Field("ItemClass", ItemClass);
        v.Field("RemainingUses", RemainingUses);
        v.Field("ackLevel", ackLevel);
    }

    std::string ItemId;
    std::string ItemClass;
    int32_t RemainingUses = 1;
    AcknowledgeLevel ackLevel = AcknowledgeLevel::NONE;

private:
    const CatalogItemDefinition* m_catalogItem = nullptr;
};

} // namespace Game
