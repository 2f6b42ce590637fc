/*
 * Reads a catalogue record field by field and answers lookups on its prices, bundle and text
 * terms. The class data passes through Fields only as a raw JSON string; ParseCustomData turns it
 * into the typed object that GetCustomData and GetItemAmount use. Until that has succeeded there
 * is no class data, and item amounts read as 1. Currency lookups return the first entry with the
 * code, so a later duplicate has no effect.
 */
#include "game/economy/CatalogItemDefinition.h"

#include "engine/records/Json.h"
#include "framework/core/Logging.h"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

// Classes that keep the dist value from their own JSON; ParseCustomData overwrites it for others.
bool HasItemData(const std::string& itemClass) {
    return itemClass == "mowerPart" || itemClass == "critter" || itemClass == "chest";
}

// Builds the id part of a text term: "chest.rareFast" becomes "CHEST_RAREFAST".
std::string TermStem(const std::string& id) {
    std::string stem = id;
    std::replace(stem.begin(), stem.end(), '.', '_');
    // The unsigned char parameter matters: std::toupper is undefined for negative char values.
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return stem;
}

} // namespace

void CatalogItemDefinition::CustomData::Fields(Engine::FieldVisitor& v) {
    v.Field("dist", dist);
    v.Field("set", set);
    v.Field("m_partId", m_partId);
    v.Field("m_skinSet", m_skinSet);
    v.Field("m_skinOrder", m_skinOrder);
    v.Field("m_itemOrder", m_itemOrder);
    v.Field("m_setOrder", m_setOrder);
    v.Field("perchType", perchType);
    v.Field("itemAmounts", itemAmounts);
}

void CatalogItemDefinition::Fields(Engine::FieldVisitor& v) {
    v.Field("exclude", exclude);
    v.Field("ItemId", ItemId);
    v.Field("ItemClass", ItemClass);
    v.Field("path", path);
    v.Field("PricesSerialised", PricesSerialised);
    v.Field("CatalogItemBundleInfo", CatalogItemBundleInfo);
    v.Field("CustomData", CustomDataJson);
    v.Field("IsStackable", IsStackable);
    v.Field("IsConsumable", IsConsumable);
}

void CatalogItemDefinition::ParseCustomData() {
    // Dropped first, so an empty or unreadable string leaves null rather than the data of an
    // earlier parse.
    m_customData.reset();
    if (CustomDataJson.empty()) return;
    auto data = std::make_shared<CustomData>();
    if (!Engine::FromJson(CustomDataJson, *data, Engine::ReadMode::Lenient)) {
        Tarn::Logging::LogError("Catalogue item " + ItemId + ": its CustomData is not readable");
        return;
    }
    data->hasItemData = HasItemData(ItemClass);
    // Set after the read, so it also overrides a dist that the JSON did contain.
    if (!data->hasItemData) data->dist = 201;
    m_customData = std::move(data);
}

int32_t CatalogItemDefinition::GetPrice(const std::string& code) const {
    for (const CurrencyAmount& price : PricesSerialised)
        if (price.code == code) return price.amount;
    return PRICE_NO_PRICE;
}

int32_t CatalogItemDefinition::GetBundledCurrency(const std::string& code) const {
    for (const CurrencyAmount& amount : CatalogItemBundleInfo.BundledCurrencyAmounts)
        if (amount.code == code) return amount.amount;
    return PRICE_NO_PRICE;
}

int CatalogItemDefinition::GetBundleType() const {
    if (!CatalogItemBundleInfo.BundledItems.empty()) return 2;
    return CatalogItemBundleInfo.BundledCurrencyAmounts.empty() ? 0 : 1;
}

void CatalogItemDefinition::SetSoftCurrencyPrice(int32_t coins) {
    // Every price goes, not just the coin one, so a real-money price is lost too and GetPrice then
    // knows only "CH".
    PricesSerialised.clear();
    CurrencyAmount price;
    price.code = "CH";
    price.amount = coins;
    PricesSerialised.push_back(price);
}

int32_t CatalogItemDefinition::GetItemAmount(size_t index) const {
    // With amounts {5, 10}, index 1 gives 10 and index 2 gives 1.
    if (!m_customData || index >= m_customData->itemAmounts.size()) return 1;
    return m_customData->itemAmounts[index];
}

std::string CatalogItemDefinition::DisplayName() const {
    // Critter names carry no "_NAME" suffix: "chest.rare" gives "ITEMS/CHEST_RARE_NAME", while a
    // critter's term ends at its id.
    return ItemClass == "critter" ? "CRITTERS/" + TermStem(ItemId) : "ITEMS/" + TermStem(ItemId) + "_NAME";
}

std::string CatalogItemDefinition::Description() const {
    return ItemClass == "critter" ? "CRITTERS/" + TermStem(ItemId) + "_DESC" : "ITEMS/" + TermStem(ItemId) + "_DESC";
}

} // namespace Game
