/*
 * Loads clips straight from disk, with no audio system running, and checks what a streamed clip
 * keeps in memory and how a failed load is reported. The first test reads the same baked fixture a
 * second time for comparison, so it needs the fixtures in the build folder; the second makes its
 * own scratch folder.
 */
#include "AudioTestSupport.h"

#include "engine/audio/Clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace AudioTesting;
using Engine::Clip;

std::vector<uint8_t> FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A streamed song keeps its file for as long as the game runs: all of it, and nothing more.
TEST(ClipTest, AStreamedClipHoldsItsFileExactly) {
    const fs::path file = BakedFixtures() / "long330.ogg";
    std::string error;
    std::optional<Clip> clip = Clip::Load(file, Clip::Mode::Streamed, &error);
    ASSERT_TRUE(clip) << error;
    const std::vector<uint8_t> bytes = FileBytes(file);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(clip->Encoded(), bytes);
    // Equal bytes alone would still pass with a buffer that had grown too large, so the capacity
    // must match too.
    EXPECT_EQ(clip->Encoded().capacity(), bytes.size());
    EXPECT_GT(clip->Frames(), 0);
}

TEST(ClipTest, AMissingOrEmptyFileIsAnErrorNamingIt) {
    const fs::path dir = fs::temp_directory_path() / "greenstripe-clip-test";
    fs::create_directories(dir);
    const fs::path empty = dir / "empty.ogg";
    std::ofstream(empty, std::ios::binary).close();
    for (const fs::path& file : {dir / "absent.ogg", empty}) {
        for (Clip::Mode mode : {Clip::Mode::Decoded, Clip::Mode::Streamed}) {
            std::string error;
            EXPECT_FALSE(Clip::Load(file, mode, &error));
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        }
    }
    fs::remove_all(dir);
}

} // namespace
