#pragma once
/// The clock's record under "timeManager": seconds to add to the device clock to get network time.

#include "framework/core/StateSaveBase.h"

#include <cstdint>

namespace Tarn {

class TimeState : public StateSaveBase {
public:
    static constexpr const char* SAVE_KEY = "timeManager";
    void Fields(Engine::FieldVisitor& v) override { v.Field("netTimeOffset", netTimeOffset); }

    int32_t netTimeOffset = 0;
};

} // namespace Tarn
