/*
 * Stores each value at the index of its name and finds that index through a map. Every change goes
 * through IndexOf, then either edits the value in place or appends with AddNewStat. The lists and
 * the map must change together, and Init restores the map whenever the lists were filled from
 * outside.
 */
#include "framework/core/StatsSet.h"

#include "framework/core/Logging.h"

#include <algorithm>

namespace Tarn {

void StatsSet::Init() {
    // Three names with two values leave two entries; the third name is dropped.
    size_t n = std::min(m_keys.size(), m_values.size());
    m_keys.resize(n);
    m_values.resize(n);
    m_statsLookup.clear();
    for (size_t i = 0; i < n; ++i)
        m_statsLookup[m_keys[i]] = i;
}

std::optional<size_t> StatsSet::IndexOf(const std::string& key) const {
    auto it = m_statsLookup.find(key);
    // An index past the end of the values counts as absent, so callers can use the result without
    // a further bounds check.
    if (it == m_statsLookup.end() || it->second >= m_values.size()) return std::nullopt;
    return it->second;
}

// Expects a name that is not yet present and lists of equal length. The index is taken before the
// push, when the size still equals the new entry's position.
void StatsSet::AddNewStat(const std::string& key, float value) {
    m_statsLookup[key] = m_keys.size();
    m_keys.push_back(key);
    m_values.push_back(value);
}

void StatsSet::SetStat(const std::string& key, float value) {
    if (auto i = IndexOf(key))
        m_values[*i] = value;
    else
        AddNewStat(key, value);
}

bool StatsSet::SetStatIfHigher(const std::string& key, float value) {
    auto i = IndexOf(key);
    if (!i) {
        AddNewStat(key, value);
        return true;
    }
    // An equal value is no change and returns false, so StatsFeature does not notify for it.
    if (value <= m_values[*i]) return false;
    m_values[*i] = value;
    return true;
}

bool StatsSet::SetStatIfLower(const std::string& key, float value) {
    auto i = IndexOf(key);
    if (!i) {
        AddNewStat(key, value);
        return true;
    }
    if (value >= m_values[*i]) return false;
    m_values[*i] = value;
    return true;
}

float StatsSet::AdjustStat(const std::string& key, float delta) {
    if (auto i = IndexOf(key)) return m_values[*i] += delta;
    // An absent statistic counts as 0, so the delta becomes its first value.
    AddNewStat(key, delta);
    return delta;
}

float StatsSet::GetStat(const std::string& key) const {
    auto i = IndexOf(key);
    return i ? m_values[*i] : 0.f;
}

float StatsSet::GetStat(const char* key) const {
    if (!key) {
        Logging::LogError("StatsSet: GetStat can't be passed a null key");
        return 0.f;
    }
    // The explicit std::string selects the other overload; passing `key` itself would call this
    // one again without end.
    return GetStat(std::string(key));
}

void StatsSet::Clear() {
    m_keys.clear();
    m_values.clear();
    m_statsLookup.clear();
}

void StatsSet::MergeStat(const std::string& key, float value) {
    auto i = IndexOf(key);
    if (!i)
        AddNewStat(key, value);
    else if (value > m_values[*i])
        m_values[*i] = value;
}

// Reads the other set's lists and never its lookup, so a freshly read copy needs no Init. Stored 5
// merged with 3 stays 5; merged with 7 it becomes 7.
void StatsSet::MergeStatsFromCloud(const StatsSet& other) {
    size_t n = std::min(other.m_keys.size(), other.m_values.size());
    for (size_t i = 0; i < n; ++i)
        MergeStat(other.m_keys[i], other.m_values[i]);
}

} // namespace Tarn
