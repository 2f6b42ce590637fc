#pragma once
/// One entry of the item catalogue: an item that can exist (a mower part or hat, a critter, a chest, a
/// store product, a bundle ...), with its prices, what it gives when awarded besides itself, and the
/// data of its class. Authored; only the van rewrites prices at run time.

#include "engine/records/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class CatalogItemDefinition : public Engine::Record {
public:
    static constexpr int32_t PRICE_NO_PRICE = -1;

    struct CurrencyAmount : Engine::Record {
        std::string code;
        int32_t amount = 0;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("code", code);
            v.Field("amount", amount);
        }
    };
    struct BundleJSON : Engine::Record {
        std::vector<std::string> BundledItems;
        std::vector<CurrencyAmount> BundledCurrencyAmounts;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("BundledItems", BundledItems);
            v.Field("BundledCurrencyAmounts", BundledCurrencyAmounts);
        }
    };

    /// The class-specific data; a class without its own kind carries none of these fields.
    struct CustomData : Engine::Record {
        /// Rarity or source (the inventory's ItemDistribution); 201 (TOTAL) when the class has none.
        int32_t dist = 201;
        std::string set;
        std::string m_partId;
        std::string m_skinSet;
        int32_t m_skinOrder = 0;
        int32_t m_itemOrder = 0;
        int32_t m_setOrder = 0;
        int32_t perchType = 0;
        std::vector<int32_t> itemAmounts;
        bool hasItemData = false;
        void Fields(Engine::FieldVisitor& v) override;
    };

    /// Reads CustomData for the item's class; call after the record itself has been read.
    void ParseCustomData();
    const CustomData* GetCustomData() const { return m_customData.get(); }
    CustomData* GetCustomData() { return m_customData.get(); }

    /// The amount of the first price in that code, or PRICE_NO_PRICE.
    int32_t GetPrice(const std::string& code) const;
    bool IsRealMoneyPurchase() const { return GetPrice("RM") != PRICE_NO_PRICE; }
    bool IsValidBundle() const {
        return !CatalogItemBundleInfo.BundledItems.empty() || !CatalogItemBundleInfo.BundledCurrencyAmounts.empty();
    }
    /// The bundle part holds currencies or items.
    bool IsBundle() const { return IsValidBundle(); }
    /// Exactly one price, and it is 0.
    bool IsFree() const { return PricesSerialised.size() == 1 && PricesSerialised.front().amount == 0; }
    /// The amount of that currency in the bundle part, or PRICE_NO_PRICE.
    int32_t GetBundledCurrency(const std::string& code) const;
    /// The first currency amount of the bundle part, or null when it holds none.
    const CurrencyAmount* GetBundledCurrency() const {
        const auto& amounts = CatalogItemBundleInfo.BundledCurrencyAmounts;
        return amounts.empty() ? nullptr : &amounts.front();
    }
    int32_t SoftCurrencyPriceInBundle() const { return GetBundledCurrency("CH"); }
    /// 2 when the bundle part holds items, else 1 when it holds currencies, else 0.
    int GetBundleType() const;
    int32_t SoftCurrencyPrice() const { return GetPrice("CH"); }
    void SetSoftCurrencyPrice(int32_t coins);
    /// The bundle's count of its index-th item: 1 without amounts or beyond them.
    int32_t GetItemAmount(size_t index) const;
    std::string DisplayName() const;
    std::string Description() const;
    /// The card picture: "Sprites/" + the id.
    std::string GetCardSprite() const { return "Sprites/" + ItemId; }
    /// The picture of a chest standing open.
    static std::string GetChestOpenSprite(const std::string& chestId) { return "Sprites/" + chestId + ".open"; }

    void Fields(Engine::FieldVisitor& v) override;

    bool exclude = false;
    std::string ItemId;
    std::string ItemClass;
    std::string path;
    std::vector<CurrencyAmount> PricesSerialised;
    BundleJSON CatalogItemBundleInfo;
    std::string CustomDataJson;
    bool IsStackable = false;
    bool IsConsumable = false;

private:
    std::shared_ptr<CustomData> m_customData;
};

} // namespace Game
