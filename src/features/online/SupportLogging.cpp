/*
 * Keeps the log as two parallel ring buffers, texts and times, that share one cursor. Log writes
 * both at the cursor and moves it on; the getters unroll each ring from the cursor, so the same
 * index in both results belongs to the same line.
 */
#include "features/online/SupportLogging.h"

#include "engine/time/FrameTime.h"

namespace Tarn {

SupportLogging& SupportLogging::Shared() {
    static SupportLogging s_log;
    return s_log;
}

void SupportLogging::Log(std::string_view line) {
    int32_t time = m_time ? static_cast<int32_t>(m_time->Time() * 1000.0) : 0;
    if (m_cursor < m_logs.size()) {
        m_logs[m_cursor] = std::string(line);
        m_times[m_cursor] = time;
    } else {
        m_logs.emplace_back(line);
        m_times.push_back(time);
    }
    // While the ring grows the cursor equals its size, so lines are appended; after the 50th it
    // wraps to 0 and the oldest is overwritten.
    m_cursor = (m_cursor + 1) % MAX_ENTRIES;
}

template <class T>
static std::vector<T> OldestFirst(const std::vector<T>& ring, size_t cursor) {
    std::vector<T> ordered;
    ordered.reserve(ring.size());
    // After 52 lines the cursor is 2: slots 2 to 49 are copied first, then 0 and 1.
    for (size_t i = cursor; i < ring.size(); ++i)
        ordered.push_back(ring[i]);
    for (size_t i = 0; i < cursor && i < ring.size(); ++i)
        ordered.push_back(ring[i]);
    return ordered;
}

std::vector<std::string> SupportLogging::GetLogs() const {
    return OldestFirst(m_logs, m_cursor);
}

std::vector<int32_t> SupportLogging::GetLogTimes() const {
    return OldestFirst(m_times, m_cursor);
}

void SupportLogging::Clear() {
    m_logs.clear();
    m_times.clear();
    m_cursor = 0;
}

} // namespace Tarn
