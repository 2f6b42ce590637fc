/*
 * Holds the source of two prop shaders and builds each on its first request, joining the common
 * vertex part to its own fragment part; later calls return the same shader.
 */
#include "game/lawn/ChunkShaders.h"

#include "engine/base/Math.h"
#include "engine/render/Shader.h"

namespace Game {

namespace {

constexpr const char* VERTEX = R"(
#include "lit vertex"
)";

// The mix is not clamped: _desaturation 0.5 gives a weight of 0.8 and leaves a fifth of the
// colour, and 0.625 already reaches full grey. A grey of 0.5 becomes 0.465. Normals are turned
// round on back faces so that thin props are lit from both sides.
constexpr const char* PROP_FRAGMENT = R"(
#ifdef FRAGMENT
#include "lighting"
uniform float _desaturation;
uniform float _Gloss;
in vec3 v_worldPos;
in vec3 v_normal;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 albedo = ToLinear(v_color.rgb);
    // Derelict props keep a little of their colour and lose their brightness to a dusty grey.
    float grey = dot(albedo, vec3(0.3, 0.55, 0.15));
    albedo = mix(albedo, vec3(grey * 0.85 + 0.04), _desaturation * 1.6);
    vec3 lit = LitColor(albedo, n, v_worldPos);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    lit += u_keyColor * Pow60(max(dot(n, normalize(u_keyDir + toEye)), 0.0)) * _Gloss * 0.5;
    fragColor = vec4(ToDisplay(lit), v_color.a);
}
#endif
)";

// Only the brightness of the vertex colour counts, its hue is dropped. With the default colours a
// mid grey of 0.5 gives (0.725, 0.265, 0.23), blended before the change to linear light.
constexpr const char* TINTED_FRAGMENT = R"(
#ifdef FRAGMENT
#include "lighting"
uniform vec4 _Color;
uniform vec4 _Color2;
in vec3 v_worldPos;
in vec3 v_normal;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
    float t = clamp(dot(v_color.rgb, vec3(0.33, 0.34, 0.33)), 0.0, 1.0);
    vec3 albedo = ToLinear(mix(_Color2.rgb, _Color.rgb, t));
    fragColor = vec4(ToDisplay(LitColor(albedo, n, v_worldPos)), v_color.a);
}
#endif
)";

} // namespace

const std::shared_ptr<Engine::Shader>& ChunkShaders::Prop() {
    static const auto shader = [] {
        auto s = std::make_shared<Engine::Shader>("Prop", std::string(VERTEX) + PROP_FRAGMENT);
        // With both defaults at 0 a material that sets neither shows its plain vertex colours
        // without a highlight.
        s->SetDefault("_desaturation", 0.f);
        s->SetDefault("_Gloss", 0.f);
        return s;
    }();
    return shader;
}

const std::shared_ptr<Engine::Shader>& ChunkShaders::Tinted() {
    static const auto shader = [] {
        auto s = std::make_shared<Engine::Shader>("PropTinted", std::string(VERTEX) + TINTED_FRAGMENT);
        s->SetDefault("_Color", Engine::Vec4(0.9f, 0.35f, 0.3f, 1.f));
        s->SetDefault("_Color2", Engine::Vec4(0.55f, 0.18f, 0.16f, 1.f));
        return s;
    }();
    return shader;
}

} // namespace Game
