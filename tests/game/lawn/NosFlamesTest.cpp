// The speed boost's show: flames only while driving straight under the player, a whoosh that fades all the way
// out, and the two-second sputter after the boost ends.

#include "MowerFixture.h"

#include "engine/audio/AudioSystem.h"
#include "game/lawn/NosFlames.h"

namespace MowerTest {
namespace {

class NosFlamesTest : public MowerFixture {
protected:
    void SetUp() override {
        MowerFixture::SetUp();
        m_audio = std::make_unique<AudioSystem>(AudioOutput::Silent, TestEnv::BuildDir() / "content/audio");
        ASSERT_TRUE(m_audio->LoadContent(TestEnv::SourceDir() / "content/audio"));
        host.audio = m_audio.get();
    }
    void TearDown() override {
        MowerFixture::TearDown();
        host.audio = nullptr;
    }
    std::unique_ptr<AudioSystem> m_audio;
};

TEST_F(NosFlamesTest, FlamesAndWhooshFollowStraightDrivingAndFadeToSilence) {
    Mower& m = MowingNorth();
    Seconds(0.5f);
    m.ActivateNos();
    Game::NosFlames* nos = m.GetNosFlames();
    ASSERT_NE(nos, nullptr);
    ASSERT_TRUE(nos->BoostSound()) << "the whoosh plays (silently) on the audio clock";
    Seconds(1.f);
    EXPECT_TRUE(nos->IsPlaying());
    EXPECT_GT(nos->NOSParticles()->Rate(), 0.f);
    EXPECT_GT(nos->BoostSound().Volume(), 0.5f);
    EXPECT_GE(nos->BoostSound().Pitch(), 0.95f);

    // A turn hides the flames and the whoosh falls silent within a quarter second, all the way to nothing.
    Swipe({-1.f, 0.f});
    EXPECT_FALSE(nos->IsPlaying());
    EXPECT_FLOAT_EQ(nos->NOSParticles()->Rate(), 0.f);
    Frames(16);
    EXPECT_FLOAT_EQ(nos->BoostSound().Volume(), 0.f);
    FinishTurn();
    Seconds(0.5f);
    EXPECT_TRUE(nos->IsPlaying()) << "driving on brings the flames back";
}

TEST_F(NosFlamesTest, RunningOutSputtersForTwoSecondsThenPuffs) {
    Mower& m = MowingNorth();
    m.ActivateNos();
    Seconds(1.f);
    Game::MowerSpray* flames = m.GetNosFlames()->NOSParticles();
    Ref<Object> flamesObject(&flames->GetObject());
    m.DeactivateNos();
    EXPECT_EQ(m.GetNosFlames(), nullptr) << "the speed drops at once";
    EXPECT_EQ(host.Count("nosRunningOut"), 1);
    // On to 0.5 s, off to 0.65, on to 1.0, off to 1.15, on to 1.75, off to 2.
    struct Sample {
        float at;
        bool on;
    };
    float t = 0.f;
    for (Sample s : {Sample{0.3f, true}, {0.6f, false}, {0.8f, true}, {1.1f, false}, {1.5f, true}, {1.85f, false}}) {
        Seconds(s.at - t);
        t = s.at;
        EXPECT_EQ(flames->Rate() > 0.f, s.on) << "at " << s.at;
    }
    EXPECT_TRUE(host.particles.empty());
    Seconds(0.3f);
    EXPECT_EQ(std::count(host.particles.begin(), host.particles.end(), "mowbotExplode"), 1);
    EXPECT_FALSE(flamesObject) << "the flames are gone";
}

} // namespace
} // namespace MowerTest
