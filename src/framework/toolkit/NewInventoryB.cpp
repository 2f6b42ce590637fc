/*
 * Looks up item attributes and records unlocks against the catalogue. GetValue and HasValue read
 * the map that Init builds, so Init must run again after the keys or values change.
 */
#include "framework/toolkit/NewInventoryB.h"

#include <algorithm>

namespace Tarn {

void NewInventoryB::Item::Init() {
    m_kvLookup.clear();
    // Surplus keys or values are dropped, and a repeated key keeps its last value.
    size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i)
        m_kvLookup[keys[i]] = values[i];
}

const std::string* NewInventoryB::Item::GetValue(const std::string& key) const {
    auto it = m_kvLookup.find(key);
    return it == m_kvLookup.end() ? nullptr : &it->second;
}

bool NewInventoryB::Item::HasValue(const std::string& key, const std::string& value) const {
    const std::string* v = GetValue(key);
    return v && *v == value;
}

void NewInventoryB::UnlockItem(const std::string& id) {
    auto item = std::find_if(catalog.items.begin(), catalog.items.end(), [&](const Item& i) { return i.id == id; });
    if (item == catalog.items.end()) return;
    for (ItemInstance& instance : owned.owned)
        if (instance.id == id) {
            ++instance.n;
            return;
        }
    ItemInstance added;
    added.id = id;
    // The instance points into catalog.items, so growing that vector afterwards can leave the
    // pointer dangling.
    added.Init(&*item);
    owned.owned.push_back(added);
}

} // namespace Tarn
