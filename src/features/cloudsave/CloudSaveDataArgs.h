#pragma once
/// Arguments of "OnApplyCloudSaveData" and of the description query: a cloud record and how the game
/// is to merge it.

#include "features/cloudsave/CloudSaveData.h"
#include "framework/core/GameFeatureArgs.h"
#include "framework/core/MergeType.h"

#include <memory>

namespace Tarn {

struct CloudSaveDataArgs : GameFeatureArgs {
    CloudSaveDataArgs(std::shared_ptr<CloudSaveData> record = nullptr, MergeType merge = MergeType::REPLACE)
        : cloudSave(std::move(record)), mergeType(merge) {}
    std::shared_ptr<CloudSaveData> cloudSave;
    MergeType mergeType;
};

} // namespace Tarn
