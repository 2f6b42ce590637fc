#pragma once
/// How a material's triangles meet what is already drawn: which pass they join, blending, depth
/// and face culling. A shader gives the defaults; each material may change its own.

#include <cstdint>

namespace Engine {

/// Opaque draws first, nearest first, writing depth. Transparent draws after, with sprites, by
/// sorting layer, order and distance.
enum class RenderQueue : uint8_t { Opaque, Transparent };
enum class BlendMode : uint8_t { Off, Alpha, Premultiplied, Additive };
enum class CullMode : uint8_t { Back, Front, Off };

struct RenderState {
    RenderQueue queue = RenderQueue::Opaque;
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;

    static constexpr RenderState Opaque() { return {}; }
    static constexpr RenderState Transparent() {
        return {RenderQueue::Transparent, BlendMode::Alpha, CullMode::Off, true, false};
    }
    friend constexpr bool operator==(const RenderState&, const RenderState&) = default;
};

} // namespace Engine
