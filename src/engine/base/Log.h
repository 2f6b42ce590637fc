#pragma once
/// The log: three levels, lines written exactly as given (no prefix, time or tag is added).
/// Error lines are counted and kept so that the driver and tests can report them.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view line);
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    /// Every error line written since start (or the last ClearErrors), oldest first; at most MAX_KEPT.
    static std::vector<std::string> Errors();
    static void ClearErrors();

    /// Where lines go; standard error by default. Tests capture the log with this. Called under the log's lock.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    static constexpr size_t MAX_KEPT = 200;
};

} // namespace Engine
