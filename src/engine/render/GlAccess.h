#pragma once
/// Private to the render folder: the one friend of the CPU-side resources that makes, updates and
/// binds their GL objects. Every call needs a current context.

#include "engine/render/GlCommon.h"

#include <memory>

namespace Engine {

class Texture;
class Mesh;
class RenderTarget;
class Shader;
struct ProgramInfo;

struct GlAccess {
    // Textures
    /// Makes the GL texture if needed and uploads pending pixels and sampling; returns its name.
    static GLuint PrepareTexture(Texture& texture);
    static void BindTexture(Texture& texture, int unit);
    /// A texture with no CPU copy, for the colour of a render target.
    static std::shared_ptr<Texture> MakeGpuTexture(int width, int height);
    /// Gives a GPU-only texture fresh storage (render targets).
    static GLuint AllocateTextureStorage(Texture& texture, int width, int height);

    // Meshes
    /// Makes the vertex array if needed and uploads changed streams; returns the vertex array.
    static GLuint PrepareMesh(Mesh& mesh);

    // Render targets
    /// Makes or remakes the framebuffers; returns the framebuffer to draw into.
    static GLuint PrepareTarget(RenderTarget& target);
    /// After drawing: copies multisampled pixels into the colour texture.
    static void ResolveTarget(RenderTarget& target);
    /// The framebuffer holding final (resolved) pixels.
    static GLuint ResolvedFramebuffer(RenderTarget& target);

    // Shaders
    /// Compiles (once per context) and returns the program, or null if it does not build.
    static ProgramInfo* PrepareProgram(const Shader& shader);

    static void DeleteTexture(uint32_t id, uint32_t generation);
};

} // namespace Engine
