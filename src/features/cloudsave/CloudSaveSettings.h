#pragma once
/// Settings of the cloud save ("cloudSettings"): the key of its state record and whether a copy of
/// this same install's record may overwrite the local progress.

#include "framework/core/StateSaveFeatureSettings.h"

#include <cstdint>

namespace Tarn {

class CloudSaveSettings : public StateSaveFeatureSettings {
public:
    static constexpr const char* RESOURCE_PATH = "cloudSettings";

    enum class CloudSaveMode { RESTORE_ONLY = 0, ALLOW_UPDATE_FROM_CLOUD = 1 };
    enum class SaveSelectMode { SINGLE = 0, SCROLL_LIST = 1, PAGED = 2 };

    void Fields(Engine::FieldVisitor& v) override {
        StateSaveFeatureSettings::Fields(v);
        v.Field("cloudSaveMode", cloudSaveMode);
        v.Field("numberOfRecordsPerPage", numberOfRecordsPerPage);
        v.Field("restoreSelectMode", restoreSelectMode);
        v.Field("waitForSyncMaxDuration", waitForSyncMaxDuration);
    }

    CloudSaveMode cloudSaveMode = CloudSaveMode::RESTORE_ONLY;
    int32_t numberOfRecordsPerPage = 5;
    SaveSelectMode restoreSelectMode = SaveSelectMode::SINGLE;
    float waitForSyncMaxDuration = 5.f;
};

} // namespace Tarn
