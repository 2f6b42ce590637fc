#pragma once
/// Draws a TextMesh on the CPU the way the text shader does: for labels on pictures made without a GPU
/// (the preview's contact sheets) and for tests that check a layout's pixels.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMesh.h"

#include <string>
#include <vector>

namespace Engine {

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    RasterImage(int w, int h, Color fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    Color& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Color& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    /// Bilinear, with uv (0, 0) at the top-left corner.
    Color Sample(Vec2 uv) const;
    void FillRect(Vec2 min, Vec2 max, Color color);
    bool WritePng(const std::string& path) const;
};

/// Layout point (x, y up) to pixel: `origin` is the pixel of layout (0, 0), `scale` pixels per layout unit.
struct RasterView {
    Vec2 origin{0.f};
    float scale = 1.f;

    Vec2 ToPixel(Vec2 p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
};

void DrawText(RasterImage& image, const TextMesh& mesh, const GlyphAtlas& atlas, RasterView view,
              const RasterImage* spriteSheet = nullptr);

} // namespace Engine
