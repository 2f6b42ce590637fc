#pragma once
/// A shader with its named inputs (floats, vectors, colours, textures, matrices) and its render
/// state. Renderers share materials; a renderer asked for its own copy (MeshRenderer::Material())
/// gets a private one made on first ask, so changing it never changes the shared one.
///
/// Inputs are looked up per draw: the renderer's per-draw values, then the material, then the
/// shader's defaults, then the globals (SetGlobal…), which every shader sees.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Shader;
class Texture;

class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader);
    /// A copy with the same shader, values and state.
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Make(std::shared_ptr<const Shader> shader) {
        return std::make_shared<Material>(std::move(shader));
    }

    const std::shared_ptr<const Shader>& GetShader() const { return m_shader; }
    /// Keeps the values; the render state becomes the new shader's default.
    void SetShader(std::shared_ptr<const Shader> shader);
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    void SetFloat(std::string_view name, float value) { m_values.Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { m_values.Set(name, value); }
    void SetColor(std::string_view name, Color c) { m_values.Set(name, Vec4(c.r, c.g, c.b, c.a)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { m_values.Set(name, std::move(texture)); }
    void SetMatrix(std::string_view name, const Mat4& m) { m_values.Set(name, m); }

    /// The material's value, else the shader's default, else zero (identity for matrices).
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;

    /// Whether the shader takes an input of this name.
    bool HasProperty(std::string_view name) const;

    const PropertyBlock& Values() const { return m_values; }
    RenderState& State() { return m_state; }
    const RenderState& State() const { return m_state; }
    RenderQueue Queue() const { return m_state.queue; }

    // Globals: every shader reads these for inputs its material does not set.
    static void SetGlobalFloat(std::string_view name, float value) { Globals().Set(name, value); }
    static void SetGlobalVector(std::string_view name, Vec4 value) { Globals().Set(name, value); }
    static void SetGlobalColor(std::string_view name, Color c) { Globals().Set(name, Vec4(c.r, c.g, c.b, c.a)); }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> t) {
        Globals().Set(name, std::move(t));
    }
    static void SetGlobalMatrix(std::string_view name, const Mat4& m) { Globals().Set(name, m); }
    static PropertyBlock& Globals();

private:
    const PropertyValue* Lookup(std::string_view name) const;

    std::shared_ptr<const Shader> m_shader;
    std::string m_name;
    PropertyBlock m_values;
    RenderState m_state;
};

} // namespace Engine
