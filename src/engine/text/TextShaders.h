#pragma once
/// GLSL ES 3.00 for drawing glyph quads out of the GlyphAtlas. One vertex per quad corner carries the corner's
/// colour and the quad's `weight` and `outline` (TextQuad), plus the text's outline colour so texts batch together.
/// The fragment shader cuts the distance field at the outline (moved out by bold), smooths it over one screen pixel
/// whatever the scale, and lays the outline band under the fill. Output is straight (not premultiplied) alpha:
/// blend with SRC_ALPHA, ONE_MINUS_SRC_ALPHA. Sprite quads and strike bars use the renderer's ordinary shaders.

namespace Engine {

inline constexpr const char* TEXT_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_weightOutline;
layout(location = 4) in vec4 a_outlineColor;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_weightOutline;
out vec4 v_outlineColor;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_weightOutline = a_weightOutline;
    v_outlineColor = a_outlineColor;
    gl_Position = u_transform * vec4(a_position, 0.0, 1.0);
}
)";

inline constexpr const char* TEXT_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_weightOutline;
in vec4 v_outlineColor;
out vec4 o_color;
// Must match GlyphAtlas::EdgeValue().
const float EDGE = 128.0 / 255.0;
// Half the smoothing band, in screen pixels: wide enough to hide stairs, narrow enough to stay crisp.
const float SMOOTHING = 0.7;
void main() {
    float distance = texture(u_atlas, v_uv).r;
    float band = max(fwidth(distance) * SMOOTHING, 1.0 / 255.0);
    float fillEdge = EDGE - v_weightOutline.x;
    float outerEdge = fillEdge - v_weightOutline.y;
    float fill = smoothstep(fillEdge - band, fillEdge + band, distance);
    float outer = smoothstep(outerEdge - band, outerEdge + band, distance);
    bool outlined = v_weightOutline.y > 0.0;
    vec4 outline = vec4(v_outlineColor.rgb, v_outlineColor.a * v_color.a);
    vec4 color = outlined ? mix(outline, v_color, fill) : v_color;
    o_color = vec4(color.rgb, color.a * (outlined ? outer : fill));
}
)";

} // namespace Engine
