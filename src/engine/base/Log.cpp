/*
 * Sends each line to the installed sink, or to standard error when there is none, and keeps recent
 * error lines. One mutex guards both the sink and the kept lines.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
// Logging is the one service that other threads may use (the hang watchdog reports from its own).
struct LogState {
    std::mutex mutex;
    std::vector<std::string> errors;
    Log::Sink sink;
};
LogState& State() {
    static LogState s;
    return s;
}
} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level == LogLevel::Error) {
        // Drops the oldest line once MAX_KEPT are held, so the list stays bounded.
        if (s.errors.size() >= MAX_KEPT) s.errors.erase(s.errors.begin());
        s.errors.emplace_back(line);
    }
    if (s.sink) {
        // The mutex is held here and is not recursive, so a sink must not call Log.
        s.sink(level, line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

std::vector<std::string> Log::Errors() {
    std::lock_guard lock(State().mutex);
    return State().errors;
}
void Log::ClearErrors() {
    std::lock_guard lock(State().mutex);
    State().errors.clear();
}
void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

} // namespace Engine
