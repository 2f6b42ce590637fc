// Snapshot files of the desktop's saved games: a name never reaches outside the folder.

#include "platform/desktop/DesktopSavedGames.h"
#include "platform/desktop/DesktopGameServices.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Platform;

// A table checks the name rule itself, then a commit under a bad name shows that the rule also
// guards writing.
TEST(DesktopSavedGames, NamesStayInsideTheFolder) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"local-6a1f-22", true},
        {"install.b_2", true},
        {"../escape", false},
        {"a/b", false},
        {"..", false},
        {".hidden", false},
        {"", false},
        {"/etc/passwd", false},
        {"back\\slash", false},
        {"space name", false},
        {std::string(101, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopSavedGames::IsValidName(c.name), c.valid) << c.name;

    // The process id keeps runs going on at the same time apart, and clearing the folder first
    // removes anything left under a reused id.
    auto dir = std::filesystem::temp_directory_path() / ("gs-saved-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    MainThreadQueue queue;
    DesktopGameServices profile(queue, dir / "profile.json");
    profile.Authenticate({});
    queue.Pump();
    DesktopSavedGames games(queue, dir / "cloud", profile);
    // Starts as Success so that BadName below can only come from the callback.
    SavedGamesService::Status status = SavedGamesService::Status::Success;
    SavedGamesService::Snapshot outside;
    outside.name = "../escape";
    games.Commit(outside, "", {1, 2}, [&](SavedGamesService::Status s) { status = s; });
    queue.Pump();
    EXPECT_EQ(status, SavedGamesService::Status::BadName);
    // From the "cloud" folder, "../escape" would land one level up, directly in dir, so that is
    // where a stray file would show.
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.snapshot"));
    std::filesystem::remove_all(dir);
}
