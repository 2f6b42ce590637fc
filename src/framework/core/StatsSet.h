#pragma once
/// Named float statistics as two parallel lists (names in order of first appearance, values at the
/// same index) with a lookup rebuilt by Init after loading.

#include "framework/core/StateSaveBase.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class StatsSet : public StateSaveBase {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_keys", m_keys);
        v.Field("m_values", m_values);
    }

    /// Rebuilds the lookup (a name that stands twice maps to its last index). Lists of unequal length
    /// from a damaged save or cloud copy are cut to the shorter first.
    void Init();
    void AddNewStat(const std::string& key, float value);
    void SetStat(const std::string& key, float value);
    bool SetStatIfHigher(const std::string& key, float value);
    bool SetStatIfLower(const std::string& key, float value);
    float AdjustStat(const std::string& key, float delta);
    /// 0 when absent.
    float GetStat(const std::string& key) const;
    /// The missing-key form of GetStat: logs and gives 0.
    float GetStat(const char* key) const;
    bool HasStat(const std::string& key) const { return m_statsLookup.count(key) > 0; }
    void Clear();
    /// Adds a new statistic, or raises an existing one to `value` when that is greater.
    void MergeStat(const std::string& key, float value);
    void MergeStatsFromCloud(const StatsSet& other);

    const std::vector<std::string>& Keys() const { return m_keys; }
    const std::vector<float>& Values() const { return m_values; }

    std::vector<std::string> m_keys;
    std::vector<float> m_values;

private:
    std::optional<size_t> IndexOf(const std::string& key) const;
    std::map<std::string, size_t> m_statsLookup;
};

} // namespace Tarn
