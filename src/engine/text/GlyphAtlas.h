#pragma once
/// Signed-distance glyphs packed into square 8-bit pages, shared by every text that uses the same fonts. A glyph is
/// rasterised once, at BASE_PIXELS per em, and drawn at any size from that field: the outline, bold and smoothing are
/// chosen by the shader's threshold, so one field serves 12 px captions and 200 px titles alike.
///
/// Pages only grow; each remembers the rectangle changed since the renderer last took it, so uploads stay small.
/// Texture rows run top down: v = 0 is the first row of `Pixels()`.
///
/// Rasterising a glyph takes a fraction of a millisecond, so a new screen of new words could cost a frame. Prepare
/// hands the characters that texts will show to a worker thread, which renders their fields ahead with faces of
/// its own; a glyph asked for later is then only copied into its page. The pages fill in the order glyphs are
/// first asked for, as without preparing, so what is drawn does not change.

#include "engine/base/Math.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Where a glyph lives in the atlas and how its field sits on the pen. `left`/`top` and `size` are in em units
/// (y up from the baseline); a glyph without ink (a space) has size zero and no page.
struct AtlasGlyph {
    int page = -1;
    Vec2 uvTopLeft{0.f};
    Vec2 uvBottomRight{0.f};
    float left = 0.f;
    float top = 0.f;
    Vec2 size{0.f};

    bool HasInk() const { return page >= 0; }
};

/// A changed region of a page, in pixels.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

class GlyphAtlas {
public:
    static constexpr int BASE_PIXELS = 48;
    /// How far from the outline (in base pixels) the field still tells distances apart.
    static constexpr int SPREAD_PIXELS = 10;
    static constexpr int DEFAULT_PAGE_SIZE = 1024;

    explicit GlyphAtlas(int pageSize = DEFAULT_PAGE_SIZE);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// One glyph of a face to render ahead.
    struct Request {
        const Font* font = nullptr;
        uint32_t glyph = 0;
    };
    /// Renders these glyphs' fields on a worker thread, first come first; replaces what an earlier call had not
    /// reached. The fonts must outlive the atlas or the next Prepare.
    void Prepare(std::vector<Request> requests);

    /// Drops every glyph of a face that left the chain, and what the worker had rendered of it, so a face that
    /// comes back is rasterised afresh. Their pixels stay where they are: texts laid out before still draw.
    void Forget(const Font& font);
    /// How many glyphs have a place; for tests and the log.
    size_t GlyphCount() const { return m_glyphs.size(); }

    /// The glyph's place, rasterising it on first use.
    const AtlasGlyph& Glyph(const Font& font, uint32_t glyph);

    int PageSize() const { return m_pageSize; }
    int PageCount() const { return int(m_pages.size()); }
    const uint8_t* Pixels(int page) const { return m_pages[size_t(page)].pixels.data(); }
    uint8_t PixelAt(int page, int x, int y) const { return Pixels(page)[size_t(y) * size_t(m_pageSize) + size_t(x)]; }

    /// What changed since the last ClearDirty on that page; nothing when the page is as uploaded.
    std::optional<AtlasRegion> DirtyRegion(int page) const;
    void ClearDirty(int page) { m_pages[size_t(page)].dirty.reset(); }

    /// Distances in the texture's 0..1 range: the outline's level, and how much one base pixel moves it.
    static float EdgeValue();
    static float ValuePerBasePixel();

private:
    /// A glyph's field before it has a place in a page.
    struct Rendered {
        int left = 0;
        int top = 0;
        DistanceFieldImage field;
    };
    static Rendered Render(const Font& font, uint32_t glyph);
    AtlasGlyph Place(const Font& font, uint32_t glyph, const Rendered& rendered);
    std::optional<Rendered> TakePrepared(uint64_t key);
    void StopPreparing();

    struct Page {
        std::vector<uint8_t> pixels;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        std::optional<AtlasRegion> dirty;
    };

    bool Reserve(Page& page, int width, int height, int& x, int& y);

    int m_pageSize;
    std::vector<Page> m_pages;
    std::unordered_map<uint64_t, AtlasGlyph> m_glyphs;

    std::mutex m_preparedMutex;
    std::unordered_map<uint64_t, Rendered> m_prepared;
    std::jthread m_worker;
};

} // namespace Engine
