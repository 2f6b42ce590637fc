#pragma once
/// Where the game's content lives: the authored folder (models, screens, words, sound scripts) and the baked one
/// (sprites and sounds made from them at build time). An installed game finds both beside its program, under
/// ../share/greenstripe; a game run from its build tree uses the folders it was built from.

#include <filesystem>

namespace App {

struct ContentFolders {
    std::filesystem::path authored;
    std::filesystem::path baked;

    /// The installed folders when the running program has them beside it, else the build tree's.
    static const ContentFolders& Current();
    /// The installed folders for a program at `program`, when both exist; an empty record otherwise.
    static ContentFolders InstalledBeside(const std::filesystem::path& program);
};

} // namespace App
