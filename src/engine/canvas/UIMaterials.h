#pragma once
/// The interface's shaders and the materials every canvas element starts with.
///
/// Tinted: texture times vertex colour. A vertex colour is stored in bytes, so a tint above 1 is carried as the
/// colour divided by its largest channel, with that channel in the first `extra` value, and multiplied back here.
///
/// Distance field: glyphs out of the GlyphAtlas (an R8 page in "_MainTex"). Per vertex the first `extra` value is
/// the glyph's weight, the second its outline width plus 255 times the outline's alpha (whole part), the third the
/// outline's red, green and blue bytes as one number (r + 256 g + 65536 b), so texts with different outlines still
/// share a draw. The edge is smoothed over about a screen pixel whatever the scale, so text stays crisp at any size.
///
/// Flat: the tinted shader's vertex colour alone, for what would read the white pixel, which on a software
/// rasteriser is about a third of what a plain panel costs.
///
/// All blend straight alpha, test depth without writing it, and draw both faces (a mirrored element stays visible).

#include "engine/base/Color.h"

#include <memory>

namespace Engine {

class Material;
class Shader;
class Texture;

class UIMaterials {
public:
    static const std::shared_ptr<Shader>& TintedShader();
    static const std::shared_ptr<Shader>& DistanceFieldShader();
    /// Shared by every image, raw image and sprite in a text that has no material of its own.
    static const std::shared_ptr<Material>& DefaultTinted();
    /// What a canvas draws DefaultTinted pieces without a texture with: the same picture, without reading White.
    static const std::shared_ptr<Material>& DefaultFlat();
    /// Tinted, but adding light instead of blending over: glows and sparks of effects in the interface.
    static const std::shared_ptr<Material>& AdditiveTinted();
    /// Shared by every text that has no material of its own.
    static const std::shared_ptr<Material>& DefaultText();
    /// One white pixel: what an image without a sprite draws with.
    static const std::shared_ptr<Texture>& White();

    /// Packs an outline colour and width into the distance-field `extra` values (y and z).
    static float PackOutlineWidth(float width, float alpha);
    static float PackOutlineColor(Color color);
};

} // namespace Engine
