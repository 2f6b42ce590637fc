/*
 * Loads one face of a font file into two libraries at once: HarfBuzz answers metrics, character
 * lookup and shaping, while FreeType renders glyph coverage. Loading builds the handles first and
 * then the font, whose constructor reads names and metrics from them. Shaping yields glyph indices
 * that rendering accepts, since both libraries opened the same face of the same file. Metrics and
 * positions are in ems, bitmaps in pixels. Shaping and rendering are const yet reuse one buffer
 * and one FreeType face, so calls on the same font must not overlap.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <cstddef>

namespace Engine {

namespace {
// Atomic, so fonts made on different threads draw different ids; counting starts at 1.
std::atomic<uint32_t> s_nextFontId{1};

// Fonts that leave the strike-out fields empty still get a line through the middle of the lower case.
constexpr float FALLBACK_STRIKE_OFFSET_EM = 0.28f;
constexpr float FALLBACK_STRIKE_THICKNESS_EM = 0.06f;
} // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    float unitsPerEm = 1000.f;

    // The null checks let a half-built Impl be released when loading stops early. The face must go
    // before the library, because FT_Done_FreeType also destroys the faces still open in it.
    ~Impl() {
        if (buffer) hb_buffer_destroy(buffer);
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::string path, int faceIndex)
    : m_impl(std::move(impl)), m_path(std::move(path)), m_faceIndex(faceIndex), m_id(s_nextFontId++) {
    FT_Face face = m_impl->face;
    m_family = face->family_name ? face->family_name : "";
    // A "Regular" style is left out of the name, while a family "Sample" with style "Bold" becomes
    // "Sample Bold".
    if (face->style_name && std::string_view(face->style_name) != "Regular") {
        m_family += ' ';
        m_family += face->style_name;
    }

    float em = m_impl->unitsPerEm;
    // The HarfBuzz font keeps its default scale, one unit per font unit, so dividing by the em
    // size gives ems: 800 units of 1000 become 0.8.
    auto metric = [&](hb_ot_metrics_tag_t tag) {
        hb_position_t value = 0;
        hb_ot_metrics_get_position_with_fallback(m_impl->hbFont, tag, &value);
        return float(value) / em;
    };
    m_metrics.ascender = metric(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
    m_metrics.descender = metric(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
    m_metrics.lineGap = metric(HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP);
    m_metrics.strikeOffset = metric(HB_OT_METRICS_TAG_STRIKEOUT_OFFSET);
    m_metrics.strikeThickness = metric(HB_OT_METRICS_TAG_STRIKEOUT_SIZE);
    if (m_metrics.strikeOffset <= 0.f) m_metrics.strikeOffset = FALLBACK_STRIKE_OFFSET_EM;
    if (m_metrics.strikeThickness <= 0.f) m_metrics.strikeThickness = FALLBACK_STRIKE_THICKNESS_EM;
}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string_view path, int faceIndex) {
    std::unique_ptr<Font> font = TryLoad(path, faceIndex);
    if (!font) Log::Errorf("Font '{}' (face {}) could not be loaded", path, faceIndex);
    return font;
}

std::unique_ptr<Font> Font::TryLoad(std::string_view path, int faceIndex) {
    std::string file(path);
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0 || FT_New_Face(impl->library, file.c_str(), faceIndex, &impl->face) != 0)
        return nullptr;
    impl->blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!impl->blob) return nullptr;
    impl->hbFace = hb_face_create(impl->blob, unsigned(faceIndex));
    impl->hbFont = hb_font_create(impl->hbFace);
    impl->buffer = hb_buffer_create();
    // Must be set before the constructor runs, which divides the metrics by it.
    impl->unitsPerEm = float(hb_face_get_upem(impl->hbFace));
    return std::unique_ptr<Font>(new Font(std::move(impl), std::move(file), faceIndex));
}

bool Font::HasGlyph(char32_t character) const {
    return NominalGlyph(character) != 0;
}

// Glyph 0 is the font's missing-glyph slot, so 0 serves as "not found".
uint32_t Font::NominalGlyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_impl->hbFont, character, &glyph) ? glyph : 0;
}

std::vector<ShapedGlyph> Font::Shape(const std::u32string& text, size_t start, size_t count, uint32_t script) const {
    hb_buffer_t* buffer = m_impl->buffer;
    hb_buffer_reset(buffer);
    // The whole text goes in with the run marked by start and count, so HarfBuzz sees the
    // neighbouring characters as context. Clusters therefore index the whole text: a run starting
    // at 5 reports 5 for its first character, not 0.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(start),
                        int(count));
    // Always left to right: the interface is laid out that way in every language we ship.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_t(script));
    // Fills in only what is still unset, such as the language, so it has to follow the direction
    // and script calls.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_impl->hbFont, buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &length);
    float em = m_impl->unitsPerEm;
    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(positions[i].x_advance) / em,
                     float(positions[i].x_offset) / em, float(positions[i].y_offset) / em};
    }
    return glyphs;
}

GlyphBitmap Font::RenderCoverage(uint32_t glyph, int pixelsPerEm) const {
    GlyphBitmap result;
    FT_Face face = m_impl->face;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // A failed step leaves the result without pixels, as does a glyph with no ink, such as a
        // space.
        return result;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    result.width = int(bitmap.width);
    result.height = int(bitmap.rows);
    result.left = face->glyph->bitmap_left;
    result.top = face->glyph->bitmap_top;
    result.pixels.resize(size_t(result.width) * size_t(result.height));
    for (int y = 0; y < result.height; ++y) {
        // Rows lie pitch bytes apart, which may exceed the width, and the copy packs them: with
        // width 5 and pitch 8, row 2 is read at byte 16 and written at 10. Copying is needed
        // because the next glyph load reuses FreeType's bitmap.
        const uint8_t* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        std::copy(row, row + result.width, result.pixels.begin() + std::ptrdiff_t(y) * result.width);
    }
    return result;
}

} // namespace Engine
