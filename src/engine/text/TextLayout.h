#pragma once
/// Lays out one text: parses its tags, picks a face per character, shapes runs with the fonts' own rules, breaks
/// lines where the language allows (between words; between ideographs in Chinese and Japanese; between words in
/// Korean), evens out the lines of centred text, fits the size to the box when asked, and emits quads for the
/// renderer. Always left to right.
///
/// Keep one TextLayout per text: shaping is redone only when the string, its size or its sprite count changes, so
/// changing the box, alignment, colours or typewriter count costs only the line breaking. A change of the fonts'
/// chain (another language's ideograph face) shapes again too.

#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSettings.h"

#include <string>
#include <vector>

namespace Engine {

class FontLibrary;
class GlyphAtlas;
class Font;

class TextLayout {
public:
    /// Fake bold: how far the outline moves out (ems), and the advance it adds so letters do not touch.
    static constexpr float BOLD_EM = 0.035f;
    /// Inline sprites are centred on this height above the baseline (ems): the middle of the capitals.
    static constexpr float SPRITE_CENTRE_EM = 0.35f;
    /// Shrink to fit stops when the largest fitting size is known to within this (layout units).
    static constexpr float SIZE_PRECISION = 0.1f;
    /// The smallest size shrinking may reach when even the minimum does not fit.
    static constexpr float SMALLEST_SIZE = 1.f;
    /// Balancing the lines of centred text stops when the narrowest width that keeps their count is known to
    /// within this (layout units).
    static constexpr float BALANCE_PRECISION = 0.5f;

    TextLayout(FontLibrary& fonts, GlyphAtlas& atlas);

    const TextMesh& Build(const TextSettings& settings);
    const TextMesh& Mesh() const { return m_mesh; }

private:
    struct ShapedCharacter {
        const Font* font = nullptr;
        int firstGlyph = 0;
        int glyphCount = 0;
        // Em advance including bold spacing or the sprite's width; multiply by the character's size.
        float advance = 0.f;
        bool space = false;
    };
    struct PlacedGlyph {
        const Font* font = nullptr;
        uint32_t glyph = 0;
        float advance = 0.f;
        float offsetX = 0.f;
        float offsetY = 0.f;
    };
    struct LineSpan {
        int first = 0;
        int count = 0;
        // Which of the text's paragraphs (runs between hard line breaks) the line belongs to.
        int paragraph = 0;
        float width = 0.f;
        // Distance of the baseline below the block's top.
        float baseline = 0.f;
    };
    struct Lines {
        std::vector<LineSpan> spans;
        Vec2 size{0.f};
        bool brokeWord = false;
    };

    void Shape(const TextSettings& settings);
    void PickFaces(std::vector<const Font*>& faces);
    void FindBreaks();
    void MeasureAdvances(const TextSettings& settings);
    float ChooseSize(const TextSettings& settings, bool& belowMinimum) const;
    bool Fits(const TextSettings& settings, const Lines& lines) const;
    /// Greedy breaking at the box's width, or at a width of its own for each paragraph.
    Lines BreakLines(const TextSettings& settings, float size,
                     const std::vector<float>* paragraphWidths = nullptr) const;
    Lines BalanceLines(const TextSettings& settings, float size, Lines lines) const;
    void Emit(const TextSettings& settings, float size, const Lines& lines);
    void PlaceLines(const TextSettings& settings, const Lines& lines);
    void EmitSprite(const TextSettings& settings, int character, const CharacterPlacement& placement);
    void EmitGlyphs(const TextSettings& settings, int character, const CharacterPlacement& placement);
    void ColorCorners(const TextSettings& settings, TextQuad& quad, Color base) const;
    void EmitStrikes(const TextSettings& settings);

    FontLibrary& m_fonts;
    GlyphAtlas& m_atlas;

    std::string m_shapedText;
    bool m_shapedRich = false;
    float m_shapedFontSize = -1.f;
    size_t m_shapedSprites = 0;
    uint64_t m_shapedGeneration = 0;

    RichText m_rich;
    std::vector<ShapedCharacter> m_characters;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<char> m_breaks;
    TextMesh m_mesh;
};

} // namespace Engine
