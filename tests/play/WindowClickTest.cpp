// A real mouse in a real window: the game under a virtual X display, clicked by the X pointer. The script does
// the work; the test runs it where the display server and the pointer tool are installed, and skips elsewhere.

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

TEST(WindowClick, TheXPointerReachesTheRiderChoiceButtons) {
    if (!Installed("Xvfb") || !Installed("xdotool") || !Installed("xdpyinfo"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xdpyinfo";
    const std::string script = (TestEnv::SourceDir() / "tests" / "play" / "window_click.sh").string();
    const std::string game = (TestEnv::BuildDir() / "greenstripe").string();
    EXPECT_EQ(std::system((script + " " + game).c_str()), 0);
}
