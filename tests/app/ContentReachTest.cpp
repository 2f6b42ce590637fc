#include "app/ContentCorpus.h"

#include <gtest/gtest.h>

#include <functional>

// What the game reaches: a file is used when the code names it, when a used file names it, or when the game builds
// its name from parts that the code or a used file holds. Whatever stays unreached is dead weight or, worse, a
// thing authored for a screen that never shows it.

namespace {

using namespace ContentCorpus;

/// A way the game builds a resource name from parts. The pattern matches the whole name; `Reached` says whether
/// the parts it caught are ones the game holds.
struct NameShape {
    const char* why;
    std::regex pattern;
    std::function<bool(const std::smatch&, const std::set<std::string>& folded)> reached;
};

bool Held(const std::set<std::string>& folded, const std::string& part) {
    return folded.contains(Fold(part));
}

const std::vector<NameShape>& NameShapes() {
    static const std::vector<NameShape> shapes = {
        {"a theme's fence for each lawn size: THEME/FenceSIZE/THEME.fenceSIZE",
         std::regex(R"((\w+)/Fence(\w+)/\1\.fence\2)"),
         [](const std::smatch& m, const auto& f) { return Held(f, m[1]); }},
        {"a theme's paving, border and address plate: YardAssets/THEME/PIECE", std::regex(R"(YardAssets/(\w+)/(\w+))"),
         [](const std::smatch& m, const auto& f) { return Held(f, m[1]) && Held(f, m[2]); }},
        {"a nature strip, the default's or a theme's own: NatureStripsSide|Back[THEME]/STRIP",
         std::regex(R"(NatureStrips(?:Side|Back)(\w*)/(\w+))"),
         [](const std::smatch& m, const auto& f) { return (m[1].length() == 0 || Held(f, m[1])) && Held(f, m[2]); }},
        {"the season's look of a backdrop or of a backdrop's model: NAMESummer", std::regex(R"((.+)Summer)"),
         [](const std::smatch& m, const auto& f) { return Held(f, m[1]); }},
        {"the picture of a mower part for the equip screen: PART/Render/PART.render",
         std::regex(R"((\w+)/Render/(\w+)\.render)"),
         [](const std::smatch& m, const auto& f) { return Fold(m[1]) == Fold(m[2]) && Held(f, m[2]); }},
        {"the icon of an item's skin, in the folder of item PART.SKIN: Part/Skin/skinIcon",
         std::regex(R"((\w+)/(\w+)/skinIcon)"),
         [](const std::smatch& m, const auto& f) { return Held(f, m[1].str() + "." + m[2].str()); }},
    };
    return shapes;
}

/// Loaded by their file name wherever they are, not by a name that anything spells.
bool LoadedByFileName(const File& f) {
    const std::string file = f.file.filename().string();
    return f.root == "audio" && (file == "sounds.json" || file == "playlists.json");
}

std::string FolderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

/// The names the game reaches, from the code's strings outward, until nothing new turns up.
struct Reach {
    std::set<std::string> words;
    std::set<std::string> folded;
    std::set<const File*> reached;
    /// Files that only the tools and tests load: reached, but what they name is not, so that a test never keeps
    /// alive what the game itself has let go.
    std::set<const File*> forToolsAndTests;
    /// Literals of the code that end in a separator: the fronts of names joined with an id ("Sprites/" + item).
    std::vector<std::string> fronts;

    explicit Reach(const Corpus& c) {
        for (const std::string& s : c.code) {
            Add(s);
            if (s.size() >= 3 && s.find('/') != std::string::npos) fronts.push_back(s);
        }
        Grow(c, reached);
        // Then what only the tools and tests name, and what those files name in turn.
        for (const std::string& s : c.toolsAndTests)
            if (c.byName.contains(s)) Add(s);
        Grow(c, forToolsAndTests);
    }

    void Grow(const Corpus& c, std::set<const File*>& into) {
        bool grew = true;
        while (grew) {
            grew = false;
            for (const File& f : c.files) {
                if (reached.contains(&f) || forToolsAndTests.contains(&f) || !IsReached(c, f)) continue;
                into.insert(&f);
                for (const std::string& s : f.strings)
                    Add(s);
                grew = true;
            }
        }
    }

    void Add(const std::string& s) {
        if (words.insert(s).second) folded.insert(Fold(s));
    }

    bool IsReached(const Corpus& c, const File& f) const {
        if (LoadedByFileName(f) || words.contains(f.name)) return true;
        const std::string folder = FolderOf(f.name);
        // A folder named as a whole is an atlas (its pictures) or a folder the code lists.
        if (!folder.empty() && ((f.ending == ".svg" && words.contains(folder)) || c.code.contains(folder))) return true;
        for (const std::string& front : fronts)
            if (f.name.size() > front.size() && f.name.starts_with(front) && Held(folded, f.name.substr(front.size())))
                return true;
        for (const NameShape& shape : NameShapes()) {
            std::smatch m;
            if (std::regex_match(f.name, m, shape.pattern) && shape.reached(m, folded)) return true;
        }
        return false;
    }
};

const Reach& SharedReach() {
    static const Reach reach(Shared());
    return reach;
}

/// The names of objects in templates: a link such as "Card/Ok" or "Body/Head" starts with one.
void CollectObjectNames(const Engine::JsonValue& value, std::set<std::string>& out) {
    if (value.IsObject())
        if (const Engine::JsonValue* name = value.Find("name"); name && name->IsString()) out.insert(name->AsString());
    if (value.IsArray() || value.IsObject())
        for (size_t i = 0; i < value.Size(); ++i)
            CollectObjectNames(value[i], out);
}

bool LooksLikeAPath(const std::string& s) {
    static const std::regex PATH(R"([A-Za-z0-9_.\-]+(/[A-Za-z0-9_.\-]+)+)");
    return std::regex_match(s, PATH);
}

} // namespace

TEST(ContentReach, EveryAuthoredFileParses) {
    std::vector<std::string> faults;
    for (const File& f : Shared().files)
        if (f.ending.ends_with(".json") && !f.json) faults.push_back(f.file.string() + ": " + f.parseError);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A file nothing reaches is either dead or meant for something that never shows it; the list says which files,
// so the fix is to use them or to delete them.
TEST(ContentReach, EveryFileUnderContentIsReachedFromWhatTheGameLoads) {
    const Corpus& c = Shared();
    const Reach& reach = SharedReach();
    std::vector<std::string> unused;
    for (const File& f : c.files)
        if (!reach.reached.contains(&f) && !reach.forToolsAndTests.contains(&f))
            unused.push_back(fs::relative(f.file, SourceDir()).string());
    // Not a fault, but worth a look: what the game itself never loads and only a tool or a test still does.
    std::vector<std::string> onlyForToolsAndTests;
    for (const File* f : reach.forToolsAndTests)
        onlyForToolsAndTests.push_back(fs::relative(f->file, SourceDir()).string());
    std::sort(onlyForToolsAndTests.begin(), onlyForToolsAndTests.end());
    std::printf("loaded only by tools and tests:%s\n", Lines(onlyForToolsAndTests).c_str());
    EXPECT_GT(reach.reached.size(), 500u);
    EXPECT_TRUE(unused.empty()) << unused.size() << " files that nothing the game loads names:" << Lines(unused);
}

// A reference in a used file or in the code whose first folder is a folder of the content names something that is
// there: a file, a folder (an atlas, a listed folder) or, for the code's own fronts of names, the start of one.
// Links to the children of a template ("Card/Ok", "Body/Head") start with an object's name and are left to the
// template check, which resolves them.
TEST(ContentReach, EveryPathThatTheGameOrItsContentNamesIsThere) {
    const Corpus& c = Shared();
    const Reach& reach = SharedReach();
    std::set<std::string> topFolders, objectNames;
    for (const File& f : c.files)
        if (f.json) CollectObjectNames(*f.json, objectNames);
    for (const std::string& folder : c.folders)
        if (folder.find('/') == std::string::npos) topFolders.insert(folder);
    auto exists = [&](const std::string& path, bool front) {
        if (c.byName.contains(path) || c.folders.contains(path)) return true;
        if (!front) return false;
        auto it = c.byName.lower_bound(path);
        return it != c.byName.end() && it->first.starts_with(path);
    };
    std::vector<std::string> missing;
    auto check = [&](const std::string& from, const std::string& s, bool front) {
        if (!LooksLikeAPath(s) && !(front && s.ends_with('/'))) return;
        const std::string first = s.substr(0, s.find('/'));
        if (!topFolders.contains(first) || objectNames.contains(first)) return;
        if (!exists(s.ends_with('/') ? s.substr(0, s.size() - 1) : s, front)) missing.push_back(from + ": " + s);
    };
    for (const File* f : reach.reached)
        for (const std::string& s : f->strings)
            check(fs::relative(f->file, SourceDir()).string(), s, false);
    // The game runs the summer event alone: the code keeps the other seasons' names beside it, but never loads
    // them while their event is off.
    static const std::regex OTHER_SEASON(R"(.*(Winter|Spring|Easter|Autumn|Halloween).*)");
    for (const std::string& s : c.code)
        if (!std::regex_match(s, OTHER_SEASON)) check("code", s, true);
    std::sort(missing.begin(), missing.end());
    EXPECT_TRUE(missing.empty()) << missing.size() << " names of content that is not there:" << Lines(missing);
}
