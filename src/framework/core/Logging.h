#pragma once
/// The log facade the whole game writes through. Lines reach the engine's log exactly as given, at the
/// level named: no prefix, time or tag is added here.

#include <exception>
#include <string_view>

namespace Tarn {

class Logging {
public:
    static void LogAlways(std::string_view text);
    /// The support flag is kept for callers that pass it; every line goes to the same log.
    static void LogIfDebug(std::string_view text, bool logToSupport = false);
    static void WarnIfDebug(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogErrorIfDebug(std::string_view text);
    /// Deliberately silent: release builds keep the call sites without their noise.
    static void ConditionalLogIfDebug(std::string_view text, bool condition);
    /// Crash reporting listens on the bus instead; this entry point stays for callers that have one.
    static void ReportException(const std::exception& exception);
    /// Logs "<name> is null" when `object` is absent.
    static void ErrorIfClassNull(const void* object, std::string_view name);
};

} // namespace Tarn
