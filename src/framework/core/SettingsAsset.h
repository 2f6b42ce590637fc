#pragma once
/// Base of every authored settings asset: a record read from a JSON file by resource path, strictly
/// (an unknown field is an error naming the file and the place). The feature manager caches one asset
/// per type.

#include "engine/records/Record.h"

namespace Tarn {

class SettingsAsset : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor&) override {}
};

} // namespace Tarn
