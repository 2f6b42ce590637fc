#include "engine/text/GlyphAtlas.h"

#include "engine/base/Log.h"
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {
// Rasterising at three times the base size keeps the field accurate to a fraction of a base pixel.
constexpr int SUPERSAMPLE = 3;
// One pixel beyond the spread, so the field has reached "far outside" at the border and filtering never bleeds.
constexpr int PADDING = GlyphAtlas::SPREAD_PIXELS + 1;
constexpr int GAP = 1;

uint64_t Key(const Font& font, uint32_t glyph) {
    return (uint64_t(font.Id()) << 32) | glyph;
}
} // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : m_pageSize(pageSize) {}

float GlyphAtlas::EdgeValue() {
    return float(DistanceField::EDGE) / 255.f;
}

float GlyphAtlas::ValuePerBasePixel() {
    return DistanceField::LEVELS_PER_SPREAD / (255.f * float(SPREAD_PIXELS));
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, uint32_t glyph) {
    uint64_t key = Key(font, glyph);
    auto found = m_glyphs.find(key);
    if (found == m_glyphs.end()) found = m_glyphs.emplace(key, Rasterise(font, glyph)).first;
    return found->second;
}

std::optional<AtlasRegion> GlyphAtlas::DirtyRegion(int page) const {
    return m_pages[size_t(page)].dirty;
}

AtlasGlyph GlyphAtlas::Rasterise(const Font& font, uint32_t glyph) {
    AtlasGlyph placed;
    GlyphBitmap coverage = font.RenderCoverage(glyph, BASE_PIXELS * SUPERSAMPLE);
    if (coverage.width == 0 || coverage.height == 0) return placed;
    DistanceFieldImage field = DistanceField::FromCoverage(coverage.pixels.data(), coverage.width, coverage.height,
                                                           SUPERSAMPLE, PADDING, float(SPREAD_PIXELS));
    if (field.width + GAP > m_pageSize || field.height + GAP > m_pageSize) {
        Log::Warningf("Glyph {} of '{}' is larger than an atlas page", glyph, font.Path());
        return placed;
    }

    int x = 0, y = 0;
    if (m_pages.empty() || !Reserve(m_pages.back(), field.width, field.height, x, y)) {
        m_pages.push_back({std::vector<uint8_t>(size_t(m_pageSize) * size_t(m_pageSize), 0)});
        Reserve(m_pages.back(), field.width, field.height, x, y);
    }
    Page& page = m_pages.back();
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(field.pixels.begin() + std::ptrdiff_t(row) * field.width, field.width,
                    page.pixels.begin() + std::ptrdiff_t(y + row) * m_pageSize + x);
    }
    AtlasRegion changed{x, y, field.width, field.height};
    if (page.dirty) {
        int right = std::max(page.dirty->x + page.dirty->width, x + field.width);
        int bottom = std::max(page.dirty->y + page.dirty->height, y + field.height);
        page.dirty->x = std::min(page.dirty->x, x);
        page.dirty->y = std::min(page.dirty->y, y);
        page.dirty->width = right - page.dirty->x;
        page.dirty->height = bottom - page.dirty->y;
    } else {
        page.dirty = changed;
    }

    float texel = 1.f / float(m_pageSize);
    float em = 1.f / float(BASE_PIXELS * SUPERSAMPLE);
    placed.page = int(m_pages.size()) - 1;
    placed.uvTopLeft = Vec2(float(x), float(y)) * texel;
    placed.uvBottomRight = Vec2(float(x + field.width), float(y + field.height)) * texel;
    placed.left = float(coverage.left - PADDING * SUPERSAMPLE) * em;
    placed.top = float(coverage.top + PADDING * SUPERSAMPLE) * em;
    placed.size = Vec2(float(field.width), float(field.height)) / float(BASE_PIXELS);
    return placed;
}

bool GlyphAtlas::Reserve(Page& page, int width, int height, int& x, int& y) {
    // Shelves: glyphs of a line of text are of similar height, so rows waste little.
    if (page.cursorX + width + GAP > m_pageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + height + GAP > m_pageSize) return false;
    x = page.cursorX + GAP;
    y = page.shelfY + GAP;
    page.cursorX += width + GAP;
    page.shelfHeight = std::max(page.shelfHeight, height + GAP);
    return true;
}

} // namespace Engine
