/*
 * Maps resource paths to files under an ordered list of root folders. Find is the central lookup:
 * it checks the path, then tries the roots in order, and Exists, LoadText and LoadRecord all go
 * through it. The listing methods work the other way, walking the roots and turning files back
 * into paths that Find accepts with the same extension.
 */
#include "engine/resources/Resources.h"

#include "engine/records/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

Resources& Resources::Shared() {
    static Resources r;
    return r;
}

void Resources::AddContentDirectory(const fs::path& contentDir) {
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) return;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(contentDir, ec))
        if (entry.is_directory()) folders.push_back(entry.path());
    // Directory iteration has no defined order. Sorting makes the root order repeatable, which
    // matters because the earlier root wins in Find.
    std::sort(folders.begin(), folders.end());
    for (const auto& f : folders)
        AddRoot(f);
}

// A root that is already present keeps its place. Paths are compared as written, so two spellings
// of one folder count as two roots.
void Resources::AddRoot(const fs::path& root) {
    if (std::find(m_roots.begin(), m_roots.end(), root) == m_roots.end()) m_roots.push_back(root);
}

void Resources::ClearRoots() {
    m_roots.clear();
}

// Checks the path one step at a time between slashes. "Ui/DialogGeneric" passes, while "Ui//X"
// fails on its empty step and "Ui/../X" on the "..".
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view step =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (step.empty() || step == "." || step == "..") return false;
        for (char c : step)
            if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension) const {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    // The ending is appended, not substituted, so a dot in the name survives: "icon.small" with
    // ".png" becomes "icon.small.png".
    std::string name = std::string(path) + std::string(extension);
    std::error_code ec;
    for (const auto& root : m_roots) {
        fs::path candidate = root / name;
        // With an error code passed, a root that cannot be queried counts as no match instead of
        // throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::string_view extension) const {
    return Find(path, extension).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) const {
    auto file = Find(path, extension);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, without line ending conversion. An empty file gives
    // an empty string, which differs from nullopt.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Resources::LoadRecord(std::string_view path, Record& record, std::string* error) const {
    // Looked up here as well as in LoadText, so that a parse error can name the actual file.
    auto file = Find(path, ".json");
    if (!file) {
        if (error) *error = "no resource '" + std::string(path) + "'";
        return false;
    }
    auto text = LoadText(path, ".json");
    ReadResult result = FromJson(text ? *text : std::string(), record, ReadMode::Strict);
    if (!result.Ok()) {
        if (error) *error = file->string() + ": " + result.error;
        return false;
    }
    return true;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& root : m_roots) {
        fs::path dir = folder.empty() ? root : root / std::string(folder);
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            // Relative to the root and not to `folder`, so listing "Ui" gives "Ui/DialogGeneric",
            // ready to pass to Find.
            fs::path rel = fs::relative(entry.path(), root, ec);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    // The same path may exist in several roots; unique removes such repeats, and needs the sort
    // before it.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace Engine

namespace Engine {

// Matches the last part of each root's path, so roots of the same name from different content
// directories are merged into one list.
std::vector<std::string> Resources::ListRoot(std::string_view rootName, std::string_view extension) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& root : m_roots) {
        if (root.filename() != rootName) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            fs::path rel = fs::relative(entry.path(), root, ec);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace Engine
