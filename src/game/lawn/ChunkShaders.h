#pragma once
/// The shaders of chunk props. Both light like everything else (the engine's light model); Prop
/// greys out by "_desaturation" while a chunk is derelict, Tinted maps its vertex greys onto the
/// street's colours "_Color2" (dark) to "_Color" (light).

#include <memory>

namespace Engine {
class Shader;
}

namespace Game {

class ChunkShaders {
public:
    static const std::shared_ptr<Engine::Shader>& Prop();
    static const std::shared_ptr<Engine::Shader>& Tinted();
};

} // namespace Game
