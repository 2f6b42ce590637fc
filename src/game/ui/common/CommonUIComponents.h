#pragma once
/// Adds the game's common interface components to a registry, under their class names.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class CommonUIComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Game
