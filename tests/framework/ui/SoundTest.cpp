#include "framework/ui/Sound.h"
#include "engine/audio/AudioSystem.h"
#include "framework/ui/PlaySoundConfig.h"

#include "framework/ui/UiFixture.h"

using namespace Tarn;

namespace {

struct SoundTest : UiTest::UiFixture {
    SoundTest() : audio(Engine::AudioOutput::Silent, TestEnv::BuildDir() / "content/audio") {
        EXPECT_TRUE(audio.LoadContent(TestEnv::SourceDir() / "content/audio"));
        Sound::Bind(&audio);
    }
    ~SoundTest() override { Sound::Bind(nullptr); }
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
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(Sound::GetSFXVolume(), 0.f);
}

TEST_F(SoundTest, AuthoredChoicesWithoutACuePlayNothingAndCuesCompareByName) {
    UiTest::UiApp app(store, clock);
    app.Tick(2);
    PlaySoundConfigAdvanced empty;
    Sound::Play(&empty);
    Sound::Play(nullptr);
    PlaySoundConfigAdvanced click("uiButtonClick", 2.f);
    Sound::Play(&click);
    EXPECT_TRUE(audio.IsGroupPlaying("uiButtonClick"));
    EXPECT_EQ(SoundCue::Create("a", 1), SoundCue::Create("a", 2));
    EXPECT_NE(SoundCue("a"), SoundCue("b"));
}
