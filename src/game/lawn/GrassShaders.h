#pragma once
/// The grass shaders, by the names the grass settings use: "GrassUncut" (standing blades that sway
/// in the wind and part before the mower), "GrassCut" (the mown carpet with its stripes and the soft
/// shadow of the long grass), and "GrassShadowBlur" (one pass of the
/// data texture's blur).

#include <memory>
#include <string_view>

namespace Engine {
class Shader;
}

namespace Game {

class GrassShaders {
public:
    /// The shader of that name, made once; null for an unknown name.
    static std::shared_ptr<Engine::Shader> Find(std::string_view name);
};

} // namespace Game
