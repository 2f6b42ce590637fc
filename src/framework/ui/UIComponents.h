#pragma once
/// Adds the framework's interface components to a registry, under the names templates use (the class
/// name), with the handlers that authored events may name.

namespace Engine {
class ComponentRegistry;
}

namespace Tarn {

class UIComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

} // namespace Tarn
