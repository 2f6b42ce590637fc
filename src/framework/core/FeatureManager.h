#pragma once
/// The framework's registry and message hub, made first of everything the root owns and living as
/// long as it. It holds:
///   - the feature modules, one per slot, chosen by priority among the classes the app registered;
///   - the event bus: string-named events delivered synchronously, in subscription order, to a copy
///     of the subscriber list, plus immediate-notify providers that answer late subscribers at once;
///   - shared properties ("save", "timeManager" ...), custom game queries, and settings assets cached
///     per type.
/// Before Init, everything but the features already works. Exceptions from listeners and query
/// handlers reach the caller; only a feature's Init is guarded.
/// The bus has no lock: it is used from the main thread only.

#include "framework/core/FeatureRegistry.h"
#include "framework/core/FeatureValue.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureArgs.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "framework/core/Logging.h"
#include "framework/core/SettingsAsset.h"
#include "framework/core/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tarn {

class FeatureManager {
public:
    using GameQueryDelegate = std::function<FeatureValue(const GameFeatureArgs* args)>;
    /// The text of the resource at a path, or nothing when there is none.
    using ResourceReader = std::function<std::optional<std::string>(std::string_view path)>;

    FeatureManager();
    ~FeatureManager();
    FeatureManager(const FeatureManager&) = delete;
    FeatureManager& operator=(const FeatureManager&) = delete;

    /// Where settings assets are read from; the engine's shared resources unless set.
    void SetResourceReader(ResourceReader reader) { m_resources = std::move(reader); }
    /// The app's ordered list of classes; Init activates the feature modules in it.
    void SetFeatureRegistry(const FeatureRegistry* registry) { m_classes = registry; }

    // ---- Features ----
    /// Activates every feature class, then initialises all registered features in registry order.
    void Init(std::function<bool()> isOnline);
    template <class T>
    T* GetFeature() const;
    /// As GetFeature, logging an error when there is none.
    template <class T>
    T* GetRequiredFeature() const;
    template <class T>
    bool HasFeature() const {
        return GetFeature<T>() != nullptr;
    }
    /// Activates every concrete registered class that is T or derives from it.
    template <class T>
    void ActivateFeatureForBaseType();
    void Update();
    void UpdateLoading();
    bool IsGameOnline() const { return m_isOnlineDelegate ? m_isOnlineDelegate() : false; }

    // ---- Events ----
    /// Immediate-notify providers of the event answer the callback first, then it is subscribed.
    void ListenForGameFeatureEvent(const std::string& eventType, const GameFeatureEventCallback& callback);
    /// Removes the first equal callback.
    void StopListeningForGameFeatureEvent(const std::string& eventType, const GameFeatureEventCallback& callback);
    void BroadcastGameFeatureEvent(const std::string& eventType, const void* sender, const GameFeatureArgs& args);
    void BroadcastGameFeatureEvent(const std::string& eventType, const void* sender, bool value);
    void BroadcastGameFeatureEvent(const std::string& eventType, const void* sender, std::string value);
    void BroadcastGameFeatureEvent(const std::string& eventType, const void* sender, const char* value) {
        BroadcastGameFeatureEvent(eventType, sender, std::string(value));
    }
    void BroadcastGameFeatureEvent(const std::string& eventType, const void* sender);
    /// Registers a provider that answers later subscribers; it delivers nothing by itself.
    void ImmediatelyNotifyListeners(const std::string& eventType, const QueryOnListenStartArgs& provider);
    void StopImmediatelyNotifyingListeners(const std::string& eventType, const QueryOnListenStartArgs& provider);
    /// How many subscriptions the event has (duplicates counted).
    size_t ListenerCount(const std::string& eventType) const {
        auto it = m_eventListenerRegistry.find(eventType);
        return it == m_eventListenerRegistry.end() ? 0 : it->second.size();
    }

    // ---- Shared properties ----
    void SetSharedProperty(const std::string& key, FeatureValue value) { m_sharedProperties[key] = std::move(value); }
    template <class T>
    bool GetSharedProperty(const std::string& key, T& value, T defaultValue = T{}) const;
    template <class T>
    bool GetRequiredSharedProperty(const std::string& key, T& value) const;

    // ---- Custom game queries ----
    void RegisterCustomGameQuery(const std::string& name, GameQueryDelegate handler) {
        m_gameQueryRegister[name] = std::move(handler);
    }
    template <class T>
    T QueryCustomGameData(const std::string& name, T defaultValue, const GameFeatureArgs* args = nullptr) const;
    bool HasRequiredQuery(const std::string&, const std::string&) const { return true; }

    // ---- Settings assets ----
    /// The cached asset of type T unless `reload`; else read from `resourcePath` (defaults when missing),
    /// cached, and announced with "OnSettingsReloaded". A reload keeps the replaced asset alive, so
    /// references taken earlier stay valid (they see the old values).
    template <class T>
    T& LoadSettings(std::string_view resourcePath, bool reload = false);
    /// The cached asset of type T, or a default one cached now (with an error line).
    template <class T>
    T& GetSettings();
    template <class T>
    void ApplySettings(std::unique_ptr<T> asset);
    /// Whether a settings asset (or any resource) exists at the path.
    bool HasResource(std::string_view resourcePath) const { return ReadResource(resourcePath).has_value(); }

private:
    struct Slot {
        std::type_index type;
        std::unique_ptr<GameFeature> feature;
    };

    void Activate(const FeatureRegistry::ClassInfo& info);
    GameFeature* FindSlot(std::type_index slot) const;
    void LogInvalidQueryValue(const std::string& name, const std::string& expected, const FeatureValue& got) const;
    std::optional<std::string> ReadResource(std::string_view path) const;
    /// Reads an asset's text over `asset`; false (logged) when the text is not a valid asset.
    bool ReadSettingsText(const std::string& text, std::string_view path, SettingsAsset& asset) const;
    void CacheSettings(std::type_index type, std::unique_ptr<SettingsAsset> asset);

    // Declared before the features so that a feature's containers can still unsubscribe while the
    // features are destroyed.
    std::map<std::string, std::vector<GameFeatureEventCallback>> m_eventListenerRegistry;
    std::map<std::string, std::vector<QueryOnListenStartArgs>> m_immediateNotifyRegistry;
    std::map<std::string, FeatureValue> m_sharedProperties;
    std::map<std::type_index, std::unique_ptr<SettingsAsset>> m_settings;
    std::vector<std::unique_ptr<SettingsAsset>> m_retiredSettings;
    std::map<std::string, GameQueryDelegate> m_gameQueryRegister;
    std::function<bool()> m_isOnlineDelegate;
    ResourceReader m_resources;
    const FeatureRegistry* m_classes = nullptr;

    std::vector<Slot> m_featureRegistry; // insertion order; a replacement keeps its slot's place
    // Refused and replaced modules are kept, not destroyed: they may already hold subscriptions.
    std::vector<std::unique_ptr<GameFeature>> m_retiredFeatures;
};

// ---- templates ----

template <class T>
T* FeatureManager::GetFeature() const {
    return dynamic_cast<T*>(FindSlot(typeid(T)));
}

template <class T>
T* FeatureManager::GetRequiredFeature() const {
    T* feature = GetFeature<T>();
    if (!feature)
        Logging::LogError("Required feature " + TypeName<T>() +
                          " has not been registered, check that you've eanabled it in Tarn Manager and that you have "
                          "defined an implimentation");
    return feature;
}

template <class T>
void FeatureManager::ActivateFeatureForBaseType() {
    if (!m_classes) return;
    for (const FeatureRegistry::ClassInfo& info : m_classes->Classes())
        if (info.create && info.template Is<T>()) Activate(info);
}

template <class T>
bool FeatureManager::GetSharedProperty(const std::string& key, T& value, T defaultValue) const {
    auto it = m_sharedProperties.find(key);
    if (it == m_sharedProperties.end()) {
        value = std::move(defaultValue);
        return false;
    }
    if (std::optional<T> typed = it->second.template As<T>()) {
        value = std::move(*typed);
        return true;
    }
    Logging::LogError("Shared feature propety with key " + key + " found, but it was not the requested type " +
                      TypeName<T>());
    value = std::move(defaultValue);
    return false;
}

template <class T>
bool FeatureManager::GetRequiredSharedProperty(const std::string& key, T& value) const {
    if (GetSharedProperty<T>(key, value, T{})) return true;
    Logging::LogError("Required property " + key + " not found");
    return false;
}

template <class T>
T FeatureManager::QueryCustomGameData(const std::string& name, T defaultValue, const GameFeatureArgs* args) const {
    auto it = m_gameQueryRegister.find(name);
    if (it == m_gameQueryRegister.end()) return defaultValue;
    FeatureValue result = it->second(args);
    // An object answer of "nothing" is an answer, not a failure.
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; })
        if (result.IsEmpty()) return T{};
    if (std::optional<T> typed = result.template As<T>()) return *typed;
    LogInvalidQueryValue(name, TypeName<T>(), result);
    return defaultValue;
}

template <class T>
T& FeatureManager::LoadSettings(std::string_view resourcePath, bool reload) {
    static_assert(std::is_base_of_v<SettingsAsset, T>);
    auto it = m_settings.find(typeid(T));
    if (it != m_settings.end() && !reload) return static_cast<T&>(*it->second);
    auto asset = std::make_unique<T>();
    std::optional<std::string> text = ReadResource(resourcePath);
    if (!text) {
        Logging::LogError(TypeName<T>() + ": Settings not found at " + std::string(resourcePath) +
                          ", using default values");
    } else if (!ReadSettingsText(*text, resourcePath, *asset)) {
        asset = std::make_unique<T>();
    }
    T& ref = *asset;
    CacheSettings(typeid(T), std::move(asset));
    FeatureSettingsArgs announced(&ref);
    BroadcastGameFeatureEvent("OnSettingsReloaded", this, announced);
    return ref;
}

template <class T>
T& FeatureManager::GetSettings() {
    auto it = m_settings.find(typeid(T));
    if (it != m_settings.end()) return static_cast<T&>(*it->second);
    Logging::LogAlways("FeatureManager: No Settings not found for " + TypeName<T>() + ", applying default values");
    auto asset = std::make_unique<T>();
    T& ref = *asset;
    CacheSettings(typeid(T), std::move(asset));
    return ref;
}

template <class T>
void FeatureManager::ApplySettings(std::unique_ptr<T> asset) {
    if (asset) CacheSettings(typeid(T), std::move(asset));
}

} // namespace Tarn
