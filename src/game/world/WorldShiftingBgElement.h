#pragma once
/// A backdrop object that moves with the world when it shifts between lawns; the backdrop finds every one
/// below it, inactive ones too. By itself it does nothing else.

#include "engine/scene/Component.h"

namespace Game {

class WorldShiftingBgElement : public Engine::Component {};

} // namespace Game
