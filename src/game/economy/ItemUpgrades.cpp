/*
 * Runs a single timed slot in which an empty item id means free. Only the start time is stored,
 * and the time left is worked out from the host's corrected clock on each request. Init must
 * supply the parent first, as the clock and the saving both come through it.
 */
#include "game/economy/ItemUpgrades.h"

#include "framework/core/Logging.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"
#include "game/economy/OfferTime.h"

#include <cmath>

namespace Game {

bool ItemUpgrades::AddSlotAndStartUpgrade(const std::string& id) {
    if (!itemId.empty()) {
        Tarn::Logging::LogError("Slot not free");
        return false;
    }
    itemId = id;
    ack = SlotAckType::NONE;
    if (m_parent) {
        hatchingStart = OfferTime::ToMillis(m_parent->Host().NowAntiTamper());
        m_parent->Save();
    }
    return true;
}

// Capped at the full duration in case the clock now reads earlier than the start. It goes below
// zero once the time has passed, which IsReadyToOpen relies on.
Engine::TimeSpan ItemUpgrades::GetTimeTillHatch() const {
    if (itemId.empty() || !m_parent) return Engine::TimeSpan();
    Engine::TimeSpan whole = Engine::TimeSpan::FromSeconds(UPGRADE_SECONDS);
    Engine::TimeSpan left = OfferTime::FromMillis(hatchingStart) + whole - m_parent->Host().NowAntiTamper();
    return left > whole ? whole : left;
}

// One unit per started minute: 90.5 minutes left costs 91.
int ItemUpgrades::GetCostToHurry() const {
    if (itemId.empty()) return 0;
    return static_cast<int>(std::ceil(GetTimeTillHatch().TotalMinutes()));
}

void ItemUpgrades::HurryHatching() {
    if (itemId.empty() || !m_parent) return;
    // Moves the start back by the whole duration, so no time is left. Nothing is saved here.
    hatchingStart = OfferTime::ToMillis(m_parent->Host().NowAntiTamper()) - int64_t{UPGRADE_SECONDS} * 1000;
}

void ItemUpgrades::FinalizeHatching() {
    itemId.clear();
    ack = SlotAckType::NONE;
    if (m_parent) m_parent->Save();
}

std::optional<LocalNotice> ItemUpgrades::GetNotification() const {
    if (itemId.empty()) return std::nullopt;
    return LocalNotice{NOTIFICATION_ID, "GAME/NOTIFY_CHEST_OPEN_BODY", "GAME/APP_NAME",
                       OfferTime::FromMillis(hatchingStart) + Engine::TimeSpan::FromSeconds(UPGRADE_SECONDS)};
}

} // namespace Game
