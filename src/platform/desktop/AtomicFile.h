#pragma once
/// File writes of the desktop stand-ins: whole files replaced atomically (a reader sees the old or the
/// new content, never a part), and log files kept bounded.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class AtomicFile {
public:
    /// Writes a temporary file next to `path`, syncs it and renames it over `path`. False (logged) on failure.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    static bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Appends one line; when the file would pass `maxBytes` it moves to "<name>.old" first (replacing
    /// an older one), so the pair never holds much more than twice the limit.
    static bool AppendLine(const std::filesystem::path& path, std::string_view line, size_t maxBytes);
};

} // namespace Platform
