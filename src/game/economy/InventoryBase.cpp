/*
 * Keeps the catalogue, the owned items and the wallets joined together. InventoryBase::Init
 * indexes the catalogue first, then loads the owned records and links each to its entry. Lookups
 * use maps holding positions in, or pointers into, the item vectors, so a change to the owned list
 * must be followed by Reindex. AwardItem pays bundled currencies through ModifyCurrency, calls
 * itself for bundled items and raises the award event. A cloud merge edits the owned list directly
 * and then runs OwnedItems::Init again to repair links and maps.
 */
#include "game/economy/InventoryBase.h"

#include "engine/base/Random.h"
#include "engine/records/Json.h"
#include "framework/core/GameSave.h"
#include "framework/core/Logging.h"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

using Tarn::Logging;

/// An item's rarity or source; 201 (no distribution) for an item without item data.
int32_t DistributionOf(const CatalogItemDefinition* item) {
    const CatalogItemDefinition::CustomData* data = item ? item->GetCustomData() : nullptr;
    return data && data->hasItemData ? data->dist : 201;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. Taking the characters as unsigned char keeps bytes above 127 from reaching
    // std::tolower as negative numbers, which it does not allow.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

// ---- OwnedItem / OwnedItems ----

bool OwnedItem::Acknowledge(AcknowledgeLevel level) {
    // The level can only rise here, and false means nothing changed. Code that must lower a level,
    // such as InventoryLawnMower::EquipOwnedItem, writes ackLevel directly.
    if (level <= ackLevel) return false;
    ackLevel = level;
    return true;
}

// A record that is unlinked or not stackable keeps its count; the current count comes back either
// way.
int32_t OwnedItem::Increment(int32_t uses) {
    if (m_catalogItem && m_catalogItem->IsStackable) RemainingUses += uses;
    return RemainingUses;
}

// Repairs a list that was loaded or merged: it drops repeated and unknown records, takes over the
// catalogue's spelling of each id, then links and indexes what is left. The catalogue must already
// be indexed, or every record would look unknown by its exact id.
void OwnedItems::Init(const InventoryBase& inventory) {
    // Walk from the back: of two records of one id, the later one stays.
    std::vector<std::string> seen;
    // The test runs before the decrement, so the unsigned index stops after 0 instead of wrapping:
    // three items are visited as 2, 1, 0. Erasing at k shifts only records that were already
    // visited.
    for (size_t k = Items.size(); k-- > 0;) {
        OwnedItem& item = Items[k];
        bool duplicate =
            std::any_of(seen.begin(), seen.end(), [&](const std::string& id) { return id == item.ItemId; });
        if (duplicate) {
            Logging::LogError("Owned Item " + item.ItemId + " has duplicates somehow! Removing.");
            Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        const CatalogItemDefinition* entry = inventory.GetCatalogItem(item.ItemId);
        if (!entry) entry = inventory.GetCatalogItemCaseInsensitive(item.ItemId);
        // Catches two spellings of one item. With "Hat_1" before "hat_1" in the list and "hat_1"
        // in the catalogue, the later record is accepted first; the earlier one passes the exact
        // duplicate test, resolves to the same entry and is dropped here.
        if (entry && entry->ItemId != item.ItemId &&
            std::any_of(seen.begin(), seen.end(), [&](const std::string& id) { return id == entry->ItemId; })) {
            Logging::LogError("Inventory multiple instances of owned item " + entry->ItemId);
            entry = nullptr;
        }
        if (!entry) {
            Logging::LogError("Owned Item " + item.ItemId + " not found in catalog");
            Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        // Ids in `seen` are always in the catalogue's spelling, which the duplicate tests for the
        // remaining records rely on.
        item.ItemId = entry->ItemId;
        seen.push_back(item.ItemId);
    }
    // The ids now match the catalogue's spelling, so the exact lookup is enough.
    for (OwnedItem& item : Items)
        item.Link(inventory.GetCatalogItem(item.ItemId));
    Reindex();
}

// Rebuilds both maps from nothing, because m_byClass holds addresses of elements in Items: growing
// the vector may move them all, and erasing shifts those behind. It has to be the last step after
// any such change.
void OwnedItems::Reindex() {
    m_byId.clear();
    m_byClass.clear();
    for (size_t i = 0; i < Items.size(); ++i) {
        m_byId[Items[i].ItemId] = i;
        m_byClass[Items[i].ItemClass].push_back(&Items[i]);
    }
}

// Gives a changeable item even from a const list. The pointer holds only until Items next grows or
// shrinks, so it should be used at once and not stored.
OwnedItem* OwnedItems::GetItem(const std::string& id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : const_cast<OwnedItem*>(&Items[it->second]);
}

// Pointers and references to owned items taken before this call may be dead after it, since the
// vector can move. The returned reference lasts until the next change of the list.
OwnedItem& OwnedItems::AddItem(OwnedItem item) {
    Items.push_back(std::move(item));
    Reindex();
    return Items.back();
}

const std::vector<OwnedItem*>& OwnedItems::GetOwnedItemsByClass(const std::string& itemClass) const {
    // One shared empty list lets an unknown class return a reference without adding an entry to
    // the map.
    static const std::vector<OwnedItem*> s_none;
    auto it = m_byClass.find(itemClass);
    return it == m_byClass.end() ? s_none : it->second;
}

int OwnedItems::GetNumOwnedItemsByClass(const std::string& itemClass, bool countStackedItems,
                                        bool countSecretItems) const {
    constexpr int SECRET = 110;
    int count = 0;
    for (const OwnedItem* item : GetOwnedItemsByClass(itemClass)) {
        const CatalogItemDefinition* entry = item->CatalogItem();
        // A record without a catalogue entry or custom data counts as not secret.
        bool secret = entry && entry->GetCustomData() && entry->GetCustomData()->dist == SECRET;
        if (secret && !countSecretItems) continue;
        // A stack of 5 adds 5 when stacks are counted and 1 otherwise.
        count += countStackedItems ? item->RemainingUses : 1;
    }
    return count;
}

// Only a strictly lower level replaces the best so far, so the first of several equals wins. An
// empty class name searches everything owned. When nothing lies below TOTAL, the result is TOTAL
// and the item pointer is set to null.
OwnedItem::AcknowledgeLevel OwnedItems::GetLowestAckLevel(const std::string& itemClass, const OwnedItem** item) const {
    OwnedItem::AcknowledgeLevel lowest = OwnedItem::AcknowledgeLevel::TOTAL;
    const OwnedItem* found = nullptr;
    auto visit = [&](const OwnedItem& owned) {
        if (owned.ackLevel < lowest) {
            lowest = owned.ackLevel;
            found = &owned;
        }
    };
    if (itemClass.empty()) {
        for (const OwnedItem& owned : Items)
            visit(owned);
    } else {
        for (const OwnedItem* owned : GetOwnedItemsByClass(itemClass))
            visit(*owned);
    }
    if (item) *item = found;
    return lowest;
}

int OwnedItems::GetNumOwnedItemsByClassAndRarity(const std::string& itemClass, int32_t distribution,
                                                 bool countStackedItems) const {
    int count = 0;
    for (const OwnedItem* item : GetOwnedItemsByClass(itemClass)) {
        // An unlinked record has the distribution 201 here, so it does not count towards another
        // one.
        if (DistributionOf(item->CatalogItem()) != distribution) continue;
        count += countStackedItems ? item->RemainingUses : 1;
    }
    return count;
}

std::vector<OwnedItem*> OwnedItems::GetOwnedItemsDelegate(const std::string& itemClass,
                                                          const std::function<bool(const OwnedItem&)>& chooser) const {
    std::vector<OwnedItem*> chosen;
    for (OwnedItem* item : GetOwnedItemsByClass(itemClass))
        if (chooser(*item)) chosen.push_back(item);
    return chosen;
}

void OwnedItems::ClearAllOwned() {
    Items.clear();
    Reindex();
}

OwnedItem* OwnedItems::GetRandomInClass(const std::string& itemClass) const {
    const std::vector<OwnedItem*>& items = GetOwnedItemsByClass(itemClass);
    // An empty list has no valid index to draw, so it has to be caught before the random pick.
    if (items.empty()) {
        Logging::LogError("GetRandomItemInClass nothing in class " + itemClass);
        return nullptr;
    }
    return items[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(items.size())))];
}

// ---- InventoryBase ----

void InventoryBase::Init(Tarn::GameSave* save) {
    m_save = save;
    m_byId.clear();
    m_byClass.clear();
    // Both maps keep pointers into m_catalog, so that vector must not grow or be replaced
    // afterwards without another Init. Excluded entries are parsed but stay out of the maps. If an
    // id occurs twice, the later entry answers lookups by id, while the class list holds both.
    for (CatalogItemDefinition& item : m_catalog) {
        item.ParseCustomData();
        if (item.exclude) continue;
        m_byId[item.ItemId] = &item;
        m_byClass[item.ItemClass].push_back(&item);
    }
    std::string text = m_save ? m_save->GetStringValue(OWNED_ITEMS_KEY) : std::string();
    // Cleared before reading, so a repeated Init does not mix old and loaded records. A failed
    // read clears again, because it may have filled part of the list.
    m_ownedItems = OwnedItems();
    if (!text.empty() && !Engine::FromJson(text, m_ownedItems, Engine::ReadMode::Lenient)) m_ownedItems = OwnedItems();
    m_ownedItems.Init(*this);
}

std::map<std::string, int> InventoryBase::CurrencyBalances() const {
    std::map<std::string, int> balances;
    for (const auto& [code, wallet] : m_wallets)
        balances[code] = wallet.Balance();
    return balances;
}

void InventoryBase::MergeOwnedItemsFromCloud(const OwnedItems& items, const std::map<std::string, int>& balances,
                                             bool replace) {
    // A record without owned items (never a real one: the starting equipment is always there) must not
    // wipe the local ones.
    if (replace && !items.Items.empty()) m_ownedItems.Items.clear();
    // Searches the vector and not the id map: after the clear above and the push_backs below, the
    // maps no longer match the list until OwnedItems::Init rebuilds them.
    for (const OwnedItem& incoming : items.Items) {
        auto local = std::find_if(m_ownedItems.Items.begin(), m_ownedItems.Items.end(),
                                  [&](const OwnedItem& item) { return item.ItemId == incoming.ItemId; });
        if (local == m_ownedItems.Items.end()) {
            m_ownedItems.Items.push_back(incoming);
            continue;
        }
        const CatalogItemDefinition* entry = GetCatalogItem(local->ItemId);
        // Taking the larger stack and not the sum makes the merge repeatable: 3 here and 5
        // incoming gives 5, and merging the same record again still gives 5.
        if (entry && entry->IsStackable) local->RemainingUses = std::max(local->RemainingUses, incoming.RemainingUses);
        local->ackLevel = std::max(local->ackLevel, incoming.ackLevel);
    }
    // Relinks to this catalogue and drops what it no longer knows.
    m_ownedItems.Init(*this);
    if (!replace) return;
    // The restored balance is the wallet's new starting point, not coins earned or spent here: it is set
    // outright and reported to no one. A negative one would swallow the coins earned after it.
    for (const auto& [code, amount] : balances)
        if (ServerCurrency* wallet = Wallet(code)) wallet->OnInitialSync(std::max(amount, 0));
}

void InventoryBase::Save() {
    for (auto& [code, wallet] : m_wallets)
        wallet.Save(m_save);
    if (m_save) m_save->SetJsonStringValue(OWNED_ITEMS_KEY, m_ownedItems);
}

// A wallet already held under this code is replaced by the loaded one.
void InventoryBase::LoadWallet(const std::string& code, int initialAmount) {
    m_wallets[code] = ServerCurrency::Load(m_save, code, initialAmount);
}

ServerCurrency* InventoryBase::Wallet(const std::string& code) {
    auto it = m_wallets.find(code);
    return it == m_wallets.end() ? nullptr : &it->second;
}

// An unknown currency reads as a balance of 0, so a positive cost in it is not affordable, but a
// cost of 0 is.
int InventoryBase::GetCurrency(const std::string& code) const {
    auto it = m_wallets.find(code);
    if (it == m_wallets.end()) {
        Logging::LogError("Unknown currency " + code);
        return 0;
    }
    return it->second.Balance();
}

bool InventoryBase::CanAfford(const CatalogItemDefinition& item, const std::string& code) const {
    const int32_t price = item.GetPrice(code);
    // The no-price marker is ruled out before it could be compared with the balance as if it were
    // an amount.
    return price != CatalogItemDefinition::PRICE_NO_PRICE && CanAfford(code, price);
}

bool InventoryBase::CanAfford(const CatalogItemDefinition& item) const {
    if (item.PricesSerialised.empty()) return false;
    // Only the first listed price decides; an item also priced in a second currency is not tested
    // against that one.
    const CatalogItemDefinition::CurrencyAmount& price = item.PricesSerialised.front();
    return CanAfford(price.code, price.amount);
}

int InventoryBase::GetNumCatalogItemsByClassAndRarity(const std::string& itemClass, int32_t distribution) const {
    // The begin and end iterators come from two separate calls, which works only because
    // GetCatalogItemsByClass returns a reference to one and the same list. Returning a copy there
    // would break this.
    return static_cast<int>(
        std::count_if(GetCatalogItemsByClass(itemClass).begin(), GetCatalogItemsByClass(itemClass).end(),
                      [&](const CatalogItemDefinition* item) { return DistributionOf(item) == distribution; }));
}

std::vector<const CatalogItemDefinition*>
InventoryBase::GetCatalogItemsDelegate(const std::string& itemClass,
                                       const std::function<bool(const CatalogItemDefinition&)>& chooser) const {
    std::vector<const CatalogItemDefinition*> chosen;
    if (!itemClass.empty()) {
        for (const CatalogItemDefinition* item : GetCatalogItemsByClass(itemClass))
            if (chooser(*item)) chosen.push_back(item);
        return chosen;
    }
    // The class lists already leave out excluded entries; a walk over the whole catalogue has to
    // test for them itself.
    for (const CatalogItemDefinition& item : m_catalog)
        if (!item.exclude && chooser(item)) chosen.push_back(&item);
    return chosen;
}

// The comparison must be a strict ordering, giving false for equal items, as std::stable_sort
// requires. Equal items keep their present order, and an unknown class is ignored.
void InventoryBase::SortClass(
    const std::string& itemClass,
    const std::function<bool(const CatalogItemDefinition*, const CatalogItemDefinition*)>& less) {
    auto it = m_byClass.find(itemClass);
    if (it != m_byClass.end()) std::stable_sort(it->second.begin(), it->second.end(), less);
}

int InventoryBase::ModifyCurrency(const std::string& code, int delta) {
    if (delta == 0 || code.empty()) return 0;
    ServerCurrency* wallet = Wallet(code);
    if (!wallet) {
        Logging::LogError("ModifyCurrency: no wallet for currency " + code + "; nothing changed");
        return 0;
    }
    // The wallet changes before the event is raised, so a listener that asks for the balance sees
    // the new one. The event carries the requested delta. A result of 0 can be a true balance as
    // well as a refusal, so it does not serve as a success flag.
    wallet->ModifyBalance(delta);
    m_onCurrenciesUpdated.Invoke(code, delta);
    return wallet->Balance();
}

OwnedItem* InventoryBase::AwardItem(const std::string& itemId, int count) {
    const CatalogItemDefinition* item = GetCatalogItem(itemId);
    if (!item) {
        Logging::LogError("WinItem: item not defined in catalog " + itemId);
        return nullptr;
    }
    return AwardItem(*item, count);
}

// Pays out bundled currencies first, then bundled items, then the item itself. `count` applies to
// the item itself; the bundled amounts come from the catalogue entry. The recursion has no depth
// limit, so the catalogue must not let a bundle contain itself, directly or through another one.
OwnedItem* InventoryBase::AwardItem(const CatalogItemDefinition& item, int count) {
    for (const CatalogItemDefinition::CurrencyAmount& amount : item.CatalogItemBundleInfo.BundledCurrencyAmounts)
        ModifyCurrency(amount.code, amount.amount);
    const auto& bundled = item.CatalogItemBundleInfo.BundledItems;
    for (size_t i = 0; i < bundled.size(); ++i)
        if (const CatalogItemDefinition* inner = GetCatalogItem(bundled[i])) AwardItem(*inner, item.GetItemAmount(i));
    // A bundle is only a wrapper and gets no owned record. Null here therefore does not mean
    // failure: its contents have been awarded by now.
    if (item.ItemClass == "bundle") return nullptr;

    // Looked up only after the bundled items are awarded, because each of those may add to the
    // owned list and move it, which would leave an earlier pointer dangling.
    OwnedItem* owned = m_ownedItems.GetItem(item.ItemId);
    if (!owned) {
        OwnedItem fresh;
        fresh.ItemId = item.ItemId;
        fresh.ItemClass = item.ItemClass;
        // A new item that does not stack takes the count only when it is 1; for another count it
        // keeps the record's default number of uses.
        if (count == 1 || item.IsStackable) fresh.RemainingUses = count;
        fresh.Link(&item);
        owned = &m_ownedItems.AddItem(std::move(fresh));
    } else if (item.IsStackable) {
        owned->RemainingUses += count;
    }
    m_onItemAwarded.Invoke(*owned, count);
    return owned;
}

const CatalogItemDefinition* InventoryBase::GetCatalogItem(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

// Scans the whole catalogue and gives the first match, so it serves as a fallback when the exact
// lookup by id finds nothing.
const CatalogItemDefinition* InventoryBase::GetCatalogItemCaseInsensitive(const std::string& id) const {
    for (const CatalogItemDefinition& item : m_catalog)
        if (!item.exclude && EqualsIgnoringCase(item.ItemId, id)) return &item;
    return nullptr;
}

const std::vector<const CatalogItemDefinition*>&
InventoryBase::GetCatalogItemsByClass(const std::string& itemClass) const {
    static const std::vector<const CatalogItemDefinition*> s_none;
    auto it = m_byClass.find(itemClass);
    return it == m_byClass.end() ? s_none : it->second;
}

} // namespace Game
