#pragma once
/// The pictures particles are drawn with, by name. A few soft shapes are made in code, white with
/// smooth alpha, so an effect can be authored without any art:
///   softDot   a round puff that fades from the middle (dust, glow)
///   disc      a round dot with a soft rim
///   ring      a thin circle (pulses)
///   spark     a four-pointed twinkle (coins, stars)
///   blade     a short sliver pointed at both ends (grass clippings, leaves)
///   confetti  a small paper rectangle with rounded corners
/// Any other name is a resource path to a PNG. Each picture is made or read once and shared.

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

class ParticleTextures {
public:
    /// The texture of this name, or null (logged once) when there is none.
    static std::shared_ptr<Texture> Find(std::string_view name);
    static bool Exists(std::string_view name);
    static bool IsBuiltIn(std::string_view name);

    static constexpr std::string_view DEFAULT_NAME = "softDot";
    static constexpr int SIZE = 64;
};

} // namespace Engine
