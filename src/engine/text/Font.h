#pragma once
/// One font face loaded from a file: which characters it covers, its vertical metrics, shaping of a run of text,
/// and coverage bitmaps of its glyphs for the atlas. Everything it reports is in em units (1 = the font size), so a
/// run is shaped once and then laid out at any size. Self-contained (it keeps its own rasteriser); not copyable.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Vertical metrics in em units; y grows upwards from the baseline, so the descender is usually negative.
struct FontMetrics {
    float ascender = 0.8f;
    float descender = -0.2f;
    float lineGap = 0.f;
    float strikeOffset = 0.3f;
    float strikeThickness = 0.05f;

    float LineHeight() const { return ascender - descender + lineGap; }
};

/// One glyph out of shaping, in em units. `cluster` is the index of the first character that made it.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;
    float advance = 0.f;
    float offsetX = 0.f;
    float offsetY = 0.f;
};

/// 8-bit coverage of one glyph; `left`/`top` place the bitmap's top-left corner from the pen (pixels, y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Nothing (and an error in the log) when the file cannot be read as a font.
    static std::unique_ptr<Font> Load(std::string_view path, int faceIndex = 0);
    /// As Load, but silent: for probing files that may not be fonts at all.
    static std::unique_ptr<Font> TryLoad(std::string_view path, int faceIndex = 0);

    const std::string& Path() const { return m_path; }
    int FaceIndex() const { return m_faceIndex; }
    const std::string& FamilyName() const { return m_family; }
    /// Unique among all fonts loaded in this run, so caches can key on it after the font is gone.
    uint32_t Id() const { return m_id; }
    const FontMetrics& Metrics() const { return m_metrics; }

    bool HasGlyph(char32_t character) const;
    /// The glyph a character maps to before shaping; 0 when the face lacks it.
    uint32_t NominalGlyph(char32_t character) const;

    /// Shapes text[start, start + count) left to right, with the whole text as context. `script` is an ISO 15924
    /// tag (as HarfBuzz spells it); clusters index into `text`.
    std::vector<ShapedGlyph> Shape(const std::u32string& text, size_t start, size_t count, uint32_t script) const;

    /// The glyph's coverage at the given pixels per em, unhinted so that it matches the shaped advances.
    GlyphBitmap RenderCoverage(uint32_t glyph, int pixelsPerEm) const;

private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, std::string path, int faceIndex);

    std::unique_ptr<Impl> m_impl;
    std::string m_path;
    int m_faceIndex = 0;
    std::string m_family;
    uint32_t m_id = 0;
    FontMetrics m_metrics;
};

} // namespace Engine
