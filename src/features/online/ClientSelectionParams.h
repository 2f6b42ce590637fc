#pragma once
/// The values a client sends for the game server to choose its data by: two parallel lists, entry i of
/// `val` being the value of entry i of `keys`.

#include "engine/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class ClientSelectionParams : public Engine::Record {
public:
    static constexpr const char* KEY_SKU = "sku";
    static constexpr const char* KEY_UID = "uid";
    static constexpr const char* KEY_VERSION = "ver";
    static constexpr const char* KEY_GEO = "geo";

    std::optional<std::string> GetValue(const std::string& key) const;
    int GetIndex(const std::string& key) const;
    /// Replaces the key's value, or appends the pair.
    ClientSelectionParams& SetValue(const std::string& key, const std::string& value);
    void AddCriteria(const std::string& key, const std::string& value) {
        keys.push_back(key);
        val.push_back(value);
    }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("keys", keys);
        v.Field("val", val);
    }

    std::vector<std::string> keys;
    std::vector<std::string> val;
};

} // namespace Tarn
