/*
 * Drives the feature modules through their lifecycle and routes events, queries and settings
 * between them. Init first puts each registered class through creation, the priority check,
 * LoadSettings, registration and PreInit, and then calls Init on the registered features, so a
 * feature's Init can look up the others. SetFeatureRegistry has to come before Init, since without
 * a registry no class is activated there. Callbacks can re-enter the manager, which is why loops
 * use indexes or copies and why replaced objects are parked instead of destroyed.
 */
#include "framework/core/FeatureManager.h"

#include "engine/records/Json.h"
#include "engine/resources/Resources.h"
#include "framework/core/ReflectionUtils.h"

#include <algorithm>
#include <exception>

namespace Tarn {

FeatureManager::FeatureManager() = default;

FeatureManager::~FeatureManager() {
    // Features first: their containers unsubscribe from the bus that is still here.
    m_featureRegistry.clear();
    // Retired modules may hold subscriptions as well, so they too are destroyed while the listener
    // map exists.
    m_retiredFeatures.clear();
}

// ---- Features ----

void FeatureManager::Init(std::function<bool()> isOnline) {
    if (m_classes)
        for (const FeatureRegistry::ClassInfo* info :
             ReflectionUtils::GetAllConcreteDerivedTypes<GameFeature>(*m_classes))
            Activate(*info);
    // Set after activation, so during a first Init IsGameOnline answers false inside LoadSettings
    // and PreInit; the delegate is in place by the time the features' own Init runs.
    m_isOnlineDelegate = std::move(isOnline);
    // The size is read again on each pass because a feature's Init may activate more features;
    // those appended to the registry are reached by this same loop. An iterator would be
    // invalidated by that growth.
    for (size_t i = 0; i < m_featureRegistry.size(); ++i) {
        GameFeature& feature = *m_featureRegistry[i].feature;
        // A throwing feature is logged and the loop goes on. It stays registered, so GetFeature
        // still finds it and Update still calls it.
        try {
            feature.Init();
        } catch (const std::exception& ex) {
            // The runtime gives no stack trace of a C++ exception; the line keeps its shape for readers.
            Logging::LogError("Exception when attempting to initialise " + ShortTypeName(typeid(feature)) + ": " +
                              ex.what() + "\n\t");
        } catch (...) {
            Logging::LogError("Exception when attempting to initialise " + ShortTypeName(typeid(feature)) +
                              ": unknown exception\n\t");
        }
    }
}

void FeatureManager::Activate(const FeatureRegistry::ClassInfo& info) {
    std::unique_ptr<GameFeature> created = info.create ? info.create(*this) : nullptr;
    if (!created) {
        Logging::LogError("Failed to create instance of " + info.name + " as GameFeature");
        return;
    }
    auto slot = std::find_if(m_featureRegistry.begin(), m_featureRegistry.end(),
                             [&](const Slot& s) { return s.type == info.slot; });
    if (slot != m_featureRegistry.end()) {
        GameFeature& current = *slot->feature;
        std::string currentName = ShortTypeName(typeid(current));
        // The sign decides: with -1 the newcomer is retired, with 0 the one registered earlier
        // keeps the slot, and with 1 the code falls through to replace it.
        int d = created->CheckPriority(current);
        if (d < 0) {
            Logging::LogAlways("Feature " + info.name + " has a lower priority than the currently registered " +
                               currentName + " and will be ignored");
            m_retiredFeatures.push_back(std::move(created));
            return;
        }
        if (d == 0) {
            Logging::LogError("Feature " + currentName + " with the same priority as " + info.name +
                              " has already been activated for base " + info.slotName +
                              ". It will be ignored and the duplicate feature implimenation define will need to be "
                              "removed");
            m_retiredFeatures.push_back(std::move(created));
            return;
        }
        Logging::LogAlways("Feature " + info.name + " has a higher priority than the currently registered " +
                           currentName + ", overwriting as implimentation for " + info.slotName);
    }
    // Settings load before the slot is touched, so a higher-priority module whose settings fail
    // leaves the current one in place and working.
    if (!created->LoadSettings()) {
        Logging::LogError("Failed to load settings for " + info.name + ", so it will not be activated");
        m_retiredFeatures.push_back(std::move(created));
        return;
    }
    // Taken before ownership moves into the registry. The pointer survives registry growth because
    // the slots own features through unique_ptr.
    GameFeature* registered = created.get();
    // A search again: LoadSettings may itself have activated features and moved the registry.
    slot = std::find_if(m_featureRegistry.begin(), m_featureRegistry.end(),
                        [&](const Slot& s) { return s.type == info.slot; });
    if (slot != m_featureRegistry.end()) {
        m_retiredFeatures.push_back(std::move(slot->feature));
        slot->feature = std::move(created);
    } else {
        m_featureRegistry.push_back({info.slot, std::move(created)});
    }
    // Runs once the slot is filled, so the module can already be found through GetFeature from
    // inside its own PreInit.
    registered->PreInit();
}

// Matches the slot type exactly. GetFeature must therefore name the type the class was registered
// under; asking for an implementation type that is not itself a slot gives null.
GameFeature* FeatureManager::FindSlot(std::type_index slot) const {
    for (const Slot& s : m_featureRegistry)
        if (s.type == slot) return s.feature.get();
    return nullptr;
}

void FeatureManager::Update() {
    // Indexed for the same reason as in Init: an Update may add features. Exceptions are not
    // caught here, so one ends the pass and the later features miss it.
    for (size_t i = 0; i < m_featureRegistry.size(); ++i)
        m_featureRegistry[i].feature->Update();
}

void FeatureManager::UpdateLoading() {
    for (size_t i = 0; i < m_featureRegistry.size(); ++i)
        m_featureRegistry[i].feature->UpdateLoading();
}

// ---- Events ----

void FeatureManager::ListenForGameFeatureEvent(const std::string& eventType, const GameFeatureEventCallback& callback) {
    auto providers = m_immediateNotifyRegistry.find(eventType);
    if (providers != m_immediateNotifyRegistry.end()) {
        // A copy, because a provider or the callback may add or remove providers for this event
        // while the loop runs.
        std::vector<QueryOnListenStartArgs> copy = providers->second;
        for (const QueryOnListenStartArgs& provider : copy) {
            if (!provider) continue;
            std::unique_ptr<GameFeatureArgs> args = provider();
            // A provider that returns null still triggers the callback, with empty arguments in
            // place of a value.
            NullEventArgs none;
            callback(eventType, provider.Target(), args ? *args : none);
        }
    }
    // Subscribing last means a broadcast made while the providers answer does not reach this
    // subscription, and an exception from them leaves the callback unsubscribed. Duplicates are
    // kept: subscribing twice gives two calls per broadcast.
    m_eventListenerRegistry[eventType].push_back(callback);
}

void FeatureManager::StopListeningForGameFeatureEvent(const std::string& eventType,
                                                      const GameFeatureEventCallback& callback) {
    auto it = m_eventListenerRegistry.find(eventType);
    if (it == m_eventListenerRegistry.end()) return;
    auto found = std::find(it->second.begin(), it->second.end(), callback);
    // Takes out one entry, so a list of A, B, A becomes B, A and each subscription needs its own
    // stop.
    if (found != it->second.end()) it->second.erase(found);
}

void FeatureManager::BroadcastGameFeatureEvent(const std::string& eventType, const void* sender,
                                               const GameFeatureArgs& args) {
    auto it = m_eventListenerRegistry.find(eventType);
    if (it == m_eventListenerRegistry.end()) return;
    // Subscriptions made or ended during delivery take effect at the next broadcast.
    std::vector<GameFeatureEventCallback> copy = it->second;
    // A listener removed by an earlier one is still called in this pass, so its target has to stay
    // alive until the broadcast returns.
    for (const GameFeatureEventCallback& callback : copy)
        if (callback) callback(eventType, sender, args);
}

void FeatureManager::BroadcastGameFeatureEvent(const std::string& eventType, const void* sender, bool value) {
    // The wrapper is a temporary that lives until delivery ends; listeners must copy the value and
    // not keep the reference.
    BroadcastGameFeatureEvent(eventType, sender, BoolEventArgs(value));
}

void FeatureManager::BroadcastGameFeatureEvent(const std::string& eventType, const void* sender, std::string value) {
    BroadcastGameFeatureEvent(eventType, sender, StringEventArgs(std::move(value)));
}

void FeatureManager::BroadcastGameFeatureEvent(const std::string& eventType, const void* sender) {
    BroadcastGameFeatureEvent(eventType, sender, NullEventArgs());
}

void FeatureManager::ImmediatelyNotifyListeners(const std::string& eventType, const QueryOnListenStartArgs& provider) {
    m_immediateNotifyRegistry[eventType].push_back(provider);
}

void FeatureManager::StopImmediatelyNotifyingListeners(const std::string& eventType,
                                                       const QueryOnListenStartArgs& provider) {
    auto it = m_immediateNotifyRegistry.find(eventType);
    if (it == m_immediateNotifyRegistry.end()) return;
    auto found = std::find(it->second.begin(), it->second.end(), provider);
    if (found != it->second.end()) it->second.erase(found);
}

// ---- Queries ----

void FeatureManager::LogInvalidQueryValue(const std::string& name, const std::string& expected,
                                          const FeatureValue& got) const {
    Logging::LogError("QueryCustomGameData got an invalid value for query '" + name + "', expected type " + expected +
                      " to be returned but got " + got.HeldTypeName() + " instead");
}

// ---- Settings ----

std::optional<std::string> FeatureManager::ReadResource(std::string_view path) const {
    // A reader that has been set replaces the shared resources entirely: when it finds nothing,
    // there is no second lookup.
    if (!m_resources) return Engine::Resources::Shared().LoadText(path);
    return m_resources(path);
}

bool FeatureManager::ReadSettingsText(const std::string& text, std::string_view path, SettingsAsset& asset) const {
    // After a failure the asset must not be used as defaults, since it may be partly filled;
    // LoadSettings discards it and builds a fresh one.
    Engine::ReadResult read = Engine::FromJson(text, asset, Engine::ReadMode::Strict);
    if (read) return true;
    Logging::LogError(ShortTypeName(typeid(asset)) + ": Settings at " + std::string(path) +
                      (read.path.empty() ? std::string() : " " + read.path) + " are not valid (" + read.error +
                      "), using default values");
    return false;
}

void FeatureManager::CacheSettings(std::type_index type, std::unique_ptr<SettingsAsset> asset) {
    auto& slot = m_settings[type];
    // The slot is null when the type is first cached. Later calls each add one retired asset, held
    // until the manager is destroyed.
    if (slot) m_retiredSettings.push_back(std::move(slot));
    slot = std::move(asset);
}

} // namespace Tarn
