#pragma once
/// A horse at its fence, in the barn door or out in the paddock.

#include "game/world/critters/CritterSkinned.h"

namespace Game {

class CritterHorse : public CritterSkinned {
public:
    enum class Poses : int32_t { idle = 0, standing = 1, eatingLoop = 2, barn = 3, TOTAL = 4 };
    static const char* PoseName(Poses pose);

    const char* GetOffscreenRenderAnim() const override { return "standing"; }
    void SetPerchPose(Poses pose) {
        if (pose != Poses::TOTAL) PlayPose(PoseName(pose));
    }
};

} // namespace Game
