#pragma once
/// A hen, duck or rooster pecking about or sitting on its farm perch.

#include "game/world/critters/CritterSkinned.h"

namespace Game {

class CritterPoultry : public CritterSkinned {
public:
    enum class Poses : int32_t { poultryPecking = 0, poultryPeckingLoop = 1, poultrySitting = 2, TOTAL = 3 };
    static const char* PoseName(Poses pose);

    const char* GetOffscreenRenderAnim() const override { return "poultryPecking"; }
    void SetPerchPose(Poses pose) {
        if (pose != Poses::TOTAL) PlayPose(PoseName(pose));
    }
};

} // namespace Game
