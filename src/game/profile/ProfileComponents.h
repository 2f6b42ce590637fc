#pragma once
/// Registers the profile book, the membership card and the critter album with the component registry, so
/// templates can name them.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class ProfileComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Game
