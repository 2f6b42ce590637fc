#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace Engine {
namespace {

// Kanji shared by code point whose Japanese and Chinese shapes differ, kana, Hangul and Latin: which face each takes
// under each interface language.
TEST(FontLanguage, IdeographsTakeTheFaceOfTheInterfaceLanguage) {
    struct Case {
        std::string_view language;
        char32_t character;
        std::string_view face;
    };
    const Case cases[] = {
        {"ja", U'直', FontLibrary::JAPANESE_FONT}, {"zh", U'直', FontLibrary::CJK_FONT},
        {"zh-TW", U'骨', FontLibrary::CJK_FONT},   {"ja", U'骨', FontLibrary::JAPANESE_FONT},
        {"ja", U'ア', FontLibrary::JAPANESE_FONT}, {"zh", U'ア', FontLibrary::CJK_FONT},
        {"ko", U'한', FontLibrary::CJK_FONT},      {"ja", U'한', FontLibrary::CJK_FONT},
        {"ja", U'A', FontLibrary::DEFAULT_FONT},   {"zh", U'A', FontLibrary::DEFAULT_FONT},
        {"en", U'直', FontLibrary::CJK_FONT},
    };
    FontLibrary switched; // one library through every switch, as the game has
    switched.AddDefaults();
    for (const Case& c : cases) {
        FontLibrary fresh;
        fresh.SetLanguage(c.language);
        fresh.AddDefaults();
        switched.SetLanguage(c.language);
        std::string where = std::string(c.language) + " U+" + std::to_string(uint32_t(c.character));
        ASSERT_NE(fresh.FaceFor(c.character), nullptr) << where;
        EXPECT_EQ(fresh.FaceFor(c.character)->Path(), c.face) << where << " (chain made for the language)";
        EXPECT_EQ(switched.FaceFor(c.character)->Path(), c.face) << where << " (after a switch)";
    }
}

TEST(FontLanguage, ASwitchLeavesEachFaceOnceInTheChainAndKeepsLatinAsItWas) {
    FontLibrary fonts;
    fonts.AddDefaults();
    const Font* latin = fonts.FaceFor(U'A');
    fonts.FaceFor(U'ア'); // the Chinese face has kana: nothing joins for them
    fonts.SetLanguage("ja");
    fonts.FaceFor(U'한'); // the Japanese face lacks Hangul: the Chinese face joins as a spare
    uint64_t before = fonts.Generation();
    EXPECT_EQ(fonts.SetLanguage("ja-JP"), nullptr) << "same face, nothing to redo";
    EXPECT_EQ(fonts.Generation(), before);
    EXPECT_NE(fonts.SetLanguage("zh"), nullptr);
    EXPECT_GT(fonts.Generation(), before);
    size_t chinese = 0;
    for (size_t i = 0; i < fonts.FaceCount(); ++i)
        chinese += fonts.Face(i).Path() == FontLibrary::CJK_FONT;
    EXPECT_EQ(chinese, 1u);
    EXPECT_EQ(fonts.FaceFor(U'A'), latin);
    EXPECT_EQ(fonts.Primary()->Path(), FontLibrary::DEFAULT_FONT);
}

// Kana are proportional in the Japanese face and square in the Chinese one, so a layout that kept its shaping across
// a switch keeps the old width.
TEST(FontLanguage, ALanguageSwitchShapesAndMeasuresAgain) {
    FontLibrary fonts;
    fonts.AddDefaults();
    GlyphAtlas atlas;
    TextLayout layout(fonts, atlas);
    TextSettings settings;
    settings.text = "ハロー、ワールド";
    settings.fontSize = 40.f;

    float chinese = layout.Build(settings).size.x;
    fonts.SetLanguage("ja");
    float japanese = layout.Build(settings).size.x;
    EXPECT_GT(std::abs(japanese - chinese), 1.f);
    fonts.SetLanguage("zh");
    EXPECT_FLOAT_EQ(layout.Build(settings).size.x, chinese);
}

TEST(FontLanguage, ForgettingAFaceDropsOnlyItsGlyphs) {
    FontLibrary fonts;
    fonts.AddDefaults();
    GlyphAtlas atlas;
    const Font& latin = *fonts.FaceFor(U'A');
    const Font& chinese = *fonts.FaceFor(U'直');
    AtlasGlyph a = atlas.Glyph(latin, latin.NominalGlyph(U'A'));
    AtlasGlyph before = atlas.Glyph(chinese, chinese.NominalGlyph(U'直'));
    atlas.Glyph(chinese, chinese.NominalGlyph(U'骨'));
    ASSERT_EQ(atlas.GlyphCount(), 3u);

    atlas.Forget(chinese);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(atlas.Glyph(latin, latin.NominalGlyph(U'A')).uvTopLeft, a.uvTopLeft) << "kept in place";
    EXPECT_NE(atlas.Glyph(chinese, chinese.NominalGlyph(U'直')).uvTopLeft, before.uvTopLeft) << "placed afresh";
    EXPECT_EQ(atlas.GlyphCount(), 2u);
}

} // namespace
} // namespace Engine
