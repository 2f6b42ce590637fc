#pragma once
/// Collects the log's lines while it lives, so that a test can check what the player's log would say.

#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace EngineTest {

class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(m_mutex);
            m_lines.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines of that level that contain `part`.
    int Count(Engine::LogLevel level, const std::string& part) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        }));
    }
    int Count(Engine::LogLevel level) const { return Count(level, ""); }

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

} // namespace EngineTest
