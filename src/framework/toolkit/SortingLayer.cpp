/*
 * Covers every renderer the object reports, not just the first; later changes to the two fields do
 * not reach them.
 */
#include "framework/toolkit/SortingLayer.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Object.h"

namespace Tarn {

void SortingLayer::OnStart() {
    std::vector<Engine::Renderable*> renderers;
    GetObject().GetComponents(renderers);
    for (Engine::Renderable* r : renderers) {
        r->SetSortingLayerId(m_layer);
        r->SetSortingOrder(m_sortingOrder);
    }
}

} // namespace Tarn
