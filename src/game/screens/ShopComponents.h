#pragma once
/// Registers the shop, its offer buttons, the offer dialogs and the advert prompts with the component
/// registry, so templates can name them.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class ShopComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Game
