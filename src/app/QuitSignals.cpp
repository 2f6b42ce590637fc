/*
 * The signal handler only sets an atomic flag, which the main loop polls, so saving and quitting
 * run in ordinary code, outside the handler.
 */
#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace App {

namespace {
std::atomic<bool> s_quit{false};
void OnSignal(int) {
    s_quit.store(true);
}
} // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() {
    return s_quit.load();
}

} // namespace App
