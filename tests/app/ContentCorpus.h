#pragma once
// Everything authored under content/ and every string the game's code spells out, read once per test program,
// for the tests that ask whether each file, sound and term is used and whether each name the game uses is there.
// A resource's name is its path below its root without the ending, as the game asks for it: content/ui/Ui/ui.json
// is "Ui/ui", content/audio/cues/pop.sox is "cues/pop".

#include "engine/records/JsonValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ContentCorpus {

namespace fs = std::filesystem;

inline fs::path SourceDir() {
    return GS_TEST_SOURCE_DIR;
}
inline fs::path BuildDir() {
    return GS_TEST_BUILD_DIR;
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Lower case with "-" as "_": the game finds "zh-TW"'s street names at "StreetNames/zh_tw" and "vaultBird"'s
/// advert at "Ui/houseAdvertVaultBird".
inline std::string Fold(std::string s) {
    for (char& c : s)
        c = c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct File {
    fs::path file;
    /// The root's folder name ("ui") and the resource name below it ("Ui/ui").
    std::string root;
    std::string name;
    /// ".json", ".model.json", ".shape.json", ".svg", ".sox", ".abc".
    std::string ending;
    /// Every string value of a JSON file, at any depth, and those of JSON written inside strings (an item's
    /// custom data). Keys are field names, not references, and are left out.
    std::vector<std::string> strings;
    std::optional<Engine::JsonValue> json;
    std::string parseError;
};

inline void CollectStrings(const Engine::JsonValue& value, std::vector<std::string>& out) {
    if (value.IsString()) {
        std::string s = value.AsString();
        if (!s.empty() && (s.front() == '{' || s.front() == '[')) {
            if (auto inner = Engine::JsonValue::Parse(s)) {
                CollectStrings(*inner, out);
                return;
            }
        }
        out.push_back(std::move(s));
    } else if (value.IsArray() || value.IsObject()) {
        for (size_t i = 0; i < value.Size(); ++i)
            CollectStrings(value[i], out);
    }
}

/// A C++ source with its comments blanked out (they quote examples, not names the code uses).
inline std::string StripComments(const std::string& source) {
    std::string out = source;
    size_t i = 0;
    const size_t n = out.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < n) {
        const char ch = out[i];
        if (ch == '/' && i + 1 < n && out[i + 1] == '/') {
            const size_t eol = std::min(out.find('\n', i), n);
            blank(i, eol);
            i = eol;
        } else if (ch == '/' && i + 1 < n && out[i + 1] == '*') {
            const size_t close = std::min(out.find("*/", i + 2), n - 2) + 2;
            blank(i, close);
            i = close;
        } else if (ch == '\'') {
            // A character literal: '"' must not open a string.
            i += i + 1 < n && out[i + 1] == '\\' ? 4 : 3;
        } else if (ch == '"') {
            for (++i; i < n && out[i] != '"' && out[i] != '\n'; ++i)
                if (out[i] == '\\') ++i;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

/// Every double-quoted literal of a C++ source without comments, escapes kept as written.
inline void CollectLiterals(const std::string& code, std::set<std::string>& out) {
    static const std::regex LITERAL(R"re("((?:[^"\\\n]|\\.)*)")re");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), LITERAL); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
}

/// The sources below a folder without their comments, joined.
inline std::string CodeBelow(const fs::path& folder) {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) all += StripComments(ReadFile(entry.path()));
    }
    return all;
}

inline std::set<std::string> LiteralsBelow(const fs::path& folder) {
    std::set<std::string> out;
    CollectLiterals(CodeBelow(folder), out);
    return out;
}

struct Corpus {
    std::vector<File> files;
    /// The game's code (src/) without comments, and its string literals; those of its tools and tests.
    std::string codeText;
    std::set<std::string> code;
    std::set<std::string> toolsAndTests;
    /// Folders below the roots, by resource name ("Ui", "GrassBlades/Default").
    std::set<std::string> folders;
    std::map<std::string, std::vector<const File*>> byName;

    const File* Find(const std::string& name) const {
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second.front();
    }
};

inline std::string EndingOf(const std::string& fileName) {
    for (const char* ending : {".model.json", ".shape.json", ".json", ".svg", ".sox", ".abc"})
        if (fileName.ends_with(ending)) return ending;
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

inline const Corpus& Shared() {
    static const Corpus corpus = [] {
        Corpus c;
        const fs::path content = SourceDir() / "content";
        for (const auto& rootEntry : fs::directory_iterator(content)) {
            if (!rootEntry.is_directory()) continue;
            const std::string root = rootEntry.path().filename().string();
            for (const auto& entry : fs::recursive_directory_iterator(rootEntry.path())) {
                const std::string rel = fs::relative(entry.path(), rootEntry.path()).generic_string();
                if (entry.is_directory()) {
                    c.folders.insert(rel);
                    continue;
                }
                File f;
                f.file = entry.path();
                f.root = root;
                f.ending = EndingOf(entry.path().filename().string());
                f.name = rel.substr(0, rel.size() - f.ending.size());
                if (f.ending.ends_with(".json")) {
                    f.json = Engine::JsonValue::Parse(ReadFile(f.file), &f.parseError);
                    if (f.json) CollectStrings(*f.json, f.strings);
                }
                c.files.push_back(std::move(f));
            }
        }
        std::sort(c.files.begin(), c.files.end(), [](const File& a, const File& b) { return a.file < b.file; });
        for (const File& f : c.files)
            c.byName[f.name].push_back(&f);
        c.codeText = CodeBelow(SourceDir() / "src");
        CollectLiterals(c.codeText, c.code);
        c.toolsAndTests = LiteralsBelow(SourceDir() / "tools");
        for (const std::string& s : LiteralsBelow(SourceDir() / "tests"))
            c.toolsAndTests.insert(s);
        return c;
    }();
    return corpus;
}

/// One offender a line, so that a failure reads as the list of what to mend.
inline std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += "\n  " + item;
    return out;
}

} // namespace ContentCorpus
