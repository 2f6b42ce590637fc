/*
 * Answers counting questions by walking the catalogue items of a class and testing each one's
 * distribution, set or unlocked state. It keeps no state of its own: each call reads the inventory
 * passed in, so the cost grows with the size of the class. Unequipping is the one operation here
 * that changes and saves the inventory.
 */
#include "game/economy/ItemCounts.h"

#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OwnedItem.h"

namespace Game {

namespace {
constexpr const char* CRITTER_CLASS = "critter";
} // namespace

int ItemCounts::NumOwnedInClass(const InventoryLawnMower& inventory, const std::string& itemClass,
                                bool countStackedItems, bool countSecretItems) {
    return inventory.Owned().GetNumOwnedItemsByClass(itemClass, countStackedItems, countSecretItems);
}

// Null catalogue entries are skipped here and in the other counts below.
int ItemCounts::NumRegularInClass(const InventoryLawnMower& inventory, const std::string& itemClass) {
    int count = 0;
    for (const CatalogItemDefinition* item : inventory.GetCatalogItemsByClass(itemClass))
        if (item && !InventoryLawnMower::IsEventDistribution(InventoryLawnMower::GetDistribution(*item))) ++count;
    return count;
}

int ItemCounts::NumInClassByDistribution(const InventoryLawnMower& inventory, const std::string& itemClass,
                                         Distribution distribution) {
    int count = 0;
    for (const CatalogItemDefinition* item : inventory.GetCatalogItemsByClass(itemClass))
        if (item && InventoryLawnMower::GetDistribution(*item) == distribution) ++count;
    return count;
}

// Walks the same list with the same test as NumInClassByDistribution and adds the unlocked check,
// so its count cannot exceed that total and ProportionOwned stays between 0 and 1.
int ItemCounts::NumOwnedByDistribution(const InventoryLawnMower& inventory, const std::string& itemClass,
                                       Distribution distribution) {
    int count = 0;
    for (const CatalogItemDefinition* item : inventory.GetCatalogItemsByClass(itemClass))
        if (item && InventoryLawnMower::GetDistribution(*item) == distribution && inventory.IsUnlocked(item->ItemId))
            ++count;
    return count;
}

float ItemCounts::ProportionOwned(const InventoryLawnMower& inventory, const std::string& itemClass,
                                  Distribution distribution) {
    const int total = NumInClassByDistribution(inventory, itemClass, distribution);
    // Avoids dividing by zero. Otherwise 3 owned of 12 gives 0.25.
    if (total == 0) return 0.f;
    return static_cast<float>(NumOwnedByDistribution(inventory, itemClass, distribution)) / static_cast<float>(total);
}

// A set id that matches no critter in the catalogue counts as complete, since 0 >= 0 holds.
bool ItemCounts::HasAllCrittersInSet(const InventoryLawnMower& inventory, const std::string& setId) {
    int inCatalogue = 0;
    int owned = 0;
    for (const CatalogItemDefinition* item : inventory.GetCatalogItemsByClass(CRITTER_CLASS)) {
        if (!item || InventoryLawnMower::GetSetId(*item) != setId) continue;
        ++inCatalogue;
        if (inventory.IsUnlocked(item->ItemId)) ++owned;
    }
    return owned >= inCatalogue;
}

// Only EQUIPPED items are lowered; LAST_EQUIPPED_IN_SKIN_SET stays as it is. The save happens even
// when nothing changed.
void ItemCounts::UnequipAllInClass(InventoryLawnMower& inventory, const std::string& itemClass) {
    for (OwnedItem* item : inventory.Owned().GetOwnedItemsByClass(itemClass))
        if (item && item->ackLevel == OwnedItem::AcknowledgeLevel::EQUIPPED)
            item->ackLevel = OwnedItem::AcknowledgeLevel::USED;
    inventory.Save();
}

} // namespace Game
