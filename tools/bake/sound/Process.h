#pragma once
/// Runs a program with separate arguments, never through a shell, and gathers what it printed.

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;
    std::string output;
};

/// Runs `argv[0]` (searched on PATH) and waits; standard output and error go to `logFile` and come back in `output`.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& logFile);

} // namespace Bake
