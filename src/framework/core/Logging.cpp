/*
 * Passes each line straight to the engine's log; the debug-named calls write just as the plain
 * ones do, apart from ConditionalLogIfDebug, which discards its text as ReportException discards
 * its exception.
 */
#include "framework/core/Logging.h"

#include "engine/base/Log.h"

#include <string>

namespace Tarn {

void Logging::LogAlways(std::string_view text) {
    Engine::Log::Info(text);
}

void Logging::LogIfDebug(std::string_view text, bool) {
    Engine::Log::Info(text);
}

void Logging::WarnIfDebug(std::string_view text) {
    Engine::Log::Warning(text);
}

void Logging::LogWarning(std::string_view text) {
    Engine::Log::Warning(text);
}

void Logging::LogError(std::string_view text) {
    Engine::Log::Error(text);
}

void Logging::LogErrorIfDebug(std::string_view text) {
    Engine::Log::Error(text);
}

void Logging::ConditionalLogIfDebug(std::string_view, bool) {}

void Logging::ReportException(const std::exception&) {}

// Reports and returns normally, so the caller still has to guard its own use of the pointer.
void Logging::ErrorIfClassNull(const void* object, std::string_view name) {
    if (!object) Engine::Log::Error(std::string(name) + " is null");
}

} // namespace Tarn
