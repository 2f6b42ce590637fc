#include "app/ContentCorpus.h"

#include <gtest/gtest.h>

// Terms against what names them: a term the code or the content spells is in English (or the player reads the
// raw term), and every English term is spelled somewhere, whole or built from a front, an id and an ending the
// code holds ("CRITTERS/" + "FROGBLUE" + "_DESC"), so that translators never write words nobody sees.

namespace {

using namespace ContentCorpus;

std::set<std::string> EnglishTerms() {
    std::set<std::string> terms;
    auto json = Engine::JsonValue::Parse(ReadFile(SourceDir() / "content/text/Languages/en.json"));
    EXPECT_TRUE(json.has_value());
    if (!json) return terms;
    const Engine::JsonValue& table = (*json)["terms"];
    for (size_t i = 0; i < table.Size(); ++i)
        terms.insert(std::string(table.NameAt(i)));
    return terms;
}

/// What looks like a term: a group, a slash and an upper-case key ("GAME/PLAY", "Tarn/OK").
bool LooksLikeATerm(const std::string& s) {
    static const std::regex TERM(R"((?:[A-Z][A-Z0-9_]*|Tarn)/[A-Z0-9_]*[A-Z0-9])");
    return std::regex_match(s, TERM);
}

/// An id as it stands in a term: upper case, with "_" for "." and "-" ("body.flame" is "BODY_FLAME").
std::string TermStem(std::string id) {
    for (char& ch : id)
        ch = ch == '.' || ch == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return id;
}

struct Spelled {
    std::set<std::string> words;
    std::set<std::string> stems;
    std::vector<std::string> fronts;
    std::vector<std::string> endings;

    Spelled() {
        const Corpus& c = Shared();
        words.insert(c.code.begin(), c.code.end());
        for (const File& f : c.files)
            if (f.name.rfind("Languages/", 0) != 0) words.insert(f.strings.begin(), f.strings.end());
        for (const std::string& w : words)
            stems.insert(TermStem(w));
        static const std::regex FRONT(R"((?:[A-Z][A-Z0-9_]*|Tarn)/[A-Z0-9_]*)");
        static const std::regex ENDING(R"(_[A-Z]+)");
        for (const std::string& s : c.code) {
            if (std::regex_match(s, FRONT) && (s.ends_with('/') || s.ends_with('_'))) fronts.push_back(s);
            if (std::regex_match(s, ENDING)) endings.push_back(s);
        }
    }

    bool Uses(const std::string& term) const {
        if (words.contains(term)) return true;
        for (const std::string& front : fronts) {
            if (!term.starts_with(front)) continue;
            const std::string rest = term.substr(front.size());
            auto built = [&](const std::string& core) {
                return !core.empty() && (std::all_of(core.begin(), core.end(), ::isdigit) || stems.contains(core));
            };
            if (built(rest)) return true;
            for (const std::string& ending : endings)
                if (rest.ends_with(ending) && built(rest.substr(0, rest.size() - ending.size()))) return true;
        }
        return false;
    }
};

} // namespace

TEST(TermsContent, EveryTermTheGameSpellsIsInEnglish) {
    const std::set<std::string> english = EnglishTerms();
    const Corpus& c = Shared();
    std::vector<std::string> missing;
    for (const std::string& s : c.code)
        if (LooksLikeATerm(s) && !english.contains(s)) missing.push_back(s + " (code)");
    for (const File& f : c.files) {
        if (f.name.rfind("Languages/", 0) == 0) continue;
        for (const std::string& s : f.strings)
            if (LooksLikeATerm(s) && !english.contains(s))
                missing.push_back(s + " (" + fs::relative(f.file, SourceDir()).string() + ")");
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    EXPECT_TRUE(missing.empty()) << missing.size() << " terms with no English text:" << Lines(missing);
}

TEST(TermsContent, EveryEnglishTermIsUsed) {
    const Spelled spelled;
    EXPECT_FALSE(spelled.fronts.empty());
    std::vector<std::string> unused;
    for (const std::string& term : EnglishTerms())
        if (!spelled.Uses(term)) unused.push_back(term);
    EXPECT_TRUE(unused.empty()) << unused.size() << " English terms that nothing shows:" << Lines(unused);
}
