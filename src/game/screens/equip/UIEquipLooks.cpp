/*
 * Maps an item's distribution to the look that dresses its button and information box, with LookOf
 * reading the distribution from the item and LookOfDistribution holding the one table.
 */
#include "game/screens/equip/UIEquipLooks.h"

#include "game/economy/InventoryLawnMower.h"

namespace Game {

EquipLook LookOfDistribution(int distribution) {
    using D = InventoryLawnMower::ItemDistribution;
    switch (static_cast<D>(distribution)) {
    case D::RARE:
    case D::PURCHASE_RARE:
        return EquipLook::RARE;
    case D::EPIC:
    case D::REWARD:
    case D::PURCHASE_EPIC:
    case D::SECRET:
        return EquipLook::EPIC;
    case D::EVENT_HALLOWEEN:
        return EquipLook::HALLOWEEN;
    case D::EVENT_WINTER:
        return EquipLook::WINTER;
    case D::EVENT_SPRING:
        return EquipLook::SPRING;
    case D::EVENT_SUMMER:
        return EquipLook::SUMMER;
    case D::EVENT_AUTUMN:
        return EquipLook::AUTUMN;
    // Distributions not listed above, unknown numbers included, end up common, so callers get a
    // valid array index for whatever number they pass.
    default:
        return EquipLook::COMMON;
    }
}

EquipLook LookOf(const CatalogItemDefinition& item) {
    return LookOfDistribution(static_cast<int>(InventoryLawnMower::GetDistribution(item)));
}

} // namespace Game
