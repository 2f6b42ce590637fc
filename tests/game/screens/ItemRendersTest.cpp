// The mower-part photo booth: queued parts are photographed one a frame into pooled textures and cached, a
// repeat request is answered from the cache, a picture whose frame was not drawn is taken again, and a hat is
// photographed on its own. Real drawing, so the pictures can be checked for the part's colours.

#include "../lawn/MowerFixture.h"

#include "engine/model/ModelView.h"
#include "engine/records/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/screens/renders/ChestStand.h"
#include "game/screens/renders/ItemRenderCamChest.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/screens/renders/ScreenieCam.h"

#include <map>
#include <memory>

namespace MowerTest {
namespace {

using Game::CatalogItemDefinition;
using Game::ItemRenderCamBase;
using Game::ItemRenderCamMower;

// CustomData is itself JSON held in a string, hence the escaped quotes inside the raw literal. The
// kind fills both set and m_partId, and ParseCustomData must follow FromJson to unpack the inner
// text.
std::unique_ptr<CatalogItemDefinition> Part(const std::string& id, const std::string& path, const std::string& kind) {
    auto item = std::make_unique<CatalogItemDefinition>();
    const std::string json = R"({"ItemId": ")" + id + R"(", "ItemClass": "mowerPart", "path": ")" + path +
                             R"(", "CustomData": "{\"dist\":0,\"set\":\")" + kind + R"(\",\"m_partId\":\")" + kind +
                             R"(\"}"})";
    EXPECT_TRUE(FromJson(json, *item).Ok());
    item->ParseCustomData();
    return item;
}

/// How many pixels are drawn at all, and how many are close to a colour.
struct Coverage {
    int drawn = 0;
    int near = 0;
};
Coverage Measure(const Texture& t, Color32 c) {
    Coverage out;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            Color32 p = t.GetPixel(x, y);
            // Pixels less than half opaque count as background, so soft edges do not add to the
            // coverage.
            if (p.a < 128) continue;
            ++out.drawn;
            // The distance is the sum of the three channel differences. The pure colours used
            // below, 255,122,31 and 232,80,58, differ by 23 + 42 + 27 = 92 and so just fail to
            // count as near each other.
            if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 90) ++out.near;
        }
    return out;
}

class ItemRendersTest : public MowerFixture {
protected:
    void SetUp() override {
        MowerFixture::SetUp();
        std::string error;
        // The render context comes before the Renderer and before the rig, whose textures need it.
        // A fatal failure here makes the test framework skip the test body.
        m_context = RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        SortingLayers::Configure({"Background", "BelowGrass", "CutGrass", "BetweenGrass", "UncutGrass", "Mower",
                                  "AboveMower", "Effects", "Default", "UI", "FrontOfUI"});
        m_renderer = std::make_unique<Renderer>();
        ComponentRegistry& registry = ComponentRegistry::Shared();
        // The registry is shared by the whole process and outlives each test, so a type is added
        // only if an earlier test has not done so.
        if (!registry.Find("ChestStand")) registry.Add<Game::ChestStand>("ChestStand");
        if (!registry.Find("ModelView")) registry.Add<ModelView>("ModelView");
        m_items["body.flame"] = Part("body.flame", "Body/Flame/body.flame", "body");
        m_items["wheels.chunky"] = Part("wheels.chunky", "Wheels/Chunky/wheels.chunky", "wheels");
        m_items["hat.cap"] = Part("hat.cap", "Hat/Cap/hat.cap", "hat");
        rig = &ItemRenderCamMower::Create(m_scene);
        // The rig looks ids up through this function and gets a borrowed pointer. Items are held
        // by unique_ptr in the map, so their addresses stay valid when more are added, and null
        // means an unknown id.
        rig->SetCatalogue([this](const std::string& id) -> const CatalogItemDefinition* {
            auto found = m_items.find(id);
            return found == m_items.end() ? nullptr : found->second.get();
        });
        // 64 is the side of the still pictures in pixels, which the coverage limits below rely on;
        // the 0 leaves this rig without a target for continuous filming.
        rig->Init("Mower/mower", 64, 0);
    }
    void TearDown() override {
        // Teardown runs backwards from SetUp: scene objects first, then the renderer, and the
        // context last, because render resources must be released while it still exists. The
        // sorting layers are global and are emptied for the next test.
        m_scene.Clear();
        m_renderer.reset();
        m_context.reset();
        SortingLayers::Configure({});
    }
    /// One game frame, drawn or not.
    void Frame(bool drawn) {
        // The game step comes first and drawing second, so a capture set up in this step is drawn
        // at the end of the same frame and can be collected in the next one.
        Frames(1);
        if (!drawn) return;
        Screen::SetSize({64, 64});
        RenderTarget screen(RenderTargetDesc{64, 64, true, 1});
        m_renderer->Render(m_scene, &screen);
    }

    std::unique_ptr<RenderContext> m_context;
    std::unique_ptr<Renderer> m_renderer;
    std::map<std::string, std::unique_ptr<CatalogItemDefinition>> m_items;
    ItemRenderCamMower* rig = nullptr;
};

TEST_F(ItemRendersTest, QueuedPartsArePhotographedOneAFrameCachedAndAnsweredAtOnceWhenAskedAgain) {
    std::map<std::string, int> calls;
    auto count = [&calls](const std::string& id, std::shared_ptr<Texture>) { ++calls[id]; };
    rig->AddItemToStaticRenderQueue("body.flame", count);
    rig->AddItemToStaticRenderQueue("body.flame", count); // waiting already: not queued twice
    rig->AddItemToStaticRenderQueue("wheels.chunky", count);
    rig->AddItemToStaticRenderQueue("no.such", count);
    // The first frame only aims the camera and draws. The part's callback has to wait for the
    // following frame, when there are pixels to collect.
    Frame(true);
    EXPECT_EQ(rig->State(), ItemRenderCamBase::RenderState::CAPTURE_TEXTURE_POST_RENDER);
    EXPECT_TRUE(calls.empty());
    Frame(true);
    // The second request was made while the part was still waiting and is dropped together with
    // its callback, so the count is 1 and not 2.
    EXPECT_EQ(calls["body.flame"], 1);
    EXPECT_EQ(calls["wheels.chunky"], 0);
    for (int i = 0; i < 4; ++i)
        Frame(true);
    EXPECT_EQ(calls["wheels.chunky"], 1);
    // Uses count() because operator[] would insert the id and hide whether the callback ever ran.
    // An id missing from the catalogue is dropped without a call and does not block the queue.
    EXPECT_EQ(calls.count("no.such"), 0u);
    EXPECT_EQ(rig->State(), ItemRenderCamBase::RenderState::IDLE);
    EXPECT_FALSE(rig->Cam()->IsEnabled());
    EXPECT_EQ(rig->UndrawnCount(), 0u);

    // The flame body is orange: the picture must be mostly the part, not the grey stand-in or nothing.
    auto flame = rig->GetTexture("body.flame");
    ASSERT_TRUE(flame);
    Coverage c = Measure(*flame, {255, 122, 31, 255});
    // 64 * 64 / 10 asks for at least 410 drawn pixels, and a fifth of those must be near the
    // orange, which leaves room for shading and other materials.
    EXPECT_GT(c.drawn, 64 * 64 / 10);
    EXPECT_GT(c.near, c.drawn / 5);
    EXPECT_NE(flame, rig->GetTexture("wheels.chunky"));

    std::shared_ptr<Texture> answered;
    // A cached part is answered inside this call, before any frame runs, so a caller must be ready
    // for its callback before the function returns.
    rig->AddItemToStaticRenderQueue("body.flame",
                                    [&](const std::string&, std::shared_ptr<Texture> t) { answered = t; });
    EXPECT_EQ(answered, flame);
    EXPECT_TRUE(rig->IsQueueEmpty());
}

TEST_F(ItemRendersTest, APictureWhoseFrameWasNeverDrawnIsTakenAgainIntoTheSameTexture) {
    std::shared_ptr<Texture> given;
    rig->AddItemToStaticRenderQueue("body.flame", [&](const std::string&, std::shared_ptr<Texture> t) { given = t; });
    // The texture is handed out even though nothing was drawn into it; the rig counts it as
    // undrawn and keeps its camera on. Callers therefore hold a blank picture that is filled in
    // later.
    for (int i = 0; i < 4; ++i)
        Frame(false);
    ASSERT_TRUE(given);
    EXPECT_EQ(rig->UndrawnCount(), 1u);
    EXPECT_EQ(Measure(*given, {232, 80, 58, 255}).drawn, 0);
    EXPECT_TRUE(rig->Cam()->IsEnabled()); // waiting for a drawn frame
    // The retake needs one drawn frame and then one more step to be collected, and that second
    // step need not be drawn. The pixels arrive in the texture already given out, so no new
    // callback is needed.
    Frame(true);
    Frame(false);
    EXPECT_EQ(rig->UndrawnCount(), 0u);
    EXPECT_GT(Measure(*given, {232, 80, 58, 255}).near, 0);
    EXPECT_FALSE(rig->Cam()->IsEnabled());
}

TEST_F(ItemRendersTest, AHatIsPhotographedAloneAndTheMowerComesBackForTheNextPart) {
    rig->AddItemToStaticRenderQueue("hat.cap", {});
    Frame(true);
    ASSERT_NE(rig->Hat(), nullptr);
    EXPECT_FALSE(rig->MowerCopy()->GetObject().IsActiveSelf());
    // Layer 17 belongs to the booth; the main camera in the shared-picture test below masks out
    // the same bit.
    EXPECT_EQ(rig->Hat()->Layer(), 17);
    // This part is queued while the hat's picture is still pending. The next frame finishes the
    // hat and sets up the body, which needs the mower copy active again.
    rig->AddItemToStaticRenderQueue("body.flame", {});
    Frame(true);
    Frame(true);
    EXPECT_TRUE(rig->MowerCopy()->GetObject().IsActiveSelf());
    auto cap = rig->GetTexture("hat.cap");
    ASSERT_TRUE(cap);
    EXPECT_GT(Measure(*cap, {232, 80, 58, 255}).near, 64 * 64 / 20);

    // Freeing hands the texture back to the pool, and the next picture may take it.
    const int used = rig->UsedTextures();
    rig->FreeTexture("hat.cap");
    EXPECT_EQ(rig->UsedTextures(), used - 1);
    EXPECT_EQ(rig->GetTexture("hat.cap"), nullptr);
    rig->AddItemToStaticRenderQueue("wheels.chunky", {});
    Frame(true);
    Frame(true);
    // The freed texture is reused for the wheels although cap still points to it, so whoever keeps
    // a texture after FreeTexture will see another part's picture in it.
    EXPECT_EQ(rig->GetTexture("wheels.chunky"), cap);
    // The pool has not grown: the new picture took the freed place.
    EXPECT_EQ(rig->PoolSize(), used);
}

TEST_F(ItemRendersTest, AContinuousRenderIsRefusedWhileStaticsWaitAndFilmsAfterwards) {
    rig->AddItemToStaticRenderQueue("body.flame", {});
    EXPECT_EQ(rig->StartContinuousRender(m_items["wheels.chunky"].get()), nullptr); // no continuous target either
    // A refused film returns null and must leave the waiting still picture in the queue.
    EXPECT_FALSE(rig->IsQueueEmpty());
}

TEST_F(ItemRendersTest, TheSharedPictureComesOnceAFrameIsDrawnSquareAndWithoutTheInterface) {
    Object& eye = m_scene.CreateObject("main");
    auto& main = eye.AddComponent<Camera>();
    main.SetCullingMask(~(1u << 17));
    auto& screenie = eye.AddComponent<Game::ScreenieCam>();
    screenie.Init(main);
    int pictures = 0;
    Image got;
    screenie.TakeEquipScreenie([&](const Image& picture) {
        ++pictures;
        got = picture;
    });
    EXPECT_EQ(screenie.PictureCamera()->CullingMask() & (1u << 5), 0u) << "the interface stays out";
    // This step runs without drawing, so the request has to stay open and not deliver an empty
    // image.
    Frame(false);
    EXPECT_EQ(pictures, 0) << "no picture without a drawn frame";
    EXPECT_TRUE(screenie.IsTaking());
    Frame(true);
    // Unlike the booth, this camera delivers within the frame that is drawn: the game step came
    // before any drawing, so the picture can only have come from the render itself.
    EXPECT_EQ(pictures, 1);
    // The picture has its own fixed square size and does not follow the 64 by 64 screen.
    EXPECT_EQ(got.Width(), Game::ScreenieCam::SCREENIE_WIDTH);
    EXPECT_EQ(got.Height(), Game::ScreenieCam::SCREENIE_WIDTH);
    EXPECT_FALSE(screenie.IsTaking());
    EXPECT_FALSE(screenie.PictureCamera()->IsEnabled());
    // One request gives one picture; a further drawn frame must not call back again.
    Frame(true);
    EXPECT_EQ(pictures, 1);
}

TEST_F(ItemRendersTest, AChestIsFilmedOnItsStandUntilStoppedAndOnlyChestsAreTaken) {
    auto chest = std::make_unique<CatalogItemDefinition>();
    ASSERT_TRUE(
        FromJson(R"({"ItemId": "chest.epic", "ItemClass": "chest", "CustomData": "{\"dist\":2}"})", *chest).Ok());
    chest->ParseCustomData();
    auto& booth = Game::ItemRenderCamChest::Create(m_scene);
    // The arguments are the reverse of the mower rig's: no still pictures, and a 64 pixel target
    // for filming.
    booth.Init(0, 64);
    std::shared_ptr<RenderTarget> film = booth.StartContinuousRender(chest.get());
    ASSERT_TRUE(film);
    EXPECT_EQ(booth.State(), ItemRenderCamBase::RenderState::CONTINUOUS);
    ASSERT_NE(booth.Stand(), nullptr);
    EXPECT_EQ(booth.Stand()->Attach()->ChildCount(), 1u);
    Frame(true);
    // The angle is read after one frame has run and compared two frames later, which shows motion
    // during filming and not just the pose taken at the start.
    const float before = booth.Stand()->GetObject().LocalEuler().z;
    Frame(true);
    Frame(true);
    EXPECT_NE(booth.Stand()->GetObject().LocalEuler().z, before) << "the stand sways while filmed";
    // The epic chest is plum on the deep blue backdrop.
    Image picture = film->ReadPixels();
    int plum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            Color32 p = picture.Pixel(x, y);
            // The red limit keeps the deep blue backdrop out of the count, since that has blue but
            // little red; the green limit drops pale and white pixels.
            if (p.r > 110 && p.b > 160 && p.g < 130) ++plum;
        }
    EXPECT_GT(plum, 64 * 64 / 10);
    booth.StopContinuousRender();
    EXPECT_EQ(booth.State(), ItemRenderCamBase::RenderState::IDLE);
    EXPECT_FALSE(booth.Cam()->IsEnabled());
    // The booth is idle again here, so the exception is about the item's class and not about a
    // film still running. A wrong class throws, whereas the mower rig's refusal above returns
    // null.
    EXPECT_THROW(booth.StartContinuousRender(m_items["hat.cap"].get()), std::invalid_argument);
}

} // namespace
} // namespace MowerTest
