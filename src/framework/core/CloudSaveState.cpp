/*
 * Turns the stored save timestamp into engine times and creates the cloud record id on demand.
 */
#include "framework/core/CloudSaveState.h"

#include "framework/core/Guids.h"
#include "framework/core/ITimeManager.h"
#include "framework/toolkit/ExtensionsTime.h"

namespace Tarn {

Engine::DateTime CloudSaveState::GetTimeOfLastSave() const {
    return ExtensionsTime::JsMillisecondsToDateTime(lastCloudSave);
}

Engine::TimeSpan CloudSaveState::GetTimeSinceLastSave(const ITimeManager& clock) const {
    // Check HasSaved first: the never-saved value of -1 is converted like any other timestamp and
    // yields a meaningless span.
    return clock.NowAntiTamper() - GetTimeOfLastSave();
}

const std::string& CloudSaveState::GetCurrentRecordId() {
    if (currentRecordId.empty()) currentRecordId = NewGuidText();
    return currentRecordId;
}

std::string CloudSaveState::CreateNewCustomRecordId() {
    return NewGuidText();
}

} // namespace Tarn
