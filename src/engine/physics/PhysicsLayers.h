#pragma once
/// Layer masks for physics queries and the collision matrix. An object's layer (0-31) decides which
/// masks it answers to; bit n of a mask stands for layer n.

#include <cstdint>

namespace Engine {

inline constexpr int MAX_LAYERS = 32;
inline constexpr uint32_t ALL_LAYERS = 0xffffffffu;

/// The mask of one layer; nothing for a layer outside 0-31.
constexpr uint32_t LayerMask(int layer) {
    return layer >= 0 && layer < MAX_LAYERS ? (1u << layer) : 0u;
}

constexpr bool InMask(int layer, uint32_t mask) {
    return (LayerMask(layer) & mask) != 0;
}

} // namespace Engine
