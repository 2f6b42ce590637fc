/*
 * Builds the fixed warning texts for a missing reference or entity and sends them to the engine
 * log.
 */
#include "framework/toolkit/DebugLog.h"

#include "engine/base/Log.h"

namespace Tarn {

void DebugLog::LogMissingReference(const std::string& where, const std::string& what) {
    Engine::Log::Warning("Null reference in " + where + " for " + what);
}

void DebugLog::LogMissingEntity(const std::string& entityId) {
    Engine::Log::Warning(entityId + " does not exist");
}

} // namespace Tarn
