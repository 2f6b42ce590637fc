#pragma once
/// The privacy feature's interface components, under the names templates use.

namespace Engine {
class ComponentRegistry;
}

namespace Tarn::ConsentComponents {

void Register(Engine::ComponentRegistry& registry);

} // namespace Tarn::ConsentComponents
