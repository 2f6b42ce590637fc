/*
 * Drives the playlist through the loopback rig: a test gives a command, Listen steps the clock and
 * returns the mix, and the samples are measured for level or pitch. The tests advance time only
 * through Listen, so the order of commands and Listen calls is the timeline, and each returned mix
 * starts counting from zero again. Fades, mutes and pauses are judged both by what the controller
 * reports and by what is heard.
 */
#include "AudioTestSupport.h"

#include <functional>

using namespace Engine;
using namespace AudioTesting;

namespace {

using PlaylistControllerTest = LoopbackTest;

// Advances the clock by the full duration although only the later part is measured, so calls in a
// row follow on from each other. The skipped start is at most half: 0.2 s skips 0.05 s and
// measures the remaining 0.15 s.
float Level(AudioSystem& audio, double seconds) {
    // Skip the first frames, where a fade or a start is still settling.
    return Rms(Slice(Listen(audio, seconds), std::min(0.05, seconds / 2), seconds));
}

TEST_F(PlaylistControllerTest, StreamsAOneSongPlaylistWithoutGapsAndLoopsIt) {
    PlaylistController& music = audio.Playlist();
    music.Start("long");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Current(), "long");
    // The song is 6 s: far more than the stream's ring of buffers holds, and past its end it wraps.
    std::vector<float> mix = Listen(audio, 6.5);
    // Short windows end to end, since one average over the whole mix would hide a brief dropout.
    // The last starts near 6.35 s, beyond the wrap at 6 s.
    for (double at = 0.05; at < 6.4; at += 0.1)
        ASSERT_GT(Rms(Slice(mix, at, at + 0.1)), AUDIBLE) << "a gap at " << at << " s";
    EXPECT_NEAR(Frequency(Slice(mix, 1.0, 2.0)), 330.0, 1.5);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(PlaylistControllerTest, PlaysSongsInOrderAndStopsAtTheEndUnlessLooping) {
    PlaylistController& music = audio.Playlist();
    music.Start("pair");
    std::vector<float> mix = Listen(audio, 2.3);
    // The slices keep away from 1 s and 2 s, where one song hands over or the last one ends; a
    // window holding two tones would measure as neither.
    EXPECT_NEAR(Frequency(Slice(mix, 0.1, 0.9)), 440.0, 2.0);
    EXPECT_NEAR(Frequency(Slice(mix, 1.2, 1.9)), 660.0, 3.0);
    EXPECT_LT(Rms(Slice(mix, 2.1, 2.3)), SILENT);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Current(), "");
}

TEST_F(PlaylistControllerTest, FadeReachesItsVolumeAndCallsBackOnce) {
    PlaylistController& music = audio.Playlist();
    music.Start("long");
    float full = Level(audio, 0.3);
    int done = 0;
    music.FadeTo(0.25f, 0.5f, [&] { ++done; });
    Listen(audio, 0.25);
    EXPECT_EQ(done, 0);
    // Half of the 0.5 s fade has passed: 1 + (0.25 - 1) x 0.5 = 0.625. One frame moves the volume
    // by 0.025, so the tolerance is two frames.
    EXPECT_NEAR(music.Volume(), 0.625f, 0.05f);
    // This slice starts 0.25 + 0.35 = 0.6 s after the fade began, so it holds only the settled
    // level.
    float faded = Rms(Slice(Listen(audio, 0.6), 0.35, 0.6));
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);
    // Comparing with the level before the fade cancels out how loud the fixture itself is.
    EXPECT_NEAR(faded / full, 0.25f, 0.02f);
    Listen(audio, 0.5);
    EXPECT_EQ(done, 1);
}

TEST_F(PlaylistControllerTest, AnyNewCommandCancelsARunningFadeAndDropsItsCallback) {
    PlaylistController& music = audio.Playlist();
    struct Case {
        const char* name;
        std::function<void(PlaylistController&, int&)> overtake;
        // Calls expected to the overtaking command's own callback, which only a new fade has.
        int laterCalls;
    };
    const Case cases[] = {
        {"a new fade", [](PlaylistController& m, int& later) { m.FadeTo(1.f, 0.2f, [&later] { ++later; }); }, 1},
        {"a start", [](PlaylistController& m, int&) { m.Start("long"); }, 0},
        {"a volume", [](PlaylistController& m, int&) { m.SetVolume(1.f); }, 0},
        {"a pause", [](PlaylistController& m, int&) { m.Pause(0.1f); }, 0},
        {"a stop", [](PlaylistController& m, int&) { m.Stop(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        music.Start("long");
        // All cases share one controller, and the one before may have left another volume behind.
        music.SetVolume(1.f);
        int first = 0, later = 0;
        music.FadeTo(0.f, 0.5f, [&] { ++first; });
        // At 0.2 s the 0.5 s fade is still running when it is overtaken. The 1 s that follows
        // passes its planned end, where a callback that had survived would show up.
        Listen(audio, 0.2);
        c.overtake(music, later);
        Listen(audio, 1.0);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(later, c.laterCalls);
        music.Stop();
    }
}

TEST_F(PlaylistControllerTest, PauseFadesOutAndHoldsUnpauseFadesBackInOverASecond) {
    PlaylistController& music = audio.Playlist();
    music.Start("long");
    music.SetVolume(0.8f);
    float full = Level(audio, 0.3);
    music.Pause(0.5f);
    // A pause counts from the call: the game asks "is music playing?" the moment it has asked for quiet.
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    std::vector<float> fading = Listen(audio, 0.6);
    EXPECT_GT(Rms(Slice(fading, 0.0, 0.1)), AUDIBLE);
    EXPECT_LT(Rms(Slice(fading, 0.55, 0.6)), SILENT);
    // Held for longer than the song lasts, it neither plays on nor ends.
    EXPECT_LT(Level(audio, 7.0), SILENT);
    EXPECT_EQ(music.Current(), "long");

    music.Unpause();
    EXPECT_TRUE(music.IsPlaying());
    // The window lies just under halfway through the one-second fade, so the level should be near
    // half; the wide bounds leave room for its slope.
    float rising = Rms(Slice(Listen(audio, 0.5), 0.4, 0.5));
    EXPECT_GT(rising, 0.3f * full);
    EXPECT_LT(rising, 0.7f * full);
    // 0.5 + 0.55 = 1.05 s after the call, just past the fade. `full` was measured at volume 0.8,
    // so a ratio of 1 means the music came back to that volume and not to 1.
    float back = Rms(Slice(Listen(audio, 0.7), 0.55, 0.7));
    EXPECT_NEAR(back / full, 1.f, 0.03f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);

    music.Pause();
    EXPECT_LT(Rms(Slice(Listen(audio, 0.2), 0.05, 0.2)), SILENT);
}

TEST_F(PlaylistControllerTest, PlaylistMuteAndTheMusicBusSilenceItButEffectsMutesDoNot) {
    PlaylistController& music = audio.Playlist();
    music.Start("long");
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        bool silences;
    };
    const Case cases[] = {
        {"playlist mute", [&](bool on) { music.SetMuted(on); }, true},
        {"Music bus mute", [&](bool on) { audio.SetBusMuted(Bus::Music, on); }, true},
        {"global mute", [&](bool on) { audio.SetMuted(on); }, true},
        {"SFX bus mute", [&](bool on) { audio.SetBusMuted(Bus::Sfx, on); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        float level = Level(audio, 0.2);
        // One comparison serves both outcomes: a mute that should silence must fall below SILENT,
        // and the SFX mute must not.
        EXPECT_EQ(level < SILENT, c.silences) << level;
        EXPECT_TRUE(music.IsPlaying());
        // Undone before the next case, which would otherwise be silent because of this mute and
        // prove nothing.
        c.set(false);
        EXPECT_GT(Level(audio, 0.2), AUDIBLE);
    }
}

TEST_F(PlaylistControllerTest, UnknownPlaylistChangesNothing) {
    PlaylistController& music = audio.Playlist();
    music.Start("long");
    music.Start("noSuchPlaylist");
    EXPECT_FALSE(audio.HasPlaylist("noSuchPlaylist"));
    EXPECT_EQ(music.Current(), "long");
    EXPECT_GT(Level(audio, 0.2), AUDIBLE);
    // The same unknown name is tried again from a stopped state, where it must not start anything
    // either.
    music.Stop();
    music.Start("noSuchPlaylist");
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_LT(Level(audio, 0.2), SILENT);
}

} // namespace
