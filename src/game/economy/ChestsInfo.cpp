/*
 * Keeps the chest slots and drives a chest from being won to giving its part. SelectChest names
 * the next chest, AddChest stores it, StartHatchingChest stamps the start time, and
 * FinalizeHatching or ForceOpenChest empties the slot. The two stats double as positions in the
 * authored lists: chests won indexes the chest order, chests opened indexes the first prizes. A
 * reward must therefore be picked before the opening is recorded, as that raises the stat and
 * clears the slot. Init must run first, since most of the work needs the parent.
 */
#include "game/economy/ChestsInfo.h"

#include "engine/base/Random.h"
#include "features/online/SupportLogging.h"
#include "framework/core/Logging.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"
#include "game/economy/OfferTime.h"

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {

using Dist = InventoryLawnMower::ItemDistribution;
constexpr const char* PART = InventoryLawnMower::ITEM_CLASS_MOWER_PART;
constexpr const char* TERM_NOTIFY_NOT_UNLOCKING = "GAME/NOTIFY_CHEST_NOT_UNLOCKING_BODY";
constexpr const char* TERM_NOTIFY_OPEN = "GAME/NOTIFY_CHEST_OPEN_BODY";
constexpr const char* TERM_APP_NAME = "GAME/APP_NAME";
constexpr double NOT_UNLOCKING_REMINDER_SECONDS = 10.0;

// The list must not be empty; the callers check that before they pick.
template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(list.size())))];
}

// Rounds up to started minutes: 61 seconds give 2, exactly 60 give 1.
int WholeMinutesUp(Engine::TimeSpan span) {
    return static_cast<int>(std::ceil(span.TotalMinutes()));
}

} // namespace

void ChestsInfo::Fields(Engine::FieldVisitor& v) {
    v.Field("chestsHeld", chestsHeld);
    v.Field("chestAcks", chestAcks);
    v.Field("dupCommons", dupCommons);
    v.Field("dupRares", dupRares);
    v.Field("dupEpics", dupEpics);
    v.Field("hatchingSlot", hatchingSlot);
    v.Field("hatchingStart", hatchingStart);
}

void ChestsInfo::Init(OfferManager& parent) {
    m_parent = &parent;
    // Pads a short list with empty ids and cuts a long one. It must come before the hatching check
    // below, which indexes the list.
    chestsHeld.resize(CHEST_SLOTS);
    chestAcks.resize(CHEST_SLOTS, ChestAckType::NONE);
    if (!InRange(hatchingSlot) || chestsHeld[static_cast<size_t>(hatchingSlot)].empty())
        hatchingSlot = SLOT_NO_EGGS_HATCHING;
    // A countdown below zero would never be read as a duplicate run; it only hides a damaged record.
    for (int32_t* count : {&dupCommons, &dupRares, &dupEpics})
        if (*count < 0) *count = 0;
}

bool ChestsInfo::HasFreeSlots() const {
    for (const std::string& id : chestsHeld)
        if (id.empty()) return true;
    return false;
}

bool ChestsInfo::HasOccupiedSlots() const {
    for (const std::string& id : chestsHeld)
        if (!id.empty()) return true;
    return false;
}

// Out-of-range slots, including SLOT_NO_EGGS_HATCHING, read as empty. Callers rely on this and
// test only for an empty id. The static string gives the returned reference something lasting to
// point to.
const std::string& ChestsInfo::GetSlotItem(int slot) const {
    static const std::string s_none;
    return InRange(slot) ? chestsHeld[static_cast<size_t>(slot)] : s_none;
}

ChestsInfo::ChestAckType ChestsInfo::GetSlotAck(int slot) const {
    return InRange(slot) ? chestAcks[static_cast<size_t>(slot)] : ChestAckType::NONE;
}

ChestsInfo::ChestAckType ChestsInfo::GetHatchingAck() const {
    return IsHatching() ? GetSlotAck(hatchingSlot) : ChestAckType::NONE;
}

// Zero is also what marks a lightning chest, so without a parent each held chest would count as
// one.
int ChestsInfo::ChestSeconds(const std::string& chestId) const {
    return m_parent ? m_parent->Inventory().GetChestTime(chestId) : 0;
}

Engine::TimeSpan ChestsInfo::GetTimeTillHatch() const {
    if (!IsHatching() || !InRange(hatchingSlot) || !m_parent) return Engine::TimeSpan();
    Engine::TimeSpan whole = Engine::TimeSpan::FromSeconds(ChestSeconds(GetSlotItem(hatchingSlot)));
    // A 3600-second chest started 600 seconds ago has 3000 left. With a start 600 seconds in the
    // future the sum gives 4200, which is cut to 3600. Past the end the value goes negative, which
    // IsReadyToOpen looks for.
    Engine::TimeSpan left = OfferTime::FromMillis(hatchingStart) + whole - m_parent->Host().NowAntiTamper();
    // A clock moved back puts the start in the future; the chest still waits no longer than its own time.
    return left > whole ? whole : left;
}

int ChestsInfo::GetCostToHurry() const {
    if (!IsHatching()) return 0;
    return WholeMinutesUp(GetTimeTillHatch());
}

// Prices the chest's full unlock time, whether or not it sits in a slot or is already unlocking;
// GetCostToHurry prices only what is left.
int ChestsInfo::GetCostToImmediateOpen(const CatalogItemDefinition& chest) const {
    if (chest.ItemClass != InventoryLawnMower::ITEM_CLASS_CHEST) {
        Tarn::Logging::LogError("GetCostToImmediateOpen only applies to chests. (Could be used for critter pets to "
                                "with minor work)");
        return 0;
    }
    return WholeMinutesUp(Engine::TimeSpan::FromSeconds(ChestSeconds(chest.ItemId)));
}

bool ChestsInfo::IsLightningChest(int slot) const {
    return !GetSlotItem(slot).empty() && ChestSeconds(GetSlotItem(slot)) == 0;
}

int ChestsInfo::GetFirstLightningChest() const {
    for (int slot = 0; slot < CHEST_SLOTS; ++slot)
        if (IsLightningChest(slot)) return slot;
    return -1;
}

// Searches from the last slot down, unlike GetFirstLightningChest: with waiting chests in slots 0
// and 2 it returns 2. Lightning chests are passed over because they have no unlock time to wait
// for.
int ChestsInfo::GetFirstUnhatchingChestSlot() const {
    for (int slot = CHEST_SLOTS - 1; slot >= 0; --slot)
        if (!GetSlotItem(slot).empty() && !IsLightningChest(slot) && slot != hatchingSlot) return slot;
    return -1;
}

std::string ChestsInfo::GetChestItemByRarity(RarityType rarity) {
    int index = static_cast<int>(rarity);
    // The value may be cast from an authored number, so anything outside the table, TOTAL
    // included, becomes the common chest.
    if (index < 0 || index >= static_cast<int>(CHEST_ITEMS.size())) return CHEST_ITEMS[0];
    return CHEST_ITEMS[static_cast<size_t>(index)];
}

// Only rarities 0 to 2 have a countdown; others read as 0 here and are ignored by SetDupCount.
int ChestsInfo::GetDupCount(int rarity) const {
    switch (rarity) {
    case 0:
        return dupCommons;
    case 1:
        return dupRares;
    case 2:
        return dupEpics;
    default:
        return 0;
    }
}

void ChestsInfo::SetDupCount(int rarity, int value) {
    if (rarity == 0) dupCommons = value;
    if (rarity == 1) dupRares = value;
    if (rarity == 2) dupEpics = value;
}

int ChestsInfo::AddChest(const std::string& chestId) {
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (!chestsHeld[static_cast<size_t>(slot)].empty()) continue;
        chestsHeld[static_cast<size_t>(slot)] = chestId;
        // Clears the level here as well, so the new chest starts as not yet seen by the player.
        chestAcks[static_cast<size_t>(slot)] = ChestAckType::NONE;
        if (m_parent) {
            // This also moves SelectChest on to the next entry of its lists.
            m_parent->Host().AdjustStat(STAT_CHESTS_WON, 1.f);
            m_parent->Save();
        }
        return slot;
    }
    throw std::logic_error("No free slots!");
}

void ChestsInfo::StartHatchingChest(int slot) {
    if (IsHatching()) Tarn::Logging::LogError("Already hatching slot " + std::to_string(hatchingSlot));
    if (!InRange(slot) || GetSlotItem(slot).empty() || !m_parent) return;
    // Only the start is stored; GetTimeTillHatch works out the end from it and the chest's unlock
    // time.
    hatchingStart = OfferTime::ToMillis(m_parent->Host().NowAntiTamper());
    hatchingSlot = slot;
    m_parent->Save();
}

void ChestsInfo::Acknowledge(int slot, ChestAckType level) {
    // The level only rises, and an unchanged level costs no save. The empty-id test also rejects
    // slots out of range, which keeps the index below valid.
    if (GetSlotItem(slot).empty() || GetSlotAck(slot) >= level) return;
    chestAcks[static_cast<size_t>(slot)] = level;
    if (m_parent) m_parent->Save();
}

void ChestsInfo::HurryHatching() {
    if (!IsHatching() || !m_parent) return;
    // Ready now, measured from now: a start that a moved clock put in the future cannot survive it.
    int64_t whole = static_cast<int64_t>(ChestSeconds(GetSlotItem(hatchingSlot))) * 1000;
    // Puts the start one full unlock time back, so the time left is about zero now and negative as
    // the clock moves on.
    hatchingStart = OfferTime::ToMillis(m_parent->Host().NowAntiTamper()) - whole;
}

// The slot must be in range. It neither saves nor touches hatchingSlot, so each caller has to
// reset that itself when the freed slot was the unlocking one.
void ChestsInfo::FreeSlot(int slot) {
    chestsHeld[static_cast<size_t>(slot)].clear();
    chestAcks[static_cast<size_t>(slot)] = ChestAckType::NONE;
}

void ChestsInfo::FinalizeHatching() {
    if (!IsHatching() || !InRange(hatchingSlot)) {
        Tarn::SupportLogging::Shared().Log("Error - trying to Finalise hatching. Not Hatching.");
        Tarn::Logging::LogError("Error - trying to Finalise hatching.Not Hatching.");
        return;
    }
    // The slot is freed while hatchingSlot still names it; resetting the field first would lose
    // the index.
    FreeSlot(hatchingSlot);
    hatchingSlot = SLOT_NO_EGGS_HATCHING;
    if (m_parent) {
        m_parent->Host().AdjustStat(STAT_CHESTS_OPEN, 1.f);
        m_parent->Save();
    }
}

// Empties the slot whatever time is left, and counts as an opening just like FinalizeHatching. An
// unlock running in another slot goes on undisturbed.
void ChestsInfo::ForceOpenChest(int slot) {
    if (!InRange(slot) || GetSlotItem(slot).empty()) return;
    FreeSlot(slot);
    if (slot == hatchingSlot) hatchingSlot = SLOT_NO_EGGS_HATCHING;
    if (m_parent) {
        m_parent->Host().AdjustStat(STAT_CHESTS_OPEN, 1.f);
        m_parent->Save();
    }
}

// Changes memory only: no stat is adjusted and nothing is saved here.
void ChestsInfo::DeleteAllChests() {
    for (int slot = 0; slot < CHEST_SLOTS; ++slot)
        FreeSlot(slot);
    hatchingSlot = SLOT_NO_EGGS_HATCHING;
}

// Changes nothing, so repeated calls agree until the won stat or the owned parts change.
std::string ChestsInfo::SelectChest() const {
    if (!m_parent) return CHEST_ITEMS[0];
    const std::vector<int32_t>& onboarding = m_parent->OnboardingChests();
    const std::vector<int32_t>& order = m_parent->ChestOrder();
    int won = static_cast<int>(m_parent->Host().GetStat(STAT_CHESTS_WON));
    int length = static_cast<int>(onboarding.size());
    if (won < length) return GetChestItemByRarity(static_cast<RarityType>(onboarding[static_cast<size_t>(won)]));
    // Also guards the modulo below against a zero length.
    if (order.empty()) return CHEST_ITEMS[0];
    // The order repeats endlessly after the onboarding list: with 3 onboarding chests, 5 in the
    // order and 10 won, the index is (10 - 3) % 5 = 2.
    int index = (won - length) % static_cast<int>(order.size());
    std::string chest = GetChestItemByRarity(static_cast<RarityType>(order[static_cast<size_t>(index)]));
    // An epic chest becomes a rare one once the player owns every epic part. Only the plain epic
    // id is compared, so a fast epic chest stays as it is.
    if (chest == CHEST_ITEMS[static_cast<size_t>(RarityType::EPIC)] &&
        m_parent->Inventory().GetNumUnownedItems(PART, Dist::EPIC) == 0)
        chest = CHEST_ITEMS[static_cast<size_t>(RarityType::RARE)];
    return chest;
}

// Picks at random among the locked parts of this rarity, or returns null when none qualifies. A
// forcedKind outside PART_SLOTS puts no limit on the kind. The caller must have checked m_parent.
const CatalogItemDefinition* ChestsInfo::PickNewPart(int rarity, int forcedKind) {
    InventoryLawnMower& inventory = m_parent->Inventory();
    std::vector<const CatalogItemDefinition*> candidates;
    for (const CatalogItemDefinition* part : inventory.GetCatalogItemsByClass(PART)) {
        if (static_cast<int>(InventoryLawnMower::GetDistribution(*part)) != rarity) continue;
        if (inventory.IsUnlocked(part->ItemId)) continue;
        const auto* data = part->GetCustomData();
        if (forcedKind >= 0 && forcedKind < static_cast<int>(InventoryLawnMower::PART_SLOTS.size()) &&
            (!data || data->m_partId != InventoryLawnMower::PART_SLOTS[static_cast<size_t>(forcedKind)]))
            continue;
        // A skin set's later parts come only once its first part is owned.
        if (data) {
            auto skins = inventory.GetMowerPartsBySkinSet(InventoryLawnMower::GetSetId(*part), data->m_skinSet);
            // In a skin set A, B, C with nothing owned, only A can be picked; once A is owned,
            // both B and C can.
            if (!skins.empty() && skins.front() != part && !inventory.IsUnlocked(skins.front()->ItemId)) continue;
        }
        candidates.push_back(part);
    }
    if (candidates.empty()) return nullptr;
    return Pick(candidates);
}

// Tries the authored first prizes, then either a new part or a repeat as the rarity's countdown
// decides, and finally any random part of that rarity. A countdown of 2 allows two repeats, and
// the third opening aims for a new part.
const CatalogItemDefinition* ChestsInfo::SelectChestReward(const CatalogItemDefinition& chest) {
    if (!m_parent) return nullptr;
    InventoryLawnMower& inventory = m_parent->Inventory();
    int opened = static_cast<int>(m_parent->Host().GetStat(STAT_CHESTS_OPEN));
    const auto& prizeSets = m_parent->InitialPrizeSets();
    int firstPrizes = static_cast<int>(prizeSets.size());
    // An opening whose prize set is empty, or whose picked id is not in the catalogue, falls
    // through to the normal choice.
    if (opened >= 0 && opened < firstPrizes && !prizeSets[static_cast<size_t>(opened)].prizes.empty()) {
        if (const CatalogItemDefinition* prize =
                inventory.GetCatalogItemById(Pick(prizeSets[static_cast<size_t>(opened)].prizes)))
            return prize;
    }
    // The forced kinds are counted from the first opening after the prize sets: with 3 sets, the
    // fourth opening (opened = 3) asks for index 0.
    int forced = m_parent->GetForcedPrizeClass(opened - firstPrizes);
    Dist rarityDist = InventoryLawnMower::GetDistribution(chest);
    int rarity = static_cast<int>(rarityDist);
    // Other rarities have no countdown to store; they read as 0 and so try for a new part each
    // time.
    bool counted = rarity >= 0 && rarity <= 2;
    int countdown = counted ? GetDupCount(rarity) : 0;
    if (countdown <= 0) {
        // Restarted before the pick, so the countdown begins again even when no new part is found.
        if (counted) SetDupCount(rarity, inventory.GetDuplicateChestIntervalMax(rarityDist));
        if (const CatalogItemDefinition* part = PickNewPart(rarity, forced)) return part;
        Tarn::Logging::LogError("Couldnt pick a prize that meet the onboarding conditions. Picking random");
    } else {
        SetDupCount(rarity, countdown - 1);
        // With no owned part of this rarity there is nothing to repeat, and the random choice
        // below decides.
        std::vector<OwnedItem*> owned = inventory.GetOwnedItemsByDistro(PART, rarityDist);
        if (!owned.empty()) return Pick(owned)->CatalogItem();
    }
    return inventory.ChooseRandomItem(PART, rarityDist);
}

// Needs the slot still filled, so call it before FinalizeHatching. Null when nothing unlocks or
// the chest id is not in the catalogue.
const CatalogItemDefinition* ChestsInfo::SelectHatchingChestReward() {
    if (!IsHatching() || !m_parent) return nullptr;
    const CatalogItemDefinition* chest = m_parent->Inventory().GetCatalogItemById(GetSlotItem(hatchingSlot));
    return chest ? SelectChestReward(*chest) : nullptr;
}

// With chests held but none unlocking, the reminder comes ten seconds from now; otherwise it is
// set for the moment the chest is ready, or for now if that has passed.
std::optional<LocalNotice> ChestsInfo::GetNotification() const {
    if (!HasOccupiedSlots() || !m_parent) return std::nullopt;
    Engine::DateTime now = m_parent->Host().NowAntiTamper();
    if (!IsHatching())
        return LocalNotice{NOTIFICATION_ID, TERM_NOTIFY_NOT_UNLOCKING, TERM_APP_NAME,
                           now + Engine::TimeSpan::FromSeconds(NOT_UNLOCKING_REMINDER_SECONDS)};
    Engine::TimeSpan left = GetTimeTillHatch();
    return LocalNotice{NOTIFICATION_ID, TERM_NOTIFY_OPEN, TERM_APP_NAME,
                       now + (left.Ticks() > 0 ? left : Engine::TimeSpan())};
}

} // namespace Game
