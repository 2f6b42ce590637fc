#pragma once
/// A turntable for photographing a hat on its own, rocking like the chest stand.

#include "game/screens/renders/ItemStand.h"

namespace Game {

class HatStand : public ItemStand {
public:
    void AttachHat(const std::string& assetPath) { AttachModel(assetPath); }
};

} // namespace Game
