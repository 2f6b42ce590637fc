#pragma once
/// What a piece of text asks of the layout: its string, its box, its size (fixed or shrink-to-fit), alignment,
/// colour, gradient, outline and typewriter count. Layout units are whatever the caller's box is measured in
/// (canvas units for the interface); sizes are em sizes in the same units.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Four colours over the text's bounds, multiplied with each character's own colour.
struct TextGradient {
    Color topLeft = Colors::WHITE;
    Color topRight = Colors::WHITE;
    Color bottomLeft = Colors::WHITE;
    Color bottomRight = Colors::WHITE;
};

/// Drawn by the shader around every glyph; `width` in layout units, at most about a fifth of the font size.
struct TextOutline {
    float width = 0.f;
    Color color = Colors::BLACK;
};

/// One picture of a text's sprite sheet: where it sits in the caller's texture (uvTopLeft belongs to the quad's
/// top-left corner) and its shape. It is `height` ems tall and `aspect` times as wide as tall.
struct InlineSprite {
    Vec2 uvTopLeft{0.f, 0.f};
    Vec2 uvBottomRight{1.f, 1.f};
    float aspect = 1.f;
    float height = 1.f;
};

struct TextSettings {
    std::string text;
    bool richText = true;

    /// The size when not shrinking to fit; also what absolute <size=N> tags are measured against.
    float fontSize = 36.f;
    /// Shrink to fit: the largest size in [minSize, maxSize] at which the text fits the box. If even minSize does
    /// not fit, the size keeps going down, since text must never be clipped.
    bool autoSize = false;
    float minSize = 18.f;
    float maxSize = 72.f;

    /// The box: (0, 0) is its bottom-left corner, y up. A width of 0 means no wrapping and no width limit; a height
    /// of 0 means no height limit.
    Vec2 box{0.f, 0.f};
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// Multiplies the font's own distance between baselines.
    float lineSpacing = 1.f;

    Color color = Colors::WHITE;
    std::optional<TextGradient> gradient;
    TextOutline outline;

    /// Typewriter: only the first N characters are drawn (the layout does not change); negative draws them all.
    int visibleCharacters = -1;

    std::vector<InlineSprite> sprites;
};

} // namespace Engine
