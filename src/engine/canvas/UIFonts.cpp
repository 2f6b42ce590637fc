/*
 * Owns one font chain and one glyph atlas, and mirrors atlas pages into textures. Fonts() adds the
 * default faces on its first call, while PageTexture creates textures on demand and copies over
 * the region the atlas reports as dirty. A language change goes to the font chain first and then
 * drops the leaving face's glyphs from the atlas.
 */
#include "engine/canvas/UIFonts.h"

#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <cstring>

namespace Engine {

UIFonts::UIFonts() : m_fonts(std::make_unique<FontLibrary>()), m_atlas(std::make_unique<GlyphAtlas>()) {}

UIFonts::~UIFonts() = default;

UIFonts& UIFonts::Shared() {
    static UIFonts fonts;
    return fonts;
}

FontLibrary& UIFonts::Fonts() {
    if (!m_loaded) {
        m_loaded = true;
        m_fonts->AddDefaults();
    }
    return *m_fonts;
}

void UIFonts::PrepareGlyphs(std::u32string_view characters) {
    FontLibrary& fonts = Fonts();
    std::vector<GlyphAtlas::Request> requests;
    requests.reserve(characters.size());
    for (char32_t c : characters) {
        // Only faces already in the chain: looking through the fallback folders is left to a text that needs it.
        for (size_t i = 0; i < fonts.FaceCount(); ++i) {
            // Glyph 0 means the face lacks the character, so the first face with a nonzero glyph
            // wins. A character that no current face has gets no request.
            if (uint32_t glyph = fonts.Face(i).NominalGlyph(c)) {
                requests.push_back({&fonts.Face(i), glyph});
                break;
            }
        }
    }
    m_atlas->Prepare(std::move(requests));
}

void UIFonts::SetLanguage(std::string_view code) {
    // Goes to m_fonts directly rather than through Fonts(), so setting the language does not add
    // the default faces.
    if (const Font* leaving = m_fonts->SetLanguage(code)) m_atlas->Forget(*leaving);
}

uint64_t UIFonts::Generation() const {
    return m_fonts->Generation();
}

// The returned reference points into m_pages, so it holds until a later call adds pages; copy the
// shared_ptr to keep it longer.
const std::shared_ptr<Texture>& UIFonts::PageTexture(int page) {
    int size = m_atlas->PageSize();
    while (static_cast<int>(m_pages.size()) <= page) {
        auto texture = std::make_shared<Texture>(size, size, TextureFormat::R8);
        texture->SetFilter(TextureFilter::Bilinear);
        m_pages.push_back(std::move(texture));
    }
    std::shared_ptr<Texture>& texture = m_pages[static_cast<size_t>(page)];
    if (std::optional<AtlasRegion> dirty = m_atlas->DirtyRegion(page)) {
        // Atlas rows run top down from v = 0 and texture rows bottom up from v = 0, so the rows copy straight.
        std::span<uint8_t> pixels = texture->EditPixels();
        const uint8_t* source = m_atlas->Pixels(page);
        for (int y = dirty->y; y < dirty->y + dirty->height; ++y) {
            // One byte per pixel and equal page sizes give both buffers the same offset: with a
            // size of 512, x = 3 and y = 2 land at 1027.
            size_t offset = size_t(y) * size_t(size) + size_t(dirty->x);
            std::memcpy(pixels.data() + offset, source + offset, size_t(dirty->width));
        }
        m_atlas->ClearDirty(page);
    }
    return texture;
}

} // namespace Engine
