/*
 * Checks where the game's data folder is placed and that one holder at a time can open it.
 * Resolving is tested purely on strings, while opening works on real folders below a temporary
 * root. A forked child stands in for a second game, and messages are checked for what the player
 * needs to know.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

using Engine::DataDirectory;
using EngineTest::TempFolder;
namespace fs = std::filesystem;

TEST(DataDirectory, ResolvesFlagThenXdgThenHome) {
    struct Case {
        const char* flag;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // The flag wins over the others and is normalised, keeping its final slash. A relative XDG
    // path is passed over in favour of the home folder, and with nothing set the result is empty.
    const Case cases[] = {
        {"/games/mine", "/xdg", "/home/p", "/games/mine"},
        {"/games/mine/../other/", "", "", "/games/other/"},
        {"", "/xdg", "/home/p", "/xdg/greenstripe"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/greenstripe"},
        {"", "", "/home/p", "/home/p/.local/share/greenstripe"},
        {"", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataDirectory::Resolve(c.flag, c.xdg, c.home), c.expected) << c.flag << "|" << c.xdg << "|" << c.home;
    // Unlike the XDG value, a relative flag is accepted and made absolute.
    EXPECT_TRUE(DataDirectory::Resolve("relative/dir", "", "").is_absolute());
}

TEST(DataDirectory, CreatesTheFolderAndRefusesASecondGameOnIt) {
    TempFolder root;
    const fs::path folder = root / "nested" / "data";
    std::string whyNot;
    std::optional<DataDirectory> first = DataDirectory::Open(folder, whyNot);
    ASSERT_TRUE(first) << whyNot;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(first->File("save.db"), folder / "save.db");

    // The other game is another process; the lock must hold across processes, not only within this one.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code, as its gtest results would be lost to the parent.
    // Leaving by _exit skips the destructors of the lock and the temporary folder it inherited,
    // which still belong to the parent.
    if (child == 0) {
        std::string childWhy;
        bool refused = !DataDirectory::Open(folder, childWhy) && childWhy.find("already running") != std::string::npos;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second process was let in";

    EXPECT_FALSE(DataDirectory::Open(folder, whyNot));
    EXPECT_NE(whyNot.find("already running"), std::string::npos) << whyNot;
    EXPECT_NE(whyNot.find(folder.string()), std::string::npos) << "the message names the folder: " << whyNot;
    EXPECT_NE(whyNot.find(std::to_string(::getpid())), std::string::npos) << "and the holder: " << whyNot;

    // Releases the lock by destroying its holder, so the same folder can be opened again.
    first.reset();
    EXPECT_TRUE(DataDirectory::Open(folder, whyNot)) << "the lock ends with its holder: " << whyNot;
}

TEST(DataDirectory, ExplainsAFolderThatCannotBeMade) {
    TempFolder root;
    // An ordinary file takes the name, so no folder can be made there. The temporary stream is
    // closed at the end of this statement.
    std::ofstream(root / "occupied") << "a file";
    std::string whyNot;
    EXPECT_FALSE(DataDirectory::Open(root / "occupied", whyNot));
    EXPECT_NE(whyNot.find("occupied"), std::string::npos) << whyNot;
    // An empty path is what Resolve gives when nothing is set, so the message must point to the
    // flag.
    EXPECT_FALSE(DataDirectory::Open({}, whyNot));
    EXPECT_NE(whyNot.find("--data-dir"), std::string::npos) << whyNot;
}
