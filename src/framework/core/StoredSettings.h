#pragma once
/// What the save store needs of the platform's stored settings: ints, floats and strings by key,
/// held in memory and written to disk by Flush. The app hands GameSave the engine's store through this.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarn {

class StoredSettings {
public:
    virtual ~StoredSettings() = default;
    /// 0, 0 or "" when the key is missing.
    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;
};

} // namespace Tarn
