#pragma once
/// Registers the game's economy dialogs with the component registry, so their templates can name them.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class DialogComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Game
