/*
 * Adds the mower game's rules to the generic inventory: starting equipment, hats earned by rank,
 * equipping, random picks and the coin value of items. Init runs the base Init first, since the
 * steps after it sort the class list and fill the owned list that the base built; PostInit walks
 * the mower parts to award hats and so comes later. Queries filter the class lists by distribution
 * or set, both read from an item's custom data. What is equipped is recorded in the acknowledge
 * level of the owned records, and money values are worked out by m_economyData.
 */
#include "game/economy/InventoryLawnMower.h"

#include "engine/base/Random.h"
#include "framework/core/Logging.h"
#include "game/economy/ChestsInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Game {

namespace {
using Tarn::Logging;
using Ack = OwnedItem::AcknowledgeLevel;
} // namespace

InventoryLawnMower::ItemDistribution InventoryLawnMower::GetDistribution(const CatalogItemDefinition& item) {
    const CatalogItemDefinition::CustomData* data = item.GetCustomData();
    // TOTAL stands for "no distribution" here, so an item without item data never matches a real
    // rarity. Several queries below also take TOTAL as a filter, where it means any distribution.
    if (!data || !data->hasItemData) return ItemDistribution::TOTAL;
    return static_cast<ItemDistribution>(data->dist);
}

// Items without item data give an empty set id, so a query for the empty set finds them too.
std::string InventoryLawnMower::GetSetId(const CatalogItemDefinition& item) {
    const CatalogItemDefinition::CustomData* data = item.GetCustomData();
    return data && data->hasItemData ? data->set : std::string();
}

void InventoryLawnMower::Init(Tarn::GameSave* save) {
    InventoryBase::Init(save);
    // A reference to the base's own list, so the sort below changes the order that later walks
    // over this class see. Parts without custom data sort as order 0, and equal orders keep their
    // catalogue order.
    auto& parts = ClassList(ITEM_CLASS_MOWER_PART);
    std::stable_sort(parts.begin(), parts.end(), [](const CatalogItemDefinition* a, const CatalogItemDefinition* b) {
        int ao = a->GetCustomData() ? a->GetCustomData()->m_itemOrder : 0;
        int bo = b->GetCustomData() ? b->GetCustomData()->m_itemOrder : 0;
        return ao < bo;
    });
    LoadWallet(CURRENCY_SOFT, 0);

    m_defaultMowerParts.clear();
    m_numStartingItems = 0;
    for (const CatalogItemDefinition& item : m_catalog) {
        if (item.exclude || GetDistribution(item) != ItemDistribution::DEFAULT) continue;
        // Counted whether or not the item is owned yet, so a new save and an old one arrive at the
        // same number.
        ++m_numStartingItems;
        // Only missing items are added. A record that already exists keeps its level, so a
        // starting part the player has since swapped out is not put back on.
        if (!IsUnlocked(item.ItemId)) {
            // The starting equipment is simply there: no award event.
            OwnedItem fresh;
            fresh.ItemId = item.ItemId;
            fresh.ItemClass = item.ItemClass;
            fresh.ackLevel = Ack::EQUIPPED;
            fresh.Link(&item);
            Owned().AddItem(std::move(fresh));
        }
        std::string set = GetSetId(item);
        // Default items outside the mower slots are owned but not remembered here. If two defaults
        // share a slot, the later catalogue entry wins.
        if (std::find(PART_SLOTS.begin(), PART_SLOTS.end(), set) != PART_SLOTS.end()) m_defaultMowerParts[set] = &item;
    }
    for (const CatalogItemDefinition* part : parts) {
        // The class list hands out const pointers, but they point to this object's own m_catalog
        // entries, so writing through them is allowed. A part with no skin set becomes a set of
        // its own under its item id, which HasOtherSkins relies on.
        auto* data = const_cast<CatalogItemDefinition*>(part)->GetCustomData();
        if (data && data->m_skinSet.empty()) data->m_skinSet = part->ItemId;
    }
    // A slot without a default is only logged; GetDefaultItem then gives null for it, which its
    // callers have to expect.
    for (const char* slot : PART_SLOTS)
        if (!m_defaultMowerParts.count(slot))
            Logging::LogError(std::string("Inventory: no DEFAULT catalogue item for the mower part slot ") + slot);
}

void InventoryLawnMower::PostInit(int rank) {
    // One hat more than the rank, up to the cap: rank 0 gives one hat and rank 3 gives four, if
    // the cap is at least 3.
    int hatsToOwn = std::min(rank, PROGRESS_HAT_RANK_CAP) + 1;
    int walked = 0;
    for (const CatalogItemDefinition* part : SortedMowerParts()) {
        if (GetSetId(*part) != SET_ID_HAT) continue;
        if (!IsUnlocked(part->ItemId)) AwardItem(*part, 1);
        // Owned hats count towards the total too, so calling this again at the same rank awards
        // nothing more, and a higher rank adds only the hats still missing.
        if (++walked >= hatsToOwn) break;
    }
}

// Looks only at the first cap + 1 PROGRESS hats in part order and gives the first one not owned.
// At rank 2, with a cap of at least 2, a locked third hat is returned; if the first three are
// owned, the counter reaches 3, passes the cap and the result is null, even though a fourth is
// still locked.
const CatalogItemDefinition* InventoryLawnMower::GetNextLockedProgressHat(int rank) const {
    const int cap = std::min(rank, PROGRESS_HAT_RANK_CAP);
    int ownedPassed = 0;
    for (const CatalogItemDefinition* part : SortedMowerParts()) {
        if (GetSetId(*part) != SET_ID_HAT || GetDistribution(*part) != ItemDistribution::PROGRESS) continue;
        if (!IsUnlocked(part->ItemId)) return part;
        if (++ownedPassed > cap) return nullptr;
    }
    return nullptr;
}

const CatalogItemDefinition* InventoryLawnMower::GetHighLockedMowerPart() const {
    using Dist = ItemDistribution;
    const std::vector<const CatalogItemDefinition*> unowned = GetUnownedItems(ITEM_CLASS_MOWER_PART);
    // Draws one unowned part of either distribution, each part in the pool being equally likely,
    // so the rarity with more parts left comes up more often. Hats are left out, as PostInit
    // awards them by rank.
    auto pick = [&unowned](Dist a, Dist b) -> const CatalogItemDefinition* {
        std::vector<const CatalogItemDefinition*> pool;
        for (const CatalogItemDefinition* part : unowned) {
            if (!part->GetCustomData() || GetSetId(*part) == SET_ID_HAT) continue;
            const Dist d = GetDistribution(*part);
            if (d == a || d == b) pool.push_back(part);
        }
        if (pool.empty()) return nullptr;
        return pool[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(pool.size())))];
    };
    // The second draw runs only when no EPIC or RARE part is left, so although it names RARE too,
    // it can only find NORMAL ones. Null means that no part of these three rarities is left to
    // win.
    if (const CatalogItemDefinition* part = pick(Dist::EPIC, Dist::RARE)) return part;
    return pick(Dist::RARE, Dist::NORMAL);
}

const CatalogItemDefinition* InventoryLawnMower::GetLightningChest(ItemDistribution rarity) const {
    using Rarity = ChestsInfo::RarityType;
    switch (rarity) {
    case ItemDistribution::EPIC:
        return GetCatalogItem(ChestsInfo::GetChestItemByRarity(Rarity::EPIC_FAST));
    case ItemDistribution::RARE:
        return GetCatalogItem(ChestsInfo::GetChestItemByRarity(Rarity::RARE_FAST));
    case ItemDistribution::NORMAL:
        return GetCatalogItem(ChestsInfo::GetChestItemByRarity(Rarity::FAST));
    // Distributions other than the three above have no matching chest.
    default:
        return nullptr;
    }
}

// Changes the wallet directly and not through ModifyCurrency, so the session event is raised in
// place of the general currency event. Listeners of OnCurrenciesUpdated do not hear of this money.
void InventoryLawnMower::EarnCash(int cash) {
    if (ServerCurrency* wallet = Wallet(CURRENCY_SOFT)) wallet->ModifyBalance(cash);
    OnSessionCurrencyUpdated().Invoke(CURRENCY_SOFT, cash);
}

// Follows the same path as EarnCash, for the premium wallet.
void InventoryLawnMower::PremiumWon(int amount) {
    if (ServerCurrency* wallet = Wallet(CURRENCY_PREMIUM)) wallet->ModifyBalance(amount);
    OnSessionCurrencyUpdated().Invoke(CURRENCY_PREMIUM, amount);
}

// The balance is tested first, so a refused purchase leaves the wallet untouched and raises no
// event. The amount is meant as a cost of zero or more, since its sign is turned before it reaches
// ModifyCurrency. A currency without a wallet reads as 0, so a positive cost in it is refused.
bool InventoryLawnMower::SpendCurrency(const std::string& code, int amount) {
    if (GetCurrency(code) < amount) return false;
    ModifyCurrency(code, -amount);
    return true;
}

const CatalogItemDefinition* InventoryLawnMower::GetDefaultItem(const std::string& slot) const {
    auto it = m_defaultMowerParts.find(slot);
    return it == m_defaultMowerParts.end() ? nullptr : it->second;
}

// Takes the EQUIPPED level from the other items of the same class and set, gives it to this one
// and saves. An id that is not owned, or a record without a catalogue entry, changes nothing.
void InventoryLawnMower::EquipOwnedItem(const std::string& itemId) {
    OwnedItem* item = GetOwnedItem(itemId);
    if (!item || !item->CatalogItem()) return;
    const CatalogItemDefinition& entry = *item->CatalogItem();
    const std::string set = GetSetId(entry);
    for (OwnedItem* other : Owned().GetOwnedItemsByClass(item->ItemClass)) {
        if (other == item || other->ackLevel != Ack::EQUIPPED || !other->CatalogItem()) continue;
        if (GetSetId(*other->CatalogItem()) != set) continue;
        const auto* mine = entry.GetCustomData();
        const auto* theirs = other->CatalogItem()->GetCustomData();
        // A mower part from a different skin set is remembered as the last one worn in that skin
        // set; a part of the same skin set, or an item of another class, drops to USED. If a part
        // of skin set A is on and one of skin set B is put on in its place, the A part becomes
        // LAST_EQUIPPED_IN_SKIN_SET.
        bool otherSkin =
            item->ItemClass == ITEM_CLASS_MOWER_PART && mine && theirs && mine->m_skinSet != theirs->m_skinSet;
        other->ackLevel = otherSkin ? Ack::LAST_EQUIPPED_IN_SKIN_SET : Ack::USED;
    }
    // Written directly, since the level may have to move either way, while OwnedItem::Acknowledge
    // only raises it.
    item->ackLevel = Ack::EQUIPPED;
    Save();
}

// Gives the first match in owned order, and null when nothing in the set is equipped. Records
// without a catalogue entry are passed over, as their set cannot be known.
OwnedItem* InventoryLawnMower::GetEquippedItemInSet(const std::string& setId, const std::string& itemClass) const {
    for (OwnedItem* item : Owned().GetOwnedItemsByClass(itemClass))
        if (item->ackLevel == Ack::EQUIPPED && item->CatalogItem() && GetSetId(*item->CatalogItem()) == setId)
            return item;
    return nullptr;
}

OwnedItem* InventoryLawnMower::GetFirstEquippedItemInClass(const std::string& itemClass) const {
    for (OwnedItem* item : Owned().GetOwnedItemsByClass(itemClass))
        if (item->ackLevel == Ack::EQUIPPED) return item;
    return nullptr;
}

bool InventoryLawnMower::HasUses(const std::string& id) const {
    const OwnedItem* item = GetOwnedItem(id);
    return item && item->RemainingUses > 0;
}

// Takes what is there and does not report a shortfall: 2 uses left and an amount of 5 leaves 0.
// Callers that need the full amount should ask GetOwnedItemCount first. The used-up record stays
// in the owned list.
void InventoryLawnMower::ConsumeUses(const std::string& id, int amount) {
    OwnedItem* item = GetOwnedItem(id);
    if (!item || item->RemainingUses <= 0) return;
    item->RemainingUses = std::max(item->RemainingUses - amount, 0);
    Save();
}

// Currency goes through ModifyCurrency and items through AwardItem, so the usual events are
// raised. Unlike ConsumeUses, it does not call Save; that is left to the caller.
void InventoryLawnMower::ApplyReward(const AwardRecord& record) {
    switch (record.awardType) {
    case AwardType::CURRENCY:
        ModifyCurrency(record.identifier, record.amount);
        break;
    case AwardType::ITEM:
        AwardItem(record.identifier, record.amount);
        break;
    default:
        Logging::LogError("Unknown Award type " + record.identifier + " " + std::to_string(record.amount) + " " +
                          std::to_string(static_cast<int>(record.awardType)));
    }
}

std::vector<Tarn::StoreManagerSettings::IapItem> InventoryLawnMower::GetIapProductIds() const {
    using Type = Tarn::StoreManagerSettings::IapItem::IapItemType;
    std::vector<Tarn::StoreManagerSettings::IapItem> products;
    for (const CatalogItemDefinition* item : GetCatalogItemsByClass(ITEM_CLASS_PURCHASE))
        products.emplace_back(item->IsConsumable ? Type::CONSUMABLE : Type::DURABLE, item->ItemId);
    return products;
}

} // namespace Game

namespace Game {

namespace {
using Dist = InventoryLawnMower::ItemDistribution;
constexpr const char* TERM_PREFIX_SET = "SETS/";
} // namespace

// Builds an upper-case term from the set's id: an m_id of "retro" gives "SETS/RETRO". The lambda
// takes unsigned char because std::toupper does not allow negative values.
std::string InventoryLawnMower::ItemSetDefinition::DisplayName() const {
    std::string term = TERM_PREFIX_SET + m_id;
    std::transform(term.begin(), term.end(), term.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return term;
}

void InventoryLawnMower::Fields(Engine::FieldVisitor& v) {
    // The base binds the catalogue; without this call m_catalog would be left out of the record.
    InventoryBase::Fields(v);
    v.Field("m_iapStoreItems", m_iapStoreItems);
    v.Field("m_iapVanSpecialItems", m_iapVanSpecialItems);
    v.Field("m_setDefinitions", m_setDefinitions);
    v.Field("m_economyData", m_economyData);
}

// Excluded entries cannot appear in the result, because the base leaves them out of its class
// lists.
std::vector<const CatalogItemDefinition*>
InventoryLawnMower::GetCatalogItemsByDistribution(const std::string& itemClass, ItemDistribution distribution) const {
    std::vector<const CatalogItemDefinition*> result;
    for (const CatalogItemDefinition* item : GetCatalogItemsByClass(itemClass))
        if (GetDistribution(*item) == distribution) result.push_back(item);
    return result;
}

// The result keeps the order of the class list, which for mower parts is the one set up in Init.
std::vector<const CatalogItemDefinition*> InventoryLawnMower::GetUnownedItems(const std::string& itemClass) const {
    std::vector<const CatalogItemDefinition*> result;
    for (const CatalogItemDefinition* item : GetCatalogItemsByClass(itemClass))
        if (!IsUnlocked(item->ItemId)) result.push_back(item);
    return result;
}

std::vector<OwnedItem*> InventoryLawnMower::GetOwnedItemsByDistro(const std::string& itemClass,
                                                                  ItemDistribution distribution) const {
    std::vector<OwnedItem*> result;
    // A record without a catalogue entry has no known distribution and is skipped.
    for (OwnedItem* item : Owned().GetOwnedItemsByClass(itemClass))
        if (item->CatalogItem() && GetDistribution(*item->CatalogItem()) == distribution) result.push_back(item);
    return result;
}

int InventoryLawnMower::GetNumUnownedItems(const std::string& itemClass, ItemDistribution distribution) const {
    int count = 0;
    for (const CatalogItemDefinition* item : GetCatalogItemsByDistribution(itemClass, distribution))
        if (!IsUnlocked(item->ItemId)) ++count;
    return count;
}

int InventoryLawnMower::GetNumOwnedItemsByDistribution(const std::string& itemClass,
                                                       ItemDistribution distribution) const {
    return static_cast<int>(GetOwnedItemsByDistro(itemClass, distribution).size());
}

int InventoryLawnMower::GetNumCritters(ItemDistribution distribution) const {
    // For TOTAL every owned critter counts once, whatever its stack, and secret ones are included.
    if (distribution == Dist::TOTAL) return Owned().GetNumOwnedItemsByClass(ITEM_CLASS_CRITTER, false, true);
    return GetNumOwnedItemsByDistribution(ITEM_CLASS_CRITTER, distribution);
}

// Draws from the whole class whether or not the player owns the item, so the result can be a
// duplicate. TOTAL accepts any distribution, but items without custom data are never drawn. An
// empty pool gives null, without a log entry.
const CatalogItemDefinition* InventoryLawnMower::ChooseRandomItem(const std::string& itemClass,
                                                                  ItemDistribution rarity) const {
    std::vector<const CatalogItemDefinition*> pool;
    for (const CatalogItemDefinition* item : GetCatalogItemsByClass(itemClass)) {
        if (!item->GetCustomData()) continue;
        if (rarity == Dist::TOTAL || GetDistribution(*item) == rarity) pool.push_back(item);
    }
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(pool.size())))];
}

std::vector<const CatalogItemDefinition*> InventoryLawnMower::GetMowerPartsBySkinSet(const std::string& setId,
                                                                                     const std::string& skinSet) const {
    std::vector<const CatalogItemDefinition*> result;
    for (const CatalogItemDefinition* part : SortedMowerParts()) {
        const auto* data = part->GetCustomData();
        if (data && GetSetId(*part) == setId && data->m_skinSet == skinSet) result.push_back(part);
    }
    std::stable_sort(result.begin(), result.end(), [](const CatalogItemDefinition* a, const CatalogItemDefinition* b) {
        // Custom data is read without a null test because the loop above let in only parts that
        // have it. Parts with the same skin order stay in part order.
        return a->GetCustomData()->m_skinOrder < b->GetCustomData()->m_skinOrder;
    });
    return result;
}

std::vector<const CatalogItemDefinition*> InventoryLawnMower::GetCatalogItemsBySet(const std::string& itemClass,
                                                                                   const std::string& setId) const {
    std::vector<const CatalogItemDefinition*> result;
    for (const CatalogItemDefinition* item : GetCatalogItemsByClass(itemClass))
        if (GetSetId(*item) == setId) result.push_back(item);
    return result;
}

std::vector<OwnedItem*> InventoryLawnMower::GetOwnedItemsBySet(const std::string& itemClass,
                                                               const std::string& setId) const {
    std::vector<OwnedItem*> result;
    for (OwnedItem* item : Owned().GetOwnedItemsByClass(itemClass))
        if (item->CatalogItem() && GetSetId(*item->CatalogItem()) == setId) result.push_back(item);
    return result;
}

int InventoryLawnMower::GetNumOwnedItemsBySet(const std::string& itemClass, const std::string& setId,
                                              ItemDistribution distribution) const {
    int count = 0;
    // GetOwnedItemsBySet returns only records with a catalogue entry, so the pointer can be
    // followed here without a test.
    for (const OwnedItem* item : GetOwnedItemsBySet(itemClass, setId))
        if (distribution == Dist::TOTAL || GetDistribution(*item->CatalogItem()) == distribution) ++count;
    return count;
}

std::vector<std::string> InventoryLawnMower::GetMowerSkinSets(const std::string& setId) const {
    std::vector<std::string> skinSets;
    for (const CatalogItemDefinition* part : SortedMowerParts()) {
        const auto* data = part->GetCustomData();
        if (!data || GetSetId(*part) != setId) continue;
        // A linear search keeps the skin sets in the order in which the sorted parts first name
        // them, which a sorted container would lose.
        if (std::find(skinSets.begin(), skinSets.end(), data->m_skinSet) == skinSets.end())
            skinSets.push_back(data->m_skinSet);
    }
    return skinSets;
}

// True for a mower part whose skin set carries an id other than its own. It is false for the part
// that gives the set its name, and for a part that Init placed in a set of its own, so it needs
// Init to have run.
bool InventoryLawnMower::HasOtherSkins(const CatalogItemDefinition& item) {
    const auto* data = item.GetCustomData();
    return item.ItemClass == ITEM_CLASS_MOWER_PART && data && data->m_skinSet != item.ItemId;
}

int InventoryLawnMower::GetOwnedItemCount(const std::string& id) const {
    const OwnedItem* item = GetOwnedItem(id);
    return item ? item->RemainingUses : 0;
}

int InventoryLawnMower::GetNumDefaultsInClass(const std::string& itemClass) const {
    return static_cast<int>(GetCatalogItemsByDistribution(itemClass, Dist::DEFAULT).size());
}

// Uses the same filter as ChooseRandomItem, so the result is the size of the pool that method
// draws from. A change to one filter belongs in the other too.
int InventoryLawnMower::CountItems(const std::string& itemClass, ItemDistribution rarity) const {
    int count = 0;
    for (const CatalogItemDefinition* item : GetCatalogItemsByClass(itemClass))
        if (item->GetCustomData() && (rarity == Dist::TOTAL || GetDistribution(*item) == rarity)) ++count;
    return count;
}

// Unlike ChooseRandomItem, this also draws items without custom data, and it logs an empty class.
const CatalogItemDefinition* InventoryLawnMower::GetRandomItemInClass(const std::string& itemClass) const {
    const auto& items = GetCatalogItemsByClass(itemClass);
    if (items.empty()) {
        Logging::LogError("GetRandomItemInClass nothing in class " + itemClass);
        return nullptr;
    }
    return items[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(items.size())))];
}

int InventoryLawnMower::GetPurchaseTier(const CatalogItemDefinition& item) {
    const int32_t cents = item.GetPrice(CURRENCY_REAL_MONEY);
    if (cents == CatalogItemDefinition::PRICE_NO_PRICE) return 0;
    // Rounds cents to the nearest whole unit: 499 gives 5 and 149 gives 1. An amount below 50
    // gives 0, the same as an item without a real-money price.
    return static_cast<int>(std::lround(static_cast<double>(cents) / 100.0));
}

// The result points into m_setDefinitions and is null for an unknown id; if two sets share an id,
// the first one is found.
const InventoryLawnMower::ItemSetDefinition* InventoryLawnMower::GetSetDefinition(const std::string& id) const {
    for (const ItemSetDefinition& set : m_setDefinitions)
        if (set.m_id == id) return &set;
    return nullptr;
}

int InventoryLawnMower::GetDailyReward(bool fullWeek) const {
    const std::vector<int32_t>& prizes = GetDailyRewards(fullWeek);
    if (prizes.empty()) return 0;
    // Each list entry is equally likely, so an amount listed twice comes up twice as often.
    return prizes[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(prizes.size())))];
}

// A stackable item gives false even when owned, and so does a record that has no catalogue entry.
bool InventoryLawnMower::IsUniqueAndUnlocked(const std::string& id) const {
    const OwnedItem* item = GetOwnedItem(id);
    return item && item->CatalogItem() && !item->CatalogItem()->IsStackable;
}

int InventoryLawnMower::GetResaleValue(const CatalogItemDefinition& item) const {
    // Anything but a mower part has the fixed value 1. For parts the distribution's number is the
    // index into the resale list, and numbers past its end use the last entry.
    if (item.ItemClass != ITEM_CLASS_MOWER_PART) return 1;
    return m_economyData.GetPartResale(static_cast<int>(GetDistribution(item)));
}

int InventoryLawnMower::GetPrizeForCritterDiscover(const CatalogItemDefinition& item, bool justDiscovered) const {
    // Only critters earn this prize. The flag picks between the list for a first discovery and the
    // one for a repeated sighting.
    if (item.ItemClass != ITEM_CLASS_CRITTER) return 0;
    return m_economyData.GetPrizeForCritter(static_cast<int>(GetDistribution(item)), justDiscovered);
}

// Gives 0 until the player owns more parts of the rarity than the no-duplicates count, then grows
// with the share owned. With the default NORMAL values of 12 and 6, owning 12 parts gives 0, while
// owning 15 of 30 is a share of 0.5 and gives 3.
int InventoryLawnMower::GetDuplicateChestIntervalMax(ItemDistribution distribution) const {
    if (distribution != Dist::NORMAL && distribution != Dist::RARE && distribution != Dist::EPIC) return 0;
    // EconomyData compares this number with its own codes 0, 1 and 2 for NORMAL, RARE and EPIC, so
    // the enum's values have to agree with them.
    int rarity = static_cast<int>(distribution);
    int owned = GetNumOwnedItemsByDistribution(ITEM_CLASS_MOWER_PART, distribution);
    if (owned <= m_economyData.GetNoDuplicateMowerPartCount(rarity)) return 0;
    size_t total = GetCatalogItemsByDistribution(ITEM_CLASS_MOWER_PART, distribution).size();
    // The test for 0 avoids a division by zero when the catalogue has no part of the rarity.
    float fraction = total == 0 ? 0.f : static_cast<float>(owned) / static_cast<float>(total);
    return m_economyData.GetDuplicateMaxInterval(rarity, fraction);
}

} // namespace Game
