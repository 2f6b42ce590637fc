#pragma once
/// What the app hands the game's root besides the framework's host: the pointer the player steers and
/// taps with, the sound system, and the HTTP client with the game server's address. The app adds it to the scene before
/// it makes the root object.

#include "engine/scene/SceneSystem.h"

#include <string>

namespace Engine {
class AudioSystem;
class HttpClient;
class PointerInput;
} // namespace Engine

namespace Game {

class GameHost final : public Engine::SceneSystem {
public:
    Engine::PointerInput* input = nullptr;
    /// Null where nothing is heard (the game then plays no sounds).
    Engine::AudioSystem* audio = nullptr;
    Engine::HttpClient* http = nullptr;
    /// The game server's base address; empty: the game-server client sends nothing.
    std::string gameServer;
};

} // namespace Game
