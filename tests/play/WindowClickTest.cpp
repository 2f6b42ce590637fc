// A real mouse in a real window: the game's first minutes under a virtual X display, played by the X pointer (the
// age gate, the consent question, the rider choice and the guided yard's swipes). The script does the work; the
// test runs it where the display server and the pointer tool are installed, and skips elsewhere.

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

TEST(WindowClick, TheXPointerPlaysTheFirstMinutesToTheEndOfTheGuide) {
    if (!Installed("Xvfb") || !Installed("xdotool") || !Installed("xdpyinfo"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xdpyinfo";
    const std::string script = (TestEnv::SourceDir() / "tests" / "play" / "window_click.sh").string();
    const std::string game = (TestEnv::BuildDir() / "greenstripe").string();
    EXPECT_EQ(std::system((script + " " + game).c_str()), 0);
}
