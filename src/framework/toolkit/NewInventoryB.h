/*
 * Keeps a catalogue of item definitions beside a list of owned instances, joined by id and by a
 * plain pointer from instance to definition. UnlockItem finds the definition first, then either
 * counts up the matching instance or appends a new one. The template version does the same for
 * derived kinds, holding both lists through unique_ptr.
 */
#pragma once
/// A trial design of a catalogue-plus-owned-items inventory, kept for games that want a simple one.
/// Unlocking an item first adds it with a count of 0, then counts further unlocks.

#include "engine/records/Record.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarn {

class NewInventoryB {
public:
    // Only the members named in Fields are visited; m_kvLookup is derived from keys and values and
    // stays empty until Init has run.
    struct Item : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("id", id);
            v.Field("classId", classId);
            v.Field("keys", keys);
            v.Field("values", values);
            v.Field("custom", custom);
        }
        /// Pairs the keys with the values.
        void Init();
        // Null when the key is absent. The pointer leads into the lookup map, so it must not be
        // kept across another Init.
        const std::string* GetValue(const std::string& key) const;
        bool HasValue(const std::string& key, const std::string& value) const;

        std::string id, classId;
        std::vector<std::string> keys, values;
        std::string custom;
        std::map<std::string, std::string> m_kvLookup;
    };
    struct ItemInstance {
        void Init(const Item* catalogueItem) { item = catalogueItem; }
        const Item* GetCatalogItem() const { return item; }
        std::string id;
        int32_t n = 0;
        // Not owned: the catalogue must outlive the instance.
        const Item* item = nullptr;
    };
    struct Catalog {
        std::string test;
        std::vector<Item> items;
    };
    struct OwnedItems {
        std::string test;
        std::vector<ItemInstance> owned;
    };

    void UnlockItem(const std::string& id);

    Catalog catalog;
    OwnedItems owned;
};

/// The generic form: derived item and instance kinds keep their own fields.
struct ItemTypeBase {
    virtual ~ItemTypeBase() = default;
    std::string id;
};
template <class ItemType>
struct ItemInstanceTypeBase {
    virtual ~ItemInstanceTypeBase() = default;
    void Init(const ItemType* catalogueItem) { item = catalogueItem; }
    const ItemType* GetCatalogItem() const { return item; }
    std::string id;
    int32_t count = 0;
    const ItemType* item = nullptr;
};

// ItemType needs an id; ItemInstanceType needs id, count, Init and a default constructor, which
// the two bases above supply. As catalogue items are allocated singly, growing the catalogue does
// not move them, but removing one leaves its instances pointing at nothing.
template <class ItemType, class ItemInstanceType>
class NewInventoryBOf {
public:
    void UnlockItem(const std::string& id) {
        const ItemType* found = nullptr;
        for (const auto& item : catalog)
            if (item->id == id) {
                found = item.get();
                break;
            }
        if (!found) return;
        for (auto& instance : owned)
            if (instance->id == id) {
                ++instance->count;
                return;
            }
        // The count stays at 0 here, so three unlocks of one id leave it at 2.
        auto instance = std::make_unique<ItemInstanceType>();
        instance->id = id;
        instance->Init(found);
        owned.push_back(std::move(instance));
    }

    std::string testString;
    std::vector<std::unique_ptr<ItemType>> catalog;
    std::vector<std::unique_ptr<ItemInstanceType>> owned;
};

} // namespace Tarn
