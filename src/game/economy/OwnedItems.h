#pragma once
/// The record of everything the player owns, saved as "OWNED_ITEMS", with its id and class indexes
/// rebuilt at load. Loading drops records the catalogue no longer knows and duplicates (the later one
/// stays), and matches ids without regard to case.

#include "engine/records/Record.h"
#include "game/economy/OwnedItem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class InventoryBase;

class OwnedItems : public Engine::Record {
public:
    /// Links every record to the catalogue of `inventory` and rebuilds the indexes.
    void Init(const InventoryBase& inventory);
    bool IsOwned(const std::string& id) const { return GetItem(id) != nullptr; }
    OwnedItem* GetItem(const std::string& id) const;
    OwnedItem& AddItem(OwnedItem item);
    const std::vector<OwnedItem*>& GetOwnedItemsByClass(const std::string& itemClass) const;
    /// Items of the class, or the sum of their uses; SECRET items (110) only when asked for.
    int GetNumOwnedItemsByClass(const std::string& itemClass, bool countStackedItems, bool countSecretItems) const;
    /// Owned items of the class with that distribution, or the sum of their uses.
    int GetNumOwnedItemsByClassAndRarity(const std::string& itemClass, int32_t distribution,
                                         bool countStackedItems) const;
    /// The owned items of the class that the chooser accepts, in class order.
    std::vector<OwnedItem*> GetOwnedItemsDelegate(const std::string& itemClass,
                                                  const std::function<bool(const OwnedItem&)>& chooser) const;
    /// Forgets every owned item.
    void ClearAllOwned();
    /// The lowest notice taken of any item of the class (of every item for an empty class), and the first
    /// item at that level; TOTAL and no item when none is owned.
    OwnedItem::AcknowledgeLevel GetLowestAckLevel(const std::string& itemClass, const OwnedItem** item = nullptr) const;
    /// A random owned item of the class; an empty class is logged and gives null.
    OwnedItem* GetRandomInClass(const std::string& itemClass) const;

    void Fields(Engine::FieldVisitor& v) override { v.Field("Items", Items); }

    // Records move when the list grows; the indexes point into the stable nodes below.
    std::vector<OwnedItem> Items;

private:
    void Reindex();
    std::map<std::string, size_t> m_byId;
    std::map<std::string, std::vector<OwnedItem*>> m_byClass;
};

} // namespace Game
