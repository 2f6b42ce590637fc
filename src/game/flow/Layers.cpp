/*
 * Two fixed tables pair the layer ids with their names, and the name lookups walk them from the
 * front; only the mask builder does without them. The sorting table does double duty, since its
 * row order is also the draw order that SortingLayerNamesInDrawOrder hands out.
 */
#include "game/flow/Layers.h"

#include <array>
#include <utility>

namespace Game {

namespace {

constexpr std::array<std::pair<Layers::LayerIds, std::string_view>, 18> LAYER_NAMES{{
    {Layers::LayerIds::Default, "Default"},
    {Layers::LayerIds::TransparentFX, "TransparentFX"},
    {Layers::LayerIds::IgnoreRaycast, "IgnoreRaycast"},
    {Layers::LayerIds::Water, "Water"},
    {Layers::LayerIds::UI, "UI"},
    {Layers::LayerIds::Player, "Player"},
    {Layers::LayerIds::Grass, "Grass"},
    {Layers::LayerIds::Decoration, "Decoration"},
    {Layers::LayerIds::Blocker, "Blocker"},
    {Layers::LayerIds::Cutter, "Cutter"},
    {Layers::LayerIds::GrassRender, "GrassRender"},
    {Layers::LayerIds::Destructible, "Destructible"},
    {Layers::LayerIds::Wall, "Wall"},
    {Layers::LayerIds::GroundFauna, "GroundFauna"},
    {Layers::LayerIds::RenderOnly, "RenderOnly"},
    {Layers::LayerIds::Tappable, "Tappable"},
    {Layers::LayerIds::Toy, "Toy"},
    {Layers::LayerIds::DogBlocker, "DogBlocker"},
}};

// Rows must stay in drawing order, because the ids themselves carry none: BelowGrass is negative
// yet comes second. A new sorting layer goes in at its drawing place, not at the end.
constexpr std::array<std::pair<Layers::SortingLayerIds, std::string_view>, 11> SORTING_LAYER_NAMES{{
    {Layers::SortingLayerIds::Background, "Background"},
    {Layers::SortingLayerIds::BelowGrass, "BelowGrass"},
    {Layers::SortingLayerIds::CutGrass, "CutGrass"},
    {Layers::SortingLayerIds::BetweenGrass, "BetweenGrass"},
    {Layers::SortingLayerIds::UncutGrass, "UncutGrass"},
    {Layers::SortingLayerIds::Mower, "Mower"},
    {Layers::SortingLayerIds::AboveMower, "AboveMower"},
    {Layers::SortingLayerIds::Effects, "Effects"},
    {Layers::SortingLayerIds::Default, "Default"},
    {Layers::SortingLayerIds::UI, "UI"},
    {Layers::SortingLayerIds::FrontOfUI, "FrontOfUI"},
}};

} // namespace

// Ors together one bit per layer, so a repeated layer changes nothing and an empty list gives 0.
// Player (8) and Grass (9) give 256 | 512 = 768.
uint32_t Layers::GetMask(std::initializer_list<LayerIds> layers) {
    uint32_t mask = 0;
    for (LayerIds layer : layers)
        mask |= GetMask(layer);
    return mask;
}

std::string_view Layers::GetLayerName(LayerIds layer) {
    for (const auto& [id, name] : LAYER_NAMES)
        if (id == layer) return name;
    // A number without a row, such as 3 cast to LayerIds, yields an empty view rather than an
    // error.
    return {};
}

std::string_view Layers::GetSortingLayerName(SortingLayerIds layer) {
    for (const auto& [id, name] : SORTING_LAYER_NAMES)
        if (id == layer) return name;
    return {};
}

std::vector<std::string> Layers::SortingLayerNamesInDrawOrder() {
    std::vector<std::string> names;
    for (const auto& entry : SORTING_LAYER_NAMES)
        names.emplace_back(entry.second);
    return names;
}

} // namespace Game
