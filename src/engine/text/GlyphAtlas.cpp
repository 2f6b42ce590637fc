/*
 * Turns glyphs into distance fields and packs them into pages, each glyph once per font and index.
 * Glyph looks in m_glyphs, then takes a field the worker left in m_prepared, or else calls Render
 * itself; Place then copies the field into the last page through Reserve. The worker started by
 * Prepare shares only m_prepared with the caller, under m_preparedMutex, while m_glyphs and
 * m_pages belong to the calling thread. Prepare, Forget and the destructor stop the worker before
 * they go on.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

namespace {
// Rasterising at three times the base size keeps the field accurate to a fraction of a base pixel.
constexpr int SUPERSAMPLE = 3;
// One pixel beyond the spread, so the field has reached "far outside" at the border and filtering never bleeds.
constexpr int PADDING = GlyphAtlas::SPREAD_PIXELS + 1;
constexpr int GAP = 1;

// Font id in the upper half, glyph index in the lower: id 3 and glyph 65 give 0x0000000300000041.
// Forget shifts right by 32 to get the id back.
uint64_t Key(const Font& font, uint32_t glyph) {
    return (uint64_t(font.Id()) << 32) | glyph;
}
} // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : m_pageSize(pageSize) {}

GlyphAtlas::~GlyphAtlas() {
    StopPreparing();
}

// The worker looks at the stop request between jobs, so the join waits for at most the job in
// hand. Afterwards the thread is no longer joinable and a second call returns at once.
void GlyphAtlas::StopPreparing() {
    if (!m_worker.joinable()) return;
    m_worker.request_stop();
    m_worker.join();
}

void GlyphAtlas::Prepare(std::vector<Request> requests) {
    StopPreparing();
    // The worker opens its own copy of each face: a face is not to be used by two threads at once.
    struct Job {
        std::string path;
        int faceIndex = 0;
        uint64_t key = 0;
        uint32_t glyph = 0;
    };
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        // Glyph 0 is the missing-glyph box; it is left to be rendered on demand.
        if (!r.font || r.glyph == 0) continue;
        uint64_t key = Key(*r.font, r.glyph);
        // Path, index and key are copied here, so the worker does not touch the caller's Font.
        // Fields already waiting in m_prepared are not checked for; the emplace below keeps the
        // earlier one.
        if (!m_glyphs.contains(key)) jobs.push_back({r.font->Path(), r.font->FaceIndex(), key, r.glyph});
    }
    if (jobs.empty()) return;
    m_worker = std::jthread([this, jobs = std::move(jobs)](std::stop_token stop) {
        std::unordered_map<std::string, std::unique_ptr<Font>> faces;
        for (const Job& job : jobs) {
            if (stop.stop_requested()) return;
            std::unique_ptr<Font>& face = faces[job.path + '#' + std::to_string(job.faceIndex)];
            if (!face) face = Font::TryLoad(job.path, job.faceIndex);
            if (!face) continue;
            Rendered rendered = Render(*face, job.glyph);
            // Locked only for the insertion, after the slow rendering, so that Glyph on the other
            // thread hardly waits.
            std::lock_guard lock(m_preparedMutex);
            m_prepared.emplace(job.key, std::move(rendered));
        }
    });
}

void GlyphAtlas::Forget(const Font& font) {
    // A running worker could put a field of this face back after the erase. Jobs of other faces
    // not yet reached are dropped too, and Glyph renders those when asked.
    StopPreparing();
    auto ofFace = [id = font.Id()](const auto& entry) { return uint32_t(entry.first >> 32) == id; };
    std::erase_if(m_glyphs, ofFace);
    std::lock_guard lock(m_preparedMutex);
    std::erase_if(m_prepared, ofFace);
}

// Moves the field out, since the page keeps the pixels from then on. A glyph without ink comes
// back as an empty Rendered, which differs from nullopt and so is not rendered again.
std::optional<GlyphAtlas::Rendered> GlyphAtlas::TakePrepared(uint64_t key) {
    std::lock_guard lock(m_preparedMutex);
    auto found = m_prepared.find(key);
    if (found == m_prepared.end()) return std::nullopt;
    Rendered rendered = std::move(found->second);
    m_prepared.erase(found);
    return rendered;
}

float GlyphAtlas::EdgeValue() {
    return float(DistanceField::EDGE) / 255.f;
}

float GlyphAtlas::ValuePerBasePixel() {
    return DistanceField::LEVELS_PER_SPREAD / (255.f * float(SPREAD_PIXELS));
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, uint32_t glyph) {
    uint64_t key = Key(font, glyph);
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end()) return found->second;
    std::optional<Rendered> rendered = TakePrepared(key);
    if (!rendered) rendered = Render(font, glyph);
    // Results without a page are stored too, so a space or an oversized glyph is handled once. The
    // returned reference survives later insertions but not a Forget of its font.
    return m_glyphs.emplace(key, Place(font, glyph, *rendered)).first->second;
}

std::optional<AtlasRegion> GlyphAtlas::DirtyRegion(int page) const {
    return m_pages[size_t(page)].dirty;
}

GlyphAtlas::Rendered GlyphAtlas::Render(const Font& font, uint32_t glyph) {
    Rendered rendered;
    // 48 * 3 = 144 pixels per em; `left` and `top` stay in these finer pixels until Place converts
    // them.
    GlyphBitmap coverage = font.RenderCoverage(glyph, BASE_PIXELS * SUPERSAMPLE);
    if (coverage.width == 0 || coverage.height == 0) return rendered;
    rendered.left = coverage.left;
    rendered.top = coverage.top;
    rendered.field = DistanceField::FromCoverage(coverage.pixels.data(), coverage.width, coverage.height, SUPERSAMPLE,
                                                 PADDING, float(SPREAD_PIXELS));
    return rendered;
}

AtlasGlyph GlyphAtlas::Place(const Font& font, uint32_t glyph, const Rendered& rendered) {
    AtlasGlyph placed;
    const DistanceFieldImage& field = rendered.field;
    if (field.width == 0 || field.height == 0) return placed;
    // Also guarantees that Reserve succeeds on an empty page, which is why its result is not
    // looked at after a new page is added.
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
        // Right and bottom need the old origin, so they come before x and y change. A dirty area
        // at (1, 1) of 40 x 50 joined with a glyph at (42, 1) of 30 x 60 becomes (1, 1) of 71 x
        // 60.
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
    // Padding is 11 base pixels, or 33 fine ones: a coverage `left` of 6 becomes (6 - 33) / 144 =
    // -0.1875 em. The size below divides by 48 because the field is in base pixels.
    placed.left = float(rendered.left - PADDING * SUPERSAMPLE) * em;
    placed.top = float(rendered.top + PADDING * SUPERSAMPLE) * em;
    placed.size = Vec2(float(field.width), float(field.height)) / float(BASE_PIXELS);
    return placed;
}

// Sets x and y only on success. A failed call may already have opened a new shelf, which does no
// harm because Place then moves on to a new page.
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
    // The newest shelf has nothing below it yet, so a taller glyph may still stretch it.
    page.shelfHeight = std::max(page.shelfHeight, height + GAP);
    return true;
}

} // namespace Engine
