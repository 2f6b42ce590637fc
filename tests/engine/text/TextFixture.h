#pragma once
/// One font chain and atlas for all text tests: loading the system's fallback fonts once keeps the suite quick.

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (s_fonts) return;
        s_fonts = std::make_unique<FontLibrary>();
        s_fonts->AddDefaults();
        s_atlas = std::make_unique<GlyphAtlas>();
    }

    static FontLibrary& Fonts() { return *s_fonts; }
    static GlyphAtlas& Atlas() { return *s_atlas; }

    static TextMesh Build(const TextSettings& settings) {
        TextLayout layout(*s_fonts, *s_atlas);
        return layout.Build(settings);
    }

    /// The characters of each line, with the spaces and breaks that end it left out.
    static std::vector<std::u32string> LineTexts(const TextSettings& settings, const TextMesh& mesh) {
        RichText rich = RichText::Parse(settings.text, settings.fontSize, int(settings.sprites.size()));
        std::vector<std::u32string> lines;
        for (const TextLineInfo& line : mesh.lines) {
            std::u32string text = rich.text.substr(size_t(line.firstCharacter), size_t(line.characterCount));
            while (!text.empty() && (text.back() == U' ' || text.back() == U'\n'))
                text.pop_back();
            lines.push_back(text);
        }
        return lines;
    }

    static std::u32string U32(std::string_view utf8) { return RichText::Parse(utf8, 1.f, 0, false).text; }

    static inline std::unique_ptr<FontLibrary> s_fonts;
    static inline std::unique_ptr<GlyphAtlas> s_atlas;
};

} // namespace Engine::Testing
