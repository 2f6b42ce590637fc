#pragma once
/// A street's yard look, by resource path: the paving sprite, the paving outline shape, and the fence
/// models by lawn size with their material. The extra-small fence exists only in the first theme.

#include <array>
#include <string>

namespace Game {

struct YardAssetSet {
    /// A flat shape (".shape.json") laid round the lawn.
    std::string pavingBorder;
    /// Paving colour of the four strips, "#RRGGBB".
    std::string paving;
    /// Fence models for EXTRA_SMALL, SMALL, MEDIUM and LARGE lawns; empty keeps the template's.
    std::array<std::string, 4> fences;
};

} // namespace Game
