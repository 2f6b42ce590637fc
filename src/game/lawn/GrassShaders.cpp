// Blade meshes carry their cell in the normal stream: (cell x, cell y, 1 on a top vertex), which
// lets every stage fetch the cell's data pixel without a second texture coordinate.

#include "game/lawn/GrassShaders.h"

#include "engine/base/Math.h"
#include "engine/render/Shader.h"

#include <map>
#include <string>

namespace Game {

namespace {

// Every displacement is scaled by top, which is 0 at the foot, so blades bend but stay rooted. The
// cell sets the phase of the sway, so neighbours move out of step. Parting is measured after the
// sway and falls off with the square of nearness: with the default _PartRadius, a tip 4.5 cells
// away has near = 0.5, then 0.25, so it moves 0.625 cells outwards and keeps 0.85 of its height.
// The max() avoids dividing by zero right at the mower, and _PartRadius.x must not be 0. Discarded
// pixels write no depth, so they do not hide the blades behind.
constexpr const char* UNCUT_SOURCE = R"(
#include "engine"
uniform float _Magnitude;
uniform float _Speed;
uniform float _Frequency;
uniform float _WindPower;
uniform vec4 _mowerPos;
uniform vec4 _PartRadius;   // x: radius in cells, y: push in cells, z: how far the blades bow down
uniform vec4 _Shade;        // x: light at the blade's foot, y: light at its tip
#ifdef VERTEX
out vec4 v_color;
out vec2 v_uv;
out float v_light;
void main() {
    vec3 p = a_position;
    float top = a_normal.z;
    vec2 cell = a_normal.xy;
    // Sway: each blade on its own beat, plus the gust rolling across the lawn.
    float beat = sin(u_time * _Speed + (cell.x + cell.y * 0.63) * _Frequency) * _Magnitude;
    float roll = 0.55 + 0.45 * sin(u_time * 1.7 - cell.x * 0.07 - cell.y * 0.11);
    p.x += top * (beat + _WindPower * roll);
    p.y += top * 0.35 * (beat + _WindPower * roll);
    // Parting: tips near the mower's push point lean away from it and bow down.
    vec2 d = p.xy - _mowerPos.xy;
    float r = length(d);
    float near = clamp(1.0 - r / _PartRadius.x, 0.0, 1.0);
    near *= near;
    p.xy += top * near * _PartRadius.y * (d / max(r, 0.001));
    p.z *= 1.0 - top * near * _PartRadius.z;
    v_color = a_color;
    v_uv = a_uv;
    v_light = mix(_Shade.x, _Shade.y, top);
    gl_Position = u_viewProj * (u_model * vec4(p, 1.0));
}
#endif
#ifdef FRAGMENT
uniform sampler2D _GrassTex0;
in vec4 v_color;
in vec2 v_uv;
in float v_light;
out vec4 fragColor;
void main() {
    vec4 tex = texture(_GrassTex0, v_uv);
    if (tex.a < 0.3) discard;
    fragColor = vec4(v_color.rgb * tex.rgb * v_light, tex.a);
}
#endif
)";

// The stripe value is fetched by whole cell, so it is not filtered across neighbours, while the
// shadow is sampled at a position divided by _GridSize, with 0.5 added to reach the cell's centre.
// Stripe values 0 to 1 become -1 to 1: 1 adds _StripeColor, 0 subtracts it and 0.5 leaves the
// colour alone. With the defaults, a channel of 0.5 becomes 0.6 inside a stripe, and full shade
// then multiplies it by 0.6, giving 0.36. Shade comes last so that it darkens the stripes too.
constexpr const char* CUT_SOURCE = R"(
#include "engine"
uniform sampler2D _GrassData;
uniform sampler2D _ShadowTexBlurred;
uniform vec4 _StripeColor;
uniform vec4 _ShadowParams;  // x: darkness under long grass, y, z: where the shadow falls (cells)
uniform vec4 _GridSize;      // x, y: cells of the full grid
uniform vec4 _CutLift;       // x: gain, y: lift of the mown colour, z: share of each blade's own colour
uniform vec4 _CutBase;       // the lawn's even mown colour, set per yard
#ifdef VERTEX
out vec4 v_color;
out vec2 v_uv;
void main() {
    ivec2 cell = ivec2(a_normal.xy);
    float stripe = texelFetch(_GrassData, cell, 0).g;
    // Long grass lies up-light of the shadow it throws, so look back toward the light.
    vec2 at = (a_position.xy + _ShadowParams.yz + 0.5) / _GridSize.xy;
    float shade = texture(_ShadowTexBlurred, at).r;
    // Mown grass shows the pale undersides of its blades: lighter than the sward, then striped.
    // Each blade keeps a little of its own colour; mown grass is more even than the sward.
    vec3 own = mix(_CutBase.rgb, a_color.rgb, _CutLift.z);
    vec3 c = own * _CutLift.x + _CutLift.y + _StripeColor.rgb * (stripe * 2.0 - 1.0);
    c *= 1.0 - _ShadowParams.x * shade;
    v_color = vec4(c, a_color.a);
    v_uv = a_uv;
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
#endif
#ifdef FRAGMENT
uniform sampler2D _GrassTex0;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 tex = texture(_GrassTex0, v_uv);
    if (tex.a < 0.3) discard;
    fragColor = vec4(v_color.rgb * tex.rgb, tex.a);
}
#endif
)";

// One direction of a five-tap blur; "offsets" holds the step in texture coordinates.
constexpr const char* BLUR_SOURCE = R"(
#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 offsets;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec2 o = offsets.xy;
    vec4 sum = texture(_MainTex, v_uv) * 0.3;
    sum += texture(_MainTex, v_uv + o) * 0.22;
    sum += texture(_MainTex, v_uv - o) * 0.22;
    sum += texture(_MainTex, v_uv + 2.0 * o) * 0.13;
    sum += texture(_MainTex, v_uv - 2.0 * o) * 0.13;
    fragColor = sum;
}
#endif
)";

// Gives every shader the same fallback values, including the blur, whose source declares none of
// these inputs. The _CutLift default of gain 1, lift 0 and share 1 keeps each blade's own colour,
// so _CutBase has no effect until the share drops below 1. _GridSize must match the real grid, or
// the cut shader looks up its shadow in the wrong place.
std::shared_ptr<Engine::Shader> Make(const char* name, const char* source, Engine::RenderState state) {
    auto shader = std::make_shared<Engine::Shader>(name, source, state);
    shader->SetDefault("_Color", Engine::Vec4(1.f));
    shader->SetDefault("_StripeColor", Engine::Vec4(0.1f));
    shader->SetDefault("_PartRadius", Engine::Vec4(9.f, 2.5f, 0.6f, 0.f));
    shader->SetDefault("_Shade", Engine::Vec4(0.6f, 1.1f, 0.f, 0.f));
    shader->SetDefault("_ShadowParams", Engine::Vec4(0.4f, -1.5f, -2.f, 0.f));
    shader->SetDefault("_GridSize", Engine::Vec4(90.f, 160.f, 0.f, 0.f));
    shader->SetDefault("_CutLift", Engine::Vec4(1.f, 0.f, 1.f, 0.f));
    shader->SetDefault("_CutBase", Engine::Vec4(0.4f, 0.7f, 0.25f, 1.f));
    return shader;
}

} // namespace

std::shared_ptr<Engine::Shader> GrassShaders::Find(std::string_view name) {
    using Engine::BlendMode;
    using Engine::CullMode;
    using Engine::RenderQueue;
    using Engine::RenderState;
    // Blades are cut out of their sprites rather than blended, and write depth: drawn nearest first,
    // the rows behind are rejected before they are shaded, which is most of the lawn's cost.
    constexpr RenderState BLADES{RenderQueue::Transparent, BlendMode::Off, CullMode::Off, true, true};
    // Built on the first call and kept until the program ends, so materials that ask for the same
    // name share one shader, defaults included. std::less<> lets find() take the string_view
    // without building a std::string. The blur's weights add up to 0.3 + 2 * 0.22 + 2 * 0.13 = 1,
    // so repeated passes soften the picture without changing its overall brightness.
    static const std::map<std::string, std::shared_ptr<Engine::Shader>, std::less<>> s_shaders = {
        {"GrassUncut", Make("GrassUncut", UNCUT_SOURCE, BLADES)},
        {"GrassCut", Make("GrassCut", CUT_SOURCE, BLADES)},
        {"GrassShadowBlur", Make("GrassShadowBlur", BLUR_SOURCE,
                                 RenderState{RenderQueue::Transparent, BlendMode::Off, CullMode::Off, false, false})},
    };
    // MakeMaterial turns the null into a load error that names the shader.
    auto it = s_shaders.find(name);
    return it == s_shaders.end() ? nullptr : it->second;
}

} // namespace Game
