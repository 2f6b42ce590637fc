#pragma once

#include <string>

namespace Tarn {

/// Warning lines for missing things, as the entity and particle managers write them.
class DebugLog {
public:
    static void LogMissingReference(const std::string& where, const std::string& what);
    static void LogMissingEntity(const std::string& entityId);
};

} // namespace Tarn
