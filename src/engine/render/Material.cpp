/*
 * Resolves a material's named inputs. The typed getters go through Lookup, which tries the
 * material's own values and then the shader's defaults, and they fall back to zero, null or
 * identity when the name is missing or holds an unsuitable type. The globals are not consulted
 * here, so a getter does not report a value set only there.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace Engine {

Material::Material(std::shared_ptr<const Shader> shader)
    : m_shader(std::move(shader)), m_name(m_shader ? m_shader->Name() : ""),
      m_state(m_shader ? m_shader->DefaultState() : RenderState{}) {}

// Changes made through State() are lost here, while the name stays that of the first shader unless
// SetName changed it.
void Material::SetShader(std::shared_ptr<const Shader> shader) {
    m_shader = std::move(shader);
    m_state = m_shader ? m_shader->DefaultState() : RenderState{};
}

const PropertyValue* Material::Lookup(std::string_view name) const {
    int id = PropertyId(name);
    if (const PropertyValue* v = m_values.Find(id)) return v;
    return m_shader ? m_shader->Defaults().Find(id) : nullptr;
}

float Material::GetFloat(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    if (!v) return 0.f;
    if (auto f = std::get_if<float>(v)) return *f;
    if (auto vec = std::get_if<Vec4>(v)) return vec->x;
    return 0.f;
}

Vec4 Material::GetVector(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    if (!v) return Vec4(0.f);
    if (auto vec = std::get_if<Vec4>(v)) return *vec;
    // A float spreads to all four parts, so 0.5 read as a colour has alpha 0.5 too; GetFloat goes
    // the other way and takes x.
    if (auto f = std::get_if<float>(v)) return Vec4(*f);
    return Vec4(0.f);
}

Color Material::GetColor(std::string_view name) const {
    Vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    if (auto t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr) return *t;
    return nullptr;
}

Mat4 Material::GetMatrix(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    if (auto m = v ? std::get_if<Mat4>(v) : nullptr) return *m;
    return Mat4(1.f);
}

bool Material::HasProperty(std::string_view name) const {
    return m_shader && m_shader->Declares(name);
}

PropertyBlock& Material::Globals() {
    // Built on first use, so globals can be set even during static initialisation.
    static PropertyBlock globals;
    return globals;
}

} // namespace Engine
