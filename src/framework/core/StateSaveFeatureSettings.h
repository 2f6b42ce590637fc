#pragma once
/// Base of the settings assets of features that own a saved record: `saveKey` is the store key of the
/// record, authored in the asset.

#include "framework/core/SettingsAsset.h"

#include <string>

namespace Tarn {

class StateSaveFeatureSettings : public SettingsAsset {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("saveKey", saveKey); }

    std::string saveKey;
};

} // namespace Tarn
