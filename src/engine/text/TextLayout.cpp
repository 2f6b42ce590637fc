/*
 * Turns one text's settings into a mesh in stages: parse and shape, measure, choose a size, break
 * and balance lines, then emit quads and strike bars. Shaping results stay in members and are held
 * in ems, so any size can be tried by multiplying, without shaping again. Each stage reads what
 * the one before left behind: advances need the shaped glyphs, breaking needs advances and break
 * marks, gradients need the placed bounds, and strikes need the character placements. The mesh is
 * a member that the next Build overwrites, so the returned reference shows the latest result only.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <string_view>

namespace Engine {

namespace {
// Slack for rounding in summed advances. The breaker's limit and the fit test add the same amount,
// so a line accepted by one is not refused by the other.
constexpr float FIT_EPSILON = 1e-3f;
// The outline and bold may not push the drawn edge past the field's far end, where distances stop being known.
constexpr float EDGE_MARGIN = 0.05f;

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029';
}
// The line and paragraph separators lie above the ASCII controls, hence the extra test. Characters
// in this set get no face, so they have no glyphs and no width.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || IsLineBreak(c);
}
// The no-break space is left out on purpose of the rules here: it counts towards a line's width
// and does not hang at its end.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}
// Small kana and the long-vowel mark belong to the sound before them; strict Japanese setting never starts a
// line with one, where the default rules would.
bool IsSmallKanaOrLongVowel(char32_t c) {
    static constexpr std::u32string_view SMALL = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｰ";
    return SMALL.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF6F);
}
// Digits, punctuation, spaces and combining marks belong to no script of their own, so they must
// not end a shaping run.
bool IsNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}
// Spaces and marks stay with the face before them, so a run is not split (and kerned apart) by a space.
bool FollowsPreviousFace(char32_t c) {
    hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return IsSpace(c) || category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// x runs from left to right and y from top to bottom, so (0, 0) is the top left colour. Callers
// with y up have to flip it first.
Color Bilinear(const TextGradient& g, float x, float y) {
    return LerpColor(LerpColor(g.topLeft, g.topRight, x), LerpColor(g.bottomLeft, g.bottomRight, x), y);
}
} // namespace

TextLayout::TextLayout(FontLibrary& fonts, GlyphAtlas& atlas) : m_fonts(fonts), m_atlas(atlas) {}

const TextMesh& TextLayout::Build(const TextSettings& settings) {
    // Line breaking and strikes read the primary face's metrics without a check, so nothing after
    // this point may run without one.
    if (!m_fonts.Primary()) {
        Log::Error("Text cannot be laid out: no font is loaded");
        m_mesh = {};
        return m_mesh;
    }
    // The font size is part of the key because parsing turns size tags into multiples of it, and
    // the sprite count because it decides which sprite tags are valid.
    if (settings.text != m_shapedText || settings.richText != m_shapedRich || settings.fontSize != m_shapedFontSize ||
        settings.sprites.size() != m_shapedSprites || m_fonts.Generation() != m_shapedGeneration) {
        Shape(settings);
    }
    // Runs on each build, even when shaping is reused: a sprite's aspect or height can change
    // while the number of sprites stays the same.
    MeasureAdvances(settings);
    bool belowMinimum = false;
    // With autoSize on, the result lies in the range ChooseSize searches, and fontSize only serves
    // as the base for size tags.
    float size = settings.autoSize ? ChooseSize(settings, belowMinimum) : settings.fontSize;
    Lines lines = BalanceLines(settings, size, BreakLines(settings, size));
    // Emit appends to the mesh's lists, so they must start out empty.
    m_mesh = {};
    m_mesh.fontSize = size;
    m_mesh.fits = Fits(settings, lines);
    m_mesh.belowMinimum = belowMinimum;
    Emit(settings, size, lines);
    return m_mesh;
}

void TextLayout::Shape(const TextSettings& settings) {
    m_shapedText = settings.text;
    m_shapedRich = settings.richText;
    m_shapedFontSize = settings.fontSize;
    m_shapedSprites = settings.sprites.size();
    m_shapedGeneration = m_fonts.Generation();
    m_rich = RichText::Parse(settings.text, settings.fontSize, int(settings.sprites.size()), settings.richText);

    const std::u32string& text = m_rich.text;
    // Fresh entries own no glyphs. Characters that shaping gives nothing to, such as line breaks
    // and sprites, stay that way.
    m_characters.assign(text.size(), {});
    m_glyphs.clear();
    std::vector<const Font*> faces;
    PickFaces(faces);

    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    size_t start = 0;
    while (start < text.size()) {
        const Font* face = faces[start];
        // A character without a face is not shaped, and it also ends the run before it because the
        // faces differ.
        if (!face) {
            ++start;
            continue;
        }
        hb_script_t script = HB_SCRIPT_INVALID;
        size_t end = start;
        // A run grows while the face stays the same and at most one real script appears. In "abc
        // 12 где" set in a single face, the space and digits join the Latin run and a new run
        // starts at "г". The first character cannot trigger the script break, so a run holds at
        // least one character and the outer loop moves on.
        for (; end < text.size() && faces[end] == face; ++end) {
            hb_script_t own = hb_unicode_script(unicode, text[end]);
            if (IsNeutralScript(own)) continue;
            if (script == HB_SCRIPT_INVALID)
                script = own;
            else if (own != script)
                break;
        }
        // Clusters are used directly as indices into the whole text. A cluster's glyphs belong to
        // its first character: if "ffi" becomes one ligature, the first "f" owns the glyph and its
        // advance, and the other two letters own none. Storing a first glyph and a count relies on
        // a cluster's glyphs arriving next to each other.
        for (const ShapedGlyph& glyph : face->Shape(text, start, end - start, uint32_t(script))) {
            ShapedCharacter& owner = m_characters[glyph.cluster];
            if (owner.glyphCount == 0) owner.firstGlyph = int(m_glyphs.size());
            ++owner.glyphCount;
            m_glyphs.push_back({face, glyph.glyph, glyph.advance, glyph.offsetX, glyph.offsetY});
        }
        start = end;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        m_characters[i].font = faces[i];
        m_characters[i].space = IsSpace(text[i]);
    }
    FindBreaks();
}

// Goes left to right because each choice may look at the face of the character before. Sprites and
// controls keep a null face, so a space or mark right after one is looked up afresh.
void TextLayout::PickFaces(std::vector<const Font*>& faces) {
    const std::u32string& text = m_rich.text;
    faces.assign(text.size(), nullptr);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsControl(c) || m_rich.styles[i].IsSprite()) continue;
        const Font* before = i > 0 ? faces[i - 1] : nullptr;
        // The previous face must really have the glyph; otherwise the mark or space falls back to
        // the normal lookup.
        faces[i] = before && FollowsPreviousFace(c) && before->HasGlyph(c) ? before : m_fonts.FaceFor(c);
    }
}

void TextLayout::FindBreaks() {
    // The library's tables are shared by all layouts in the process, so they are set up once,
    // whichever thread comes first.
    static std::once_flag s_lineBreakTables;
    std::call_once(s_lineBreakTables, init_linebreak);

    // A sprite breaks like a letter: a coin stays with the number after it.
    std::u32string text = m_rich.text;
    // The swap is made on a copy of equal length, so break marks still line up with the parsed
    // text, which keeps its sprite characters.
    std::replace(text.begin(), text.end(), RichText::SPRITE_CHARACTER, U'A');
    m_breaks.assign(text.size(), LINEBREAK_NOBREAK);
    if (text.empty()) return;
    // Entry i tells whether a line may end after character i, not before it.
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, m_breaks.data());

    // Korean wraps between words, not between syllables as the default rules would allow; Japanese keeps small
    // kana and the long-vowel mark on the line of the sound they lengthen.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Only optional breaks are withdrawn; mandatory ones stay. Breaks beside a space are kept,
        // so "한국 사람" can still wrap after its space but not between two syllables. The loop stops
        // one short of the end because it looks at the next character.
        if (m_breaks[i] != LINEBREAK_ALLOWBREAK || IsSpace(text[i]) || IsSpace(text[i + 1])) continue;
        if (IsHangul(text[i]) || IsHangul(text[i + 1]) || IsSmallKanaOrLongVowel(text[i + 1]))
            m_breaks[i] = LINEBREAK_NOBREAK;
    }
}

// Advances are in ems and leave out the character's own size tag, which is applied when lines are
// measured and emitted.
void TextLayout::MeasureAdvances(const TextSettings& settings) {
    for (size_t i = 0; i < m_characters.size(); ++i) {
        ShapedCharacter& shaped = m_characters[i];
        const CharacterStyle& style = m_rich.styles[i];
        if (style.IsSprite()) {
            // The index is in range because parsing was bounded by the sprite count, and a changed
            // count forces a new parse.
            const InlineSprite& sprite = settings.sprites[size_t(style.sprite)];
            shaped.advance = sprite.aspect * sprite.height;
            continue;
        }
        float advance = 0.f;
        for (int g = 0; g < shaped.glyphCount; ++g)
            advance += m_glyphs[size_t(shaped.firstGlyph + g)].advance;
        // Bold adds room on both sides: 2 × 0.035 em, or 2.8 units at size 40. Characters that own
        // no glyph get nothing, so a ligature is widened once and line breaks stay at zero.
        shaped.advance = advance + (style.bold && shaped.glyphCount > 0 ? 2.f * BOLD_EM : 0.f);
    }
}

float TextLayout::ChooseSize(const TextSettings& settings, bool& belowMinimum) const {
    auto fitsAt = [&](float size) { return Fits(settings, BreakLines(settings, size)); };
    // A minimum above the maximum gives way to it: with 30 and 20, both ends become 20.
    float low = std::max(std::min(settings.minSize, settings.maxSize), SMALLEST_SIZE);
    float high = std::max(settings.maxSize, low);
    if (fitsAt(high)) return high;
    if (!fitsAt(low)) {
        // Never clipped: a size under the minimum is better than text cut off, and the flag lets content tests
        // catch the string.
        belowMinimum = true;
        high = low;
        low = SMALLEST_SIZE;
        // Nothing smaller is tried. The text is laid out at this size anyway and the mesh reports
        // that it does not fit.
        if (!fitsAt(low)) return low;
    }
    // On entry and after each step, low is a size that was tried and fitted, and high is one that
    // did not, so returning low needs no further test. From 20 to 40 it takes eight halvings to
    // get the gap from 20 to about 0.08.
    while (high - low > SIZE_PRECISION) {
        float middle = 0.5f * (low + high);
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

// A box side of zero or less means no limit in that direction. A cut word counts as not fitting
// even when the lines stay inside the box, which makes auto sizing shrink the text before it
// splits a word.
bool TextLayout::Fits(const TextSettings& settings, const Lines& lines) const {
    if (lines.brokeWord) return false;
    if (settings.box.x > 0.f && lines.size.x > settings.box.x + FIT_EPSILON) return false;
    if (settings.box.y > 0.f && lines.size.y > settings.box.y + FIT_EPSILON) return false;
    return true;
}

// Works in two passes: the first cuts the text into spans, the second measures them and stacks
// their baselines. It changes no member, so the size search and the balancing can call it for
// trials.
TextLayout::Lines TextLayout::BreakLines(const TextSettings& settings, float size,
                                         const std::vector<float>* paragraphWidths) const {
    const std::u32string& text = m_rich.text;
    const int count = int(text.size());
    bool wrapping = settings.wrap && settings.box.x > 0.f;
    int paragraph = 0;
    // Without wrapping the limit is infinite, so only hard line breaks end a line and no word is
    // ever cut. A paragraph with no width of its own uses the box's.
    auto limitOf = [&](int p) {
        if (!wrapping) return std::numeric_limits<float>::infinity();
        bool own = paragraphWidths && size_t(p) < paragraphWidths->size();
        return (own ? (*paragraphWidths)[size_t(p)] : settings.box.x) + FIT_EPSILON;
    };
    float limit = limitOf(paragraph);
    auto advanceOf = [&](int i) { return m_characters[size_t(i)].advance * m_rich.styles[size_t(i)].size * size; };

    Lines lines;
    int lineStart = 0;
    float width = 0.f;  // everything on the line so far, spaces included
    int lastBreak = -1; // the character after which the line may end
    // The span takes the current paragraph number, so at a hard break this must run before the
    // number goes up.
    auto endLine = [&](int next) {
        lines.spans.push_back({lineStart, next - lineStart, paragraph});
        lineStart = next;
        width = 0.f;
        lastBreak = -1;
    };
    for (int i = 0; i < count; ++i) {
        float advance = advanceOf(i);
        // Spaces and controls never start a new line; they hang past the limit instead.
        bool space = m_characters[size_t(i)].space || IsControl(text[size_t(i)]);
        // With a limit of 100 and every character 30 wide, "ab cdef" reaches 90 after the space,
        // so "c" ends the line there. "cde" fills 90 again, and "f" finds no break on its line, so
        // the word is cut before it. It is a loop because the part carried over may overflow again
        // when a large character follows. Requiring i > lineStart leaves at least one character on
        // a line, even one wider than the limit.
        while (!space && i > lineStart && width + advance > limit) {
            // A word longer than the line is cut where it overflows, and the fit test hears of it.
            bool withinWord = lastBreak < lineStart;
            lines.brokeWord |= withinWord;
            endLine(withinWord ? i : lastBreak + 1);
            // The letters after the break move down to the new line, so their widths are counted
            // again from its start.
            for (int k = lineStart; k < i; ++k)
                width += advanceOf(k);
        }
        width += advance;
        // Recorded after the overflow test, since a break after this character can only help the
        // ones that follow.
        if (m_breaks[size_t(i)] == LINEBREAK_ALLOWBREAK) lastBreak = i;
        // The line breaking rules also demand a break at the end of the text and after characters
        // such as form feed; the second test keeps those from opening a new paragraph. In "\r\n"
        // the break falls after the "\n" only, so the pair counts once.
        if (m_breaks[size_t(i)] == LINEBREAK_MUSTBREAK && IsLineBreak(text[size_t(i)])) {
            endLine(i + 1);
            limit = limitOf(++paragraph);
        }
    }
    // Empty text still yields one empty line, and testing for that first keeps back() from being
    // called on an empty string. "a\n" gives two lines: one of two characters and an empty one
    // after it.
    if (lineStart < count || lines.spans.empty() || IsLineBreak(text.back())) endLine(count);

    const FontMetrics& metrics = m_fonts.Primary()->Metrics();
    float baseline = 0.f, lastSize = 0.f;
    for (size_t l = 0; l < lines.spans.size(); ++l) {
        LineSpan& span = lines.spans[l];
        float largest = 0.f, lineWidth = 0.f;
        for (int k = span.first; k < span.first + span.count; ++k) {
            largest = std::max(largest, m_rich.styles[size_t(k)].size);
            lineWidth += advanceOf(k);
            // Width is taken up to the last visible character, so trailing spaces do not shift
            // centred or right-aligned lines. Spaces further in are counted by the next letter.
            if (!m_characters[size_t(k)].space && !IsControl(text[size_t(k)])) span.width = lineWidth;
        }
        // An empty last line takes the style of the break before it.
        int styleOf = std::min(span.count > 0 ? span.first : span.first - 1, count - 1);
        // The line's first character decides its line height tag. The index is -1 only for empty
        // text, which falls back to plain values.
        float lineHeight = styleOf >= 0 ? m_rich.styles[size_t(styleOf)].lineHeight : 1.f;
        if (span.count == 0) largest = styleOf >= 0 ? m_rich.styles[size_t(styleOf)].size : 1.f;
        lastSize = largest * size;
        // The largest character on a line sets its height. With ascender 0.8, line height 1.2,
        // size 40 and normal spacing, the first baseline lies at 32; a second line tagged 60% lies
        // 1.2 × 40 × 0.6 = 28.8 further down, at 60.8. Spacing and tags do not move the first
        // line.
        baseline = l == 0 ? metrics.ascender * lastSize
                          : baseline + metrics.LineHeight() * lastSize * settings.lineSpacing * lineHeight;
        span.baseline = baseline;
        lines.size.x = std::max(lines.size.x, span.width);
    }
    // The descender is negative below the baseline, so subtracting it adds the depth of the last
    // line.
    lines.size.y = baseline - metrics.descender * lastSize;
    return lines;
}
// Greedy breaking leaves the last line of a centred paragraph with whatever is over: one word under a full line,
// or in Chinese and Japanese a lone character and its full stop. The narrowest width that keeps a paragraph's
// number of lines spreads its words evenly over them instead.
TextLayout::Lines TextLayout::BalanceLines(const TextSettings& settings, float size, Lines lines) const {
    // A single line has nothing to even out, and lines that already had to cut a word are left as
    // they are.
    if (settings.horizontal != HorizontalAlign::Center || !settings.wrap || settings.box.x <= 0.f ||
        lines.spans.size() < 2 || lines.brokeWord)
        return lines;
    auto lineCount = [](const Lines& of, int paragraph) {
        return std::count_if(of.spans.begin(), of.spans.end(),
                             [&](const LineSpan& span) { return span.paragraph == paragraph; });
    };
    auto widest = [](const Lines& of, int paragraph) {
        float width = 0.f;
        for (const LineSpan& span : of.spans)
            if (span.paragraph == paragraph) width = std::max(width, span.width);
        return width;
    };
    const int paragraphs = lines.spans.back().paragraph + 1;
    // Hard breaks keep paragraphs apart, so each width can be searched alone while the others hold
    // their box width or the width already found.
    std::vector<float> widths(size_t(paragraphs), settings.box.x);
    for (int p = 0; p < paragraphs; ++p) {
        const auto count = lineCount(lines, p);
        if (count < 2) continue;
        // The lines together are at least as wide as the widest one, so no width below widest /
        // count can hold them. For lines of 300 and 60 the search runs between 150 and 300 and
        // tries 225 first.
        float low = widest(lines, p) / float(count), high = widest(lines, p), found = settings.box.x;
        while (high - low > BALANCE_PRECISION) {
            float middle = 0.5f * (low + high);
            widths[size_t(p)] = middle;
            Lines trial = BreakLines(settings, size, &widths);
            // Too narrow a width shows up as an extra line or a cut word; either one moves the
            // lower end up.
            if (lineCount(trial, p) == count && !trial.brokeWord) {
                high = found = middle;
            } else {
                low = middle;
            }
        }
        // The slot still holds the last width tried, which may have failed, so the last good one
        // is put back.
        widths[size_t(p)] = found;
    }
    Lines balanced = BreakLines(settings, size, &widths);
    // Lines of mixed sizes may stand taller once rearranged: then the greedy lines stay.
    if (balanced.brokeWord || (Fits(settings, lines) && !Fits(settings, balanced))) return lines;
    return balanced;
}

void TextLayout::Emit(const TextSettings& settings, float size, const Lines& lines) {
    int count = int(m_rich.text.size());
    // A negative count shows everything. Hidden characters are still laid out and placed, so
    // revealing text one character at a time does not move what is already shown.
    int visible = settings.visibleCharacters < 0 ? count : std::min(settings.visibleCharacters, count);
    m_mesh.characterCount = count;
    m_mesh.visibleCharacterCount = visible;
    m_mesh.size = lines.size;
    m_mesh.outlineWidth = settings.outline.width;
    m_mesh.outlineColor = settings.outline.color;
    m_mesh.characters.resize(size_t(count));
    // Must come before any glyph is emitted: the loop below walks the placed lines, and gradient
    // colours depend on the bounds.
    PlaceLines(settings, lines);

    for (int l = 0; l < int(m_mesh.lines.size()); ++l) {
        const TextLineInfo& line = m_mesh.lines[size_t(l)];
        float pen = line.left;
        for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            const ShapedCharacter& shaped = m_characters[size_t(i)];
            const CharacterStyle& style = m_rich.styles[size_t(i)];
            float charSize = style.size * size;
            CharacterPlacement& placement = m_mesh.characters[size_t(i)];
            placement = {Vec2(pen, line.baseline),
                         shaped.advance * charSize,
                         charSize,
                         l,
                         i < visible,
                         style.sprite,
                         shaped.font};
            if (i < visible && style.IsSprite()) {
                EmitSprite(settings, i, placement);
            } else if (i < visible) {
                EmitGlyphs(settings, i, placement);
            }
            // The pen moves on for hidden characters and hanging spaces too, so placements can
            // reach past the line's width.
            pen += placement.advance;
        }
    }
    // Strikes come last because they read every character's placement.
    EmitStrikes(settings);
}

// Lines stand one below the other, aligned in the box; the bounds hold what they cover.
void TextLayout::PlaceLines(const TextSettings& settings, const Lines& lines) {
    // y points up, so the block is placed by its top edge. A block 40 high in a box of 100 has its
    // top at 100, 70 or 40 for top, middle and bottom.
    float blockTop = settings.box.y;
    if (settings.vertical == VerticalAlign::Middle) blockTop = 0.5f * (settings.box.y + lines.size.y);
    if (settings.vertical == VerticalAlign::Bottom) blockTop = lines.size.y;

    // Line breaking returns at least one line, so these infinities are replaced before they become
    // bounds.
    float left = std::numeric_limits<float>::infinity(), right = -left;
    for (const LineSpan& span : lines.spans) {
        float x = 0.f;
        if (settings.horizontal == HorizontalAlign::Center) x = 0.5f * (settings.box.x - span.width);
        if (settings.horizontal == HorizontalAlign::Right) x = settings.box.x - span.width;
        left = std::min(left, x);
        right = std::max(right, x + span.width);
        // Baselines were measured downwards from the block's top; here they turn into y-up
        // positions.
        m_mesh.lines.push_back({span.first, span.count, blockTop - span.baseline, x, span.width});
    }
    m_mesh.boundsMin = Vec2(left, blockTop - lines.size.y);
    m_mesh.boundsMax = Vec2(right, blockTop);
}

void TextLayout::EmitSprite(const TextSettings& settings, int character, const CharacterPlacement& placement) {
    const CharacterStyle& style = m_rich.styles[size_t(character)];
    const InlineSprite& sprite = settings.sprites[size_t(style.sprite)];
    const float charSize = placement.size;
    float height = sprite.height * charSize;
    TextQuad quad;
    // At size 40, a sprite one em high is centred 14 units above the baseline and runs from 6
    // below it to 34 above.
    quad.min = Vec2(placement.origin.x, placement.origin.y + SPRITE_CENTRE_EM * charSize - 0.5f * height);
    quad.max = quad.min + Vec2(sprite.aspect * height, height);
    quad.uvTopLeft = sprite.uvTopLeft;
    quad.uvBottomRight = sprite.uvBottomRight;
    quad.sprite = style.sprite;
    quad.character = character;
    // A sprite keeps its own colours: only the text's alpha reaches it.
    std::fill(std::begin(quad.colors), std::end(quad.colors), Colors::WHITE.WithAlpha(settings.color.a));
    m_mesh.quads.push_back(quad);
}

void TextLayout::EmitGlyphs(const TextSettings& settings, int character, const CharacterPlacement& placement) {
    const ShapedCharacter& shaped = m_characters[size_t(character)];
    const CharacterStyle& style = m_rich.styles[size_t(character)];
    const float charSize = placement.size;
    const Color color = style.color ? style.color->WithAlpha(style.color->a * settings.color.a) : settings.color;
    // Converts ems into steps of the distance field: atlas pixels per em times the change in value
    // per pixel.
    const float valuePerEm = float(GlyphAtlas::BASE_PIXELS) * GlyphAtlas::ValuePerBasePixel();
    const float weight = style.bold ? BOLD_EM * valuePerEm : 0.f;
    const float edgeRoom = GlyphAtlas::EdgeValue() - EDGE_MARGIN;
    // The outline is turned from layout units into ems and then field values, and gets only the
    // room that bold leaves. If an em were worth 4 and the edge value 0.5, bold would take 0.14 of
    // the 0.45 available, and an outline of 4 units at size 40 would be cut from 0.4 to 0.31. The
    // inner max keeps the upper bound from dropping below zero, which std::clamp does not allow.
    const float outline =
        std::clamp(settings.outline.width / charSize * valuePerEm, 0.f, std::max(0.f, edgeRoom - weight));
    // Shifts the glyph by half of the extra bold advance, so the added room is split evenly
    // between its two sides.
    float glyphPen = placement.origin.x + (style.bold ? BOLD_EM * charSize : 0.f);
    for (int g = 0; g < shaped.glyphCount; ++g) {
        const PlacedGlyph& placed = m_glyphs[size_t(shaped.firstGlyph + g)];
        const AtlasGlyph& atlas = m_atlas.Glyph(*placed.font, placed.glyph);
        // A glyph without ink, such as a space, makes no quad but still moves the pen.
        if (atlas.HasInk()) {
            TextQuad quad;
            Vec2 origin(glyphPen + (placed.offsetX + atlas.left) * charSize,
                        placement.origin.y + (placed.offsetY + atlas.top) * charSize);
            quad.min = Vec2(origin.x, origin.y - atlas.size.y * charSize);
            quad.max = Vec2(origin.x + atlas.size.x * charSize, origin.y);
            quad.uvTopLeft = atlas.uvTopLeft;
            quad.uvBottomRight = atlas.uvBottomRight;
            quad.page = atlas.page;
            quad.weight = weight;
            quad.outline = outline;
            quad.character = character;
            ColorCorners(settings, quad, color);
            m_mesh.quads.push_back(quad);
        }
        glyphPen += placed.advance * charSize;
    }
}

// A gradient spans the text's bounds, so each corner of a glyph takes the colour where it stands.
void TextLayout::ColorCorners(const TextSettings& settings, TextQuad& quad, Color base) const {
    if (!settings.gradient) {
        std::fill(std::begin(quad.colors), std::end(quad.colors), base);
        return;
    }
    // The tiny minimum prevents a division by zero when the bounds have no width or height.
    const Vec2 boundsSize = glm::max(m_mesh.boundsMax - m_mesh.boundsMin, Vec2(1e-6f));
    // The order must match the Corner enum: top left, top right, bottom left, bottom right.
    const Vec2 corners[4] = {{quad.min.x, quad.max.y}, quad.max, quad.min, {quad.max.x, quad.min.y}};
    for (int c = 0; c < 4; ++c) {
        Vec2 t = (corners[c] - m_mesh.boundsMin) / boundsSize;
        // Glyph quads can reach beyond the text's bounds, hence the clamping. y is flipped because
        // the gradient counts from the top. The result multiplies the base colour, so tagged
        // colours and alpha still show through.
        quad.colors[c] = base * Bilinear(*settings.gradient, Clamp01(t.x), Clamp01(1.f - t.y));
    }
}

void TextLayout::EmitStrikes(const TextSettings& settings) {
    const FontMetrics& metrics = m_fonts.Primary()->Metrics();
    for (const TextLineInfo& line : m_mesh.lines) {
        bool open = false;
        for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            const CharacterStyle& style = m_rich.styles[size_t(i)];
            const CharacterPlacement& placement = m_mesh.characters[size_t(i)];
            // Spaces past the line's measured width hang at its end and are not struck through.
            bool hangs = m_characters[size_t(i)].space && placement.origin.x >= line.left + line.width;
            if (!style.strike || !placement.visible || hangs || IsControl(m_rich.text[size_t(i)])) {
                // A gap closes the current bar, so the next struck character starts a new one. The
                // flag also starts out false on each line, which keeps bars from joining across
                // lines.
                open = false;
                continue;
            }
            Color color = style.color ? style.color->WithAlpha(style.color->a * settings.color.a) : settings.color;
            float centre = line.baseline + metrics.strikeOffset * placement.size;
            float half = 0.5f * metrics.strikeThickness * placement.size;
            // Within a line the baseline is shared, so bars with equal lower edges come from
            // characters of the same size; the merge below relies on this.
            StrikeLine bar{Vec2(placement.origin.x, centre - half),
                           Vec2(placement.origin.x + placement.advance, centre + half), color};
            // Neighbours of one colour and size share one bar, so no seams show between letters.
            if (open && m_mesh.strikes.back().color == color && m_mesh.strikes.back().min.y == bar.min.y) {
                m_mesh.strikes.back().max.x = bar.max.x;
            } else {
                m_mesh.strikes.push_back(bar);
            }
            open = true;
        }
    }
}

} // namespace Engine
