#pragma once
/// The turntable a chest is photographed on (the template "chestStand").

#include "game/screens/renders/ItemStand.h"

namespace Game {

class ChestStand : public ItemStand {
public:
    /// Swaps whatever sits on the stand for the chest model at the path.
    void AttachChest(const std::string& assetPath) { AttachModel(assetPath); }
};

} // namespace Game
