#pragma once
/// What whole-game tests of rough handling share: the error lines that the game's own rules write while it is
/// handled roughly, which are no fault, and the rest, which are.

#include <string>
#include <string_view>
#include <vector>

namespace RoughPlay {

/// Adverts fail to load while the network is down, and a yard finished with the mower pressed into a pocket
/// beside a prop finds no exit on the clearance grid and drives straight out: the game logs both as errors by
/// design.
inline bool IsExpected(std::string_view line) {
    return line.find("No network connection") != std::string_view::npos || line == "Pathfinding: Failed to find exit.";
}

/// The error lines that are faults.
template <class Lines>
std::vector<std::string> Unexpected(const Lines& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        const std::string text = line;
        if (!IsExpected(text)) out.push_back(text);
    }
    return out;
}

} // namespace RoughPlay
