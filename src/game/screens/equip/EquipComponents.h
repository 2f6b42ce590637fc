#pragma once
/// Registers the equip screen's components and the item photo booths' stands by their authored names.

namespace Engine {
class ComponentRegistry;
}

namespace Game {

class EquipComponents {
public:
    static void Register(Engine::ComponentRegistry& c);
};

} // namespace Game
