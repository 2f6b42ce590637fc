#pragma once
/// Registers the street bonus wheel and the prize roulette with the component registry, so templates can
/// name them.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class WheelComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Game
