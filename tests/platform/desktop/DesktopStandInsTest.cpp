/*
 * Checks three desktop parts by what a caller can see: the device facts with their language rule,
 * the starting of programs behind the link opener, and the hang watchdog's count of reports. The
 * first two tests run straight through, while the watchdog's has to wait in real time.
 */
#include "platform/desktop/DesktopDeviceFacts.h"
#include "platform/desktop/DesktopHangWatchdog.h"
#include "platform/desktop/XdgUrlOpener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Platform;

TEST(DesktopDeviceFacts, LanguageComesFromTheLocalesFirstTwoLetters) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // EN comes back in lower case, while C, C.UTF-8, POSIX and the empty locale must give an empty
    // string.
    for (Case c : {Case{"de_DE.UTF-8", "de"}, Case{"EN", "en"}, Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""},
                   Case{"", ""}})
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
    DesktopDeviceFacts facts;
    EXPECT_FALSE(facts.OperatingSystem().empty());
    EXPECT_FALSE(facts.DeviceModel().empty());
    EXPECT_EQ(facts.SdkLevel(), 0);
}

TEST(DesktopUrlOpener, StartsProgramsWithoutAShell) {
    // A shell would run the second command; started directly, "true" just gets an odd argument.
    EXPECT_TRUE(SpawnDetached({"true", "; touch /nonexistent-dir/x"}));
    EXPECT_FALSE(SpawnDetached({"no-such-program-anywhere"}));
    EXPECT_FALSE(SpawnDetached({}));
    XdgUrlOpener opener;
    EXPECT_FALSE(opener.OpenUrl(""));
    EXPECT_FALSE(opener.OpenAppSettings());
}

namespace {
// Atomic because the count rises while the test's own thread is asleep.
struct CountingListener : HangWatchdog::Listener {
    std::atomic<int> hangs{0};
    void OnHangDetected(const std::string&, const std::string&) override { ++hangs; }
};
} // namespace

TEST(DesktopHangWatchdogs, ReportOncePerHangAndNeverWhileSuspended) {
    CountingListener listener;
    DesktopHangWatchdog watchdog(listener, 0.05);
    // Polls for about two seconds at least (400 waits of 5 ms) before giving up, and stops at the
    // first report.
    for (int i = 0; i < 400 && listener.hangs == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(listener.hangs, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(listener.hangs, 1); // still the same hang
    watchdog.Suspend();
    watchdog.Beat();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(listener.hangs, 1);
}
