/*
 * Draws the shop's four daily specials, keeps them with the time of their last refresh, and
 * replaces them when a day has passed. Init must run first: it sets the parent that the other
 * steps read, and either restores the saved slots or draws new ones. UpdateRollover then compares
 * the clock with rolloverTime and calls Rollover when a refresh is due. Rollover moves the time
 * on, has SelectOffers fill the slots, decides whether the player should be told, and saves. Times
 * are stored in milliseconds and compared as time spans.
 */
#include "game/economy/StoreSpecials.h"

#include "engine/base/Random.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/Ranges.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"
#include "game/economy/OfferTime.h"

#include <algorithm>

namespace Game {

namespace {

using Dist = InventoryLawnMower::ItemDistribution;
// The chance grows with the number of parts for sale: 10 candidates give 0.3 + 0.35 = 0.65, and 20
// or more make the offer certain.
constexpr float PART_CHANCE_BASE = 0.3f;
constexpr float PART_CHANCE_PER_CANDIDATE = 0.7f / 20.f;

/// A slot id's name as the log and the catalogue spell it; a value that is no slot reads as its number.
std::string SlotName(int slot) {
    // The daily item getters look these names up as catalogue ids, so a changed spelling would
    // break them as well as the log.
    static constexpr const char* NAMES[] = {"DAILY_SMALL", "DAILY_SMALL_PAID", "DAILY_LARGE", "DAILY_RARE", "TOTAL"};
    return slot >= 0 && slot <= 4 ? NAMES[slot] : std::to_string(slot);
}

} // namespace

void StoreSpecials::SpecialSlot::Init(const OfferManager& parent, const std::string& itemId, OfferModifiers mod) {
    SetCatalogItem(parent, itemId);
    modifier = mod;
    claimed = false;
}

void StoreSpecials::SpecialSlot::OnLoad(const OfferManager& parent) {
    // Only the item id is saved, so the catalogue pointer has to be found again after each load.
    m_catalogItem = parent.Inventory().GetCatalogItemById(item);
}

// The claimed flag and the modifier keep their values; an empty slot is known by its null
// catalogue pointer.
void StoreSpecials::SpecialSlot::ClearSlot() {
    item.clear();
    m_catalogItem = nullptr;
}

void StoreSpecials::SpecialSlot::SetCatalogItem(const OfferManager& parent, const std::string& itemId) {
    item = itemId;
    m_catalogItem = parent.Inventory().GetCatalogItemById(itemId);
}

bool StoreSpecials::SpecialSlot::DoesOfferNeedReplacing(const OfferManager& parent) const {
    // A claimed slot answers false even when its item is unique and unlocked, since buying it
    // leads to just that state.
    return !claimed && m_catalogItem && parent.Inventory().IsUniqueAndUnlocked(m_catalogItem->ItemId);
}

void StoreSpecials::Init(OfferManager& parent) {
    m_parent = &parent;
    if (slots.size() != NUM_SLOTS) {
        slots.assign(NUM_SLOTS, SpecialSlot());
        Rollover(true);
        // Rollover may have asked for an acknowledgement, but the very first draw is no refresh to
        // announce.
        needsRolloverAck = false;
    } else {
        for (SpecialSlot& slot : slots)
            slot.OnLoad(parent);
    }
    int64_t now = OfferTime::ToMillis(parent.Host().NowAntiTamper());
    // A refresh time ahead of the clock is pulled back to now; one 3 hours ahead would otherwise
    // leave 27 hours to wait.
    if (rolloverTime > now) rolloverTime = now;
    // The active flag is not saved; it is worked out again from the count of shop visits.
    m_specialsActive = parent.Host().GetStat(STAT_SHOP_VISITS) > 0.f;
}

Engine::TimeSpan StoreSpecials::GetTimeTillRollover() const {
    const Engine::TimeSpan day = Engine::TimeSpan::FromDays(1);
    if (!m_specialsActive || !m_parent) return day;
    // A refresh 20 hours ago leaves 4 hours; one 25 hours ago gives minus 1 hour, which
    // UpdateRollover takes as due.
    return OfferTime::FromMillis(rolloverTime) + day - m_parent->Host().NowAntiTamper();
}

bool StoreSpecials::UpdateRollover() {
    if (!m_parent) return false;
    Engine::TimeSpan left = GetTimeTillRollover();
    // More than a day left means that the clock now stands before the last refresh. The wait
    // starts again from now, and no new specials are given.
    if (left > Engine::TimeSpan::FromDays(1)) {
        rolloverTime = OfferTime::ToMillis(m_parent->Host().NowAntiTamper());
        return false;
    }
    if (m_specialsActive && left.Ticks() < 0) {
        Rollover(false);
        return true;
    }
    return false;
}

void StoreSpecials::SetActive() {
    // Later shop visits must not touch the time, or each one would put the refresh off by another
    // day.
    if (m_specialsActive || !m_parent) return;
    m_specialsActive = true;
    rolloverTime = OfferTime::ToMillis(m_parent->Host().NowAntiTamper());
}

StoreSpecials::SpecialSlot* StoreSpecials::GetSlot(int slot) {
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(slot)] : nullptr;
}

bool StoreSpecials::ClaimPrizeSlot(const std::string& itemId) {
    bool claimedOne = false;
    for (SpecialSlot& slot : slots) {
        if (slot.CatalogItem() && slot.CatalogItem()->ItemId == itemId) {
            slot.ClaimSlot();
            claimedOne = true;
        }
    }
    if (claimedOne && m_parent) m_parent->Save();
    return claimedOne;
}

const CatalogItemDefinition* StoreSpecials::GetSlotItem(int slot) {
    SpecialSlot* found = GetSlot(slot);
    return found ? found->CatalogItem() : nullptr;
}

// Unlike the overload that takes an item id, this one does not save, so the claim is stored only
// by a later save.
void StoreSpecials::ClaimPrizeSlot(int slot) {
    if (SpecialSlot* found = GetSlot(slot)) found->ClaimSlot();
}

bool StoreSpecials::IsOfferClaimed(int slot) {
    if (SpecialSlot* found = GetSlot(slot)) return found->IsClaimed();
    Tarn::Logging::LogError("IsOfferClaimed invalid slot " + SlotName(slot));
    return false;
}

std::string StoreSpecials::GetSlotSpriteRenderer(int slot) {
    if (slot >= NUM_SLOTS) {
        Tarn::Logging::LogError("GetPrizeSprite invalid slot num");
        return {};
    }
    const CatalogItemDefinition* item = GetSlotItem(slot);
    return item ? item->GetCardSprite() : std::string();
}

const CatalogItemDefinition* StoreSpecials::GetDailyFreeItem() const {
    return m_parent ? m_parent->Inventory().GetCatalogItemById(SlotName(0)) : nullptr;
}

const CatalogItemDefinition* StoreSpecials::GetDailyMediumItem() const {
    return m_parent ? m_parent->Inventory().GetCatalogItemById(SlotName(2)) : nullptr;
}

const CatalogItemDefinition* StoreSpecials::GetDailyExpensiveItem() const {
    return m_parent ? m_parent->Inventory().GetCatalogItemById(SlotName(3)) : nullptr;
}

std::pair<int, int> StoreSpecials::PriceBand(int slot, int count) {
    // Ten items give a band of 2.5 and the index ranges 0-1, 2-4, 5-6 and 7-9. The band is at
    // least 1, so with three items the first three slots get one item each and the fourth gets the
    // empty range from 3 to 3.
    const float band = std::max(static_cast<float>(count) / NUM_SLOTS, 1.f);
    const int from = static_cast<int>(band * static_cast<float>(slot));
    return {from, std::min(static_cast<int>(band * static_cast<float>(slot + 1)), count)};
}

void StoreSpecials::TestQuadrantSelection() {
    for (int pool = 48; pool >= 1; --pool) {
        Tarn::Logging::LogIfDebug("Pool Size " + std::to_string(pool));
        for (int slot = 0; slot < std::min(NUM_SLOTS, pool); ++slot) {
            auto [from, to] = PriceBand(slot, pool);
            Tarn::Logging::LogIfDebug(std::to_string(to > from ? Engine::SharedRandom().Range(from, to) : from));
        }
    }
}

std::optional<LocalNotice> StoreSpecials::GetStoreNotification() const {
    if (!m_specialsActive || !m_parent) return std::nullopt;
    // The current time cancels out of the sum, so the notice falls one day after rolloverTime.
    return LocalNotice{0, "GAME/NOTIFY_STORE_BODY", "GAME/NOTIFY_STORE_ACTION",
                       m_parent->Host().NowAntiTamper() + GetTimeTillRollover()};
}

void StoreSpecials::AcknowledgeRollover() {
    needsRolloverAck = false;
    if (m_parent) m_parent->Save();
}

void StoreSpecials::Rollover(bool resetTimeOfDay) {
    OfferHost& host = m_parent->Host();
    Engine::DateTime now = host.NowAntiTamper();
    if (resetTimeOfDay) {
        rolloverTime = OfferTime::ToMillis(now);
    } else {
        Engine::TimeSpan since = now - OfferTime::FromMillis(rolloverTime);
        if (since.Ticks() > 0)
            rolloverTime += static_cast<int64_t>(since.Days()) * Engine::TICKS_PER_DAY / Engine::TICKS_PER_MILLISECOND;
    }
    SelectOffers();
    host.AdjustStat(STAT_STORE_REFRESHES, 1.f);
    seed = static_cast<int32_t>(static_cast<uint32_t>(host.NowSystem().Ticks() & 0xFFFFFFFF));

    const InventoryLawnMower& inventory = m_parent->Inventory();
    needsRolloverAck = false;
    for (const SpecialSlot& slot : slots) {
        const CatalogItemDefinition* item = slot.CatalogItem();
        if (!item) continue;
        // Any item that is not a chest is worth announcing. A chest counts only if it has custom
        // data and the player still lacks a mower part of its distribution. One such slot is
        // enough.
        if (item->ItemClass != InventoryLawnMower::ITEM_CLASS_CHEST ||
            (item->GetCustomData() && inventory.GetNumUnownedItems(InventoryLawnMower::ITEM_CLASS_MOWER_PART,
                                                                   InventoryLawnMower::GetDistribution(*item)) > 0)) {
            needsRolloverAck = true;
            break;
        }
    }
    m_parent->Save();
}

void StoreSpecials::SelectOffers() {
    const InventoryLawnMower& inventory = m_parent->Inventory();
    std::vector<const CatalogItemDefinition*> chests;
    for (const CatalogItemDefinition* chest : inventory.GetCatalogItemsByClass(InventoryLawnMower::ITEM_CLASS_CHEST))
        if (chest->SoftCurrencyPrice() > 0) chests.push_back(chest);
    // PriceBand works on positions, so the chests must be in price order before the draw; chests
    // of equal price keep their catalogue order.
    std::stable_sort(chests.begin(), chests.end(), [](const CatalogItemDefinition* a, const CatalogItemDefinition* b) {
        return a->SoftCurrencyPrice() < b->SoftCurrencyPrice();
    });
    const int count = static_cast<int>(chests.size());
    for (int i = 0; i < NUM_SLOTS; ++i) {
        SpecialSlot& slot = slots[static_cast<size_t>(i)];
        // With fewer than four coin chests the last slots stay empty and lose what they held the
        // day before.
        if (i >= count) {
            slot.ClearSlot();
            continue;
        }
        auto [from, to] = PriceBand(i, count);
        int index = to > from ? Engine::SharedRandom().Range(from, to) : from;
        slot.Init(*m_parent, chests[static_cast<size_t>(std::min(index, count - 1))]->ItemId, OfferModifiers::NONE);
    }
    // This comes after the chests are placed, because the part overwrites one of their slots.
    if (m_parent->Host().HasOnboardingTriggered(ONBOARDING_FIRST_ITEM)) OfferPurchasablePart();
}

void StoreSpecials::OfferPurchasablePart() {
    const InventoryLawnMower& inventory = m_parent->Inventory();
    OfferHost& host = m_parent->Host();
    std::vector<const CatalogItemDefinition*> candidates;
    for (const CatalogItemDefinition* part : inventory.GetUnownedItems(InventoryLawnMower::ITEM_CLASS_MOWER_PART)) {
        Dist dist = InventoryLawnMower::GetDistribution(*part);
        if (dist == Dist::PURCHASE_RARE || dist == Dist::PURCHASE_EPIC) candidates.push_back(part);
    }
    if (candidates.empty()) return;
    const int count = static_cast<int>(candidates.size());
    float chance = PART_CHANCE_BASE + PART_CHANCE_PER_CANDIDATE * static_cast<float>(count);
    int sequence = static_cast<int>(host.GetStat(STAT_STORE_ITEM_INDEX));
    // The pick follows from the stored sequence number, the candidate count and the player's seed.
    // The number moves on only when a part is offered, so a failed draw does not skip a part.
    int index = Tarn::ProcGen::RandomUtils::DeterministicSequenceGetIndex(sequence, count, host.PlayerSeed(), true);
    const CatalogItemDefinition* part = candidates[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    bool epic = InventoryLawnMower::GetDistribution(*part) == Dist::PURCHASE_EPIC;
    int unowned =
        inventory.GetNumUnownedItems(InventoryLawnMower::ITEM_CLASS_MOWER_PART, epic ? Dist::EPIC : Dist::RARE);
    bool drawn = chance >= 1.f || Engine::SharedRandom().Value() < chance;
    // A failed draw ends here only while parts of the matching ordinary rarity are still unowned.
    // With 5 candidates the chance is 0.475, so a roll of 0.6 fails, yet the part is offered if no
    // such part is left.
    if (!drawn && unowned > 0) return;
    host.AdjustStat(STAT_STORE_ITEM_INDEX, 1.f);
    // An epic part takes the third slot and a rare one the second, replacing the chest drawn
    // there.
    SpecialSlot& slot = slots[static_cast<size_t>(epic ? SlotId::DAILY_LARGE : SlotId::DAILY_SMALL_PAID)];
    slot.Init(*m_parent, part->ItemId, OfferModifiers::NONE);
}

} // namespace Game
