/*
 * Draws a finished text mesh into an image in memory, pixel by pixel on the CPU. Quads come first,
 * in mesh order, and strike bars go on top. For each quad, ForQuadPixels finds the covered pixels
 * and hands texture coordinates and a blended corner colour to a shading function, whose result is
 * laid over the image. Glyphs turn a sampled distance into coverage, while sprites sample the
 * sheet directly.
 */
#include "engine/text/TextRaster.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Same as the fragment shader's SMOOTHING.
constexpr float SMOOTHING = 0.7f;

float Smoothstep(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

float SampleAtlas(const GlyphAtlas& atlas, int page, Vec2 uv) {
    float size = float(atlas.PageSize());
    // Pixel centres lie at half positions, hence the shift by 0.5. On a page of 1024, u = 0.5
    // gives 511.5, an even mix of pixels 511 and 512.
    float x = uv.x * size - 0.5f, y = uv.y * size - 0.5f;
    // Uses floor because the shift can make the position negative, where a plain cast would round
    // towards zero.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int px, int py) {
        px = std::clamp(px, 0, atlas.PageSize() - 1);
        py = std::clamp(py, 0, atlas.PageSize() - 1);
        return float(atlas.PixelAt(page, px, py)) / 255.f;
    };
    return Lerp(Lerp(at(x0, y0), at(x0 + 1, y0), fx), Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// Colours are not premultiplied by alpha. White at alpha 0.5 over opaque black gives mid grey and
// stays opaque.
void Blend(Color& under, Color over) {
    float a = over.a;
    under = {Lerp(under.r, over.r, a), Lerp(under.g, over.g, a), Lerp(under.b, over.b, a), a + under.a * (1.f - a)};
}

template <class Shade>
void ForQuadPixels(RasterImage& image, const TextQuad& quad, RasterView view, Shade shade) {
    // The mesh has y up and the image has y down, so the top left pixel corner comes from min.x
    // and max.y.
    Vec2 topLeft = view.ToPixel({quad.min.x, quad.max.y});
    Vec2 bottomRight = view.ToPixel({quad.max.x, quad.min.y});
    int x0 = std::max(0, int(std::floor(topLeft.x))), x1 = std::min(image.width, int(std::ceil(bottomRight.x)));
    int y0 = std::max(0, int(std::floor(topLeft.y))), y1 = std::min(image.height, int(std::ceil(bottomRight.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 t((float(x) + 0.5f - topLeft.x) / (bottomRight.x - topLeft.x),
                   (float(y) + 0.5f - topLeft.y) / (bottomRight.y - topLeft.y));
            // The pixel range was rounded outwards, so pixels whose centres lie outside the quad
            // are dropped here.
            if (t.x < 0.f || t.x > 1.f || t.y < 0.f || t.y > 1.f) continue;
            Vec2 uv = glm::mix(quad.uvTopLeft, quad.uvBottomRight, t);
            Color color = LerpColor(LerpColor(quad.colors[TOP_LEFT], quad.colors[TOP_RIGHT], t.x),
                                    LerpColor(quad.colors[BOTTOM_LEFT], quad.colors[BOTTOM_RIGHT], t.x), t.y);
            Blend(image.At(x, y), shade(uv, color));
        }
    }
}
} // namespace

// Clamping comes before the cast, so edge pixels repeat outside the image. The image must have at
// least one pixel.
Color RasterImage::Sample(Vec2 uv) const {
    float x = std::clamp(uv.x * float(width) - 0.5f, 0.f, float(width - 1));
    float y = std::clamp(uv.y * float(height) - 0.5f, 0.f, float(height - 1));
    int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    float fx = x - float(x0), fy = y - float(y0);
    return LerpColor(LerpColor(At(x0, y0), At(x1, y0), fx), LerpColor(At(x0, y1), At(x1, y1), fx), fy);
}

// Edges are rounded and the far one is excluded, so rectangles that share an edge do not blend any
// pixel twice.
void RasterImage::FillRect(Vec2 min, Vec2 max, Color color) {
    for (int y = std::max(0, int(std::round(min.y))); y < std::min(height, int(std::round(max.y))); ++y)
        for (int x = std::max(0, int(std::round(min.x))); x < std::min(width, int(std::round(max.x))); ++x)
            Blend(At(x, y), color);
}

bool RasterImage::WritePng(const std::string& path) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const Color& c : pixels) {
        // Clamped first, since channels outside 0 to 1 do not fit in a byte.
        Color32 b = Color{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}.ToColor32();
        bytes.insert(bytes.end(), {b.r, b.g, b.b, b.a});
    }
    return stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

void DrawText(RasterImage& image, const TextMesh& mesh, const GlyphAtlas& atlas, RasterView view,
              const RasterImage* spriteSheet) {
    for (const TextQuad& quad : mesh.quads) {
        if (quad.IsSprite()) {
            // Without a sheet, sprites are skipped and the rest of the text is still drawn.
            if (!spriteSheet) continue;
            ForQuadPixels(image, quad, view, [&](Vec2 uv, Color color) { return spriteSheet->Sample(uv) * color; });
            continue;
        }
        // fwidth of the distance: atlas pixels crossed per screen pixel, in distance units.
        float atlasPixelsPerScreenPixel = (quad.uvBottomRight.y - quad.uvTopLeft.y) * float(atlas.PageSize()) /
                                          ((quad.max.y - quad.min.y) * view.scale);
        // The minimum of one 8-bit step keeps the band above zero when a glyph is greatly
        // enlarged.
        float band = std::max(atlasPixelsPerScreenPixel * GlyphAtlas::ValuePerBasePixel() * SMOOTHING, 1.f / 255.f);
        // Distance values rise towards the inside of a glyph, so a lower threshold makes it
        // thicker; the outline lowers it further.
        float fillEdge = GlyphAtlas::EdgeValue() - quad.weight;
        float outerEdge = fillEdge - quad.outline;
        bool outlined = quad.outline > 0.f;
        ForQuadPixels(image, quad, view, [&](Vec2 uv, Color color) {
            float distance = SampleAtlas(atlas, quad.page, uv);
            float fill = Smoothstep(fillEdge - band, fillEdge + band, distance);
            float outer = Smoothstep(outerEdge - band, outerEdge + band, distance);
            // The outline fades together with the glyph's own alpha.
            Color outline = mesh.outlineColor.WithAlpha(mesh.outlineColor.a * color.a);
            // Fill coverage moves the colour from outline to text, while the outer edge decides
            // the total coverage.
            Color shaded = outlined ? LerpColor(outline, color, fill) : color;
            return shaded.WithAlpha(shaded.a * (outlined ? outer : fill));
        });
    }
    for (const StrikeLine& bar : mesh.strikes) {
        Vec2 topLeft = view.ToPixel({bar.min.x, bar.max.y});
        Vec2 bottomRight = view.ToPixel({bar.max.x, bar.min.y});
        image.FillRect(topLeft, bottomRight, bar.color);
    }
}

} // namespace Engine
