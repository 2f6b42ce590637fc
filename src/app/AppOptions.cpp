/*
 * Reads argv through CLI11, which reports both a bad flag and a request for help by throwing, so
 * one catch turns either into an exit code and no options.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace App {

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, bool driver, int& exitCode) {
    AppOptions options;
    std::string size;
    CLI::App cli{driver ? "Greenstripe driver: the game on simulated time, one command a line"
                        : "Greenstripe: a lawn-mowing game"};
    cli.add_option("--data-dir", options.dataDir, "Folder for the save and the service files");
    cli.add_option("--size", size, "Window size in pixels, as WxH");
    cli.add_option("--link", options.link, "A link to deliver at start");
    // Without the driver these two flags are never added, so the windowed game refuses them as
    // unknown.
    if (driver) {
        cli.add_option("--seed", options.seed, "Seed for the game's randomness");
        cli.add_option("--clock", options.clock, "Start the simulated clock at this local time (2027-03-01T09:00:00)");
    }
    try {
        cli.parse(argc, argv);
        if (!size.empty()) {
            std::smatch m;
            // The whole text must match: 720x1280 gives 720 and 1280, while 5x900 is refused. Five
            // digits at most keep stoi in range.
            if (!std::regex_match(size, m, std::regex(R"((\d{2,5})x(\d{2,5}))")))
                throw CLI::ValidationError("--size", "expected WxH, such as 720x1280, not '" + size + "'");
            options.width = std::stoi(m[1]);
            options.height = std::stoi(m[2]);
        }
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    exitCode = 0;
    return options;
}

} // namespace App
