/*
 * Runs one clock for both timed wares of a lawn. Init notes the seconds owned, UpdateTracking adds
 * up the time and ends a ware that has run out, and EndSession charges those still tracked.
 * Setting a ware's seconds to 0 marks it as settled, so it is charged once.
 */
#include "game/flow/ConsumableTracking.h"

#include "engine/scene/Object.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OwnedItem.h"
#include "game/lawn/MowBot.h"
#include "game/lawn/Mower.h"

namespace Game {

namespace {
int OwnedSeconds(const InventoryLawnMower& inventory, const char* id) {
    const OwnedItem* item = inventory.GetOwnedItem(id);
    // A missing item and a count of 0 or less both read as not owned.
    return item && item->RemainingUses > 0 ? item->RemainingUses : 0;
}
} // namespace

void ConsumableTracking::Init(const InventoryLawnMower& inventory) {
    m_consumableTime = 0.f;
    m_mowbotSeconds = OwnedSeconds(inventory, InventoryLawnMower::ITEM_ID_MOWBOT);
    m_nosSeconds = OwnedSeconds(inventory, InventoryLawnMower::ITEM_ID_NOS);
    m_mowbotTotalTime = 0.f;
    // The battery reads against a full charge, which is what one bundle holds.
    if (m_mowbotSeconds > 0)
        if (const CatalogItemDefinition* bundle = inventory.GetCatalogItemById(InventoryLawnMower::ITEM_ID_NOS_BUNDLE))
            m_mowbotTotalTime = static_cast<float>(bundle->GetItemAmount(0));
}

void ConsumableTracking::EnterSequenceComplete(Mower& mower) const {
    if (m_nosSeconds > 0) mower.ActivateNos();
}

void ConsumableTracking::UpdateTracking(float deltaTime, Mower& mower, InventoryLawnMower& inventory) {
    m_consumableTime += deltaTime;
    if (m_mowbotSeconds > 0 && mower.GetMowBot()) {
        const float left = static_cast<float>(m_mowbotSeconds) - m_consumableTime;
        // With 40 seconds owned, a total of 60 and 10 seconds run, the level is 30 / 60 = 0.5. A
        // total of 0 would divide by zero, so it shows empty instead.
        mower.GetMowBot()->SetBatteryLevel(m_mowbotTotalTime > 0.f ? left / m_mowbotTotalTime : 0.f);
        if (m_consumableTime >= static_cast<float>(m_mowbotSeconds)) {
            inventory.ConsumeGadgetMowBot(static_cast<int>(m_consumableTime));
            mower.DeactivateMowbot();
            // Without this the next frame, and EndSession too, would charge the ware again.
            m_mowbotSeconds = 0;
        }
    }
    if (m_nosSeconds > 0 && mower.GetNosFlames() && m_consumableTime >= static_cast<float>(m_nosSeconds)) {
        inventory.ConsumeGadgetNos(static_cast<int>(m_consumableTime));
        mower.DeactivateNos();
        m_nosSeconds = 0;
    }
}

void ConsumableTracking::EndSession(InventoryLawnMower& inventory) {
    // Part seconds are dropped: 12.9 seconds of driving are charged as 12.
    const int used = static_cast<int>(m_consumableTime);
    if (m_mowbotSeconds > 0) inventory.ConsumeGadgetMowBot(used);
    if (m_nosSeconds > 0) inventory.ConsumeGadgetNos(used);
    m_mowbotSeconds = m_nosSeconds = 0;
}

} // namespace Game
