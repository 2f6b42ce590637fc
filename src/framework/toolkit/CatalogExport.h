/*
 * Describes the exported catalogue as nested records: a list of items plus a list of currency
 * strings, each record naming its own fields to the visitor.
 */
#pragma once
/// A plain record for exporting the item catalogue.

#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Tarn {

struct CatalogExportItemData : Engine::Record {
    // The keys are literal text, so renaming a member leaves its exported name unchanged; a new
    // member is exported only once it is listed here.
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("itemId", itemId);
        v.Field("displayName", displayName);
        v.Field("itemClass", itemClass);
        v.Field("icon", icon);
        v.Field("isBundle", isBundle);
        v.Field("allowMultiple", allowMultiple);
        v.Field("tags", tags);
    }
    std::string itemId, displayName, itemClass, icon;
    bool isBundle = false, allowMultiple = false;
    std::vector<std::string> tags;
};

struct CatalogExport : Engine::Record {
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("catalog", catalog);
        v.Field("currencies", currencies);
    }
    std::vector<CatalogExportItemData> catalog;
    std::vector<std::string> currencies;
};

} // namespace Tarn
