#pragma once
/// The folder that holds one installation's files (the save, the services file, what the stand-ins write).
/// Opening it creates it and takes a lock that lasts as long as this object: a second game on the same folder
/// is refused with a message that says why, which the caller prints before it exits.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataDirectory {
public:
    /// `--data-dir` when given, else $XDG_DATA_HOME/greenstripe (when absolute), else ~/.local/share/greenstripe.
    /// Empty when none of them can be told (no home folder).
    static std::filesystem::path Resolve(std::string_view flagValue);
    /// The same from given values; empty strings stand for unset variables.
    static std::filesystem::path Resolve(std::string_view flagValue, std::string_view xdgDataHome,
                                         std::string_view home);

    /// Creates `folder` when missing and locks it for this process. On failure returns nothing and puts the
    /// reason, one line fit to show the player, in `whyNot`.
    static std::optional<DataDirectory> Open(const std::filesystem::path& folder, std::string& whyNot);

    DataDirectory(DataDirectory&& other) noexcept;
    DataDirectory& operator=(DataDirectory&& other) noexcept;
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    /// Releases the lock.
    ~DataDirectory();

    const std::filesystem::path& Path() const { return m_path; }
    /// A file of the installation by its name, such as "save.db".
    std::filesystem::path File(std::string_view name) const { return m_path / name; }

    static constexpr std::string_view APP_FOLDER = "greenstripe";
    static constexpr std::string_view LOCK_FILE = "instance.lock";

private:
    DataDirectory(std::filesystem::path path, int lockFd) : m_path(std::move(path)), m_lockFd(lockFd) {}

    std::filesystem::path m_path;
    int m_lockFd = -1;
};

} // namespace Engine
