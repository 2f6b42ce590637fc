/*
 * Keeps two sets of statistics in step: changes always reach the session set, and the persistent
 * set as well when the caller asks. LoadSettings must succeed before anything touches the
 * persistent set, and Init follows it to make the loaded lists searchable. Persistent listeners
 * hear resulting values, adjust listeners hear deltas.
 */
#include "framework/core/StatsFeature.h"

#include "framework/core/FeatureManager.h"

namespace Tarn {

bool StatsFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<StatsSettings>(StatsSettings::RESOURCE_PATH);
    m_persistentStatesContainer = StateSaveContainer<StatsSet>::CreateFromSettings(m_settings, Features());
    if (!m_persistentStatesContainer) return false;
    m_persistentStatesContainer->LoadState();
    return true;
}

void StatsFeature::Init() {
    // The lookup is not among the saved fields, so it is empty after loading. Without this call,
    // existing names would not be found and would be appended a second time.
    Persistent().Init();
    m_session = StatsSet();
}

void StatsFeature::Notify(const std::map<std::string, std::vector<Listener>>& listeners, const std::string& key,
                          float value) {
    auto it = listeners.find(key);
    if (it == listeners.end()) return;
    // Iterates over a copy because a listener may register another for the same key, which could
    // reallocate the stored vector during the loop.
    std::vector<Listener> copy = it->second;
    for (const Listener& listener : copy)
        listener(value);
}

void StatsFeature::SetStat(const std::string& key, float value, bool persistent) {
    if (persistent) {
        Persistent().SetStat(key, value);
        Notify(m_statListenersPersistent, key, value);
    }
    m_session.SetStat(key, value);
}

// The result speaks for the persistent set alone: a new session high with `persistent` false still
// returns false.
bool StatsFeature::SetStatIfHigher(const std::string& key, float value, bool persistent) {
    m_session.SetStatIfHigher(key, value);
    if (persistent && Persistent().SetStatIfHigher(key, value)) {
        Notify(m_statListenersPersistent, key, value);
        return true;
    }
    return false;
}

bool StatsFeature::SetStatIfLower(const std::string& key, float value, bool persistent) {
    m_session.SetStatIfLower(key, value);
    if (persistent && Persistent().SetStatIfLower(key, value)) {
        Notify(m_statListenersPersistent, key, value);
        return true;
    }
    return false;
}

void StatsFeature::AdjustStat(const std::string& key, float delta, bool persistent) {
    // The argument is evaluated first, so listeners run after the change and get the new total.
    // With 10 stored and a delta of 3 they receive 13, while the adjust listeners below receive 3.
    if (persistent) Notify(m_statListenersPersistent, key, Persistent().AdjustStat(key, delta));
    m_session.AdjustStat(key, delta);
    Notify(m_statAdjustListener, key, delta);
}

void StatsFeature::MergeStats(const StatsSet* stats, MergeType mergeType) {
    if (!stats) return;
    // For any other merge type the existing entries stay, and the higher value wins for each name.
    if (mergeType == MergeType::REPLACE) Persistent().Clear();
    Persistent().MergeStatsFromCloud(*stats);
}

void StatsFeature::RegisterStatListenerPersistent(const std::string& key, Listener listener) {
    m_statListenersPersistent[key].push_back(std::move(listener));
}

void StatsFeature::RegisterStatListenerAdjust(const std::string& key, Listener listener) {
    m_statAdjustListener[key].push_back(std::move(listener));
}

void StatsFeature::SaveStats() {
    m_persistentStatesContainer->SaveState();
}

} // namespace Tarn
