// The engine's shader chunks and its built-in shaders. One light model serves every lit surface;
// game shaders reach it through #include "lighting".

#include "engine/render/Shader.h"

namespace Engine {

namespace {

// A vertex goes through u_model to world space, then through u_viewProj to clip space; normals
// take the separate u_normalMatrix. The attributes sit under VERTEX because only the vertex stage
// can read them. The lit vertex chunk already pulls this one in, while the fullscreen chunk
// declares a_position and a_uv itself, so a source that included both this and fullscreen would
// declare them twice.
constexpr const char* ENGINE_CHUNK = R"(
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform mat4 u_view;
uniform vec3 u_cameraPos;
uniform float u_time;
#ifdef VERTEX
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv;
#endif
)";

// Lighting happens in (roughly) linear light: colours are squared on the way in and rooted on the
// way out, which is close to the display curve and costs almost nothing on a software rasteriser.
constexpr const char* LIGHTING_CHUNK = R"(
uniform vec3 u_keyDir;       // unit, from the surface toward the key light
uniform vec3 u_keyColor;     // linear
uniform vec3 u_skyColor;     // linear fill on surfaces that face the sky (-z)
uniform vec3 u_groundColor;  // linear fill on surfaces that face the ground
uniform vec4 u_groundShade;  // x: light left at the ground, y: height it takes to fade, z: diffuse wrap, w: gloss
uniform sampler2D u_shadowMap;  // the lawn's shadows: red 1 where fully shaded
uniform vec4 u_shadowRect;      // the lawn it covers: x, y of the corner; 1 / width, 1 / height
uniform vec4 u_shadowParams;    // y: strength (0 = none), z: height at which shadows have faded

vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }

// Highlights raised to a fixed power by multiplying: a software rasteriser's pow costs several times as much.
float Pow24(float x) {
    float x3 = x * x * x;
    float x6 = x3 * x3;
    float x12 = x6 * x6;
    return x12 * x12;
}
float Pow60(float x) {
    float x3 = x * x * x;
    float x6 = x3 * x3;
    float x15 = x6 * x6 * x3;
    float x30 = x15 * x15;
    return x30 * x30;
}

// 1 in full light, down to 1 - strength in shadow: the shadow on the lawn where the light through
// this point meets it, fading out with height so nothing shades itself from above.
float ShadowAt(vec3 worldPos) {
    float height = max(-worldPos.z, 0.0);
    vec2 onLawn = worldPos.xy - u_keyDir.xy * (worldPos.z / u_keyDir.z);
    float shade = texture(u_shadowMap, (onLawn - u_shadowRect.xy) * u_shadowRect.zw).r;
    return 1.0 - u_shadowParams.y * shade * (1.0 - smoothstep(0.0, u_shadowParams.z, height));
}

// How much of the sky a surface sees: 1 facing up (-z), 0 facing down.
float SkyFacing(vec3 n) { return clamp(0.5 - 0.5 * n.z, 0.0, 1.0); }

// The fill light: cool from the sky, warm bounce from the ground, darker low down on the sides of
// things, as if the ground and its neighbours hid part of the sky.
vec3 AmbientAt(vec3 n, vec3 worldPos) {
    float sky = SkyFacing(n);
    vec3 fill = mix(u_groundColor, u_skyColor, sky);
    float height = max(-worldPos.z, 0.0);
    float low = 1.0 - smoothstep(0.0, u_groundShade.y, height);
    float sideways = 1.0 - sky * sky;
    return fill * mix(1.0, u_groundShade.x, low * sideways);
}

const float SHADOW_ON_FILL = 0.4;

// The light model: albedo (linear) lit by the key light, the fill and a soft sheen. Linear out.
vec3 LitColor(vec3 albedo, vec3 n, vec3 worldPos, float shadow) {
    float wrap = u_groundShade.z;
    float diffuse = clamp((dot(n, u_keyDir) + wrap) / (1.0 + wrap), 0.0, 1.0);
    vec3 toEye = normalize(u_cameraPos - worldPos);
    vec3 halfway = normalize(u_keyDir + toEye);
    float sheen = Pow24(max(dot(n, halfway), 0.0)) * u_groundShade.w;
    vec3 key = u_keyColor * (diffuse * shadow);
    // A shadow also hides some of the sky, which keeps it from looking painted on.
    vec3 fill = AmbientAt(n, worldPos) * mix(1.0, shadow, SHADOW_ON_FILL);
    return albedo * (fill + key) + u_keyColor * (sheen * shadow);
}

vec3 LitColor(vec3 albedo, vec3 n, vec3 worldPos) {
    return LitColor(albedo, n, worldPos, ShadowAt(worldPos));
}
)";

// The normal is normalised again because interpolation between vertices shortens it, and turned
// round on back faces so a thin sheet is lit on the side being seen. Tint and vertex colour
// multiply as display values and only the product is squared: 0.5 becomes 0.25, and under light
// that sums to 1 with no sheen it is rooted back to 0.5. Alpha skips both conversions. With a
// diffuse wrap of 0.4, a surface edge-on to the key light still gets 0.4 / 1.4, about 0.29.
constexpr const char* LIT_SOURCE = R"(
#include "lit vertex"
#ifdef FRAGMENT
#include "lighting"
uniform vec4 _Color;
in vec3 v_worldPos;
in vec3 v_normal;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec4 albedo = v_color * _Color;
    fragColor = vec4(ToDisplay(LitColor(ToLinear(albedo.rgb), n, v_worldPos)), albedo.a);
}
#endif
)";

// Unlit; with LAWN_SHADOWS (sprites) it still darkens under the lawn's shadows, as a paving should
// when the mower drives over it.
constexpr const char* UNLIT_SOURCE = R"(
#include "engine"
#ifdef VERTEX
out vec4 v_color;
out vec2 v_uv;
out vec3 v_worldPos;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    gl_Position = u_viewProj * world;
}
#endif
#ifdef FRAGMENT
#ifdef LAWN_SHADOWS
#include "lighting"
const float SHADE = 0.75; // about what the lit lawn loses in a shadow
#endif
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_worldPos;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
#ifdef LAWN_SHADOWS
    fragColor.rgb *= 1.0 - SHADE * (1.0 - ShadowAt(v_worldPos));
#endif
}
#endif
)";

// The vertex stage of lit meshes: world position, normal and vertex colour for the lighting chunk.
constexpr const char* LIT_VERTEX_CHUNK = R"(
#include "engine"
#ifdef VERTEX
out vec3 v_worldPos;
out vec3 v_normal;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_color = a_color;
    gl_Position = u_viewProj * world;
}
#endif
)";

// The fragment stage of textured draws tinted by their vertex colour (sprites, interface, particles).
constexpr const char* TINTED_TEXTURE_CHUNK = R"(
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}
#endif
)";

// The vertex stage of passes over the whole picture: the quad's positions are already -1..1.
constexpr const char* FULLSCREEN_CHUNK = R"(
#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif
)";

// Copies texels with no tint and no trip through linear light, so the picture keeps its display
// values and alpha. The fullscreen chunk uses no matrices, so a blit needs no camera or model
// values.
constexpr const char* BLIT_SOURCE = R"(
#include "fullscreen"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv);
}
#endif
)";

// Gives _Color a white default, because the sources multiply by it: a material that never sets it
// leaves colours unchanged. Without the default, Material::GetColor would report zeros, which as a
// tint means black with no alpha. Blit has no _Color and is made without this helper.
std::shared_ptr<Shader> MakeWithColor(const char* name, const char* source, RenderState state,
                                      std::vector<std::string> defines = {}) {
    auto shader = std::make_shared<Shader>(name, source, state, std::move(defines));
    shader->SetDefault("_Color", Vec4(1.f));
    return shader;
}

} // namespace

// The names given here are the ones that #include lines use, so the two must change together, and
// this has to run before a source that includes a chunk is expanded. The work sits in a static's
// initialiser, which C++ runs once even if several threads arrive together, so repeated calls
// register nothing twice.
void RegisterEngineChunks() {
    static const bool registered = [] {
        Shader::RegisterChunk("engine", ENGINE_CHUNK);
        Shader::RegisterChunk("lighting", LIGHTING_CHUNK);
        Shader::RegisterChunk("fullscreen", FULLSCREEN_CHUNK);
        Shader::RegisterChunk("lit vertex", LIT_VERTEX_CHUNK);
        Shader::RegisterChunk("tinted texture", TINTED_TEXTURE_CHUNK);
        return true;
    }();
    (void)registered;
}

// Made on the first call and kept until the program ends; each call returns the same shared
// pointer, so materials built from it share one shader. The other built-ins below work the same
// way.
const std::shared_ptr<Shader>& Shader::Lit() {
    static const auto shader = MakeWithColor("Lit", LIT_SOURCE, RenderState::Opaque());
    return shader;
}

// Same source as Lit in a shader object of its own; the render state differs, so the alpha that
// LIT_SOURCE passes through can blend.
const std::shared_ptr<Shader>& Shader::LitTransparent() {
    static const auto shader = MakeWithColor("LitTransparent", LIT_SOURCE, RenderState::Transparent());
    return shader;
}

// LAWN_SHADOWS is not defined here, so the lighting chunk stays out and the result needs no light
// or shadow inputs.
const std::shared_ptr<Shader>& Shader::Unlit() {
    static const auto shader = MakeWithColor("Unlit", UNLIT_SOURCE, RenderState::Transparent());
    return shader;
}

// The define brings in the lighting chunk for ShadowAt. In full shade on the lawn, a shadow
// strength of 0.7 makes ShadowAt return 0.3, and the sprite keeps 1 - 0.75 * 0.7 = 0.475 of its
// display colour.
const std::shared_ptr<Shader>& Shader::Sprite() {
    static const auto shader = MakeWithColor("Sprite", UNLIT_SOURCE, RenderState::Transparent(), {"LAWN_SHADOWS"});
    return shader;
}

const std::shared_ptr<Shader>& Shader::Blit() {
    // Blending is off so the copy replaces the target's pixels, alpha included, and culling is off
    // so the quad's winding does not matter.
    static const auto shader = std::make_shared<Shader>(
        "Blit", BLIT_SOURCE, RenderState{RenderQueue::Transparent, BlendMode::Off, CullMode::Off, false, false});
    return shader;
}

} // namespace Engine
