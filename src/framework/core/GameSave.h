#pragma once
/// The framework's thin facade over the stored settings. Every persistent part keeps its state through
/// it: plain values by key, or a record's JSON text under one key. Nothing reaches the disk until
/// ForceWrite (or the platform's own flush after focus loss and quit).
/// The root makes it at construction and publishes it as the shared property "save"; the store behind
/// it is bound when the root is created.

#include "engine/records/Json.h"
#include "engine/storage/SettingsStore.h"
#include "framework/core/IGameSave.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tarn {

class GameSave final : public IGameSave {
public:
    enum class KeyString { PENDING_PURCHASES = 0 };

    /// The store this facade reads and writes; it must outlive the facade's use.
    void Bind(Engine::SettingsStore* store) { m_store = store; }
    bool IsBound() const { return m_store != nullptr; }
    void Init() {}

    int32_t GetIntValue(const std::string& key) const { return m_store ? m_store->GetInt(key) : 0; }
    void SetIntValue(const std::string& key, int32_t value) {
        if (m_store) m_store->SetInt(key, value);
    }
    void AdjustIntValue(const std::string& key, int32_t delta) { SetIntValue(key, GetIntValue(key) + delta); }
    float GetFloatValue(const std::string& key) const { return m_store ? m_store->GetFloat(key) : 0.f; }
    void SetFloatValue(const std::string& key, float value) {
        if (m_store) m_store->SetFloat(key, value);
    }
    std::string GetStringValue(const std::string& key) const override { return m_store ? m_store->GetString(key) : ""; }
    void SetStringValue(const std::string& key, const std::string& value) {
        if (m_store) m_store->SetString(key, value);
    }
    void SetJsonStringValue(const std::string& key, Engine::Record& record) override {
        SetStringValue(key, Engine::ToJson(record));
    }
    bool HasKey(const std::string& key) const { return m_store && m_store->HasKey(key); }
    void ForceWrite() {
        if (m_store) m_store->Flush();
    }
    /// Whether something is waiting for a flush (tests and the driver ask).
    bool HasUnflushedChanges() const { return m_store && m_store->HasUnflushedChanges(); }
    void ClearSave() {
        if (m_store) m_store->DeleteAll();
    }

    template <class T>
    std::unique_ptr<T> LoadFromJsonOrNewString(const std::string& key) const {
        return LoadJsonOrNew<T>(GetStringValue(key));
    }
    /// The record read from `json`; a new default one for empty or unreadable text.
    template <class T>
    static std::unique_ptr<T> LoadJsonOrNew(const std::string& json) {
        auto record = std::make_unique<T>();
        if (json.empty()) return record;
        if (!Engine::FromJson(json, *record, Engine::ReadMode::Lenient)) record = std::make_unique<T>();
        return record;
    }
    /// The record read from the key's text, or nothing when it is empty or unreadable.
    template <class T>
    std::unique_ptr<T> GetJson(const std::string& key) const {
        std::string json = GetStringValue(key);
        auto record = std::make_unique<T>();
        if (json.empty() || !Engine::FromJson(json, *record, Engine::ReadMode::Lenient)) return nullptr;
        return record;
    }

private:
    Engine::SettingsStore* m_store = nullptr;
};

} // namespace Tarn
