#pragma once
/// Registers the framework's scene components under the names templates use. The app calls it once,
/// in its one explicit list of registrations.

namespace Engine {
class ComponentRegistry;
}

namespace Tarn {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

} // namespace Tarn
