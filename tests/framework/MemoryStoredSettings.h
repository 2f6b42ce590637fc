/*
 * Keeps each value in one map from key to variant, so a key holds one type at a time and the last
 * Set decides which. The three Gets share one typed lookup that answers with an empty value
 * instead of failing. Flush copies the live map aside, which lets a test compare what was set with
 * what was flushed.
 */
#pragma once
// Stored settings held in memory, with a count of flushes, for tests that need no disk.

#include "framework/core/StoredSettings.h"

#include <map>
#include <string>
#include <variant>

class MemoryStoredSettings final : public Tarn::StoredSettings {
public:
    int32_t GetInt(std::string_view key) const override { return Get<int32_t>(key); }
    float GetFloat(std::string_view key) const override { return Get<float>(key); }
    std::string GetString(std::string_view key) const override { return Get<std::string>(key); }
    void SetInt(std::string_view key, int32_t value) override { m_values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { m_values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        m_values[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return m_values.count(std::string(key)) > 0; }
    void DeleteAll() override { m_values.clear(); }
    void Flush() override {
        ++flushes;
        // A copy, so later Sets or DeleteAll leave it unchanged until the next Flush.
        flushed = m_values;
    }

    int flushes = 0;
    std::map<std::string, std::variant<int32_t, float, std::string>> flushed;

private:
    template <class T>
    T Get(std::string_view key) const {
        auto it = m_values.find(std::string(key));
        if (it == m_values.end()) return T{};
        // The type must match exactly: after SetInt("a", 5), GetFloat("a") gives 0 although
        // HasKey("a") is true.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : T{};
    }
    std::map<std::string, std::variant<int32_t, float, std::string>> m_values;
};
