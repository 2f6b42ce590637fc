#include "app/Registration.h"
#include "engine/base/Utf.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "framework/ui/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// The parts of a text the code fills in or reads: insertions such as {0} and rich-text tags.
std::multiset<std::string> Marks(const std::string& text) {
    static const std::regex MARK(R"(\{\d+\}|<[^<>]+>)");
    std::multiset<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), MARK); it != std::sregex_iterator(); ++it)
        marks.insert(it->str());
    return marks;
}

std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

struct LanguagesContent : ::testing::Test {
    LanguagesContent() {
        App::ConfigureResources();
        library.Clear();
        EXPECT_TRUE(library.LoadFolder());
        english = library.FindByCode("en");
    }
    ~LanguagesContent() override { library.Clear(); }

    Tarn::LanguageLibrary& library = Tarn::LanguageLibrary::Shared();
    const Tarn::LanguageLibrary::Language* english = nullptr;
};

} // namespace

// A missing term shows as the raw term and a lost insertion prints "{0}" on screen, so every language holds
// exactly English's terms, each with English's insertions and tags.
TEST_F(LanguagesContent, EveryLanguageHoldsEnglishsTermsWithTheSamePlaceholders) {
    ASSERT_NE(english, nullptr);
    EXPECT_GT(english->terms.size(), 400u);
    for (const std::string& code : library.EnabledLanguageCodes()) {
        const Tarn::LanguageLibrary::Language& language = *library.FindByCode(code);
        for (const auto& [term, text] : english->terms) {
            auto it = language.terms.find(term);
            if (it == language.terms.end()) {
                ADD_FAILURE() << code << ": " << term << ": missing";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << code << ": " << term << ": empty";
            EXPECT_EQ(Marks(it->second), Marks(text)) << code << ": " << term << ": \"" << it->second << "\"";
        }
        for (const auto& [term, text] : language.terms)
            EXPECT_TRUE(english->terms.contains(term)) << code << ": " << term << ": not an English term";
    }
}

// Text takes the first face that has a glyph; a character neither the interface face nor the CJK face has
// would be drawn from whatever the machine happens to hold, or as a box.
TEST_F(LanguagesContent, EveryCharacterOfEveryTextHasAGlyphInTheGamesFonts) {
    std::unique_ptr<Engine::Font> faces[] = {Engine::Font::Load(Engine::FontLibrary::DEFAULT_FONT),
                                             Engine::Font::Load(Engine::FontLibrary::CJK_FONT)};
    for (const auto& face : faces)
        ASSERT_NE(face, nullptr);
    size_t languages = 0;
    for (const std::string& code : library.EnabledLanguageCodes()) {
        const Tarn::LanguageLibrary::Language& language = *library.FindByCode(code);
        ++languages;
        std::set<std::pair<std::string, char32_t>> reported;
        for (const auto& [term, text] : language.terms)
            for (char32_t c : Engine::Utf8ToUtf32(text)) {
                if (c == U'\n') continue;
                bool drawn = false;
                for (const auto& face : faces)
                    drawn = drawn || face->HasGlyph(c);
                if (!drawn && reported.insert({term, c}).second)
                    ADD_FAILURE() << code << ": " << term << ": no glyph for " << Hex(c) << " in \"" << text << "\"";
            }
    }
    EXPECT_EQ(languages, 10u);
}
