/*
 * Holds the interface's shader sources and builds the shared shaders, materials and white texture
 * from them. Each accessor keeps its object in a function-local static, so it is made on the first
 * call and returned again afterwards. The two packing functions are the writing side of a format
 * that the distance-field vertex shader unpacks, so both sides must change together.
 * InterfaceState gives all the shaders their common render state.
 */
#include "engine/canvas/UIMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The normal attribute carries the vertex's `extra` values, not a direction. Its x scales the
// colour but leaves alpha alone, so a brighter tint does not become more opaque. The normal and
// the additive tinted shader both use this source.
constexpr const char* TINTED_SOURCE = R"(
#include "engine"
#ifdef VERTEX
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = vec4(a_color.rgb * a_normal.x, a_color.a);
    v_uv = a_uv;
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
#endif
#include "tinted texture"
)";

// Computes colour and position just as the tinted shader does, so switching a piece between the
// two moves nothing; the fragment stage samples no texture.
constexpr const char* FLAT_SOURCE = R"(
#include "engine"
#ifdef VERTEX
out vec4 v_color;
void main() {
    v_color = vec4(a_color.rgb * a_normal.x, a_color.a);
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
#endif
#ifdef FRAGMENT
in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = v_color;
}
#endif
)";

// Distances grow towards the inside of a glyph, so a larger weight lowers the fill edge and
// thickens the letter, and the outline width lowers the outer edge further. The band follows the
// screen-space change of the distance, and its lower bound of 1/255 keeps the two smoothstep
// limits apart where the distance is constant. The outline's alpha is multiplied by the text's, so
// both fade together.
constexpr const char* DISTANCE_FIELD_SOURCE = R"(
#include "engine"
#ifdef VERTEX
out vec2 v_uv;
out vec4 v_color;
out vec2 v_weightOutline;
out vec4 v_outlineColor;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    float outlineAlpha = floor(a_normal.y);
    v_weightOutline = vec2(a_normal.x, a_normal.y - outlineAlpha);
    float rgb = a_normal.z;
    float blue = floor(rgb / 65536.0);
    float green = floor((rgb - blue * 65536.0) / 256.0);
    float red = rgb - blue * 65536.0 - green * 256.0;
    v_outlineColor = vec4(red, green, blue, outlineAlpha) / 255.0;
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Edge;
uniform float _Smoothing;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_weightOutline;
in vec4 v_outlineColor;
out vec4 fragColor;
void main() {
    float distance = texture(_MainTex, v_uv).r;
    float band = max(fwidth(distance) * _Smoothing, 1.0 / 255.0);
    float fillEdge = _Edge - v_weightOutline.x;
    float outerEdge = fillEdge - v_weightOutline.y;
    float fill = smoothstep(fillEdge - band, fillEdge + band, distance);
    float outer = smoothstep(outerEdge - band, outerEdge + band, distance);
    bool outlined = v_weightOutline.y > 0.0;
    vec4 outline = vec4(v_outlineColor.rgb, v_outlineColor.a * v_color.a);
    vec4 color = outlined ? mix(outline, v_color, fill) : v_color;
    fragColor = vec4(color.rgb, color.a * (outlined ? outer : fill));
}
#endif
)";

// Half the smoothing band in screen pixels: wide enough to hide stairs, narrow enough to stay crisp.
constexpr float SMOOTHING = 0.7f;
// The whole part of the packed outline width holds the alpha; the width itself stays below one.
constexpr float MAX_PACKED_WIDTH = 0.999f;

RenderState InterfaceState() {
    RenderState state = RenderState::Transparent();
    state.cull = CullMode::Off;
    return state;
}

} // namespace

const std::shared_ptr<Shader>& UIMaterials::TintedShader() {
    static const auto shader = [] {
        auto s = std::make_shared<Shader>("UI/Tinted", TINTED_SOURCE, InterfaceState());
        // White multiplied by the vertex colour leaves it unchanged, so the default texture shows
        // the plain tint.
        s->SetDefault("_MainTex", White());
        return s;
    }();
    return shader;
}

const std::shared_ptr<Shader>& UIMaterials::DistanceFieldShader() {
    static const auto shader = [] {
        auto s = std::make_shared<Shader>("UI/DistanceField", DISTANCE_FIELD_SOURCE, InterfaceState());
        // The edge comes from the atlas itself, so the shader's threshold agrees with how the
        // glyphs are stored.
        s->SetDefault("_Edge", GlyphAtlas::EdgeValue());
        s->SetDefault("_Smoothing", SMOOTHING);
        return s;
    }();
    return shader;
}

// Returns the same material each time. UIMesh::Use compares materials by pointer, so separate but
// equal copies would split chunks that could be one.
const std::shared_ptr<Material>& UIMaterials::DefaultTinted() {
    static const auto material = Material::Make(TintedShader());
    return material;
}

const std::shared_ptr<Material>& UIMaterials::DefaultFlat() {
    static const auto material = Material::Make(std::make_shared<Shader>("UI/Flat", FLAT_SOURCE, InterfaceState()));
    return material;
}

const std::shared_ptr<Material>& UIMaterials::AdditiveTinted() {
    static const auto material = [] {
        RenderState state = InterfaceState();
        state.blend = BlendMode::Additive;
        auto shader = std::make_shared<Shader>("UI/TintedAdditive", TINTED_SOURCE, state);
        shader->SetDefault("_MainTex", White());
        return Material::Make(std::move(shader));
    }();
    return material;
}

const std::shared_ptr<Material>& UIMaterials::DefaultText() {
    static const auto material = Material::Make(DistanceFieldShader());
    return material;
}

const std::shared_ptr<Texture>& UIMaterials::White() {
    static const auto texture = Texture::Solid({255, 255, 255, 255});
    return texture;
}

// Width 0.25 at alpha 1 gives 255.25, which the shader splits back into 255 and 0.25. The alpha is
// rounded so that none of its fraction leaks into the width, and a width of 1 would otherwise
// carry over into the alpha.
float UIMaterials::PackOutlineWidth(float width, float alpha) {
    return std::round(std::clamp(alpha, 0.f, 1.f) * 255.f) + std::clamp(width, 0.f, MAX_PACKED_WIDTH);
}

// Red 1, green 0.5 and blue 0 become the bytes 255, 128 and 0, packed as 255 + 256 * 128 = 33023.
// The largest result is 16777215, which a 32-bit float still holds exactly.
float UIMaterials::PackOutlineColor(Color color) {
    auto byte = [](float v) { return std::round(std::clamp(v, 0.f, 1.f) * 255.f); };
    return byte(color.r) + 256.f * byte(color.g) + 65536.f * byte(color.b);
}

} // namespace Engine
