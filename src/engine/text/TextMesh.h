#pragma once
/// The layout's output, ready for a renderer: glyph and sprite quads, strike-through bars, and where every
/// character and line ended up. All positions are in layout units with y up, inside the settings' box.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <vector>

namespace Engine {

class Font;

enum Corner { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

/// One glyph or inline sprite. Glyph quads sample atlas page `page` with the SDF shader; `weight` (bold) and
/// `outline` are threshold offsets in the texture's 0..1 distance range, already scaled for this quad's size.
/// Sprite quads (`sprite` >= 0) sample the caller's sprite sheet instead and have page -1.
struct TextQuad {
    Vec2 min{0.f};
    Vec2 max{0.f};
    Vec2 uvTopLeft{0.f};
    Vec2 uvBottomRight{0.f};
    int page = -1;
    int sprite = -1;
    Color colors[4];
    float weight = 0.f;
    float outline = 0.f;
    int character = 0;

    bool IsSprite() const { return sprite >= 0; }
};

/// A strike-through bar, drawn as a solid rectangle.
struct StrikeLine {
    Vec2 min{0.f};
    Vec2 max{0.f};
    Color color;
};

struct CharacterPlacement {
    /// The pen on the baseline before this character, and how far the character moves it.
    Vec2 origin{0.f};
    float advance = 0.f;
    float size = 0.f;
    int line = 0;
    bool visible = true;
    int sprite = -1;
    /// The face its glyphs came from; nothing for sprites and line breaks.
    const Font* font = nullptr;
};

struct TextLineInfo {
    int firstCharacter = 0;
    int characterCount = 0;
    float baseline = 0.f;
    float left = 0.f;
    /// Without the spaces that hang at its end.
    float width = 0.f;
};

struct TextMesh {
    std::vector<TextQuad> quads;
    std::vector<StrikeLine> strikes;
    std::vector<CharacterPlacement> characters;
    std::vector<TextLineInfo> lines;

    int characterCount = 0;
    int visibleCharacterCount = 0;
    /// The size the text was laid out at (the shrink-to-fit result when that is on).
    float fontSize = 0.f;
    /// Whether the text fits its box at fontSize without breaking inside a word.
    bool fits = true;
    /// Shrink to fit had to go below the settings' minimum size to keep the text unclipped.
    bool belowMinimum = false;
    /// The block of lines: widest line by first-ascent-to-last-descent, and where it sits in the box.
    Vec2 size{0.f};
    Vec2 boundsMin{0.f};
    Vec2 boundsMax{0.f};

    /// The outline the shader draws around glyph quads (width in layout units).
    float outlineWidth = 0.f;
    Color outlineColor = Colors::BLACK;
};

} // namespace Engine
