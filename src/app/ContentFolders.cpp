/*
 * Works out the content folders from where the running program lies, and falls back to paths
 * compiled into it.
 */
#include "app/ContentFolders.h"

#include <system_error>

namespace App {

namespace fs = std::filesystem;

ContentFolders ContentFolders::InstalledBeside(const fs::path& program) {
    // Going up twice drops the program's name and then its folder, so /usr/bin/greenstripe leads
    // to /usr/share/greenstripe.
    const fs::path share = program.parent_path().parent_path() / "share" / "greenstripe";
    ContentFolders installed{share / "content", share / "baked"};
    std::error_code ec;
    if (!fs::is_directory(installed.authored, ec) || !fs::is_directory(installed.baked, ec)) return {};
    return installed;
}

const ContentFolders& ContentFolders::Current() {
    // Worked out on the first call and kept for the whole run.
    static const ContentFolders folders = [] {
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            ContentFolders installed = InstalledBeside(program);
            if (!installed.authored.empty()) return installed;
        }
        return ContentFolders{GS_SOURCE_CONTENT_DIR, GS_BUILD_CONTENT_DIR};
    }();
    return folders;
}

} // namespace App
