/*
 * Writes log lines into a fixed ring, overwriting the oldest once full, and prints the filled
 * slots.
 */
#include "framework/toolkit/DebugHistory.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace Tarn {

void DebugHistory::AddHistoryLog(std::string log, Engine::DateTime now) {
    // A ring of size zero has no slot, and NextIndex would divide by zero.
    if (m_history.empty()) return;
    m_history[static_cast<size_t>(m_currentIndex)] = {std::move(log), now};
    m_currentIndex = NextIndex(m_currentIndex);
}

std::string DebugHistory::GetFormattedHistory(const std::string& title) const {
    std::string out = title + ":\n";
    for (const DebugHistoryEntry& e : m_history) {
        if (e.log.empty()) continue;
        std::string time = fmt::format("{:02}:{:02}:{:02}", e.time.Hour(), e.time.Minute(), e.time.Second());
        // Ticks past the whole second print as seven digits: 5 gives ".0000005".
        int64_t fraction = e.time.Ticks() % Engine::TICKS_PER_SECOND;
        if (fraction) time += fmt::format(".{:07}", fraction);
        out += "\t" + time + "\t\t" + e.log + "\n";
    }
    return out;
}

} // namespace Tarn
