#pragma once
/// A cow, sheep, goat or pig standing about on its farm perch, grazing now and then.

#include "game/world/critters/CritterSkinned.h"

namespace Game {

class CritterLivestock : public CritterSkinned {
public:
    enum class Poses : int32_t { idle = 0, standing = 1, eatingLoop = 2, TOTAL = 3 };
    static const char* PoseName(Poses pose);

    const char* GetOffscreenRenderAnim() const override { return "standing"; }
    void SetPerchPose(Poses pose) {
        if (pose != Poses::TOTAL) PlayPose(PoseName(pose));
    }
};

} // namespace Game
