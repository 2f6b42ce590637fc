#pragma once
/// Rich text: the characters of a string with their tags taken out and turned into a style per character.
///
/// Tags, each closed by its own closer (</color>, </size>, ...), innermost first:
///   <color=#RRGGBB> or <color=#RRGGBBAA>  colour (its alpha multiplies the text's)
///   <size=40> <size=+3> <size=-3> <size=80%>  absolute, relative, or a share of the size in force
///   <line-height=60%>   how far a line's baseline sits below the one before, as a share of the normal distance
///   <b> fake bold; <s> strike-through; <sprite=N> inline picture N of the text's sprite sheet (no closer)
/// Anything else between '<' and '>' (unknown, malformed, an out-of-range sprite, a closer with nothing open) is
/// shown as written, so a typo is visible rather than silently lost.
///
/// Sizes are kept as multiples of the text's font size, so a text that shrinks to fit shrinks its tagged parts too.

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CharacterStyle {
    std::optional<Color> color;
    float size = 1.f;
    float lineHeight = 1.f;
    bool bold = false;
    bool strike = false;
    int sprite = -1;

    bool IsSprite() const { return sprite >= 0; }
};

struct RichText {
    /// The character that stands for an inline sprite in `text`.
    static constexpr char32_t SPRITE_CHARACTER = U'\uFFFC';

    std::u32string text;
    std::vector<CharacterStyle> styles;

    /// `fontSize` turns absolute and relative size tags into multiples; `spriteCount` bounds <sprite=N>.
    /// With `tags` off, every character is plain. Invalid UTF-8 becomes U+FFFD.
    static RichText Parse(std::string_view utf8, float fontSize, int spriteCount, bool tags = true);
};

} // namespace Engine
