#pragma once
/// Registers the game's screens and overlays with the component registry, so templates can name them.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class ScreenComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Game
