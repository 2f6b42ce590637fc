// The authored effects in content/effects: each is sound, emits, finishes, and draws on the lawn.
// With GS_SHOT_DIR set, the pictures are kept there as PNGs to look at.

#include "engine/particles/ParticleSystem.h"

#include "engine/render/RenderFixture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"

#include "TestPaths.h"

#include <cstdlib>

using namespace Engine;

namespace {

// Compared as a whole with what List returns, so order counts too: a new effect file must be
// entered here at its place in that order.
constexpr const char* EFFECTS[] = {"clippings",
                                   "coinGet",
                                   "confetti",
                                   "critterFound",
                                   "critterFoundRare",
                                   "critterSpotted",
                                   "critterSpottedRare",
                                   "dailyRewardBeam",
                                   "dust",
                                   "effectChunkClear",
                                   "hiddenObjectHighlight",
                                   "impact",
                                   "mowbotExplode",
                                   "strayGrassAttract",
                                   "tickDing"};

// Templates is built from references to the other two members, so it is declared last: members are
// constructed in declaration order and destroyed in reverse, and both stay alive as long as it
// does.
struct EffectLibrary {
    EffectLibrary() : templates(resources, registry) {
        resources.AddRoot(TestEnv::SourceDir() / "content/effects");
        registry.Add<ParticleSystem>("ParticleSystem");
    }
    Resources resources;
    ComponentRegistry registry;
    Templates templates;
};

// Adds up the particles of the systems found through the effect's object, because an effect may be
// built from several of them and the root's own count would miss the others.
size_t CountParticles(const Object& effect) {
    size_t n = 0;
    for (const ParticleSystem* ps : effect.GetComponentsInChildren<ParticleSystem>())
        n += ps->ParticleCount();
    return n;
}

} // namespace

TEST(EffectContentTest, EveryEffectIsSoundEmitsAndFinishesOnceStopped) {
    EffectLibrary library;
    std::vector<std::string> found = library.resources.List("");
    EXPECT_EQ(found, std::vector<std::string>(std::begin(EFFECTS), std::end(EFFECTS)));
    for (const std::string& path : found) {
        std::vector<std::string> errors = library.templates.Validate(path);
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors[0]);

        // A fresh scene for every effect keeps leftovers of one from ticking along with the next.
        Scene scene;
        Object* effect = library.templates.Instantiate(scene, path);
        ASSERT_NE(effect, nullptr) << path;
        auto* root = effect->GetComponent<ParticleSystem>();
        ASSERT_NE(root, nullptr) << path;
        int finished = 0;
        // Counts instead of setting a flag, so that a signal raised twice is caught as well as one
        // that never comes.
        root->Finished().Subscribe(*root, [&](ParticleSystem&) { ++finished; });
        // As a pool spawns it: stop, then play.
        root->Stop();
        root->Play();
        // A burst shows plenty within a third of a second; a sparkle that trickles shows its first within one.
        const bool trickles = path == "hiddenObjectHighlight";
        for (int i = 0; i < (trickles ? 60 : 20); ++i)
            scene.Tick();
        // A trickling effect needs at least one particle after 60 ticks, the others at least six
        // after 20.
        EXPECT_GT(CountParticles(*effect), trickles ? 0u : 5u) << path;
        root->Stop();
        // Allows up to 240 ticks for the living particles to die, but leaves the loop as soon as
        // the signal comes. The count checked afterwards is therefore the one at the moment of
        // finishing, which must be zero.
        for (int i = 0; i < 60 * 4 && finished == 0; ++i)
            scene.Tick();
        EXPECT_EQ(finished, 1) << path << " never finished";
        EXPECT_EQ(CountParticles(*effect), 0u) << path;
    }
}

namespace {

/// The lawn seen from about 45 degrees, as the game's camera sees it mid-swing.
class EffectPictureTest : public RenderTest::RenderFixture {
protected:
    static constexpr int SIZE = 256;

    // The base SetUp has to run first, since the renderer and camera used below come from the
    // fixture. Up is -z in this world, so the camera stands 4.2 above the lawn and aims at a point
    // 0.6 above its centre.
    void SetUp() override {
        RenderFixture::SetUp();
        m_renderer->Settings().antialiasing = Antialiasing::Fxaa;
        m_shot = std::make_unique<RenderTarget>(RenderTargetDesc{SIZE, SIZE, true, 1});
        Screen::SetSize({SIZE, SIZE});
        m_camera->SetOrthographic(false);
        m_camera->SetFieldOfView(40.f);
        m_camera->SetBackgroundColor(Color::FromHex("#7FD0F5").value());
        m_camera->GetObject().SetPosition({0.f, -4.2f, -4.2f});
        m_camera->GetObject().LookAt({0.f, 0.f, -0.6f});
        auto lawn = Material::Make(Shader::Lit());
        lawn->SetColor("_Color", Color::FromHex("#66B93C").value());
        AddMesh("Lawn", RenderTest::Quad(30.f, 30.f), lawn, {0.f, 0.f, 0.f});
    }

    // Draws the scene as it stands without ticking it, so taking a picture does not age the
    // particles.
    Image Shot() {
        m_renderer->Render(m_scene, m_shot.get());
        return m_shot->ReadPixels();
    }

    EffectLibrary m_library;
    std::unique_ptr<RenderTarget> m_shot;
};

/// How many pixels differ clearly between two pictures.
int Changed(const Image& a, const Image& b) {
    // Walks the size of the first picture, so both must have the same size, as two shots from one
    // target do. The tolerance of 12 keeps tiny shading differences from being counted.
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += RenderTest::Near(a.Pixel(x, y), b.Pixel(x, y), 12) ? 0 : 1;
    return n;
}

} // namespace

TEST_F(EffectPictureTest, EachEffectDrawsOnTheLawn) {
    struct Look {
        const char* path;
        float seconds;
        Vec3 at;
        Vec3 sweep; // the emitter moves this far while it plays, as behind a mower
    };
    const Look looks[] = {
        {"dust", 0.35f, Vec3(0.f), Vec3(0.f)},
        {"clippings", 0.8f, Vec3(0.f), Vec3(2.f, 0.f, 0.f)},
        {"coinGet", 0.25f, Vec3(0.f, 0.f, -0.6f), Vec3(0.f)},
        {"confetti", 0.7f, Vec3(0.f), Vec3(0.f)},
    };
    // Taken before any effect exists; every later picture is measured against this bare lawn.
    const Image empty = Shot();
    const char* shotDir = std::getenv("GS_SHOT_DIR");
    for (const Look& look : looks) {
        Object* effect = m_library.templates.Instantiate(m_scene, look.path);
        ASSERT_NE(effect, nullptr) << look.path;
        auto& root = *effect->GetComponent<ParticleSystem>();
        // A fixed seed, set before the first tick, gives the same picture on each run, so the
        // pixel limits below do not pass or fail by chance.
        root.SetSeed(5);
        const int ticks = static_cast<int>(look.seconds / FrameTime::TICK_SECONDS);
        for (int i = 0; i < ticks; ++i) {
            // The factor runs from -0.5 to just under 0.5, which centres the sweep on the starting
            // point. For clippings, with a sweep of 2 along x, the emitter goes from x = -1 to
            // just short of x = 1.
            effect->SetPosition(look.at + look.sweep * (static_cast<float>(i) / ticks - 0.5f));
            m_scene.Tick();
        }
        Image picture = Shot();
        if (shotDir) picture.SavePng(std::string(shotDir) + "/" + look.path + ".png");
        // The picture has 65536 pixels, so more than 655 must change, and fewer than 32768 by the
        // next check.
        EXPECT_GT(Changed(empty, picture), SIZE * SIZE / 100) << look.path << " shows too little";
        EXPECT_LT(Changed(empty, picture), SIZE * SIZE / 2) << look.path << " covers the view";
        // Removed at once rather than at a later tick, so the next effect is again compared with
        // an otherwise bare lawn.
        effect->DestroyImmediate();
    }
}
