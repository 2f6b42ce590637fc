/*
 * Plays test tones through an AudioSystem and measures the mix it renders, next to what the voices
 * say about themselves. Play returns a Voice handle, Listen moves the audio on by a number of
 * seconds and returns what was heard, and Slice cuts out a stretch whose level or frequency is
 * then measured. Audio time passes only when a test advances it, so ends and delays can be checked
 * against exact times. The closing tests use silent systems to show that timekeeping does not
 * depend on a device.
 */
#include "AudioTestSupport.h"

#include "engine/base/Log.h"

#include <functional>

using namespace Engine;
using namespace AudioTesting;

namespace {

using AudioSystemTest = LoopbackTest;

/// Collects log lines while it lives.
struct LogCapture {
    LogCapture() {
        // The sink keeps a pointer to this object, so the capture must stay where it was made for
        // as long as it is installed.
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Puts an empty sink in place, since the old one would go on writing to a vector that no
    // longer exists.
    ~LogCapture() { Log::SetSink({}); }
    // Counts lines and not occurrences: a line that contains the text twice counts once.
    int Count(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    std::vector<std::string> lines;
};

TEST_F(AudioSystemTest, PlayedClipIsHeardAtItsPitch) {
    // Silence before the first Play shows that what is heard later comes from the voice.
    EXPECT_LT(Rms(Listen(audio, 0.2)), SILENT);
    Voice voice = audio.Play("tone");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice.GroupName(), "tone");
    EXPECT_EQ(voice.VariationName(), "tone440");
    std::vector<float> mix = Listen(audio, 0.5);
    EXPECT_GT(Rms(Slice(mix, 0.1, 0.4)), AUDIBLE);
    EXPECT_NEAR(Frequency(Slice(mix, 0.1, 0.4)), 440.0, 2.0);
}

TEST_F(AudioSystemTest, PitchScalesTheMeasuredFrequency) {
    struct Case {
        float pitch;
        double hertz;
    };
    // Expected values are 440 times the pitch, such as 440 * 1.25 = 550, with one percent of
    // tolerance.
    for (Case c : {Case{0.5f, 220.0}, Case{1.25f, 550.0}, Case{1.4f, 616.0}}) {
        SCOPED_TRACE(c.pitch);
        Voice voice = audio.Play("tone", {.pitch = c.pitch});
        std::vector<float> mix = Listen(audio, 0.3);
        EXPECT_NEAR(Frequency(Slice(mix, 0.05, 0.3)), c.hertz, c.hertz * 0.01);
        voice.Stop();
        // The first 0.02 s after the stop are left out, so a short tail does not count as sound.
        EXPECT_LT(Rms(Slice(Listen(audio, 0.1), 0.02, 0.1)), SILENT);
    }
}

TEST_F(AudioSystemTest, LivePitchIsHeardAndMovesTheEndOfTheVoice) {
    Voice voice = audio.Play("tone");
    Listen(audio, 0.2);
    // 0.8 s of clip remain; at double speed they last 0.4 s, so the voice ends at 0.6 s on the clock.
    voice.SetPitch(2.f);
    // Brings the clock to 0.5 s. The next two steps stop at 0.55 and 0.65, on either side of the
    // expected end.
    std::vector<float> mix = Listen(audio, 0.3);
    EXPECT_NEAR(Frequency(Slice(mix, 0.05, 0.3)), 880.0, 9.0);
    Listen(audio, 0.05);
    EXPECT_TRUE(voice.IsPlaying());
    Listen(audio, 0.1);
    EXPECT_FALSE(voice);
}

TEST_F(AudioSystemTest, MutesAndVolumesSilenceExactlyWhatTheyCover) {
    struct Case {
        const char* name;
        std::function<void(AudioSystem&)> apply;
        const char* group;
        bool heard;
    };
    // The rows that are still heard matter as much as the silent ones: they show that muting one
    // bus leaves the other alone.
    const Case cases[] = {
        {"global mute", [](AudioSystem& a) { a.SetMuted(true); }, "tone", false},
        {"master volume 0", [](AudioSystem& a) { a.SetMasterVolume(0.f); }, "tone", false},
        {"SFX bus mute", [](AudioSystem& a) { a.SetBusMuted(Bus::Sfx, true); }, "tone", false},
        {"SFX bus volume 0", [](AudioSystem& a) { a.SetBusVolume(Bus::Sfx, 0.f); }, "tone", false},
        {"Music bus mute on an effect", [](AudioSystem& a) { a.SetBusMuted(Bus::Music, true); }, "tone", true},
        {"Music bus mute", [](AudioSystem& a) { a.SetBusMuted(Bus::Music, true); }, "musicTone", false},
        {"SFX bus mute on music", [](AudioSystem& a) { a.SetBusMuted(Bus::Sfx, true); }, "musicTone", true},
        {"global mute on music", [](AudioSystem& a) { a.SetMuted(true); }, "musicTone", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Voice voice = audio.Play(c.group);
        Listen(audio, 0.1);
        c.apply(audio);
        float level = Rms(Slice(Listen(audio, 0.2), 0.02, 0.2));
        if (c.heard)
            EXPECT_GT(level, AUDIBLE);
        else
            EXPECT_LT(level, SILENT);
        // Silence does not stop time: the voice plays on unheard and is heard again once the mute is lifted.
        EXPECT_TRUE(voice.IsPlaying());
        // Resets every switch and not just the one this case used, because all cases share one
        // audio system.
        audio.SetMuted(false);
        audio.SetMasterVolume(1.f);
        for (Bus bus : {Bus::Sfx, Bus::Music}) {
            audio.SetBusMuted(bus, false);
            audio.SetBusVolume(bus, 1.f);
        }
        // Only about half a second has passed, so the one-second tone still has sound left to be
        // heard.
        EXPECT_GT(Rms(Slice(Listen(audio, 0.2), 0.02, 0.2)), AUDIBLE);
        voice.Stop();
        Listen(audio, 0.05);
    }
}

TEST_F(AudioSystemTest, VolumeFactorScalesTheLevel) {
    // The variation is named so that both plays use the same clip; left to itself the group would
    // avoid repeating one.
    Voice full = audio.Play("twoTones", {.volume = 2.f, .variation = "tone440"});
    float loud = Rms(Slice(Listen(audio, 0.3), 0.05, 0.3));
    full.Stop();
    Listen(audio, 0.05);
    Voice half = audio.Play("twoTones", {.volume = 0.5f, .variation = "tone440"});
    float quiet = Rms(Slice(Listen(audio, 0.3), 0.05, 0.3));
    // The group's volume is 0.5, so the factors give 1 and 0.25 of the clip's own level.
    EXPECT_FLOAT_EQ(half.Volume(), 0.25f);
    // Dividing the two levels cancels the clip's own loudness, leaving 0.25 / 1.
    EXPECT_NEAR(quiet / loud, 0.25f, 0.01f);
}

TEST_F(AudioSystemTest, DelayShiftsTheOnsetOnTheClockAndInTheMix) {
    // A negative delay has to behave like none, which is why the expectations clamp it at zero.
    for (float delay : {-1.f, 0.f, 0.25f, 0.5f}) {
        SCOPED_TRACE(delay);
        Voice voice = audio.Play("tone", {.delay = delay});
        int64_t start = audio.ClockSamples();
        // A voice that is waiting for its delay is valid and counts for its group, but does not
        // report itself as playing yet.
        bool waits = delay > 0.f;
        EXPECT_EQ(voice.IsPlaying(), !waits);
        EXPECT_TRUE(voice.IsValid());
        EXPECT_TRUE(audio.IsGroupPlaying("tone"));
        std::vector<float> mix = Listen(audio, 0.7);
        // The mix starts a voice within the frame in which its time falls.
        EXPECT_NEAR(Onset(mix), std::max(0.f, delay), 1.0 / 60.0 + 0.003);
        EXPECT_TRUE(voice.IsPlaying());
        // On the clock it ends exactly one clip length after its delay.
        Listen(audio, 1.0 - 0.7 + std::max(0.f, delay) - 1.0 / 60.0);
        EXPECT_TRUE(voice.IsPlaying()) << (audio.ClockSamples() - start);
        // The last step stopped one frame short of the end and this one goes one frame past it.
        // With a delay of 0.25 the clock goes from about 1.233 to 1.267 s around an end at 1.25.
        Listen(audio, 2.0 / 60.0);
        EXPECT_FALSE(voice.IsValid());
    }
}

TEST_F(AudioSystemTest, UnknownGroupOrVariationIsAHarmlessNoOpLoggedOnce) {
    LogCapture log;
    Voice missing = audio.Play("noSuchGroup");
    // Repeats the mistake with other parameters, so the log check below can tell one message from
    // one per call.
    audio.Play("noSuchGroup", {.volume = 2.f, .delay = 0.1f});
    Voice noVariation = audio.Play("twoTones", {.variation = "tone999"});
    EXPECT_FALSE(missing);
    EXPECT_FALSE(noVariation);
    // Calls on a handle without a voice do nothing, and the fade must not run its callback either.
    missing.SetVolume(1.f);
    missing.SetPitch(1.2f);
    missing.FadeTo(0.f, 0.1f, [] { FAIL() << "a dead voice faded"; });
    missing.Stop();
    EXPECT_EQ(missing.Volume(), 0.f);
    EXPECT_FALSE(audio.HasGroup("noSuchGroup"));
    EXPECT_FALSE(audio.IsGroupPlaying("noSuchGroup"));
    EXPECT_LT(Rms(Listen(audio, 0.3)), SILENT);
    EXPECT_EQ(log.Count("noSuchGroup"), 1);
    EXPECT_EQ(log.Count("tone999"), 1);
}

TEST_F(AudioSystemTest, VariationsAreChosenByNameOrWithoutRepeats) {
    Voice named = audio.Play("twoTones", {.variation = "tone660"});
    EXPECT_EQ(named.VariationName(), "tone660");
    EXPECT_NEAR(Frequency(Slice(Listen(audio, 0.3), 0.05, 0.3)), 660.0, 3.0);
    named.Stop();
    std::string last(named.VariationName());
    // With a free choice each time, eight plays in a row would be likely to repeat a variation at
    // least once.
    for (int i = 0; i < 8; ++i) {
        Voice voice = audio.Play("twoTones");
        std::string name(voice.VariationName());
        EXPECT_NE(name, last);
        last = name;
        voice.Stop();
    }
}

TEST_F(AudioSystemTest, HandleIsSafeAfterItsVoiceEndsAndItsSlotIsReused) {
    Voice old = audio.Play("tone");
    // Outlasts the one-second clip, so the voice ends by itself and not through Stop.
    Listen(audio, 1.1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.GroupName(), "");
    EXPECT_FALSE(audio.IsGroupPlaying("tone"));
    int faded = 0;
    old.FadeTo(0.f, 0.1f, [&] { ++faded; });

    Voice next = audio.Play("tone");
    // If the handle knew only its slot, these calls would silence, pause and stop the newer voice.
    old.SetVolume(0.f);
    old.SetPaused(true);
    old.Stop();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(next.Volume(), 1.f);
    EXPECT_GT(Rms(Slice(Listen(audio, 0.3), 0.05, 0.3)), AUDIBLE);
    EXPECT_EQ(faded, 0);
    EXPECT_NE(old, next);
}

TEST_F(AudioSystemTest, LoopPlaysOnUntilToldOtherwise) {
    Voice loop = audio.Play("toneLoop");
    EXPECT_TRUE(loop.IsLooping());
    std::vector<float> mix = Listen(audio, 2.5);
    EXPECT_TRUE(loop.IsPlaying());
    // This stretch lies beyond two full passes of a one-second clip, so it can only be heard if
    // the voice loops.
    EXPECT_GT(Rms(Slice(mix, 2.2, 2.5)), AUDIBLE);
    // Let go, it finishes the pass it is in.
    loop.SetLooping(false);
    // With one-second passes the current one ends at 3 s; this listens on to 3.1 s.
    Listen(audio, 0.6);
    EXPECT_FALSE(loop);
    EXPECT_LT(Rms(Slice(Listen(audio, 0.2), 0.02, 0.2)), SILENT);
}

TEST_F(AudioSystemTest, VoiceFadeArrivesAndCallsBackOnceUnlessOvertaken) {
    Voice voice = audio.Play("toneLoop");
    float full = Rms(Slice(Listen(audio, 0.2), 0.05, 0.2));
    int arrived = 0;
    voice.FadeTo(0.25f, 0.5f, [&] { ++arrived; });
    Listen(audio, 0.25);
    EXPECT_EQ(arrived, 0);
    // Halfway from 1 to 0.25 is 1 - 0.75 * 0.5 = 0.625. The tolerance allows for the fade moving
    // in steps.
    EXPECT_NEAR(voice.Volume(), 0.625f, 0.05f);
    // The fade ends 0.25 s into this stretch, so from 0.3 s on only the final level is measured.
    float faded = Rms(Slice(Listen(audio, 0.5), 0.3, 0.5));
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(voice.Volume(), 0.25f);
    EXPECT_NEAR(faded / full, 0.25f, 0.02f);

    int overtaken = 0;
    // This fade is cut short by another fade, and the later one by SetVolume. Neither may call
    // back, while the fade that replaced the first still does.
    voice.FadeTo(1.f, 1.f, [&] { ++overtaken; });
    Listen(audio, 0.2);
    voice.FadeTo(0.f, 0.1f, [&] { ++arrived; });
    EXPECT_LT(Rms(Slice(Listen(audio, 1.2), 0.2, 1.2)), SILENT);
    voice.FadeTo(1.f, 1.f, [&] { ++overtaken; });
    voice.SetVolume(0.5f);
    Listen(audio, 1.2);
    EXPECT_EQ(overtaken, 0);
    EXPECT_EQ(arrived, 2);
    // Fading down to zero did not end the voice; stopping it is a separate step.
    EXPECT_TRUE(voice.IsPlaying());
}

TEST_F(AudioSystemTest, AnswersAreTheSameWithoutADevice) {
    AudioSystem silent(AudioOutput::Silent, BakedFixtures());
    ASSERT_TRUE(silent.LoadContent(FixtureSources()));
    EXPECT_FALSE(silent.IsAudible());
    // The same script on both; the silent one only keeps time.
    auto script = [](AudioSystem& a, int frame, std::vector<Voice>& voices) {
        if (frame == 0) voices.push_back(a.Play("tone", {.pitch = 1.25f}));
        if (frame == 10) voices.push_back(a.Play("twoTones", {.delay = 0.5f, .variation = "tone660"}));
        // By now 0.333 s at pitch 1.25 have used 0.417 s of the one-second clip. The remaining
        // 0.583 s take 1.167 s at half speed, which puts the end at 1.5 s, near frame 90.
        if (frame == 20) voices[0].SetPitch(0.5f);
        if (frame == 30) voices.push_back(a.Play("toneLoop"));
        if (frame == 100) voices[2].SetLooping(false);
    };
    std::vector<Voice> heardVoices, silentVoices;
    // Four seconds, enough for every voice in the script to end, including the loop that is let go
    // at frame 100.
    for (int frame = 0; frame < 240; ++frame) {
        script(audio, frame, heardVoices);
        script(silent, frame, silentVoices);
        audio.Update(1.0 / 60.0);
        audio.RenderLoopback(FRAME);
        silent.Update(1.0 / 60.0);
        // Compared after each frame, so a voice that ends even one frame earlier on one side is
        // caught.
        for (const char* group : {"tone", "twoTones", "toneLoop"})
            ASSERT_EQ(audio.IsGroupPlaying(group), silent.IsGroupPlaying(group)) << group << " at frame " << frame;
        for (size_t i = 0; i < heardVoices.size(); ++i)
            ASSERT_EQ(heardVoices[i].IsPlaying(), silentVoices[i].IsPlaying()) << "voice " << i << " frame " << frame;
    }
    EXPECT_EQ(audio.ClockSamples(), silent.ClockSamples());
    EXPECT_LT(silent.RenderLoopback(FRAME)[0], SILENT);
}

TEST(AudioClockTest, CountsSamplesExactlyWhateverTheFrameTimes) {
    AudioSystem audio(AudioOutput::Silent, {});
    for (int i = 0; i < 600; ++i)
        audio.Update(1.0 / 60.0);
    // 600 * 1/60 s is ten seconds. 1/60 has no exact binary form, so small errors must not add up
    // to a lost sample.
    EXPECT_EQ(audio.ClockSamples(), 10 * AudioSystem::CLOCK_RATE);
    // Fractions of a sample add up rather than being lost.
    for (int i = 0; i < 1000; ++i)
        audio.Update(0.25 / AudioSystem::CLOCK_RATE);
    // A thousand quarter samples make 250; rounding each call by itself would have counted none.
    EXPECT_EQ(audio.ClockSamples(), 10 * AudioSystem::CLOCK_RATE + 250);
    // Time never runs backwards: a negative step leaves the clock where it was.
    audio.Update(-1.0);
    EXPECT_EQ(audio.ClockSamples(), 10 * AudioSystem::CLOCK_RATE + 250);
    EXPECT_DOUBLE_EQ(audio.ClockSeconds(), 10.0 + 250.0 / AudioSystem::CLOCK_RATE);
}

} // namespace
