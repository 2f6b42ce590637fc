#pragma once
/// A GPU program written in GLSL ES 3.00, both stages in one source:
///
///     #include "engine"                  // the engine's inputs: matrices, lights, shadows
///     #ifdef VERTEX
///     void main() { gl_Position = u_viewProj * u_model * vec4(a_position, 1.0); }
///     #endif
///     #ifdef FRAGMENT
///     uniform vec4 _Color;
///     out vec4 fragColor;
///     void main() { fragColor = _Color; }
///     #endif
///
/// The engine adds the version line, precision and the stage's define (and any variant defines).
/// `#include "name"` pulls in a named chunk: "engine" (inputs and vertex attributes) and "lighting"
/// (the one light model: LitColor(albedo, normal, worldPos)). Uniforms whose names are not the engine's
/// (`u_` prefix) are material properties, looked up by name on the material and then in the globals.
///
/// Compiling waits for the first draw (or Compile()); errors are logged with the shader's name and
/// the line, and a shader that failed draws nothing. Which properties a shader declares is known
/// without a GPU, from its source.

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ProgramInfo;

class Shader {
public:
    Shader(std::string name, std::string source, RenderState defaults = {}, std::vector<std::string> defines = {});
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return m_name; }
    const RenderState& DefaultState() const { return m_defaults; }
    /// Whether the source declares a material property (a uniform not of the engine's) of this name.
    bool Declares(std::string_view uniform) const;
    const std::vector<std::string>& Uniforms() const { return m_uniforms; }

    /// Values a material of this shader starts from (before the globals), such as "_Color" white.
    const PropertyBlock& Defaults() const { return m_defaultValues; }
    void SetDefault(std::string_view name, PropertyValue value) { m_defaultValues.Set(name, std::move(value)); }

    /// Compiles and links now; false (logged) on failure. Needs a current context.
    bool Compile() const;

    /// Makes `#include "name"` available to every shader compiled afterwards.
    static void RegisterChunk(std::string name, std::string source);

    // The engine's shaders, made once.
    /// Vertex colours lit by the light model; opaque.
    static const std::shared_ptr<Shader>& Lit();
    /// As Lit, blended, with "_Color" multiplying the vertex colour.
    static const std::shared_ptr<Shader>& LitTransparent();
    /// Vertex colour times "_Color" times "_MainTex", unlit, blended.
    static const std::shared_ptr<Shader>& Unlit();
    /// Sprites: "_MainTex" times vertex colour times "_Color", blended, darkened by the lawn's shadows.
    static const std::shared_ptr<Shader>& Sprite();
    /// Copies "_MainTex" across the target; Renderer::Blit's default.
    static const std::shared_ptr<Shader>& Blit();

private:
    friend struct GlAccess;
    std::string ExpandIncludes(const std::string& source, int depth) const;

    std::string m_name;
    std::string m_source; // includes expanded
    std::vector<std::string> m_defines;
    std::vector<std::string> m_uniforms;
    RenderState m_defaults;
    PropertyBlock m_defaultValues;
    mutable std::unique_ptr<ProgramInfo> m_program;
};

} // namespace Engine
