#include "engine/storage/DataDirectory.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The holder writes its process id into the lock file, so that the refusal can name it.
std::string HolderOf(int fd) {
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
    if (got <= 0) return {};
    std::string holder(text, static_cast<size_t>(got));
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
        holder.pop_back();
    return holder;
}

void WriteHolder(int fd) {
    std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd, 0) == 0) {
        // The id is only a courtesy for the message; the lock works without it.
        [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

} // namespace

fs::path DataDirectory::Resolve(std::string_view flagValue) {
    return Resolve(flagValue, Environment("XDG_DATA_HOME"), Environment("HOME"));
}

fs::path DataDirectory::Resolve(std::string_view flagValue, std::string_view xdgDataHome, std::string_view home) {
    if (!flagValue.empty()) {
        std::error_code error;
        fs::path absolute = fs::absolute(fs::path(flagValue), error);
        return (error ? fs::path(flagValue) : absolute).lexically_normal();
    }
    // The base directory rules say a relative value is to be ignored.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / APP_FOLDER;
    if (!home.empty()) return fs::path(home) / ".local" / "share" / APP_FOLDER;
    return {};
}

std::optional<DataDirectory> DataDirectory::Open(const fs::path& folder, std::string& whyNot) {
    if (folder.empty()) {
        whyNot = "No data directory: HOME is not set. Give one with --data-dir.";
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        whyNot = fmt::format("Cannot use the data directory {}: {}.", folder.string(),
                             error ? error.message() : "it is not a folder");
        return std::nullopt;
    }
    fs::path lockFile = folder / LOCK_FILE;
    // Close-on-exec: a program the game starts (a browser for a link) must not inherit the lock.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        whyNot = fmt::format("Cannot lock the data directory {}: {}.", folder.string(), std::strerror(errno));
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int lockError = errno;
        if (lockError == EWOULDBLOCK) {
            std::string holder = HolderOf(fd);
            whyNot = fmt::format("Greenstripe is already running on the data directory {}{}. Only one game may use "
                                 "a data directory at a time: close the other one, or start with --data-dir.",
                                 folder.string(), holder.empty() ? "" : fmt::format(" (process {})", holder));
        } else {
            whyNot = fmt::format("Cannot lock the data directory {}: {}.", folder.string(), std::strerror(lockError));
        }
        ::close(fd);
        return std::nullopt;
    }
    WriteHolder(fd);
    return DataDirectory(folder, fd);
}

DataDirectory::DataDirectory(DataDirectory&& other) noexcept
    : m_path(std::move(other.m_path)), m_lockFd(std::exchange(other.m_lockFd, -1)) {}

DataDirectory& DataDirectory::operator=(DataDirectory&& other) noexcept {
    if (this != &other) {
        if (m_lockFd >= 0) ::close(m_lockFd);
        m_path = std::move(other.m_path);
        m_lockFd = std::exchange(other.m_lockFd, -1);
    }
    return *this;
}

// Closing the descriptor releases the lock; the file stays, as removing it would race with a game starting.
DataDirectory::~DataDirectory() {
    if (m_lockFd >= 0) ::close(m_lockFd);
}

} // namespace Engine
