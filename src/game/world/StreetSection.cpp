#include "game/world/StreetSection.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Object.h"

namespace Game {

void StreetSection::OnCreate() {
    m_width = Measure();
}

float StreetSection::Width() const {
    // A model view may build its parts after this component's creation; measure again until it has.
    if (m_width <= 0.f) m_width = Measure();
    return m_width;
}

float StreetSection::Measure() const {
    Engine::Bounds bounds;
    for (Engine::Renderable* r : GetObject().GetComponentsInChildren<Engine::Renderable>(true))
        bounds.Encapsulate(r->WorldBounds());
    return bounds.Extents().x * 2.f;
}

} // namespace Game
