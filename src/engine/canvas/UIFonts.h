#pragma once
/// The fonts and the glyph atlas that every interface text shares, and the atlas pages as textures. Fonts load on
/// first use (the game's chain: Quicksand Bold, then a face for Chinese, Japanese and Korean, then the system's).
/// Pages reach the GPU only when a text that uses them is drawn, and only when they have changed.

#include <memory>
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

private:
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::vector<std::shared_ptr<Texture>> m_pages;
    bool m_loaded = false;
};

} // namespace Engine
