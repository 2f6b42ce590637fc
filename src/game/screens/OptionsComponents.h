#pragma once
/// Adds the options screen's components, its dialogs' and the cross-promotion's to a registry.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class OptionsComponents {
public:
    static void Register(Engine::ComponentRegistry& c);
};

} // namespace Game
