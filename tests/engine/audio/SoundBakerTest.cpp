// The build's sound baker, run as the build runs it: a good recipe becomes a clean clip, a bad one fails with a
// line that names it.

#include "AudioTestSupport.h"

#include "engine/audio/Clip.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <iterator>

// POSIX leaves this declaration to the program. Passing it on gives the baker the same environment
// as the test, including the PATH.
extern char** environ;

using namespace Engine;
using namespace AudioTesting;

namespace {

// The exit code stays -1 if the baker could not be started or was ended by a signal, so neither
// can pass for success.
struct BakeResult {
    int exitCode = -1;
    std::string output;
};

// Needed only for scores; the sox recipes are baked without it.
constexpr const char* SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// Runs the baker as a child process, waits for it and returns its exit code with everything it
// printed. The output goes through a log file beside the source, so that folder must be writable.
// The arguments are passed as a list with no shell between, so paths need no quoting. An empty
// soundfont leaves the option out altogether.
BakeResult Bake(const fs::path& source, const fs::path& output, const std::string& soundfont = "") {
    fs::path log = source.string() + ".log";
    std::vector<std::string> argv = {(BuildDir() / "greenstripe-bake-sound").string()};
    if (!soundfont.empty()) argv.insert(argv.end(), {"--soundfont", soundfont});
    argv.insert(argv.end(), {source.string(), output.string()});
    // posix_spawn takes writable pointers ending in a null. They point into the strings of `argv`,
    // which must therefore not change from here until the spawn.
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: stdout is opened on the log first, then stderr
    // is made a copy of it. The other way round, stderr would go to the test's own stdout.
    // Truncating drops what an earlier bake of the same source name wrote.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    BakeResult result;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        // The log is complete only once the child has ended, so the wait comes before the reading.
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(log);
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

// Gives each test an empty scratch folder. The process id in its name keeps test processes running
// side by side apart, and clearing it in SetUp as well removes what an interrupted run with the
// same id may have left.
class SoundBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path Recipe(const std::string& name, const std::string& text) {
        fs::path file = m_dir / name;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the baker is started.
        std::ofstream(file) << text;
        return file;
    }
    fs::path m_dir = fs::temp_directory_path() / ("gs-bake-" + std::to_string(::getpid()));
};

TEST_F(SoundBakerTest, ARecipeBecomesALevelledClipWithQuietEnds) {
    // Only `m_dir` exists so far, so a good bake also shows that the baker creates the output's
    // folder.
    fs::path out = m_dir / "out/pluck.ogg";
    BakeResult result = Bake(Recipe("pluck.sox", "# comment\nsynth 0.3 sine 500 # more\n  gain -20\n"), out);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::string error;
    std::optional<Clip> clip = Clip::Load(out, Clip::Mode::Decoded, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_NEAR(clip->Seconds(), 0.3, 0.01);
    const auto& s = clip->Samples();
    int peak = 0;
    double sum = 0.0;
    for (int16_t v : s) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        sum += static_cast<double>(v) * v;
    }
    // Raised to the common loudness whatever the recipe's own gain, and never near full scale.
    EXPECT_NEAR(20.0 * std::log10(std::sqrt(sum / static_cast<double>(s.size())) / 32768.0), -20.0, 0.5);
    // A sine at -20 dB RMS peaks at about 32768 x 0.1 x 1.414 = 4634, far below this limit.
    EXPECT_LT(peak, 32768 / 2);
    EXPECT_LT(std::abs(s.front()), 100);
    EXPECT_LT(std::abs(s.back()), 100);
}

TEST_F(SoundBakerTest, ALoopIsKeptWholeWithoutFades) {
    // 440 whole cycles: the end leads straight back into the start.
    fs::path out = m_dir / "loop.ogg";
    BakeResult result = Bake(Recipe("loop.sox", "loop\nsynth 1 sine 440\n"), out);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::optional<Clip> clip = Clip::Load(out, Clip::Mode::Decoded);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Seconds(), 1.0, 0.001);
    // Not faded: a few samples in, the wave is already at full swing.
    int early = 0;
    // At 48 kHz a 440 Hz cycle is about 109 samples and its first crest comes near sample 27, so
    // 60 samples take it in. A fade-in would hold that crest down.
    for (int i = 0; i < 60; ++i)
        early = std::max(early, std::abs(static_cast<int>(clip->Samples()[i])));
    EXPECT_GT(early, 3000);
}

TEST_F(SoundBakerTest, ABadRecipeFailsNamingItsFileAndTheReason) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The last recipe runs for 0.1013 x 440 = 44.57 cycles, so it stops partway through a wave and
    // would jump when it wraps.
    const Case cases[] = {
        {"synth 1 sine 440 noiseprof profile\n", "line 1: 'noiseprof' is not allowed"},
        {"synth 1 sine 440\nspectrogram -o x.png\n", "line 2: 'spectrogram' is not allowed"},
        {"synth 1 sine 440 ; touch x\n", "line 1: ';' has a character a recipe may not use"},
        {"synth 1 sine 440 $(touch x)\n", "has a character a recipe may not use"},
        {"gain -3\n", "a recipe must start with 'synth'"},
        {"synth 1 sine 440 gain 12\n", "clipped"},
        {"synth 0.5 sine 440 vol 0\n", "makes no sound"},
        {"synth 1 sine 440 frobnicate\n", "sox failed"},
        {"loop\nsynth 0.1013 sine 440\n", "a loop whose end does not meet its start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::path source = Recipe("bad.sox", c.text);
        fs::path out = m_dir / "bad.ogg";
        BakeResult result = Bake(source, out);
        EXPECT_NE(result.exitCode, 0);
        // Finding the text at position 0 means the output starts with it: the source path leads
        // the message.
        EXPECT_EQ(result.output.rfind(source.string() + ": error: ", 0), 0u) << result.output;
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << result.output;
        // A file left behind by a failed bake could be taken for a finished clip.
        EXPECT_FALSE(fs::exists(out));
    }
    // A shell would have run `touch x` from two of the recipes. The child inherits the test's
    // working folder, so the file is looked for there as well as in the scratch folder.
    EXPECT_FALSE(fs::exists(m_dir / "x"));
    EXPECT_FALSE(fs::exists("x"));
}

TEST_F(SoundBakerTest, AScoreIsPlayedByTheSoundfontAndAFaultyOneNamesItself) {
    fs::path out = m_dir / "tune.ogg";
    // At 120 quarters a minute an eighth lasts 0.25 s, so CEG2 takes 1 s and the rest z4 another 1
    // s. MIDI programs count from 0 here, which makes 12 the marimba.
    fs::path score = Recipe("tune.abc", "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 12\nCEG2 z4|\n");
    BakeResult good = Bake(score, out, SOUNDFONT);
    ASSERT_EQ(good.exitCode, 0) << good.output;
    std::optional<Clip> clip = Clip::Load(out, Clip::Mode::Decoded);
    ASSERT_TRUE(clip);
    // Three eighths and a quarter at 120, then the marimba's ring, with the silence after it cut.
    EXPECT_GT(clip->Seconds(), 1.0);
    EXPECT_LT(clip->Seconds(), 3.0);

    struct Case {
        const char* text;
        const char* soundfont;
        const char* expected;
    };
    // The first score has broken notation and the second lacks the X: field that begins a tune.
    // The third is sound and fails only for want of a soundfont.
    const Case cases[] = {
        {"X:1\nK:C\nC E G2 ]]: (3 &&& |\n", SOUNDFONT, "abc2midi failed"},
        {"T:no tune\nK:C\n", SOUNDFONT, "abc2midi failed"},
        {"X:1\nK:C\nCEG2|\n", "", "needs a soundfont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::path source = Recipe("faulty.abc", c.text);
        BakeResult result = Bake(source, m_dir / "faulty.ogg", c.soundfont);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(result.output.rfind(source.string() + ": error: ", 0), 0u) << result.output;
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << result.output;
    }
}

} // namespace
