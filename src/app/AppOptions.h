#pragma once
/// The command line shared by the game and the driver.

#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct AppOptions {
    std::string dataDir;       // empty: $XDG_DATA_HOME/greenstripe
    int width = 0, height = 0; // 0: fit the display
    std::optional<uint32_t> seed;
    std::string clock; // ISO local time to start the simulated clock at; empty: the real clock
    std::string link;  // a deep link delivered at start
};

/// Parses argv. On a bad or unknown flag, prints one message naming it and returns nothing;
/// `exitCode` is then what the program should return (0 for --help).
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, bool driver, int& exitCode);

} // namespace App
