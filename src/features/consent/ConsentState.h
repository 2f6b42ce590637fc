#pragma once
/// The saved record of the privacy feature: the stated age (-1 until the player has said) and the two
/// consent answers and the privacy region, each as its number.

#include "framework/core/StateSaveBase.h"

#include <cstdint>

namespace Tarn {

class ConsentState : public StateSaveBase {
public:
    static constexpr int32_t AGE_UNSET = -1;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("age", age);
        v.Field("tracking", tracking);
        v.Field("targettedAds", targettedAds);
        v.Field("specialRegions", specialRegions);
    }

    bool HasValidAge() const { return age != AGE_UNSET; }

    int32_t age = AGE_UNSET;
    int32_t tracking = 0;
    int32_t targettedAds = 0;
    int32_t specialRegions = 0;
};

} // namespace Tarn
