/*
 * Keeps the event's started state and works out its prizes and object counts. StartEvent stores
 * the number of event parts already owned, and GetRewardStatus later takes that number off, so
 * only parts won since then count as progress. GetNumHiddenObjectsToSpawn turns such a share into
 * a count for one yard. The started flag is cached in s_eventStarted, shared by all callers.
 */
#include "game/world/critters/EventDefinesHiddenObject.h"

#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/world/critters/CritterHost.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game {

std::optional<bool> EventDefinesHiddenObject::s_eventStarted;

namespace {
constexpr int32_t DIST_HALLOWEEN = 400;
constexpr int32_t DIST_WINTER = 401;
constexpr int32_t DIST_SPRING = 402;
constexpr int32_t DIST_SUMMER = 403;
constexpr int32_t DIST_AUTUMN = 404;
constexpr float DISTRO_STEP = 0.01f;
constexpr int DISTRO_STEPS = 100;

int CountEventParts(const InventoryLawnMower& inventory, bool ownedOnly) {
    int n = 0;
    for (const CatalogItemDefinition* item :
         inventory.GetCatalogItemsByClass(InventoryLawnMower::ITEM_CLASS_MOWER_PART)) {
        if (!item || static_cast<int32_t>(InventoryLawnMower::GetDistribution(*item)) !=
                         EventDefinesHiddenObject::CURRENT_EVENT_DISTRO)
            continue;
        if (!ownedOnly || inventory.IsUnlocked(item->ItemId)) ++n;
    }
    return n;
}
} // namespace

// Reads the save only while the cache is empty; a later change to the saved key goes unseen until
// StartEvent or ResetCache.
bool EventDefinesHiddenObject::HasStartedEvent(const CritterHost& host) {
    if (!s_eventStarted) s_eventStarted = host.GetSavedString(KEY_EVENT_CURRENT) == EVENT_ID;
    return *s_eventStarted;
}

// Meant to run once per event: another call zeroes the tokens and counts the parts won so far as
// owned beforehand.
void EventDefinesHiddenObject::StartEvent(CritterHost& host) {
    float owned = 0.f;
    if (const InventoryLawnMower* inventory = host.Inventory())
        owned = static_cast<float>(CountEventParts(*inventory, true));
    host.SetStat(EVENT_ITEM_COUNT_OFFSET, owned);
    host.SetStat(EVENT_TOKEN_COUNT, 0.f);
    host.SetSavedString(KEY_EVENT_CURRENT, EVENT_ID);
    s_eventStarted = true;
}

bool EventDefinesHiddenObject::IsAbleToStartEvent(const CritterHost& host) {
    return host.PlayerRank() > 1;
}

std::string EventDefinesHiddenObject::GetEventTitle(int32_t distribution) {
    switch (distribution) {
    case DIST_HALLOWEEN:
        return HALLOWEEN_TITLE;
    case DIST_WINTER:
        return WINTER_TITLE;
    case DIST_SPRING:
        return SPRING_TITLE;
    case DIST_SUMMER:
        return SUMMER_TITLE;
    case DIST_AUTUMN:
        return AUTUMN_TITLE;
    default:
        return {};
    }
}

int EventDefinesHiddenObject::GetNumHiddenObjectsToSpawn(float progress) {
    // Progress 0 gives 4 plus 0 to 2, capped at 4; progress 0.5 gives 2 to 4; progress 1 gives 1
    // to 3, raised to at least 2.
    const int k = static_cast<int>(5.f - 3.f * progress) - 1 + static_cast<int>(3.f * Engine::SharedRandom().Value());
    return std::clamp(k, MIN_OBJECTS, MAX_OBJECTS);
}

EventDefinesHiddenObject::HiddenObjectEventState
EventDefinesHiddenObject::GetRewardStatus(const InventoryLawnMower& inventory, float offsetStat) {
    HiddenObjectEventState s;
    s.totalItems = CountEventParts(inventory, false);
    s.itemsUnlocked = CountEventParts(inventory, true);
    const int offset = static_cast<int>(offsetStat);
    if (s.itemsUnlocked - offset < 0 || s.totalItems - offset < 0)
        Engine::Log::Error("Events items counts are invalid.");
    // With 12 parts in the catalogue, 7 owned and an offset of 3, this gives 4 won out of 9. The
    // clamps keep an offset above the counts from yielding negative numbers.
    s.itemsUnlockedThisEvent = std::clamp(s.itemsUnlocked - offset, 0, s.totalItems);
    s.totalItemsThisEvent = std::max(0, s.totalItems - offset);
    return s;
}

std::string EventDefinesHiddenObject::TestHiddenObjectDistro() {
    std::string out = "Testing Hidden Object Distro \n";
    // Samples progress from 0 to 0.99; the counts are random, so two runs can differ.
    for (int i = 0; i < DISTRO_STEPS; ++i) {
        const float p = std::max(0.f, static_cast<float>(i) * DISTRO_STEP);
        out += fmt::format("{0}: Count: {1}\n", p, GetNumHiddenObjectsToSpawn(p));
    }
    Engine::Log::Info(out);
    return out;
}

} // namespace Game
