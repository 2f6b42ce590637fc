#include "app/Registration.h"
#include "engine/base/Utf.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "framework/ui/LanguageLibrary.h"
#include "game/world/StreetNamesCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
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

// The street names of a language, found as the game finds them: by the code in lower case with "_" for "-".
std::vector<std::string> StreetNames(std::string code) {
    std::replace(code.begin(), code.end(), '-', '_');
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    Game::StreetNamesCollection names;
    std::string error;
    if (!Engine::Resources::Shared().LoadRecord("StreetNames/" + code, names, &error))
        ADD_FAILURE() << "StreetNames/" << code << ": " << error;
    return names.m_names;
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

// Text takes the first face that has a glyph; a character neither the interface face nor the language's own face
// for ideographs has would be drawn from whatever the machine happens to hold, or as a box.
TEST_F(LanguagesContent, EveryCharacterOfEveryTextHasAGlyphInTheGamesFonts) {
    std::unique_ptr<Engine::Font> interfaceFace = Engine::Font::Load(Engine::FontLibrary::DEFAULT_FONT);
    ASSERT_NE(interfaceFace, nullptr);
    std::map<std::string, std::unique_ptr<Engine::Font>, std::less<>> ideographFaces;
    size_t languages = 0;
    for (const std::string& code : library.EnabledLanguageCodes()) {
        const Tarn::LanguageLibrary::Language& language = *library.FindByCode(code);
        ++languages;
        std::string_view path = Engine::FontLibrary::IdeographFontFor(code);
        std::unique_ptr<Engine::Font>& ideographFace = ideographFaces[std::string(path)];
        if (!ideographFace) ideographFace = Engine::Font::Load(path);
        ASSERT_NE(ideographFace, nullptr) << path;
        std::set<std::pair<std::string, char32_t>> reported;
        std::vector<std::pair<std::string, std::string>> texts(language.terms.begin(), language.terms.end());
        for (const std::string& street : StreetNames(code))
            texts.emplace_back("street name", street);
        for (const auto& [term, text] : texts)
            for (char32_t c : Engine::Utf8ToUtf32(text)) {
                if (c == U'\n') continue;
                bool drawn = interfaceFace->HasGlyph(c) || ideographFace->HasGlyph(c);
                if (!drawn && reported.insert({term, c}).second)
                    ADD_FAILURE() << code << ": " << term << ": no glyph for " << Hex(c) << " in \"" << text << "\"";
            }
    }
    EXPECT_EQ(languages, 10u);
}

// Every language names its own streets: sixty in English, which stands in for any language without its own,
// and twenty in each other, none twice.
TEST_F(LanguagesContent, EveryLanguageHasItsOwnStreetNames) {
    for (const std::string& code : library.EnabledLanguageCodes()) {
        std::vector<std::string> names = StreetNames(code);
        EXPECT_EQ(names.size(), code == "en" ? 60u : 20u) << code;
        std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size()) << code << ": a street name comes twice";
        for (const std::string& name : names)
            EXPECT_FALSE(name.empty()) << code;
    }
}
