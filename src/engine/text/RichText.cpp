/*
 * Turns UTF-8 text with inline tags into characters and styles of equal length, one style for each
 * character. Parse decodes the bytes, then scans for tags and hands each body to Parser::Apply,
 * which changes the running style or appends a sprite. Characters outside tags take the style that
 * Parser::Current reports at that moment. A tag that is unknown, malformed or closes nothing
 * changes no state and stays in the text as written.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <functional>
#include <system_error>

namespace Engine {

namespace {
constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr float MIN_SIZE_MULTIPLE = 0.01f;

std::u32string DecodeUtf8(std::string_view s) {
    // Smallest code point for each count of continuation bytes; anything lower is an overlong
    // form. C0 80 decodes to 0, below 0x80, and is rejected.
    static constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        uint8_t lead = uint8_t(s[i]);
        // The lead byte's top bits give the number of bytes to follow; -1 marks a stray
        // continuation byte or an impossible lead.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // The mask keeps the lead's payload bits. E2 82 AC has two extra bytes: E2 & 0x0F = 2,
        // then 0x82, then 0x20AC.
        char32_t c = extra <= 0 ? lead : char32_t(lead & (0x3F >> extra));
        bool valid = extra >= 0 && i + size_t(extra) < s.size();
        for (int k = 1; valid && k <= extra; ++k) {
            uint8_t next = uint8_t(s[i + size_t(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // `valid` is tested first, so SMALLEST is not indexed with -1.
        valid = valid && c >= SMALLEST[extra] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        // A broken sequence costs one byte, so the text after it still reads.
        out.push_back(valid ? c : REPLACEMENT);
        i += valid ? size_t(extra) + 1 : 1;
    }
    return out;
}

std::optional<float> ParseNumber(std::u32string_view text) {
    std::string ascii;
    for (char32_t c : text) {
        // Without this check the cast would cut U+0131 down to 0x31 and read it as the digit 1.
        if (c > 0x7F) return std::nullopt;
        ascii.push_back(char(c));
    }
    float value = 0.f;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The whole text must be used up, so "12px" fails. from_chars ignores the locale and takes a
    // leading minus but no plus.
    if (error != std::errc() || end != ascii.data() + ascii.size() || ascii.empty()) return std::nullopt;
    return value;
}

// "150%" gives 1.5; a missing percent sign, a bare "%" or a negative share gives nothing.
std::optional<float> ParsePercent(std::u32string_view text) {
    if (text.empty() || text.back() != U'%') return std::nullopt;
    std::optional<float> value = ParseNumber(text.substr(0, text.size() - 1));
    if (!value || *value < 0.f) return std::nullopt;
    return *value / 100.f;
}

// Characters beyond ASCII become '?', which is in no tag name, so such a name cannot match by
// accident.
std::string Narrow(std::u32string_view text) {
    std::string out;
    for (char32_t c : text)
        out.push_back(c < 0x80 ? char(c) : '?');
    return out;
}

// Tag stacks: what a closer goes back to.
struct Stacks {
    // Holds the values of the enclosing tags; the one in force is in Parser::m_current. Each
    // attribute has its own stack, so tags of different kinds may close in any order.
    std::vector<std::optional<Color>> color;
    std::vector<float> size;
    std::vector<float> lineHeight;
    // On or off needs no saved value, only a depth: in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0;
    int strike = 0;
};

class Parser {
public:
    // ResolveSize divides by the font size, so zero or less is replaced by 1.
    Parser(float fontSize, int spriteCount) : m_fontSize(fontSize > 0.f ? fontSize : 1.f), m_spriteCount(spriteCount) {}

    // Applies a tag body (between '<' and '>'); false when it is not a tag we know, so it stays literal.
    bool Apply(std::u32string_view body, RichText& out) {
        bool closing = !body.empty() && body.front() == U'/';
        if (closing) return Close(body.substr(1));
        size_t equals = body.find(U'=');
        std::string name = Narrow(body.substr(0, equals));
        std::u32string_view value =
            equals == std::u32string_view::npos ? std::u32string_view() : body.substr(equals + 1);
        // Tells "color" from "color=" and makes "b=1" fail, since b and s take no value.
        bool hasValue = equals != std::u32string_view::npos;

        if (name == "b" && !hasValue) {
            ++m_stacks.bold;
        } else if (name == "s" && !hasValue) {
            ++m_stacks.strike;
        } else if (name == "color" && hasValue) {
            std::optional<Color> color = Color::FromHex(Narrow(value));
            // Values are checked before anything is pushed, so a rejected tag leaves no entry for
            // a later closer to pop.
            if (!color) return false;
            m_stacks.color.push_back(m_current.color);
            m_current.color = color;
        } else if (name == "size" && hasValue) {
            std::optional<float> size = ResolveSize(value);
            if (!size) return false;
            m_stacks.size.push_back(m_current.size);
            // A relative step can go below zero: from size 1 at font size 20, "-100" gives 1 - 5 =
            // -4, which is raised to 0.01.
            m_current.size = std::max(*size, MIN_SIZE_MULTIPLE);
        } else if (name == "line-height" && hasValue) {
            std::optional<float> share = ParsePercent(value);
            if (!share) return false;
            m_stacks.lineHeight.push_back(m_current.lineHeight);
            // Replaces the enclosing share instead of multiplying it, unlike a percentage in a
            // size tag.
            m_current.lineHeight = *share;
        } else if (name == "sprite" && hasValue) {
            std::optional<float> index = ParseNumber(value);
            // The index must be whole and below the sprite count: with 3 sprites, 2 passes while 3
            // and 1.5 stay literal.
            if (!index || *index < 0.f || *index != float(int(*index)) || int(*index) >= m_spriteCount) return false;
            CharacterStyle style = Current();
            // Set on a copy, so the characters that follow do not carry the sprite.
            style.sprite = int(*index);
            out.text.push_back(RichText::SPRITE_CHARACTER);
            out.styles.push_back(style);
        } else {
            return false;
        }
        return true;
    }

    CharacterStyle Current() const {
        CharacterStyle style = m_current;
        style.bold = m_stacks.bold > 0;
        style.strike = m_stacks.strike > 0;
        return style;
    }

private:
    std::optional<float> ResolveSize(std::u32string_view value) {
        if (value.empty()) return std::nullopt;
        // A percentage is of the current size, so one 50% inside another gives a quarter.
        if (std::optional<float> share = ParsePercent(value)) return m_current.size * *share;
        bool relative = value.front() == U'+' || value.front() == U'-';
        // The plus is cut off because ParseNumber refuses it, while a minus is parsed as part of
        // the number. At font size 20, "+10" adds 0.5 to the current size and "30" sets 1.5.
        std::optional<float> number = ParseNumber(value.front() == U'+' ? value.substr(1) : value);
        if (!number) return std::nullopt;
        if (relative) return m_current.size + *number / m_fontSize;
        if (*number <= 0.f) return std::nullopt;
        return *number / m_fontSize;
    }

    bool Close(std::u32string_view name32) {
        std::string name = Narrow(name32);
        // Restores the value saved by the matching opener; with an empty stack it reports false
        // and the closer is shown as text.
        auto pop = [](auto& stack, auto& field) {
            if (stack.empty()) return false;
            field = stack.back();
            stack.pop_back();
            return true;
        };
        if (name == "color") return pop(m_stacks.color, m_current.color);
        if (name == "size") return pop(m_stacks.size, m_current.size);
        if (name == "line-height") return pop(m_stacks.lineHeight, m_current.lineHeight);
        auto release = [](int& depth) {
            if (depth == 0) return false;
            --depth;
            return true;
        };
        if (name == "b") return release(m_stacks.bold);
        if (name == "s") return release(m_stacks.strike);
        return false;
    }

    float m_fontSize;
    int m_spriteCount;
    CharacterStyle m_current;
    Stacks m_stacks;
};
} // namespace

RichText RichText::Parse(std::string_view utf8, float fontSize, int spriteCount, bool tags) {
    std::u32string source = DecodeUtf8(utf8);
    RichText out;
    out.text.reserve(source.size());
    out.styles.reserve(source.size());
    Parser parser(fontSize, spriteCount);
    for (size_t i = 0; i < source.size(); ++i) {
        if (tags && source[i] == U'<') {
            // Stops at the next bracket of either kind. In "1 < 2 <b>" the first '<' meets another
            // '<' before any '>', so it is literal and scanning resumes right after it.
            size_t end = source.find_first_of(U"<>", i + 1);
            if (end != std::u32string::npos && source[end] == U'>' &&
                parser.Apply(std::u32string_view(source).substr(i + 1, end - i - 1), out)) {
                // The loop's increment then steps past the '>'.
                i = end;
                continue;
            }
        }
        out.text.push_back(source[i]);
        out.styles.push_back(parser.Current());
    }
    return out;
}

} // namespace Engine
