#pragma once
/// A fixed ring of timestamped log lines with a formatted dump, for development builds.

#include "engine/time/DateTime.h"

#include <string>
#include <vector>

namespace Tarn {

class DebugHistory {
public:
    struct DebugHistoryEntry {
        std::string log;
        Engine::DateTime time;
    };

    explicit DebugHistory(int maxHistoryItems) : m_history(static_cast<size_t>(maxHistoryItems)) {}
    void AddHistoryLog(std::string log, Engine::DateTime now);
    /// Every slot in slot order, empty ones included (not the order of adding once it has wrapped).
    const std::vector<DebugHistoryEntry>& GetHistory() const { return m_history; }
    /// title + ":\n", then "\t<time of day>\t\t<line>\n" per filled slot.
    std::string GetFormattedHistory(const std::string& title) const;

private:
    int NextIndex(int i) const { return (i + 1) % static_cast<int>(m_history.size()); }

    std::vector<DebugHistoryEntry> m_history;
    int m_currentIndex = 0;
};

} // namespace Tarn
