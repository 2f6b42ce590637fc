#pragma once
/// Adds every canvas component to a registry under the name templates use for it (the class name).

namespace Engine {

class ComponentRegistry;

class CanvasComponents {
public:
    static void Register(ComponentRegistry& registry);
};

} // namespace Engine
