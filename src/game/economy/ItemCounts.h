#pragma once
/// Counting questions about the catalogue and the owned items that the profile's statistics and the critter
/// album ask: how many of a class the player owns, what share of a distribution, whether a critter set is
/// complete; and putting away every equipped item of a class before another is chosen.

#include "game/economy/InventoryLawnMower.h"

#include <string>

namespace Game {

class ItemCounts {
public:
    using Distribution = InventoryLawnMower::ItemDistribution;

    /// Owned items of the class; stacked items count their uses only when asked, secret ones only when asked.
    static int NumOwnedInClass(const InventoryLawnMower& inventory, const std::string& itemClass,
                               bool countStackedItems, bool countSecretItems);
    /// Catalogue items of the class that no event gives.
    static int NumRegularInClass(const InventoryLawnMower& inventory, const std::string& itemClass);
    static int NumInClassByDistribution(const InventoryLawnMower& inventory, const std::string& itemClass,
                                        Distribution distribution);
    static int NumOwnedByDistribution(const InventoryLawnMower& inventory, const std::string& itemClass,
                                      Distribution distribution);
    /// Owned share of the class's catalogue items of that distribution; 0 when it has none.
    static float ProportionOwned(const InventoryLawnMower& inventory, const std::string& itemClass,
                                 Distribution distribution);
    /// The player owns at least as many critters of the set as the catalogue has.
    static bool HasAllCrittersInSet(const InventoryLawnMower& inventory, const std::string& setId);
    /// Every equipped item of the class goes back to merely used; the inventory is saved.
    static void UnequipAllInClass(InventoryLawnMower& inventory, const std::string& itemClass);
};

} // namespace Game
