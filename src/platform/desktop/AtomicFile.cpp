/*
 * Replaces whole files by way of a temporary sibling and a rename, and appends to log files that
 * are moved aside at a size limit. Both ways of writing create the parent directory first and
 * ignore its error, because the open that follows fails if the directory is really missing.
 * Failures come back as false or an empty optional, not as exceptions from the streams.
 */
#include "platform/desktop/AtomicFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Platform {

namespace {
// One write may take only part of the bytes, so the pointer and the remaining size move on by what
// was taken until nothing is left; a call interrupted by a signal is repeated.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> s_counter{0};
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // The process id and the counter keep two writers of one path off the same temporary file. It
    // sits in the target's directory because a rename cannot cross file systems.
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Engine::Log::Warningf("Could not write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // The bytes are synced before the rename, so the final name is not given to content that has
    // yet to reach the disk.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    Engine::Log::Warningf("Could not write {}: {}", path.string(), std::strerror(errno));
    std::filesystem::remove(temp, ec);
    return false;
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool AtomicFile::AppendLine(const std::filesystem::path& path, std::string_view line, size_t maxBytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    uintmax_t size = std::filesystem::file_size(path, ec);
    // The 1 is the newline. With a limit of 100 and 90 bytes on file, a line of 9 still fits
    // (100), while one of 10 gives 101 and moves the file. A missing file sets ec and skips this;
    // a line longer than the limit is still written whole.
    if (!ec && size + line.size() + 1 > maxBytes) {
        std::filesystem::path old = path;
        old += ".old";
        std::filesystem::rename(path, old, ec);
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    return static_cast<bool>(out);
}

} // namespace Platform
