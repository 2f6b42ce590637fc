#pragma once
/// The generic inventory: the authored catalogue of every item, the record of owned items and the
/// currency wallets. It awards items (opening bundles into their currencies and items), changes balances
/// and saves both formats into the game's save store. Awarding does not save: the caller, or the next
/// game save, does.

#include "engine/records/Record.h"
#include "engine/scene/Event.h"
#include "engine/scene/Tracked.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OwnedItems.h"
#include "game/economy/ServerCurrency.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tarn {
class GameSave;
}

namespace Game {

/// A price charged, or one change of a wallet.
struct CurrencyRecord {
    std::string code;
    int amount = 0;
};

class InventoryBase : public Engine::Record, public Engine::Tracked {
public:
    static constexpr const char* OWNED_ITEMS_KEY = "OWNED_ITEMS";
    static constexpr const char* CURRENCY_SOFT = "CH";
    static constexpr const char* CURRENCY_PREMIUM = "PR";
    static constexpr const char* CURRENCY_REAL_MONEY = "RM";

    InventoryBase() = default;
    InventoryBase(const InventoryBase&) = delete;
    InventoryBase& operator=(const InventoryBase&) = delete;

    /// Indexes the catalogue and loads the owned items from `save` (which must outlive the inventory).
    virtual void Init(Tarn::GameSave* save);
    void Save();

    int GetCurrency(const std::string& code) const;
    bool CanAfford(const std::string& code, int cost) const { return GetCurrency(code) >= cost; }
    /// The item has a price in that currency and the balance covers it.
    bool CanAfford(const CatalogItemDefinition& item, const std::string& code) const;
    /// The balance of the item's first price covers it; false for an unpriced item.
    bool CanAfford(const CatalogItemDefinition& item) const;
    /// Changes a wallet and gives its new balance. A delta of 0, an empty code or a code without a wallet
    /// changes nothing and gives 0 (the last is logged: a gift may name a currency the game has no wallet for).
    int ModifyCurrency(const std::string& code, int delta);
    bool IsUnlocked(const std::string& itemId) const { return m_ownedItems.IsOwned(itemId); }

    OwnedItem* AwardItem(const std::string& itemId, int count);
    OwnedItem* AwardItem(const CatalogItemDefinition& item, int count);

    const CatalogItemDefinition* GetCatalogItem(const std::string& id) const;
    const CatalogItemDefinition* GetCatalogItemCaseInsensitive(const std::string& id) const;
    const std::vector<const CatalogItemDefinition*>& GetCatalogItemsByClass(const std::string& itemClass) const;
    const std::vector<CatalogItemDefinition>& Catalog() const { return m_catalog; }
    /// How many catalogue items of the class have that distribution.
    int GetNumCatalogItemsByClassAndRarity(const std::string& itemClass, int32_t distribution) const;
    /// The catalogue items (of the class, or of the whole catalogue for an empty class) that the chooser
    /// accepts, in catalogue order; excluded entries are never offered.
    std::vector<const CatalogItemDefinition*>
    GetCatalogItemsDelegate(const std::string& itemClass,
                            const std::function<bool(const CatalogItemDefinition&)>& chooser) const;
    /// Reorders one class list in place; lookups by id are unaffected.
    void SortClass(const std::string& itemClass,
                   const std::function<bool(const CatalogItemDefinition*, const CatalogItemDefinition*)>& less);
    /// The owned item of the class that the player has taken least notice of, and that level.
    OwnedItem::AcknowledgeLevel GetLowestItemAck(const std::string& itemClass, const OwnedItem** item) const {
        return m_ownedItems.GetLowestAckLevel(itemClass, item);
    }
    /// Every wallet's balance by currency code.
    std::map<std::string, int> CurrencyBalances() const;
    /// Takes in the owned items of another install: a replace drops the local ones first and sets every
    /// listed wallet to the given balance (raising no currency event); an additive merge leaves the wallets.
    /// Either adds what is missing, keeps the larger stack of a stackable item and the higher notice level,
    /// so the same record merged twice gives nothing twice.
    void MergeOwnedItemsFromCloud(const OwnedItems& items, const std::map<std::string, int>& balances, bool replace);
    OwnedItems& Owned() { return m_ownedItems; }
    const OwnedItems& Owned() const { return m_ownedItems; }

    /// (owned item, count); raised for every award, also when nothing changed.
    Engine::Event<OwnedItem&, int>& OnItemAwarded() { return m_onItemAwarded; }
    /// (code, delta)
    Engine::Event<const std::string&, int>& OnCurrenciesUpdated() { return m_onCurrenciesUpdated; }
    Engine::Event<const std::string&, int>& OnSessionCurrencyUpdated() { return m_onSessionCurrencyUpdated; }

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_catalog", m_catalog); }

protected:
    ServerCurrency* Wallet(const std::string& code);
    void LoadWallet(const std::string& code, int initialAmount);
    Tarn::GameSave* SaveStore() const { return m_save; }
    std::vector<const CatalogItemDefinition*>& ClassList(const std::string& itemClass) { return m_byClass[itemClass]; }

    std::vector<CatalogItemDefinition> m_catalog;

private:
    Tarn::GameSave* m_save = nullptr;
    OwnedItems m_ownedItems;
    std::map<std::string, ServerCurrency> m_wallets;
    std::map<std::string, const CatalogItemDefinition*> m_byId;
    std::map<std::string, std::vector<const CatalogItemDefinition*>> m_byClass;
    Engine::Event<OwnedItem&, int> m_onItemAwarded;
    Engine::Event<const std::string&, int> m_onCurrenciesUpdated;
    Engine::Event<const std::string&, int> m_onSessionCurrencyUpdated;
};

} // namespace Game
