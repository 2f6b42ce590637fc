#include "engine/text/GlyphAtlas.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextFixture.h"
#include "engine/text/TextRaster.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine::Testing {
namespace {

uint32_t GlyphOf(const Font& font, char32_t c) {
    std::u32string text(1, c);
    return font.Shape(text, 0, 1, 0).front().glyph;
}

struct Texel {
    int x, y;
};
Texel ToTexel(const GlyphAtlas& atlas, const AtlasGlyph& glyph, Vec2 em) {
    // em is measured from the pen, y up; the field's top-left sits at (left, top).
    float texels = float(GlyphAtlas::BASE_PIXELS);
    float x = glyph.uvTopLeft.x * float(atlas.PageSize()) + (em.x - glyph.left) * texels;
    float y = glyph.uvTopLeft.y * float(atlas.PageSize()) + (glyph.top - em.y) * texels;
    return {int(x), int(y)};
}

TEST_F(TextTest, DistanceFieldIsHighInsideLowOutsideAndMeasuresTheStem) {
    GlyphAtlas atlas(256);
    const Font& font = *Fonts().Primary();
    const AtlasGlyph& bar = atlas.Glyph(font, GlyphOf(font, U'I'));
    ASSERT_TRUE(bar.HasInk());
    EXPECT_EQ(atlas.PageCount(), 1);

    // The stem's middle (half the cap height up), the field's corner, and the middle of the "O" hole.
    Texel stem = ToTexel(atlas, bar, {bar.left + 0.5f * bar.size.x, 0.35f});
    int edge = int(GlyphAtlas::EdgeValue() * 255.f + 0.5f);
    EXPECT_GT(atlas.PixelAt(0, stem.x, stem.y), edge + 20);
    Texel corner = ToTexel(atlas, bar, {bar.left, bar.top});
    EXPECT_EQ(atlas.PixelAt(0, corner.x, corner.y), 0);
    const AtlasGlyph& ring = atlas.Glyph(font, GlyphOf(font, U'O'));
    Texel hole = ToTexel(atlas, ring, {ring.left + 0.5f * ring.size.x, 0.35f});
    EXPECT_LT(atlas.PixelAt(0, hole.x, hole.y), edge - 20);

    // Across the stem the field crosses the edge where the plain coverage says the stem is.
    GlyphBitmap coverage = font.RenderCoverage(GlyphOf(font, U'I'), GlyphAtlas::BASE_PIXELS);
    int row = coverage.top - int(0.35f * float(GlyphAtlas::BASE_PIXELS));
    float coveredWidth = 0.f;
    for (int x = 0; x < coverage.width; ++x)
        coveredWidth += coverage.pixels[size_t(row * coverage.width + x)] / 255.f;
    int stemInside = 0;
    for (int x = int(bar.uvTopLeft.x * 256.f); x < int(bar.uvBottomRight.x * 256.f); ++x)
        stemInside += atlas.PixelAt(0, x, stem.y) >= edge ? 1 : 0;
    EXPECT_NEAR(float(stemInside), coveredWidth, 1.f);
}

TEST_F(TextTest, AtlasReportsWhatChangedAndReusesGlyphs) {
    GlyphAtlas atlas(128);
    const Font& font = *Fonts().Primary();
    const AtlasGlyph& first = atlas.Glyph(font, GlyphOf(font, U'A'));
    std::optional<AtlasRegion> dirty = atlas.DirtyRegion(0);
    ASSERT_TRUE(dirty);
    EXPECT_LE(dirty->x, int(first.uvTopLeft.x * 128.f));
    EXPECT_GE(dirty->x + dirty->width, int(first.uvBottomRight.x * 128.f));

    atlas.ClearDirty(0);
    EXPECT_FALSE(atlas.DirtyRegion(0));
    EXPECT_EQ(&atlas.Glyph(font, GlyphOf(font, U'A')), &first);
    EXPECT_FALSE(atlas.DirtyRegion(0)) << "a glyph already packed is not drawn again";

    // Small pages fill up and the atlas opens more; every glyph keeps a place of its own.
    for (char32_t c = U'B'; c <= U'Z'; ++c)
        atlas.Glyph(font, GlyphOf(font, c));
    EXPECT_GT(atlas.PageCount(), 1);
    EXPECT_TRUE(atlas.DirtyRegion(atlas.PageCount() - 1));
    const AtlasGlyph& space = atlas.Glyph(font, GlyphOf(font, U' '));
    EXPECT_FALSE(space.HasInk());
}

TEST_F(TextTest, GlyphsRenderedAheadLandAsTheyWouldHaveUnprepared) {
    const Font& font = *Fonts().Primary();
    std::vector<uint32_t> glyphs;
    for (char32_t c : std::u32string_view(U"Mow é7g!"))
        glyphs.push_back(GlyphOf(font, c));
    GlyphAtlas plain(256);
    GlyphAtlas prepared(256);
    std::vector<GlyphAtlas::Request> requests;
    for (uint32_t glyph : glyphs)
        requests.push_back({&font, glyph});
    prepared.Prepare(requests);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Asked in another order than prepared: pages fill in the order of asking either way.
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        const AtlasGlyph& a = plain.Glyph(font, *it);
        const AtlasGlyph& b = prepared.Glyph(font, *it);
        EXPECT_EQ(a.page, b.page);
        EXPECT_EQ(a.uvTopLeft, b.uvTopLeft);
        EXPECT_EQ(a.uvBottomRight, b.uvBottomRight);
        EXPECT_FLOAT_EQ(a.left, b.left);
        EXPECT_FLOAT_EQ(a.top, b.top);
    }
    ASSERT_EQ(plain.PageCount(), prepared.PageCount());
    for (int page = 0; page < plain.PageCount(); ++page)
        EXPECT_TRUE(std::equal(plain.Pixels(page), plain.Pixels(page) + 256 * 256, prepared.Pixels(page)));

    // A second request list replaces the first; the atlas ends its worker when it goes.
    prepared.Prepare(requests);
    prepared.Prepare({});
}

TEST_F(TextTest, OutlineAndBoldDrawAsWideAsAsked) {
    // One "I" at 100 units, one pixel per unit: measure the white stem and the black band around it.
    auto measure = [&](const char* text, float outline) {
        TextSettings s;
        s.text = text;
        s.fontSize = 100.f;
        s.color = Colors::WHITE;
        s.outline = {outline, Colors::BLACK};
        TextLayout layout(Fonts(), Atlas());
        const TextMesh& mesh = layout.Build(s);
        RasterImage image(200, 200, Color{0.5f, 0.5f, 0.5f, 1.f});
        DrawText(image, mesh, Atlas(), {Vec2(20.f, 40.f), 1.f});
        int y = int(40.f - (mesh.lines[0].baseline + 35.f));
        float white = 0.f, black = 0.f;
        for (int x = 0; x < image.width; ++x) {
            float v = image.At(x, y).r;
            // Grey 0.5 is the ground; blend weights recover how much of each covers the pixel.
            if (v > 0.5f)
                white += (v - 0.5f) / 0.5f;
            else
                black += (0.5f - v) / 0.5f;
        }
        return std::pair{white, black};
    };
    auto [plain, none] = measure("I", 0.f);
    EXPECT_NEAR(none, 0.f, 0.5f);
    auto [stem, band] = measure("I", 6.f);
    EXPECT_NEAR(stem, plain, 1.f) << "the outline grows outwards, leaving the fill alone";
    EXPECT_NEAR(band, 2.f * 6.f, 1.5f);
    auto [bold, noBand] = measure("<b>I</b>", 0.f);
    EXPECT_NEAR(bold - plain, 2.f * TextLayout::BOLD_EM * 100.f, 1.5f);
    EXPECT_NEAR(noBand, 0.f, 0.5f);
}

} // namespace
} // namespace Engine::Testing
