#pragma once
/// What the app hands the game's root besides the framework's host: the pointer the player steers and
/// taps with. The app adds it to the scene before it makes the root object.

#include "engine/scene/SceneSystem.h"

namespace Engine {
class PointerInput;
}

namespace Game {

class GameHost final : public Engine::SceneSystem {
public:
    Engine::PointerInput* input = nullptr;
};

} // namespace Game
