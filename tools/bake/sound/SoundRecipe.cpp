/*
 * Splits recipe text into words, checks each one and gathers them in order as a single effect
 * chain, which may span several lines. Parsing stops at the first bad word, so `out` may be partly
 * filled after a failure.
 */
#include "SoundRecipe.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

namespace Bake {

namespace {

// Effects that name files, load plug-ins or split the output into several files.
constexpr std::array<std::string_view, 9> REFUSED = {"fir",    "firfit",  "ladspa",      "noiseprof", "noisered",
                                                     "output", "newfile", "spectrogram", "restart"};

// The cast matters because isalnum is undefined for negative char values.
bool IsAllowedChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view(".+-:%_/=,").find(c) != std::string::npos;
}

} // namespace

bool SoundRecipe::Parse(const std::string& text, SoundRecipe& out, std::string& error) {
    out = {};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;)
            tokens.push_back(word);
        // Only a line holding this word alone sets the flag; beside other words it is kept as an
        // effect argument.
        if (tokens.size() == 1 && tokens[0] == "loop") {
            out.loop = true;
            continue;
        }
        for (const std::string& token : tokens) {
            std::string where = "line " + std::to_string(number) + ": '" + token + "'";
            if (!std::all_of(token.begin(), token.end(), IsAllowedChar)) {
                error = where + " has a character a recipe may not use";
                return false;
            }
            // Whole words are compared, so a lone ':', which starts a new chain in sox, is refused
            // while '0:01' passes.
            if (token == ":" || std::find(REFUSED.begin(), REFUSED.end(), token) != REFUSED.end()) {
                error = where + " is not allowed in a recipe (recipes only make sound)";
                return false;
            }
            out.effects.push_back(token);
        }
    }
    if (out.effects.empty() || out.effects.front() != "synth") {
        error = "a recipe must start with 'synth'";
        return false;
    }
    return true;
}

} // namespace Bake
