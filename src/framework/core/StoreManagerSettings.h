#pragma once
/// Settings of the store feature ("storeSettings"): the key of its record and the store's products.
/// The root replaces the product list with the game's own before the store feature starts.

#include "framework/core/StateSaveFeatureSettings.h"

#include <string>
#include <vector>

namespace Tarn {

class StoreManagerSettings : public StateSaveFeatureSettings {
public:
    static constexpr const char* RESOURCE_PATH = "storeSettings";

    struct IapItem : Engine::Record {
        enum class IapItemType { DURABLE = 0, CONSUMABLE = 1, SUBSCRIPTION = 2 };
        IapItem() = default;
        IapItem(IapItemType type, std::string id) : iapType(type), productId(std::move(id)) {}
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("iapType", iapType);
            v.Field("productId", productId);
        }
        IapItemType iapType = IapItemType::DURABLE;
        std::string productId;
    };

    void Fields(Engine::FieldVisitor& v) override {
        StateSaveFeatureSettings::Fields(v);
        v.Field("m_iapItems", m_iapItems);
    }

    /// The product ids of the store's items, in their order.
    std::vector<std::string> GetIapIdList() const {
        std::vector<std::string> ids;
        ids.reserve(m_iapItems.size());
        for (const IapItem& item : m_iapItems)
            ids.push_back(item.productId);
        return ids;
    }

    std::vector<IapItem> m_iapItems;
};

} // namespace Tarn
