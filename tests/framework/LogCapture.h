/*
 * Takes over the engine's log sink for the object's lifetime, storing lines with their level under
 * a mutex, and hands them out as copies or as exact matches.
 */
#pragma once
// Collects the log lines written while it lives, so a test can assert on exact messages.

#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        // The sink holds `this`, so the object must stay in place while it is installed. There is
        // one sink at a time: a second capture takes over from the first, and the destructor
        // clears the sink without restoring an earlier one.
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(m_mutex);
            // The view is copied into a string because its text may not outlive the call.
            m_lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { Engine::Log::SetSink(nullptr); }

    std::vector<std::string> Lines(Engine::LogLevel level) const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> out;
        for (const auto& [l, text] : m_lines)
            if (l == level) out.push_back(text);
        return out;
    }
    std::vector<std::string> Errors() const { return Lines(Engine::LogLevel::Error); }
    std::vector<std::string> Infos() const { return Lines(Engine::LogLevel::Info); }
    std::vector<std::string> Warnings() const { return Lines(Engine::LogLevel::Warning); }
    // Matches the whole line at any level; part of a line is not enough.
    bool Has(const std::string& line) const {
        std::lock_guard lock(m_mutex);
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const auto& e) { return e.second == line; });
    }
    size_t Count() const {
        std::lock_guard lock(m_mutex);
        return m_lines.size();
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<Engine::LogLevel, std::string>> m_lines;
};
