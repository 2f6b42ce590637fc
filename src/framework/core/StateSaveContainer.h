#pragma once
/// One saved record of type T under one key. Its owner creates it (a fixed key, or the key of its
/// settings asset), loads it once before the first save point, and then changes State() in place; the
/// container writes it at every "OnGameSaved". A record that was never loaded is never written, so a
/// container cannot wipe what the store holds.

#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameSave.h"
#include "framework/core/IStateSaveContainer.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/core/StateSaveFeatureSettings.h"

#include <memory>
#include <string>

namespace Tarn {

template <class T>
class StateSaveContainer final : public IStateSaveContainer {
public:
    /// Needs the shared property "save"; without it the error is logged and there is no container.
    static std::unique_ptr<StateSaveContainer> CreateWithKey(std::string saveKey, FeatureManager& featureManager) {
        IGameSave* save = nullptr;
        if (!featureManager.GetRequiredSharedProperty<IGameSave*>(SharedFeatureKeys::GAME_SAVE, save) || !save)
            return nullptr;
        return std::unique_ptr<StateSaveContainer>(new StateSaveContainer(std::move(saveKey), *save, featureManager));
    }

    static std::unique_ptr<StateSaveContainer> CreateFromSettings(const StateSaveFeatureSettings* settings,
                                                                  FeatureManager& featureManager) {
        if (!settings) {
            Logging::LogError("No settings loaded so save container could not be created, if you are extending "
                              "StateSaveFeatureBase make sure your base.LoadSettings() is called AFTER your settings "
                              "load in your concrete class");
            return nullptr;
        }
        if (settings->saveKey.empty()) {
            Logging::LogError("No name supplied for saveKey so save container could not be created");
            return nullptr;
        }
        return CreateWithKey(settings->saveKey, featureManager);
    }

    ~StateSaveContainer() override {
        m_featureManager.StopListeningForGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, Callback());
    }
    StateSaveContainer(const StateSaveContainer&) = delete;
    StateSaveContainer& operator=(const StateSaveContainer&) = delete;

    const std::string& Key() const override { return m_key; }
    void LoadState() override {
        m_state = GameSave::LoadJsonOrNew<T>(m_gameSave.GetStringValue(m_key));
        m_loaded = true;
    }
    void SaveState() override {
        if (!m_key.empty() && m_loaded) m_gameSave.SetJsonStringValue(m_key, *m_state);
    }
    Engine::Record* GetStateObject() override { return m_state.get(); }
    bool IsLoaded() const { return m_loaded; }

    /// The record. Before LoadState this is a default record that is not written.
    T& State() {
        if (!m_state) m_state = std::make_unique<T>();
        return *m_state;
    }
    /// Puts another record in its place (one restored from the cloud); written at the next save point.
    void ReplaceState(std::unique_ptr<T> newState) {
        if (!newState) return;
        m_state = std::move(newState);
        m_loaded = true;
    }

private:
    StateSaveContainer(std::string key, IGameSave& save, FeatureManager& featureManager)
        : m_key(std::move(key)), m_gameSave(save), m_featureManager(featureManager) {
        m_featureManager.ListenForGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, Callback());
    }
    void OnGameSaved(const std::string&, const void*, const GameFeatureArgs&) { SaveState(); }
    GameFeatureEventCallback Callback() {
        return GameFeatureEventCallback::Bind(*this, &StateSaveContainer::OnGameSaved);
    }

    std::string m_key;
    IGameSave& m_gameSave;
    FeatureManager& m_featureManager;
    std::unique_ptr<T> m_state;
    bool m_loaded = false;
};

} // namespace Tarn
