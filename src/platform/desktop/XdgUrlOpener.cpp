/*
 * Starts xdg-open as a child process through SpawnDetached, which both open calls share. Their
 * result tells whether the program was started, not whether the address or folder was opened.
 */
#include "platform/desktop/XdgUrlOpener.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace Platform {

bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which stay alive until the spawn call has
    // returned.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself, so strerror takes rc, not errno.
    if (rc != 0) {
        Engine::Log::Warningf("Could not start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    // Nobody waits for the child; a reaper thread keeps it from lingering as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool XdgUrlOpener::OpenUrl(const std::string& url) {
    if (url.empty()) {
        Engine::Log::Info(std::string("Links: ") + NO_ADDRESS);
        if (m_noAddress) m_noAddress(NO_ADDRESS);
        return false;
    }
    return SpawnDetached({"xdg-open", url});
}

bool XdgUrlOpener::OpenAppSettings() {
    if (m_appSettingsTarget.empty()) return false;
    return SpawnDetached({"xdg-open", m_appSettingsTarget});
}

} // namespace Platform
