/*
 * Checks that a ClipPlayer stages a template, draws it into its own texture and plays a sound
 * along with it. SetUp writes a template and a clip description to a temporary folder, registers
 * the component types they need and puts the player on an object in the fixture's scene. A clip
 * has to be accepted by SetClip before Play does anything; scene ticks then move it along. Results
 * are read as pixels from the player's target and as group and voice state from a silent audio
 * system.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/audio/AudioTestSupport.h"
#include "engine/storage/TempFolder.h"

#include <fstream>

using namespace Engine;

namespace {

// A sun-yellow puff that slides across the picture, with the fixtures' one-second tone as its sound.
constexpr const char* STAGE = R"({
  "name": "Promo",
  "components": [{"type": "Animator", "m_clips": [{"name": "slide", "tracks": [
      {"path": "Puff", "property": "position", "keys": [[0, -0.5, 0, 0], [1, 0.5, 0, 0]]}]}],
    "m_states": [{"name": "slide", "clip": "slide", "loop": false}]}],
  "children": [{"name": "Puff", "components": [{"type": "ParticleSystem", "m_rate": 0, "m_bursts": [{"count": 20}], "m_shape": {"kind": "circle", "radius": 0.5},
      "m_startLifetime": [5, 5], "m_startSpeed": [0, 0], "m_startSize": [0.6, 0.9], "m_worldSpace": false,
      "m_startColor": {"colors": ["#FFC93C"]}, "m_texture": "disc"}]}]
})";

// The template is named by its path below the templates folder, and the sound by its audio group.
// With "seconds" at 0, the clip runs until the stage's non-looping state ends.
constexpr const char* CLIP = R"({"template": "promo/stage", "sound": "tone", "seconds": 0,
  "width": 64, "height": 32, "orthographicSize": 1, "background": [0.1, 0.2, 0.3, 1]})";

class ClipPlayerTest : public RenderTest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        std::filesystem::create_directories(m_folder / "content/templates/promo");
        std::filesystem::create_directories(m_folder / "content/clips");
        std::ofstream(m_folder / "content/templates/promo/stage.json") << STAGE;
        std::ofstream(m_folder / "content/clips/promo.json") << CLIP;
        m_resources.AddContentDirectory(m_folder / "content");
        m_registry.Add<Animator>("Animator");
        m_registry.Add<ParticleSystem>("ParticleSystem");
        // A fatal failure here keeps the test body from running, which would otherwise use a null
        // m_player.
        ASSERT_TRUE(m_audio.LoadContent(AudioTesting::FixtureSources()));
        Object& billboard = m_scene.CreateObject("Billboard");
        m_player = &billboard.AddComponent<ClipPlayer>(m_audio, m_templates, m_resources);
    }

    EngineTest::TempFolder m_folder;
    Resources m_resources;
    ComponentRegistry m_registry;
    // Members are initialised in the order they are declared, so the resources and the registry
    // must stay above the templates that are built from them.
    Templates m_templates{m_resources, m_registry};
    AudioSystem m_audio{AudioOutput::Silent, AudioTesting::BakedFixtures()};
    ClipPlayer* m_player = nullptr;
};

// Counts the pixels that differ from the background. The tolerance of 3 absorbs rounding: a
// channel of 0.1, for instance, is 25.5 out of 255.
int CountNot(const Image& image, Color32 background) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += RenderTest::Near(image.Pixel(x, y), background, 3) ? 0 : 1;
    return count;
}

} // namespace

TEST_F(ClipPlayerTest, DrawsItsTemplateIntoItsTextureAndNowhereElse) {
    ASSERT_TRUE(m_player->SetClip("promo"));
    ASSERT_NE(m_player->GetTexture(), nullptr);
    // The target has the size given in the clip's description as soon as SetClip succeeds, before
    // anything plays.
    EXPECT_EQ(m_player->Target()->Width(), 64);
    m_player->Play();
    // Thirty ticks are half of the one-second slide from -0.5 to 0.5, which brings the puff to x =
    // 0.
    for (int i = 0; i < 30; ++i)
        m_scene.Tick();
    Image screen = Draw();
    Image clip = m_player->Target()->ReadPixels();

    const Color32 background = Color(0.1f, 0.2f, 0.3f, 1.f).ToColor32();
    int drawn = CountNot(clip, background);
    // Integer division makes the bound 204 of the picture's 2048 pixels.
    EXPECT_GT(drawn, 64 * 32 / 10) << "the puff covers part of the picture";
    EXPECT_LT(drawn, 64 * 32) << "and leaves the background around it";
    // Halfway through its slide the puff is in the middle, and yellow.
    Color32 middle = clip.Pixel(32, 16);
    EXPECT_GT(middle.r, 200);
    EXPECT_GT(middle.g, 150);
    EXPECT_LT(middle.b, 120);
    EXPECT_EQ(CountNot(screen, {0, 0, 0, 255}), 0) << "the world's camera never sees the stage";
}

TEST_F(ClipPlayerTest, PlayStopAndTheAudioTrack) {
    ASSERT_TRUE(m_player->SetClip("promo"));
    EXPECT_FALSE(m_player->IsPlaying());
    m_player->Play();
    EXPECT_TRUE(m_player->IsPlaying());
    EXPECT_TRUE(m_audio.IsGroupPlaying("tone"));
    // Later volumes are compared with this reading, so the test does not depend on the level at
    // which the sound starts.
    const float full = m_player->AudioVoice().Volume();

    m_player->SetAudioVolume(0.5f);
    EXPECT_FLOAT_EQ(m_player->AudioVoice().Volume(), full * 0.5f);
    m_player->SetAudioMuted(true);
    EXPECT_FLOAT_EQ(m_player->AudioVoice().Volume(), 0.f);
    EXPECT_TRUE(m_audio.IsGroupPlaying("tone")) << "muted, it keeps time";
    // Muting leaves the chosen volume alone, so lifting it brings back the half set earlier and
    // not the full level.
    m_player->SetAudioMuted(false);
    EXPECT_FLOAT_EQ(m_player->AudioVoice().Volume(), full * 0.5f);

    m_player->Stop();
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_FALSE(m_audio.IsGroupPlaying("tone"));

    // Unlike muting, disabling the audio means that Play starts no voice at all.
    m_player->SetAudioEnabled(false);
    m_player->Play();
    EXPECT_FALSE(m_audio.IsGroupPlaying("tone"));

    // The animator's state does not loop: the clip ends with it.
    for (int i = 0; i < 50; ++i)
        m_scene.Tick();
    // At 60 ticks a second, fifty are about 0.83 s and the twenty that follow bring it to about
    // 1.17 s. The one-second end falls between the two checks, with room for rounding on either
    // side.
    EXPECT_TRUE(m_player->IsPlaying());
    for (int i = 0; i < 20; ++i)
        m_scene.Tick();
    EXPECT_FALSE(m_player->IsPlaying());
}

TEST_F(ClipPlayerTest, AMissingClipOrTemplateIsRefused) {
    EXPECT_FALSE(m_player->SetClip("none"));
    // The other way to set a clip, by value instead of by name; here it is the template that
    // cannot be found.
    AnimatedClip clip;
    clip.templatePath = "promo/none";
    EXPECT_FALSE(m_player->SetClip(clip));
    EXPECT_EQ(m_player->GetTexture(), nullptr);
    // With no clip accepted there is nothing to start, so Play leaves the player stopped.
    m_player->Play();
    EXPECT_FALSE(m_player->IsPlaying());
}
