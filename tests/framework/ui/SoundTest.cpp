/*
 * Checks the sound layer from the player's switches down to single clips. The fixture binds a
 * silent audio system to the static Sound functions, so tests can ask which groups play and which
 * buses are muted without a device. The later tests use the configuration types alone: the order
 * of variations, the counting of clip loads, and the lookup by id or name.
 */
#include "framework/ui/Sound.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "framework/LogCapture.h"
#include "framework/ui/PlaySoundConfig.h"
#include "framework/ui/SoundManagerConfig.h"

#include "framework/ui/UiFixture.h"

#include <algorithm>

using namespace Tarn;

namespace {

struct SoundTest : UiTest::UiFixture {
    SoundTest() : audio(Engine::AudioOutput::Silent, TestEnv::BuildDir() / "content/audio") {
        EXPECT_TRUE(audio.LoadContent(TestEnv::SourceDir() / "content/audio"));
        Sound::Bind(&audio);
    }
    // Sound holds a plain pointer to the audio member, so it is cleared before that member is
    // destroyed.
    ~SoundTest() override { Sound::Bind(nullptr); }
    // Reports whether the group plays straight after the call, then runs the audio five seconds
    // on, so a sound from one check is not mistaken for the next.
    bool Plays(const char* group) {
        Sound::Play(group);
        bool playing = audio.IsGroupPlaying(group);
        audio.Update(5.0); // let it end
        return playing;
    }
    Engine::AudioSystem audio;
};

} // namespace

TEST_F(SoundTest, TheSoundOptionsHoldAcrossARestart) {
    {
        UiTest::UiApp app(store, clock);
        app.Tick(2);
        EXPECT_TRUE(Sound::IsInitialised());
        EXPECT_TRUE(Plays("uiButtonClick"));
        int applied = app.game->soundSettingsApplied;
        GameTarn::PlayerOptions()->SetSoundEffects(false);
        GameTarn::PlayerOptions()->SetMusic(false);
        // Checks only that the settings were applied again, not how many times, so the two changes
        // above may share one pass.
        EXPECT_GT(app.game->soundSettingsApplied, applied);
        EXPECT_FALSE(Plays("uiButtonClick"));
        EXPECT_FALSE(Sound::PlayAndRemember("uiButtonClick"));
        EXPECT_TRUE(audio.IsBusMuted(Engine::Bus::Sfx));
        EXPECT_TRUE(audio.Playlist().IsMuted());
        app.runtime.Quit();
    }
    store.Reopen();
    UiTest::UiApp again(store, clock);
    again.Tick(2);
    EXPECT_FALSE(Sound::IsSFXEnabled());
    EXPECT_FALSE(Sound::IsMusicEnabled());
    EXPECT_FALSE(Plays("uiButtonClick"));
    GameTarn::PlayerOptions()->SetSoundEffects(true);
    EXPECT_TRUE(Plays("uiButtonClick"));
    // Turning the effects back on must not bring the music with it, as the two switches are stored
    // apart.
    EXPECT_TRUE(audio.Playlist().IsMuted()); // music stays as chosen
}

TEST_F(SoundTest, ApplyingTheOptionsLiftsAMuteAllAndMuteRespectsTheEffectsSwitch) {
    UiTest::UiApp app(store, clock);
    app.Tick(2);
    Sound::MuteAll(true); // as an advert does
    EXPECT_TRUE(Sound::IsMuted());
    Sound::ApplyCurrentSoundSettings();
    EXPECT_FALSE(Sound::IsMuted());

    GameTarn::PlayerOptions()->SetSoundEffects(false);
    Sound::Mute(true);
    // With the effects switched off, Mute(true) does not count as a mute; the volume of 0 comes
    // from the option.
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(Sound::GetSFXVolume(), 0.f);
}

TEST_F(SoundTest, AuthoredChoicesWithoutACuePlayNothingAndCuesCompareByName) {
    UiTest::UiApp app(store, clock);
    app.Tick(2);
    // Neither an empty choice nor a null pointer may stop the calls that follow, so the click
    // after them must still play.
    PlaySoundConfigAdvanced empty;
    Sound::Play(&empty);
    Sound::Play(nullptr);
    PlaySoundConfigAdvanced click("uiButtonClick", 2.f);
    Sound::Play(&click);
    EXPECT_TRUE(audio.IsGroupPlaying("uiButtonClick"));
    // The second argument plays no part in the comparison: the same name with 1 and 2 is equal.
    EXPECT_EQ(SoundCue::Create("a", 1), SoundCue::Create("a", 2));
    EXPECT_NE(SoundCue("a"), SoundCue("b"));
}

TEST(SoundConfigTest, VariationsPlayEachOncePerRoundAndNeverTwiceInARow) {
    SoundConfig cue;
    cue.m_clips = {"a", "b", "c"};
    // A fixed seed makes a failure repeat with the same sequence.
    Engine::Random random(7);
    // Kept outside the loop over rounds, so the last variation of one round is also compared with
    // the first of the next: after 0, 2, 1 the next round may not begin with 1.
    int previous = -1;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            int variation = cue.GetNextVariation(&random);
            ASSERT_NE(variation, previous) << "round " << round;
            seen.push_back(variation);
            previous = variation;
        }
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(seen, (std::vector<int>{0, 1, 2})) << "round " << round;
    }
    SoundConfig single;
    single.m_clips = {"a"};
    // A single clip is the exception to the rule against repeats, since there is nothing else to
    // choose.
    EXPECT_EQ(single.GetNextVariation(&random), 0);
    EXPECT_EQ(single.GetNextVariation(&random), 0);

    EXPECT_EQ(cue.GetPitchInRange(&random), 1.f) << "an empty range gives its lower end";
    cue.pitchVariation = {0.9f, 1.1f};
    for (int i = 0; i < 50; ++i) {
        float pitch = cue.GetPitchInRange(&random);
        ASSERT_GE(pitch, 0.9f);
        ASSERT_LE(pitch, 1.1f);
    }
}

TEST(SoundConfigTest, ClipsLoadOnceAndGoWithTheLastUnload) {
    Engine::Resources resources;
    resources.AddContentDirectory(TestEnv::BuildDir() / "content");
    SoundConfig cue;
    cue.name = "click";
    // The second clip does not exist. Loading reports it by name and carries on, and the first
    // clip stays usable.
    cue.m_clips = {"ui/uiButtonClick", "ui/noSuchClip"};
    LogCapture log;
    cue.LoadClips(resources);
    EXPECT_TRUE(log.Has("SoundConfig click failed to load resource ui/noSuchClip"));
    cue.LoadClips(resources);
    // The count follows the calls, not the clips: two calls to LoadClips give 2, and the clips go
    // when the second UnloadClips brings it to 0.
    EXPECT_EQ(cue.LoadCount(), 2);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(cue.GetNextClip(), nullptr) << "the clip that did not load gets no turn";
        // Each pass draws two clips, so eight draws in a row must all miss the failed one.
        EXPECT_GT(cue.GetNextClip()->Seconds(), 0.0);
    }
    cue.UnloadClips();
    EXPECT_NE(cue.GetNextClip(), nullptr) << "one load call is still standing";
    cue.UnloadClips();
    EXPECT_EQ(cue.GetNextClip(), nullptr);
    // One unload more than there were loads leaves the count at 0 and does not take it below.
    cue.UnloadClips();
    EXPECT_EQ(cue.LoadCount(), 0);
}

TEST(SoundConfigTest, TheManagerFindsEffectsAndMusicByIdAndByName) {
    SoundManagerConfig config;
    // A new configuration already has its two buses, effects first and music second, before
    // anything is added.
    ASSERT_EQ(config.m_buses.size(), 2u);
    EXPECT_EQ(config.m_buses[0].name, "SFX");
    EXPECT_EQ(config.m_buses[1].priority, SoundBusConfig::BusPriority::Music);
    SoundConfig pop;
    pop.name = "pop";
    pop.m_cueId = 11;
    SoundConfig theme;
    theme.name = "theme";
    theme.m_cueId = 12;
    theme.m_musicClip = "music/theme";
    config.m_soundConfigs.push_back(pop);
    config.m_musicConfigs.push_back(theme);
    // The cast selects the lookup by id, as opposed to the one by name.
    EXPECT_EQ(config.GetSoundConfig(int64_t{11})->name, "pop");
    EXPECT_TRUE(config.GetSoundConfig("theme")->IsMusic());
    // Both lookups must return the same entry, and they reach the music list as well as the
    // effects.
    EXPECT_EQ(config.GetSoundConfig(int64_t{12}), config.GetSoundConfig("theme"));
    EXPECT_EQ(config.GetSoundConfig("nothing"), nullptr);
}
