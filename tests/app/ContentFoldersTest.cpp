#include "app/ContentFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

// An installed game finds its content from where its program stands; half an installation is no installation,
// so the build tree's folders are used then.
TEST(ContentFolders, InstalledContentIsFoundBesideTheProgramOnlyWhenWhole) {
    const fs::path prefix = fs::temp_directory_path() / ("gs-install-" + std::to_string(::getpid()));
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/greenstripe/content");
    const fs::path program = prefix / "bin/greenstripe";

    EXPECT_TRUE(App::ContentFolders::InstalledBeside(program).authored.empty()) << "no baked folder yet";

    fs::create_directories(prefix / "share/greenstripe/baked");
    App::ContentFolders found = App::ContentFolders::InstalledBeside(program);
    EXPECT_EQ(found.authored, prefix / "share/greenstripe/content");
    EXPECT_EQ(found.baked, prefix / "share/greenstripe/baked");

    // The test program itself stands in the build tree, which has no share folder beside it.
    EXPECT_TRUE(fs::is_directory(App::ContentFolders::Current().authored / "ui"));
    EXPECT_TRUE(fs::is_directory(App::ContentFolders::Current().baked / "ui"));
    fs::remove_all(prefix);
}
