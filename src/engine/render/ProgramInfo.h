#pragma once
/// Private to the render folder: a linked program and what the draw code needs to feed it.

#include "engine/render/GlCommon.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The engine's own inputs, filled by the renderer rather than by materials.
enum class Builtin : uint8_t {
    None,
    Model,
    NormalMatrix,
    ViewProj,
    View,
    CameraPos,
    Time,
    KeyDir,
    KeyColor,
    SkyColor,
    GroundColor,
    GroundShade,
    ShadowMap,
    ShadowRect,
    ShadowParams,
    Count
};

struct UniformSlot {
    GLint location = -1;
    GLenum type = 0;
    GLint arraySize = 1;
    int propertyId = -1;
    Builtin builtin = Builtin::None;
    int unit = -1; // texture unit of a sampler
};

struct ProgramInfo {
    GLuint program = 0;
    uint32_t generation = 0;
    bool failed = false;
    std::vector<UniformSlot> properties; // material inputs
    GLint builtins[static_cast<int>(Builtin::Count)] = {};
    int shadowUnit = -1;
    int samplerCount = 0;

    bool IsLive() const { return program != 0 && generation == Gl::Generation(); }
};

} // namespace Engine
