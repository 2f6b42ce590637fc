#pragma once
/// Content by resource path. Each folder directly under a content directory is a root, and a path
/// names a file below any root without its ending: "gameSettings" is content/settings/gameSettings.json,
/// "Ui/DialogGeneric" may be content/ui/Ui/DialogGeneric.json. Baked content (sprites, sounds) lives
/// under the build's content directory with the same layout.

#include "engine/records/Record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    /// The library every part of the game reads from.
    static Resources& Shared();

    /// Adds every folder directly under `contentDir` as a root, in name order. Missing is ignored.
    void AddContentDirectory(const std::filesystem::path& contentDir);
    void AddRoot(const std::filesystem::path& root);
    void ClearRoots();
    const std::vector<std::filesystem::path>& Roots() const { return m_roots; }

    /// The file for a resource path with this extension (".json", ".png", ...), or nothing.
    std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension) const;
    bool Exists(std::string_view path, std::string_view extension = ".json") const;
    std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json") const;
    /// Reads an authored record strictly. On failure `error` names the file and the place.
    bool LoadRecord(std::string_view path, Record& record, std::string* error = nullptr) const;
    /// Every resource path below a folder (all roots), with this extension, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;
    /// Every resource path in the roots with this folder name ("effects" for content/effects), sorted.
    std::vector<std::string> ListRoot(std::string_view rootName, std::string_view extension = ".json") const;

private:
    std::vector<std::filesystem::path> m_roots;
};

/// True when a resource path is safe to join to a root: relative, no "..", no empty or odd steps.
bool IsSafeResourcePath(std::string_view path);

} // namespace Engine
