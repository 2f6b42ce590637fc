#pragma once
/// The game's physics layers and sorting layers by name, and the masks built from them. Content and code
/// name a layer through these values only, so a layer keeps one number everywhere.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class Layers {
public:
    /// Physics layers; the numbers are the scene's layer numbers and have gaps.
    enum class LayerIds : int32_t {
        Default = 0,
        TransparentFX = 1,
        IgnoreRaycast = 2,
        Water = 4,
        UI = 5,
        Player = 8,
        Grass = 9,
        Decoration = 10,
        Blocker = 11,
        Cutter = 12,
        GrassRender = 13,
        Destructible = 14,
        Wall = 15,
        GroundFauna = 16,
        RenderOnly = 17,
        Tappable = 18,
        Toy = 19,
        DogBlocker = 20,
    };

    /// Sorting layers, back to front; each name keeps one id.
    enum class SortingLayerIds : int32_t {
        Background = 300315551,
        BelowGrass = -621228489,
        CutGrass = 596730919,
        BetweenGrass = -2076828061,
        UncutGrass = 1353842021,
        Mower = -687560365,
        AboveMower = -488429447,
        Effects = -1808309331,
        Default = 0,
        UI = -1012903885,
        FrontOfUI = -1883030173,
    };

    static constexpr uint32_t GetMask(LayerIds layer) { return 1u << (static_cast<int32_t>(layer) & 31); }
    static constexpr uint32_t ToMask(LayerIds layer) { return GetMask(layer); }
    static uint32_t GetMask(std::initializer_list<LayerIds> layers);
    static constexpr int32_t ToInt(LayerIds layer) { return static_cast<int32_t>(layer); }
    static constexpr int32_t ToInt(SortingLayerIds layer) { return static_cast<int32_t>(layer); }
    /// The name of a layer; looked up by the layer's place among the names, since the numbers have gaps.
    static std::string_view GetLayerName(LayerIds layer);
    static std::string_view GetSortingLayerName(SortingLayerIds layer);
    /// The sorting layers' names back to front, as the scene's sorting table takes them.
    static std::vector<std::string> SortingLayerNamesInDrawOrder();
};

} // namespace Game
