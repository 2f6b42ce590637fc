#pragma once
/// The support log: the last 50 lines that several parts of the game write for a support snapshot,
/// each with the game time it was written at. One log for the whole game; the oldest line goes first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class FrameTime;
}

namespace Tarn {

class SupportLogging {
public:
    static constexpr size_t MAX_ENTRIES = 50;

    static SupportLogging& Shared();

    /// The game time the lines are stamped with; none stamps 0.
    void SetTime(const Engine::FrameTime* time) { m_time = time; }
    void Log(std::string_view line);
    /// Oldest first.
    std::vector<std::string> GetLogs() const;
    std::vector<int32_t> GetLogTimes() const;
    void Clear();

private:
    std::vector<std::string> m_logs;
    std::vector<int32_t> m_times;
    size_t m_cursor = 0;
    const Engine::FrameTime* m_time = nullptr;
};

} // namespace Tarn
