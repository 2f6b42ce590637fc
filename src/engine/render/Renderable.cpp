/*
 * Holds the sorting layer as an id and goes through SortingLayers to turn names into ids and back,
 * starting on the default layer.
 */
#include "engine/render/Renderable.h"

#include "engine/render/SortingLayers.h"

namespace Engine {

Renderable::Renderable() : m_sortingLayer(SortingLayers::DefaultId()) {}

const std::string& Renderable::SortingLayerName() const {
    return SortingLayers::NameOf(m_sortingLayer);
}

void Renderable::SetSortingLayerName(std::string_view name) {
    m_sortingLayer = SortingLayers::IdOf(name);
}

bool Renderable::IsOnSortingLayer() const {
    return m_sortingLayer != SortingLayers::DefaultId();
}

} // namespace Engine
