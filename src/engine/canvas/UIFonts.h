#pragma once
/// The fonts and the glyph atlas that every interface text shares, and the atlas pages as textures. Fonts load on
/// first use (the game's chain: Quicksand Bold, then the language's face for ideographs, then the system's).
/// Pages reach the GPU only when a text that uses them is drawn, and only when they have changed.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class FontLibrary;
class GlyphAtlas;
class Texture;

class UIFonts {
public:
    UIFonts();
    ~UIFonts();

    static UIFonts& Shared();

    FontLibrary& Fonts();
    GlyphAtlas& Atlas() { return *m_atlas; }
    /// Page `page` of the atlas as an R8 texture, updated to the atlas's pixels.
    const std::shared_ptr<Texture>& PageTexture(int page);
    /// Renders the glyphs of these characters ahead, on a worker, each in the face the chain gives it, so that
    /// texts showing them later do not wait for them.
    void PrepareGlyphs(std::u32string_view characters);
    /// Follows the interface language: the chain takes that language's ideograph face, and the glyphs of the face
    /// that left are dropped from the atlas. Cheap while the fonts are not loaded yet.
    void SetLanguage(std::string_view code);
    /// Changes whenever a character may be drawn with another face: texts compare it to lay out again.
    uint64_t Generation() const;

private:
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::vector<std::shared_ptr<Texture>> m_pages;
    bool m_loaded = false;
};

} // namespace Engine
