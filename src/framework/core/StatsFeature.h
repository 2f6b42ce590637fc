#pragma once
/// Named float statistics: a persistent set, saved with the other records and carried in the cloud
/// save, and a set for this run of the app. The game counts lawns, streets, critters and the like here.
/// It is the framework's own feature module, reached through GameTarn::Stats().

#include "framework/core/GameFeature.h"
#include "framework/core/MergeType.h"
#include "framework/core/StateSaveContainer.h"
#include "framework/core/StatsSet.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarn {

class StatsSettings : public StateSaveFeatureSettings {
public:
    static constexpr const char* RESOURCE_PATH = "statsSettings";
};

class StatsFeature : public GameFeature {
public:
    using FeatureSlot = StatsFeature;
    using Listener = std::function<void(float)>;

    using GameFeature::GameFeature;

    bool LoadSettings() override;
    void Init() override;

    void SetStat(const std::string& key, float value, bool persistent);
    bool SetStatIfHigher(const std::string& key, float value, bool persistent);
    bool SetStatIfLower(const std::string& key, float value, bool persistent);
    void AdjustStat(const std::string& key, float delta, bool persistent);
    float GetStatPersistent(const std::string& key) const { return Persistent().GetStat(key); }
    float GetStatSession(const std::string& key) const { return m_session.GetStat(key); }
    bool HasStatPersistent(const std::string& key) const { return Persistent().HasStat(key); }
    StatsSet& GetStatsPersistent() { return Persistent(); }
    StatsSet& PersistentStats() { return Persistent(); }
    /// Merges a cloud copy into the persistent set; REPLACE clears it first. Listeners are not called.
    void MergeStats(const StatsSet* stats, MergeType mergeType);
    void RegisterStatListenerPersistent(const std::string& key, Listener listener);
    void RegisterStatListenerAdjust(const std::string& key, Listener listener);
    void InitSession() { m_session.Clear(); }
    void SaveStats();

private:
    StatsSet& Persistent() const { return m_persistentStatesContainer->State(); }
    void Notify(const std::map<std::string, std::vector<Listener>>& listeners, const std::string& key, float value);

    StatsSet m_session;
    StatsSettings* m_settings = nullptr;
    std::unique_ptr<StateSaveContainer<StatsSet>> m_persistentStatesContainer;
    std::map<std::string, std::vector<Listener>> m_statListenersPersistent;
    std::map<std::string, std::vector<Listener>> m_statAdjustListener;
};

} // namespace Tarn
