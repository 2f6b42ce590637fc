/*
 * Checks that queued writes reach the disk with the last bytes given for each path, both when the
 * writer is destroyed and when it is asked to wait.
 */
#include "platform/desktop/FileWriter.h"
#include "platform/desktop/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

using namespace Platform;

TEST(FileWriter, EachFileEndsWithItsNewestBytesAndNothingIsLeftHalfDone) {
    // The process id keeps test runs going on at once out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("gs-writer-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto a = dir / "a.json";
    const auto b = dir / "b.json";
    {
        FileWriter writer;
        for (int i = 0; i < 50; ++i)
            writer.Write(a, "a" + std::to_string(i));
        writer.Write(b, "b");
        // Destroyed with writes still waiting: they are written first.
    }
    EXPECT_EQ(AtomicFile::Read(a), "a49");
    EXPECT_EQ(AtomicFile::Read(b), "b");

    FileWriter writer;
    writer.Write(a, "again");
    writer.WaitUntilWritten();
    EXPECT_EQ(AtomicFile::Read(a), "again");
    // a.json and b.json make two; a third entry would be a leftover.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 2) << "a temporary file was left behind";
    std::filesystem::remove_all(dir);
}
