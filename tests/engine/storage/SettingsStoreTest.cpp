/*
 * Checks that the settings store gives back what was put in, and that it gets through kills,
 * damaged files and refused writes. Most checks of the disk flush one store and read the file
 * through another, so that the values come from the file and not from the first store's memory.
 * Where messages matter, a log capture is set up before the store whose opening it must hear. One
 * test forks a child and kills it, and another lowers a limit of the whole process, which has to
 * be raised again before other code writes files.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/storage/LogCapture.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::LogLevel;
using Engine::SettingsStore;
using EngineTest::LogCapture;
using EngineTest::TempFolder;
namespace fs = std::filesystem;

namespace {

uint32_t BitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// alike to the caller.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The set-aside files themselves; the log and index files that SQLite keeps beside a file go along with it.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    // The folder is listed in no fixed order, so where two files are expected the caller may check
    // only their number.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.find(".damaged-") != std::string::npos && !companion) found.push_back(entry.path());
    }
    return found;
}

} // namespace

TEST(SettingsStore, KeepsEachTypeExactlyAcrossAFlush) {
    TempFolder folder;
    const fs::path file = folder / "save.db";
    const std::string tricky = "'); DROP TABLE settings; --";
    // The length has to be given: built from the literal alone, the string would stop at the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    const std::vector<float> floats = {1.f,
                                       0.1f,
                                       -0.f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    const std::vector<std::string> strings = {"", "Grün ☘ 芝生", withNul, tricky, std::string(100000, 'x')};
    {
        // The inner scope destroys this store before the next one opens the file, so the reads
        // below depend on what was flushed.
        SettingsStore store(file);
        for (size_t i = 0; i < ints.size(); ++i)
            store.SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i)
            store.SetString("string" + std::to_string(i), strings[i]);
        store.SetString(tricky, "key as hostile as the value");
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasUnflushedChanges());
    }
    SettingsStore store(file);
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.GetInt("int" + std::to_string(i)), ints[i]) << i;
        // The keys with values other than 0 carry this check; for int0 a converted value would be
        // 0 as well.
        EXPECT_EQ(store.GetFloat("int" + std::to_string(i)), 0.f) << "an int is no float";
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        std::string key = "float" + std::to_string(i);
        // NaN is unequal even to itself, so it gets its own check, which accepts any NaN. The
        // other values must match to the last bit.
        if (std::isnan(floats[i]))
            EXPECT_TRUE(std::isnan(store.GetFloat(key)));
        else
            EXPECT_EQ(BitsOf(store.GetFloat(key)), BitsOf(floats[i])) << key;
        // float0 is the telling case: it holds 1.f, which a converting getter would return as 1.
        EXPECT_EQ(store.GetInt(key), 0) << "a float, even a whole one, is no int";
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store.GetString("string" + std::to_string(i)), strings[i]);
    EXPECT_EQ(store.GetString(tricky), "key as hostile as the value");
    EXPECT_EQ(store.GetString("int0"), "");
}

TEST(SettingsStore, DeletionsReachTheFileAndUnflushedChangesDoNot) {
    TempFolder folder;
    const fs::path file = folder / "save.db";
    {
        SettingsStore store(file);
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        store.SetString("replaced", "text");
        ASSERT_TRUE(store.Flush());
        // The second flush has to carry a deletion and a change of type, both of keys that the
        // first flush already wrote.
        store.DeleteKey("deleted");
        store.SetInt("replaced", 3);
        ASSERT_TRUE(store.Flush());
        // Neither of these two changes is flushed, and closing the store must not save them:
        // below, "kept" is still 1 and "never flushed" is absent.
        store.SetInt("never flushed", 4);
        store.DeleteKey("kept");
    }
    {
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_FALSE(store.HasKey("deleted"));
        EXPECT_EQ(store.GetInt("replaced"), 3);
        // The key went from text to int, so its old text must be gone and not linger beside the
        // number.
        EXPECT_EQ(store.GetString("replaced"), "");
        EXPECT_FALSE(store.HasKey("never flushed"));
        EXPECT_EQ(store.GetInt("never flushed"), 0);

        // The float is set after the deletion but before the flush, so one flush must both clear
        // the old keys and keep the new one.
        store.DeleteAll();
        store.SetFloat("after delete-all", 0.5f);
        EXPECT_FALSE(store.HasKey("kept"));
        ASSERT_TRUE(store.Flush());
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_FALSE(store.HasKey("replaced"));
    EXPECT_EQ(store.GetFloat("after delete-all"), 0.5f);
}

// A child flushes generation after generation, each writing every key, and is killed at a different moment each
// round. Whatever the moment, the file must hold one whole generation: never a mix of two.
// A flush that has returned is kept, even though the store may still be waiting for the disk when the kill comes.
TEST(SettingsStore, AKillAtAnyInstantLeavesTheLastCompleteFlush) {
    constexpr int ROUNDS = 12;
    constexpr int KEYS = 40;
    TempFolder folder;
    const fs::path file = folder / "save.db";
    int lastGeneration = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        // The child reports each generation once its flush has returned.
        int flushed[2];
        ASSERT_EQ(::pipe(flushed), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it loops until the kill or ends through _exit, which
        // skips destructors. It therefore neither runs the parent's checks nor removes the shared
        // folder.
        if (child == 0) {
            ::close(flushed[0]);
            // Opened after the fork, and the parent's store of the previous round is closed by
            // then, so no open SQLite connection crosses a fork.
            SettingsStore store(file);
            // Counting goes on from the generation found in the file, so the numbers keep rising
            // from round to round and the parent can compare them with the last round's.
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                for (int key = 0; key < KEYS; ++key) {
                    store.SetInt("int" + std::to_string(key), generation);
                    // The length runs from 50 to 56 with the generation: 9 gives 50 + 2 = 52
                    // characters, 10 gives 53. Text left over from the generation before would
                    // thus show. The letter depends on the key alone, key 27 giving 'b'.
                    store.SetString("text" + std::to_string(key), std::string(50 + generation % 7, 'a' + key % 26));
                }
                store.SetInt("generation", generation);
                // A number is sent only after a flush that returned true, so whatever the parent
                // reads must be found in the file later.
                if (store.Flush() && ::write(flushed[1], &generation, sizeof(generation)) != sizeof(generation))
                    ::_exit(1);
            }
        }
        ::close(flushed[1]);
        int reported = 0;
        // Blocks until the first flush of the round is reported. If the child dies before that,
        // the read returns 0 and the check fails instead of hanging, because the parent has closed
        // its own writing end. The pause that follows grows by 1.7 ms a round, from nothing to
        // 18.7 ms in the twelfth.
        ASSERT_EQ(::read(flushed[0], &reported, sizeof(reported)), static_cast<ssize_t>(sizeof(reported)));
        ::usleep(static_cast<useconds_t>(round * 1700));
        // The newest report, then the kill at once: that flush may have been waiting for the disk.
        ::fcntl(flushed[0], F_SETFL, O_NONBLOCK);
        // Empties the pipe and keeps the last number. Once nothing is left, the non-blocking read
        // returns -1 and ends the loop.
        for (int newer = 0; ::read(flushed[0], &newer, sizeof(newer)) == static_cast<ssize_t>(sizeof(newer));)
            reported = newer;
        ::kill(child, SIGKILL);
        // The kill does not wait for the child to end, so it is reaped before the file is opened
        // here; until then it could still be writing.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(flushed[0]);

        LogCapture log;
        SettingsStore store(file);
        int generation = store.GetInt("generation");
        EXPECT_GE(generation, lastGeneration) << "round " << round;
        // The file may be ahead of the report, as the kill can fall between a flush and its
        // message, but never behind it.
        EXPECT_GE(generation, reported) << "round " << round << ": a flush that had returned was lost";
        for (int key = 0; key < KEYS; ++key) {
            ASSERT_EQ(store.GetInt("int" + std::to_string(key)), generation) << "round " << round << " key " << key;
            ASSERT_EQ(store.GetString("text" + std::to_string(key)), std::string(50 + generation % 7, 'a' + key % 26));
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an interrupted flush is no damage";
        lastGeneration = generation;
    }
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
}

TEST(SettingsStore, TheLastGoodCopyFollowsEachFlushWhileTheStoreIsOpen) {
    TempFolder folder;
    const fs::path file = folder / "save.db";
    SettingsStore store(file);
    // Each call overwrites read.db, because copy_file would otherwise throw on the second round,
    // when the file already exists.
    auto copied = [&] {
        // Read from a copy of its own: opening the last good copy in place would leave companions beside it.
        fs::copy_file(store.LastGoodCopy(), folder / "read.db", fs::copy_options::overwrite_existing);
        return SettingsStore(folder / "read.db").GetInt("coins");
    };
    // Two rounds are needed: a copy made once and never renewed would pass with 5 and fail with 6.
    for (int coins : {5, 6}) {
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Flush());
        // The copy is read only after this wait, since a flush may return while the store is still
        // waiting for the disk.
        store.WaitForDisk();
        EXPECT_EQ(copied(), coins);
    }
}

namespace {

// One way to spoil a file that no store has open; the name marks the failing case in the test's
// output.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

const Damage DAMAGES[] = {
    {"not a database", [](const fs::path& file) { WriteFile(file, "{\"coins\": 12}"); }},
    {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"scribbled pages",
     [](const fs::path& file) {
         std::string bytes = ReadFile(file);
         // Leaves the first 4096 bytes alone, so the file still begins like a database, and
         // overwrites 300 bytes in each later block that has room. In a file of 12288 bytes these
         // start at 4116 and 8212. The file's size stays the same.
         for (size_t at = 4096 + 20; at + 300 < bytes.size(); at += 4096)
             bytes.replace(at, 300, 300, '\x5a');
         WriteFile(file, bytes);
     }},
};

// The texts alone come to 200 * 60 = 12000 bytes, so the file reaches well past its first 4096
// bytes and gives the damage something to hit. Generation 2 fills them with 'c'.
void FillWithGeneration(SettingsStore& store, int generation) {
    for (int key = 0; key < 200; ++key)
        store.SetString("key" + std::to_string(key), std::string(60, 'a' + generation));
    store.SetInt("generation", generation);
}

} // namespace

TEST(SettingsStore, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const fs::path file = folder / "save.db";
        {
            SettingsStore store(file);
            FillWithGeneration(store, 1);
            ASSERT_TRUE(store.Flush());
            // With two flushed generations the test can tell a current copy from a stale one:
            // recovery must bring back 2, not 1.
            FillWithGeneration(store, 2);
            ASSERT_TRUE(store.Flush());
        }
        damage.apply(file);
        // Taken before the store opens the file again, to prove later that the set-aside file
        // holds the same bytes.
        const std::string damagedBytes = ReadFile(file);

        LogCapture log;
        {
            SettingsStore store(file);
            EXPECT_EQ(store.GetInt("generation"), 2);
            EXPECT_EQ(store.GetString("key199"), std::string(60, 'a' + 2));
            EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1);
            EXPECT_EQ(log.Count(LogLevel::Error, "last good copy"), 1);

            std::vector<fs::path> aside = SetAsideFiles(folder.Path());
            // Must stop the test on failure, as the next line reads the first entry.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), damagedBytes) << "set aside as it was, never deleted";

            store.SetInt("generation", 3);
            EXPECT_TRUE(store.Flush());
        }
        SettingsStore store(file);
        // Only the generation was changed after the recovery, so finding key0 as well shows that
        // the recovered values reached the new file too.
        EXPECT_EQ(store.GetInt("generation"), 3);
        EXPECT_EQ(store.GetString("key0"), std::string(60, 'a' + 2));
    }
}

TEST(SettingsStore, ADamagedFileWithoutAGoodCopyStartsEmptyAndTheDamagedCopyIsSetAsideToo) {
    TempFolder folder;
    const fs::path file = folder / "save.db";
    {
        SettingsStore store(file);
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush());
    }
    WriteFile(file, "garbage");
    // With the file and its copy both unreadable, nothing is left to recover from, and two files
    // are expected to be set aside.
    WriteFile(folder / "save.db.last-good", "more garbage");

    LogCapture log;
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(SetAsideFiles(folder.Path()).size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "No good copy"), 1);
    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(file).GetInt("coins"), 1);
}

namespace {

// Ways for a disk to refuse a flush that also stop root, who ignores permissions.
struct Refusal {
    const char* name;
    std::function<void(const fs::path& folder)> start;
    std::function<void(const fs::path& folder)> end;
};

// The suffix is added to a copy of the path, so "data" becomes its neighbour "data.away" and not
// something inside it. The plain file then holds the name, so that the folder cannot simply be
// created again.
void MoveFolderAway(const fs::path& folder) {
    fs::rename(folder, fs::path(folder) += ".away");
    WriteFile(folder, "a file where the folder was");
}
void BringFolderBack(const fs::path& folder) {
    // The plain file has to go first, because a folder cannot be renamed onto a file.
    fs::remove(folder);
    fs::rename(fs::path(folder) += ".away", folder);
}

// A file size limit makes every write that grows a file fail, as a full disk does.
rlimit s_sizeLimit;
void FillTheDisk(const fs::path&) {
    // By default this signal ends the process. Ignored, it lets the oversized write return an
    // error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &s_sizeLimit);
    rlimit tight = s_sizeLimit;
    // Only the soft limit drops, to 65536 bytes. The hard limit stays, so the old value can be
    // restored without special rights.
    tight.rlim_cur = 64 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &tight);
}
void FreeTheDisk(const fs::path&) {
    ::setrlimit(RLIMIT_FSIZE, &s_sizeLimit);
    // Comes after the limit is raised; the other way round, a write in between could end the
    // process.
    std::signal(SIGXFSZ, SIG_DFL);
}

const Refusal REFUSALS[] = {
    {"folder gone", MoveFolderAway, BringFolderBack},
    {"disk full", FillTheDisk, FreeTheDisk},
};

} // namespace

TEST(SettingsStore, ARefusedFlushKeepsTheChangesLogsOnceAndRetries) {
    for (const Refusal& refusal : REFUSALS) {
        SCOPED_TRACE(refusal.name);
        TempFolder root;
        const fs::path folder = root / "data";
        fs::create_directory(folder);
        const fs::path file = folder / "save.db";
        // Made anew for each refusal, so the counts below start at zero.
        LogCapture log;
        SettingsStore store(file);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Flush());

        refusal.start(folder);
        store.SetInt("coins", 20);
        // At 200 KiB this text cannot fit under the 64 KiB limit, so the flush is bound to fail in
        // the "disk full" case.
        store.SetString("big", std::string(200 * 1024, 'b'));
        // Up to the end of the refusal there are only EXPECT checks, which do not leave the test,
        // so the folder and the limit are put back even after a failure.
        EXPECT_FALSE(store.Flush());
        store.SetInt("gems", 3);
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(store.HasUnflushedChanges());
        EXPECT_EQ(store.GetInt("coins"), 20) << "the game plays on with its changes";
        EXPECT_EQ(log.Count(LogLevel::Error, "Saving"), 1) << "logged once, not at every flush";
        refusal.end(folder);

        EXPECT_EQ(SettingsStore(file).GetInt("coins"), 10) << "the refused flush left the last complete one";
        // Nothing is set again before this flush: it must write what both refused flushes left
        // pending, the gems added between them included.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(log.Count(LogLevel::Info, "works again"), 1);
        SettingsStore reread(file);
        EXPECT_EQ(reread.GetInt("coins"), 20);
        EXPECT_EQ(reread.GetInt("gems"), 3);
        EXPECT_EQ(reread.GetString("big").size(), 200u * 1024);
    }
}

TEST(SettingsStore, AFolderThatCannotHoldTheFilePlaysOnFromMemory) {
    TempFolder root;
    const fs::path folder = root / "data";
    WriteFile(folder, "not a folder");
    LogCapture log;
    SettingsStore store(folder / "save.db");
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be read"), 1);
    store.SetInt("coins", 7);
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the opening line already said that flushes will retry";

    fs::remove(folder);
    fs::create_directory(folder);
    // The same store must recover without being reopened, once its folder can exist.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(folder / "save.db").GetInt("coins"), 7);
}
