#pragma once
/// A sound recipe (`.sox` file): the arguments of one sox `synth` effect chain, written as plain words, with `#`
/// comments and an optional `loop` line. The words are checked before anything runs: they go to sox as separate
/// arguments (never through a shell), and effects that read or write files are refused, so a recipe can only make
/// sound.

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct SoundRecipe {
    std::vector<std::string> effects;
    /// A loop is kept whole: no trimming, no fades, and its end must meet its start.
    bool loop = false;

    /// Reads a recipe; on failure returns false with `error` naming the line.
    static bool Parse(const std::string& text, SoundRecipe& out, std::string& error);
};

} // namespace Bake
