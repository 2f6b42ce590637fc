#pragma once
/// The sorting layers: named bands that sprites and sorted meshes draw in, earliest first. A game
/// sets the table once at start; a layer's id is its place in that table, so a higher id draws later
/// and covers a lower one. The table always holds "Default"; without a configured table it is the
/// only layer.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    /// Replaces the table. "Default" is added at the front when the list does not name it.
    static void Configure(std::vector<std::string> namesInDrawOrder);
    /// The id of a layer, or the default layer's id (with a warning) for an unknown name.
    static int IdOf(std::string_view name);
    /// Whether a layer of this name exists.
    static bool Has(std::string_view name);
    /// The name of a layer id; "Default" for an id out of range.
    static const std::string& NameOf(int id);
    static int DefaultId();
    static int Count();

    static constexpr std::string_view DEFAULT_NAME = "Default";
};

} // namespace Engine
