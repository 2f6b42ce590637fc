#pragma once
/// What the app hands the game's root besides the framework's host: the pointer the player steers and
/// taps with, and the sound system. The app adds it to the scene before it makes the root object.

#include "engine/scene/SceneSystem.h"

namespace Engine {
class AudioSystem;
class PointerInput;
} // namespace Engine

namespace Game {

class GameHost final : public Engine::SceneSystem {
public:
    Engine::PointerInput* input = nullptr;
    /// Null where nothing is heard (the game then plays no sounds).
    Engine::AudioSystem* audio = nullptr;
};

} // namespace Game
