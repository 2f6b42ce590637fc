/*
 * Checks how sound groups and playlists are read from JSON, first with SoundContent alone on
 * scratch folders, then through an AudioSystem that must also find the baked clips. A fault makes
 * the load return false and leaves a message naming the file and the place in it. Tests that
 * expect faults swap the log's sink for their own and clear it again afterwards. The audio systems
 * here use the silent output, so they are judged by which groups exist and whether voices are
 * playing.
 */
#include "AudioTestSupport.h"

#include "engine/audio/SoundContent.h"
#include "engine/base/Log.h"

using namespace Engine;
using namespace AudioTesting;

namespace {

/// A scratch content folder, removed afterwards.
class ScratchFolder {
public:
    // The name depends only on the process, so two of these alive at once would share a folder and
    // the second would wipe the first's files. Tests keep one at a time.
    ScratchFolder() : m_path(fs::temp_directory_path() / ("gs-audio-" + std::to_string(::getpid()))) {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchFolder() { fs::remove_all(m_path); }
    // Creates the folders on the way, so a definition can sit in a subfolder such as `ui/`. The
    // returned path is what the tests look for in error messages.
    fs::path Write(const std::string& relative, const std::string& text) const {
        fs::path file = m_path / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Drops log lines for as long as it lives, so expected faults do not clutter the test output. The
// destructor clears the sink and does not bring back an earlier one, so these should not be
// nested.
struct QuietLog {
    QuietLog() {
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~QuietLog() { Log::SetSink({}); }
};

TEST(SoundContentTest, ReadsGroupsAndPlaylistsWithTheirDefaults) {
    ScratchFolder folder;
    // The two groups use both spellings of each flexible field: `clips` as a list and as a single
    // string, `pitch` as a range and as one number.
    folder.Write("ui/sounds.json", R"({"tap": {"clips": ["ui/tap1", "ui/tap2"], "volume": 0.5, "pitch": [0.9, 1.1]},
                                       "hum": {"clips": "ui/hum", "bus": "Music", "loop": true, "pitch": 0.8}})");
    folder.Write("playlists.json", R"({"main": {"songs": ["music/a", "music/b"], "volume": 0.7, "loop": false}})");
    SoundContent content;
    ASSERT_TRUE(content.LoadFolder(folder.Path()));
    ASSERT_EQ(content.Groups().size(), 2u);
    // Groups keep the order of the file: sorted by name, "hum" would come first.
    const SoundGroupDef& tap = content.Groups()[0];
    EXPECT_EQ(tap.name, "tap");
    EXPECT_EQ(tap.clips, (std::vector<std::string>{"ui/tap1", "ui/tap2"}));
    EXPECT_FLOAT_EQ(tap.volume, 0.5f);
    EXPECT_FLOAT_EQ(tap.pitchMin, 0.9f);
    EXPECT_FLOAT_EQ(tap.pitchMax, 1.1f);
    // "tap" names neither a bus nor `loop`, so these two are the defaults.
    EXPECT_EQ(tap.bus, Bus::Sfx);
    EXPECT_FALSE(tap.loop);
    const SoundGroupDef& hum = content.Groups()[1];
    EXPECT_EQ(hum.clips, std::vector<std::string>{"ui/hum"});
    EXPECT_EQ(hum.bus, Bus::Music);
    EXPECT_TRUE(hum.loop);
    EXPECT_FLOAT_EQ(hum.pitchMin, 0.8f);
    // "hum" gives no volume, so it gets full volume.
    EXPECT_FLOAT_EQ(hum.volume, 1.f);
    ASSERT_EQ(content.Playlists().size(), 1u);
    EXPECT_EQ(content.Playlists()[0].songs.size(), 2u);
    EXPECT_FALSE(content.Playlists()[0].loop);
}

TEST(SoundContentTest, FaultsNameTheFileAndThePlace) {
    QuietLog quiet;
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // The text with a trailing comma is reported at 3:1 because the parser only meets the trouble
    // at the closing brace, the first character of the third line.
    const Case cases[] = {
        {"sounds.json", R"({"tap": {"clips": ["a"], "colour": 1}})", "group 'tap': unknown field 'colour'"},
        {"sounds.json", R"({"tap": {"volume": 0.5}})", "group 'tap': 'clips' is missing"},
        {"sounds.json", R"({"tap": {"clips": []}})", "group 'tap': 'clips' is empty"},
        {"sounds.json", R"({"tap": {"clips": ["../a"]}})", "'../a' must be a resource path"},
        {"sounds.json", R"({"tap": {"clips": ["a.ogg"]}})", "'a.ogg' must be a resource path"},
        {"sounds.json", R"({"tap": {"clips": ["a"], "volume": 3}})", "'volume' must lie in [0, 1]"},
        {"sounds.json", R"({"tap": {"clips": ["a"], "pitch": [1.2, 0.9]}})", "'pitch' must lie in"},
        {"sounds.json", R"({"tap": {"clips": ["a"], "pitch": "high"}})", "'pitch' must be a number or [min, max]"},
        {"sounds.json", R"({"tap": {"clips": ["a"], "bus": "Voices"}})", "'bus' must be \"SFX\" or \"Music\""},
        {"sounds.json", R"({"tap": {"clips": ["a"], "loop": 1}})", "'loop' must be true or false"},
        {"sounds.json", "{\n  \"tap\": {\"clips\": [\"a\"]},\n}", "sounds.json:3:1: not valid JSON"},
        {"sounds.json", R"(["tap"])", "must be an object of named definitions"},
        {"playlists.json", R"({"main": {"songs": ["a"], "shuffle": true}})",
         "playlist 'main': unknown field 'shuffle'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case and removed at the end of it, so one case's file is never loaded
        // with the next.
        ScratchFolder folder;
        fs::path file = folder.Write(c.file, c.text);
        SoundContent content;
        EXPECT_FALSE(content.LoadFolder(folder.Path()));
        // Exactly one message: a single fault must not set off further ones.
        ASSERT_EQ(content.Errors().size(), 1u) << content.Errors()[0];
        EXPECT_NE(content.Errors()[0].find(file.string()), std::string::npos) << content.Errors()[0];
        EXPECT_NE(content.Errors()[0].find(c.expected), std::string::npos) << content.Errors()[0];
    }
}

TEST(SoundContentTest, ANameDefinedTwiceNamesBothFiles) {
    QuietLog quiet;
    ScratchFolder folder;
    fs::path first = folder.Write("a/sounds.json", R"({"tap": {"clips": ["a/tap"]}})");
    fs::path second = folder.Write("b/sounds.json", R"({"tap": {"clips": ["b/tap"]}})");
    SoundContent content;
    EXPECT_FALSE(content.LoadFolder(folder.Path()));
    ASSERT_EQ(content.Errors().size(), 1u);
    // The message blames b and cites a, so this relies on the files being read in that order.
    EXPECT_NE(content.Errors()[0].find(second.string() + ": group 'tap': is already defined in " + first.string()),
              std::string::npos)
        << content.Errors()[0];
    // The repeated definition is dropped and does not stand beside the first.
    EXPECT_EQ(content.Groups().size(), 1u);
}

TEST(SoundContentTest, AMissingClipFailsTheLoadByNameButTheRestStillPlays) {
    ScratchFolder folder;
    fs::path file = folder.Write("sounds.json", R"({"tone": {"clips": ["tone440"]},
                                                    "ghost": {"clips": ["notBaked"]}})");
    std::vector<std::string> errors;
    // The sink holds a reference to `errors`, so it has to be cleared before that vector goes out
    // of scope.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Clips are looked up among the baked fixtures, apart from the scratch folder with the
    // definitions: "tone440" is found there and "notBaked" is not.
    AudioSystem audio(AudioOutput::Silent, BakedFixtures());
    EXPECT_FALSE(audio.LoadContent(folder.Path()));
    Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string() + ": group 'ghost': clip 'notBaked'"), std::string::npos) << errors[0];
    EXPECT_TRUE(audio.HasGroup("tone"));
    EXPECT_FALSE(audio.HasGroup("ghost"));
}

TEST(SoundContentTest, TheGamesSoundsLoadFromTheirBakedClips) {
    // Uses the game's own content: definitions from the source tree, clips from the build folder,
    // so the clips must have been baked first.
    AudioSystem audio(AudioOutput::Silent, BuildDir() / "content/audio");
    ASSERT_TRUE(audio.LoadContent(SourceDir() / "content/audio"));
    // The interface kit every screen relies on.
    for (const char* group : {"uiButtonDown", "uiButtonUp", "uiButtonClick", "uiCoinTick", "uiToggle"}) {
        SCOPED_TRACE(group);
        EXPECT_TRUE(audio.HasGroup(group));
        // Interface sounds are short: none may still be sounding two seconds on.
        Voice voice = audio.Play(group);
        EXPECT_TRUE(voice.IsPlaying());
        for (int i = 0; i < 120; ++i)
            audio.Update(1.0 / 60.0);
        // The handle itself turns false once its sound has ended. 120 frames at 60 Hz make the two
        // seconds, and a group set to loop by mistake would fail here too.
        EXPECT_FALSE(voice);
    }
}

} // namespace
