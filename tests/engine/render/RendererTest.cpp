/*
 * Draws tiny scenes off screen and checks single pixels and the renderer's counters against values
 * worked out by hand. The fixture's camera looks along +z from (0, 0, -10) at ten pixels a unit on
 * a 64 by 96 screen, so an offset of 15 pixels from the centre is 1.5 world units. Tests add
 * meshes or sprites, call Draw, then read the image through At, whose y runs upwards. Sorting
 * layers and global material values live outside the fixture, so tests that set them also reset
 * them at their end.
 */
#include "RenderFixture.h"

#include "engine/render/RenderHook.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <cstdio>

using namespace Engine;
using RenderTest::Flat;
using RenderTest::Near;
using RenderTest::Quad;
using RenderTest::Strip;

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};

class RendererTest : public RenderTest::RenderFixture {
protected:
    // Pixel (32, 48), where the world origin lands while the fixture's camera is left as set up.
    // Tests add pixel offsets to it, y up, and pass the sum to At.
    Vec2 Centre() const { return {WIDTH / 2.f, HEIGHT / 2.f}; }
};

/// A grid of `columns` by `rows` quads, two triangles each, over a rectangle from `low` to `high`.
std::shared_ptr<Mesh> Grid(Vec2 low, Vec2 high, int columns, int rows) {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    // Size of one cell: 3.2 by 9.6 units over 100 by 100 quads gives cells of 0.032 by 0.096.
    Vec2 step = (high - low) / Vec2(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            Vec2 a = low + step * Vec2(x, y);
            // Taken before the corners are added, so the indices below point at this quad's own
            // four vertices; neighbours share none.
            auto base = static_cast<uint32_t>(positions.size());
            positions.insert(
                positions.end(),
                {{a.x, a.y, 0}, {a.x + step.x, a.y, 0}, {a.x + step.x, a.y + step.y, 0}, {a.x, a.y + step.y, 0}});
            // The same winding as Quad and Strip use, so the grid faces the camera at negative z.
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

} // namespace

TEST_F(RendererTest, ClearsToTheCameraColourOpaqueOrTransparent) {
    m_camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.f});
    Image image = Draw();
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153. The two opposite corners show that the clear
    // reaches the whole screen.
    EXPECT_TRUE(Near(image.Pixel(0, 0), {51, 102, 153, 255})) << RenderTest::Describe(image.Pixel(0, 0));
    EXPECT_TRUE(Near(image.Pixel(WIDTH - 1, HEIGHT - 1), {51, 102, 153, 255}));

    // A camera drawing into a target clears it to transparent when asked.
    auto target = std::make_shared<RenderTarget>(RenderTargetDesc{16, 16, true, 1});
    m_camera->SetTargetTexture(target);
    m_camera->SetBackgroundColor({1.f, 1.f, 1.f, 0.f});
    // No screen is passed: the only camera now draws into its own target.
    m_renderer->Render(m_scene);
    EXPECT_EQ(target->ReadPixels().Pixel(8, 8).a, 0);
}

TEST_F(RendererTest, LaterSortingLayerCoversEarlierWhateverTheDistance) {
    // The list runs from the layer drawn first to the one drawn last, so UncutGrass covers
    // CutGrass.
    SortingLayers::Configure({"BelowGrass", "Default", "CutGrass", "UncutGrass", "UI"});
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        // The camera stands at z -10, so a smaller z is nearer: -1 is 9 units away and 1 is 11.
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Color32 expected;
    };
    // Red is added first in all cases, yet both colours win somewhere, so the order of adding
    // cannot explain the results. In the second case red loses although it has both the higher
    // order and the nearer place: the layer is compared before either.
    const Case cases[] = {
        {"later layer wins though farther", "UncutGrass", 0, 1.f, "CutGrass", 0, -1.f, RED},
        {"earlier layer loses though nearer", "BelowGrass", 5, -1.f, "Default", 0, 1.f, BLUE},
        {"same layer: higher order wins", "UI", 2, 1.f, "UI", 1, -1.f, RED},
        {"same layer and order: nearer wins", "CutGrass", 0, 1.f, "CutGrass", 0, -1.f, BLUE},
    };
    // Four texels at one texel a unit make a sprite 4 units wide, enough for both sprites to cover
    // the centre.
    auto sprite = Sprite::FromTexture(Texture::Solid({255, 255, 255, 255}, 4, 4), 1.f);
    for (const Case& c : cases) {
        // Clearing takes the fixture's camera along with the last case's sprites, so each case
        // makes its own camera and m_camera is not used here.
        m_scene.Clear();
        Object& cam = m_scene.CreateObject("Camera");
        cam.SetPosition({0, 0, -10});
        auto& camera = cam.AddComponent<Camera>();
        camera.SetFieldOfView(40.f);
        auto add = [&](const char* layer, int order, float z, Color color) {
            Object& o = m_scene.CreateObject(layer);
            o.SetPosition({0, 0, z});
            auto& s = o.AddComponent<SpriteRenderer>(sprite);
            s.SetColor(color);
            s.SetSortingLayerName(layer);
            s.SetSortingOrder(order);
        };
        add(c.redLayer, c.redOrder, c.redZ, {1, 0, 0, 1});
        add(c.blueLayer, c.blueOrder, c.blueZ, {0, 0, 1, 1});
        Image image = Draw();
        EXPECT_TRUE(Near(At(image, Centre()), c.expected))
            << c.name << ": " << RenderTest::Describe(At(image, Centre()));
    }
    // The layer list outlives this test's scene; emptying it keeps these names out of the tests
    // that follow.
    SortingLayers::Configure({});
}

TEST_F(RendererTest, SortedMeshesJoinSpritesButOpaqueOnesUseDepth) {
    m_renderer->Settings().shadows = false; // the box would shade the grass
    SortingLayers::Configure({"BelowGrass", "Default", "UncutGrass"});
    auto sprite = Sprite::FromTexture(Texture::Solid({0, 255, 0, 255}, 4, 4), 1.f);
    Object& grass = m_scene.CreateObject("grass");
    auto& s = grass.AddComponent<SpriteRenderer>(sprite);
    s.SetSortingLayerName("UncutGrass");
    // An opaque box standing on the lawn hides the grass behind it by depth...
    auto& box = AddMesh("bird", RenderTest::Box({2, 2, 2}), Flat({1, 0, 0, 1}), {0, 0, -1});
    // The box reaches from z -2 to 0 and the grass lies at 0. Red wins here although the grass is
    // on a later sorting layer.
    EXPECT_TRUE(Near(At(Draw(), Centre()), RED));
    // ...but a mesh put on an earlier sorting layer draws before the grass, which covers it.
    box.SetSortingLayerName("BelowGrass");
    // The box has not moved and its front is still nearer than the grass, so the green pixel below
    // can only come from the layer order.
    auto& material = box.MaterialInstance();
    material.State().depthTest = false;
    EXPECT_TRUE(Near(At(Draw(), Centre()), GREEN));
    SortingLayers::Configure({});
}

TEST_F(RendererTest, NearerOpaqueMeshWinsWhateverTheDrawOrder) {
    // Added far first, then near, then far again behind: only depth decides.
    AddMesh("near", RenderTest::Box({2, 2, 1}), Flat({0, 1, 0, 1}), {0, 0, -2});
    // Around the centre the near box covers 10 pixels to each side, this one 20 and the farther
    // one 15. The farther box is hidden behind this one, so blue must not show.
    AddMesh("far", RenderTest::Box({4, 4, 1}), Flat({1, 0, 0, 1}), {0, 0, 2});
    AddMesh("farther", RenderTest::Box({3, 3, 1}), Flat({0, 0, 1, 1}), {0, 0, 4});
    Image image = Draw();
    EXPECT_TRUE(Near(At(image, Centre()), GREEN));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(15, 0)), RED)); // 1.5 units out: only the far box
    // 2.5 units out, past the far box's edge at 2.
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(25, 0)), BLACK));
    // Handed to the rasteriser a draw at a time, the picture is the same.
    m_renderer->Settings().trianglesPerHandover = 1;
    // Whole pixel arrays are compared, without tolerance. This is the last use of image, as its
    // pixels are taken out of it.
    EXPECT_EQ(Draw().TakePixels(), image.TakePixels());
}

TEST_F(RendererTest, MirroredMeshStillFacesTheCamera) {
    auto& r = AddMesh("mirrored", Quad(2, 2), Flat({0, 1, 0, 1}), {0, 0, 0});
    // A negative scale on one axis reverses the winding of the triangles on the screen. Back-face
    // culling that did not allow for it would drop the quad and leave the centre black.
    r.GetObject().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(At(Draw(), Centre()), GREEN));
}

TEST_F(RendererTest, ProjectionsPlaceKnownPointsAndRaysComeBack) {
    struct Case {
        const char* name;
        bool ortho;
        Vec3 cameraPos;
        Vec3 euler;
        Vec3 point;
        Vec2 expectedScreen; // NAN: only the round trip is checked
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the first case 2 right and 3 down become 20 and 30 pixels, giving (52, 18). In the
    // second, half the view is 10 units or 48 pixels, so 5 units up are 24 pixels. The tilted
    // cases have no hand-worked pixel and rest on the round trip and the drawn marker.
    const Case cases[] = {
        // Ten pixels a unit, the view centred on the camera.
        {"ortho straight down", true, {0, 0, -10}, {0, 0, 0}, {2, -3, 0}, {32 + 20, 48 - 30}},
        // 90 degrees vertical: at distance 10 the view is 20 units tall, 96 pixels.
        {"perspective straight down", false, {0, 0, -10}, {0, 0, 0}, {0, 5, 0}, {32, 48 + 24}},
        {"perspective tilted", false, {1, -8, -6}, {-40, 10, 0}, {2, 1, -0.5f}, {nan, nan}},
        {"ortho tilted", true, {1, -8, -6}, {-60, 0, 5}, {-1, 2, 0}, {nan, nan}},
    };
    for (const Case& c : cases) {
        // From the second case on, m_camera is the camera that the previous pass made and handed
        // over at its end.
        m_camera->GetObject().SetPosition(c.cameraPos);
        m_camera->GetObject().SetEuler(c.euler);
        m_camera->SetOrthographic(c.ortho);
        m_camera->SetFieldOfView(90.f);
        Vec3 screen = m_camera->WorldToScreenPoint(c.point);
        // Only x is tested, so a case without an expected pixel must have NAN there.
        if (!std::isnan(c.expectedScreen.x)) {
            EXPECT_NEAR(screen.x, c.expectedScreen.x, 1e-3f) << c.name;
            EXPECT_NEAR(screen.y, c.expectedScreen.y, 1e-3f) << c.name;
        }
        EXPECT_GT(screen.z, 0.f) << c.name;
        Ray ray = m_camera->ScreenPointToRay(Vec2(screen));
        // Takes away the part of the vector that runs along the ray; the length of what remains is
        // the distance from the point to the ray. It must be almost nothing wherever along the ray
        // the point lies.
        Vec3 toPoint = c.point - ray.origin;
        float along = glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(toPoint - ray.direction * along), 1e-3f) << c.name << ": the ray misses the point";
        // Unlike the ray, this way back uses the depth in screen.z, so it must return the point
        // itself and not just its direction.
        EXPECT_LT(glm::distance(m_camera->ScreenToWorldPoint(screen), c.point), 1e-3f) << c.name;

        // And the drawn picture agrees: a small marker at the point lands on that pixel.
        m_scene.Clear();
        // The clear before this removed the camera used so far, so an equal one is built. Its
        // orthographic size of 4.8 is the fixture's 96 / 2 / 10, which keeps ten pixels a unit and
        // makes the screen point worked out above hold for this picture too.
        Object& cam = m_scene.CreateObject("Camera");
        cam.SetPosition(c.cameraPos);
        cam.SetEuler(c.euler);
        Camera& camera = cam.AddComponent<Camera>();
        camera.SetOrthographic(c.ortho);
        camera.SetFieldOfView(90.f);
        camera.SetOrthographicSize(4.8f);
        camera.SetBackgroundColor({0, 0, 0, 1});
        // 0.3 units are 3 pixels in the orthographic views: small enough to test the place, large
        // enough to cover the pixel.
        auto& marker = AddMesh("marker", RenderTest::Box({0.3f, 0.3f, 0.3f}), Flat({1, 1, 1, 1}), c.point);
        (void)marker;
        EXPECT_TRUE(Near(At(Draw(), Vec2(screen)), {255, 255, 255, 255})) << c.name;
        // The old pointer went with the cleared scene; the next pass sets up its case through this
        // one.
        m_camera = &camera;
    }
}

TEST_F(RendererTest, CullingMaskLeavesOutALayer) {
    constexpr int HIDDEN = 17;
    auto& hidden = AddMesh("hidden", Quad(2, 2), Flat({1, 0, 0, 1}), {0, 0, 0});
    hidden.GetObject().SetLayer(HIDDEN);
    auto& shown = AddMesh("shown", Quad(2, 2), Flat({0, 1, 0, 1}), {3, 0, 0});
    (void)shown;
    // A layer is a bit number in the mask, so this is every layer but bit 17.
    m_camera->SetCullingMask(Camera::ALL_LAYERS & ~(1u << HIDDEN));
    Image image = Draw();
    EXPECT_TRUE(Near(At(image, Centre()), BLACK));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(30, 0)), GREEN));
    // The opposite mask shows that the red quad could be drawn all along and that only the mask
    // had kept it out.
    m_camera->SetCullingMask(1u << HIDDEN);
    image = Draw();
    EXPECT_TRUE(Near(At(image, Centre()), RED));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(30, 0)), BLACK));
}

TEST_F(RendererTest, TargetCameraDrawsFirstAndItsPictureReadsBack) {
    // A second camera photographs a green quad into a target...
    Object& rig = m_scene.CreateObject("rig");
    // 100 units aside, so neither camera sees the other's quad: the screen camera's view ends 3.2
    // units from its middle and this one's 1 unit from its own.
    rig.SetPosition({100, 0, -10});
    auto& photo = rig.AddComponent<Camera>();
    photo.SetOrthographic(true);
    // Two units over 32 pixels, so the subject, 1 unit wide, fills pixels 8 to 24 of the target.
    photo.SetOrthographicSize(1.f);
    photo.SetBackgroundColor({0, 0, 0, 1});
    photo.SetDepth(10.f); // a higher depth than the screen camera: the target still comes first
    auto target = std::make_shared<RenderTarget>(RenderTargetDesc{32, 32, true, 1});
    photo.SetTargetTexture(target);
    AddMesh("subject", Quad(1, 2), Flat({0, 1, 0, 1}), {100, 0, 0});
    // ...which the screen camera shows on a quad in the same frame.
    auto shows = Material::Make(Shader::Unlit());
    shows->State() = RenderState::Opaque();
    shows->SetTexture("_MainTex", target->Color());
    AddMesh("screen", Quad(4, 4), shows, {0, 0, 0});

    int postRenders = 0;
    Image seenInPostRender;
    // Runs when this camera has drawn, which is the point where its target can be read. The lambda
    // holds references to locals of this test, so no frame may be drawn after they are gone.
    photo.PostRender().Subscribe(photo, [&](Camera&) {
        ++postRenders;
        seenInPostRender = target->ReadPixels();
    });
    Image image = Draw();
    EXPECT_EQ(postRenders, 1);
    ASSERT_EQ(seenInPostRender.Width(), 32);
    EXPECT_TRUE(Near(seenInPostRender.Pixel(16, 16), GREEN));
    EXPECT_TRUE(Near(seenInPostRender.Pixel(2, 16), BLACK)); // the quad is half as wide as the view
    // The quad could not be green if the target were filled only after the screen camera had
    // drawn.
    EXPECT_TRUE(Near(At(image, Centre()), GREEN));
    // 1.5 units out on a quad 4 wide is 0.875 of the way across the picture, about pixel 28 of 32,
    // where the target is black. The quad therefore shows the whole picture and not just its
    // middle.
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(15, 0)), BLACK));

    // A blit copies a target into another.
    RenderTarget copy(RenderTargetDesc{32, 32, false, 1});
    // No material is given, so the picture is copied as it is; BlurHook below passes one to change
    // it on the way.
    m_renderer->Blit(*target->Color(), &copy);
    EXPECT_TRUE(Near(copy.ReadPixels().Pixel(16, 16), GREEN));
}

TEST_F(RendererTest, PerRendererMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = Flat({1, 0, 0, 1});
    auto& a = AddMesh("a", Quad(2, 2), shared, {-2, 0, 0});
    auto& b = AddMesh("b", Quad(2, 2), shared, {2, 0, 0});
    // The first call gives this renderer a copy of its own. Later calls must return that same
    // copy, or the blue set next would not reach the picture.
    EXPECT_FALSE(a.MaterialInstance().GetShader() == nullptr);
    a.MaterialInstance().SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(b.SharedMaterial(), shared);
    // From here on even SharedMaterial answers with the copy for a, while b still holds the
    // original.
    EXPECT_NE(a.SharedMaterial(), shared);
    EXPECT_TRUE(a.MaterialInstance().HasProperty("_Color"));
    EXPECT_FALSE(a.MaterialInstance().HasProperty("_Colour"));
    Image image = Draw();
    // The quads stand 2 units to each side, so 20 pixels from the centre.
    EXPECT_TRUE(Near(At(image, Centre() - Vec2(20, 0)), BLUE));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(20, 0)), RED));
}

TEST_F(RendererTest, ViewportReachingPastTheScreen) {
    // The game fits 9:19.5 into 9:16 by letting the view run off the top and bottom.
    Screen::SetSize({1080, 1920});
    // (2338.56 - 1920) / 2 = 209.28, so the view hangs over by the same amount at the top and at
    // the bottom.
    m_camera->SetViewport({0.f, -209.28f / 1920.f, 1.f, 2338.56f / 1920.f});
    Rect pixels = m_camera->PixelRect();
    EXPECT_NEAR(pixels.y, -209.28f, 1e-2f);
    EXPECT_NEAR(pixels.height, 2338.56f, 1e-2f);

    // Back to the size of the target that Draw uses. The viewport is now 144 pixels tall, from -24
    // to 120, and its middle stays at 48.
    Screen::SetSize({WIDTH, HEIGHT});
    m_camera->SetViewport({0.f, -0.25f, 1.f, 1.5f});
    m_camera->SetOrthographicSize(7.2f); // 144 pixels tall: ten a unit again
    m_camera->SetBackgroundColor({0, 0, 1, 1});
    AddMesh("top", Quad(2, 2), Flat({1, 0, 0, 1}), {0, 4, 0});
    Vec3 top = m_camera->WorldToScreenPoint({0, 4, 0});
    // Four units above the middle at ten pixels each: 88. Had the viewport been cut to the screen,
    // the scale would differ and the point would land elsewhere.
    EXPECT_NEAR(top.y, 48 + 40, 1e-3f);
    Image image = Draw();
    EXPECT_TRUE(Near(At(image, Vec2(top)), RED));
    // Cleared everywhere on the screen, and only there.
    EXPECT_TRUE(Near(image.Pixel(0, 0), BLUE));
    EXPECT_TRUE(Near(image.Pixel(0, HEIGHT - 1), BLUE));
}

TEST_F(RendererTest, DynamicMeshAndTextureEditsShowInTheNextFrame) {
    m_renderer->Settings().shadows = false; // a moving shadow uploads too
    auto mesh = Quad(2, 2);
    mesh->SetDynamic(true);
    auto texture = Texture::Solid({255, 0, 0, 255}, 2, 2);
    // Point filtering keeps the four texels from blending, so each quarter of the quad has one
    // exact colour.
    texture->SetFilter(TextureFilter::Point);
    auto material = Flat({1, 1, 1, 1});
    material->SetTexture("_MainTex", texture);
    AddMesh("m", mesh, material, {0, 0, 0});
    EXPECT_TRUE(Near(At(Draw(), Centre()), RED));
    // The draw before this one uploaded the new mesh and texture. This one repeats the frame
    // unchanged, and the counters read below are those of the latest frame.
    Draw();
    EXPECT_EQ(m_renderer->Stats().uploads, 0) << "nothing changed";

    for (Vec3& p : mesh->EditPositions())
        p.x += 1.f;
    // A second edit before the next draw must join the first in one upload. Together they move the
    // quad by 1.5 units, so it then covers 5 to 25 pixels right of the centre.
    for (Vec3& p : mesh->EditPositions())
        p.x += 0.5f;
    texture->SetPixel(1, 1, {0, 255, 0, 255}); // the top right quarter of the quad
    // Writes the colour that is already there; with the edit above it still makes a single texture
    // upload.
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    Image image = Draw();
    EXPECT_EQ(m_renderer->Stats().uploads, 2) << "one vertex stream and one texture, once each";
    EXPECT_TRUE(Near(At(image, Centre()), BLACK));
    // The quad's middle is now 15 pixels right of the centre, so x 20 lies in its right half and y
    // 5 in its upper half: the texel turned green. The next two points fall in other quarters,
    // still red.
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(20, 5)), GREEN));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(20, -5)), RED));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(10, 5)), RED));
}

TEST_F(RendererTest, StaticMeshesSharingAMaterialDrawAsOne) {
    auto material = Flat({0, 1, 0, 1});
    for (int i = 0; i < 3; ++i)
        AddMesh("fence", Quad(1, 1), material, {-2.f + 2.f * i, 0, 0}).SetStatic(true);
    // Static as well, but with another material, so it cannot join the batch.
    AddMesh("other", Quad(1, 1), Flat({1, 0, 0, 1}), {0, 3, 0}).SetStatic(true);
    Image image = Draw();
    EXPECT_EQ(m_renderer->Stats().batches, 1);
    EXPECT_EQ(m_renderer->Stats().batchedDraws, 3);
    // One draw for the three fences together and one for the red quad; shadow draws are taken off
    // as they are counted in the same total.
    EXPECT_EQ(m_renderer->Stats().drawCalls - m_renderer->Stats().shadowDrawCalls, 2);
    for (float x : {-20.f, 0.f, 20.f})
        EXPECT_TRUE(Near(At(image, Centre() + Vec2(x, 0)), GREEN));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(0, 30)), RED));

    // Moving one member rebuilds the batch.
    m_scene.Find("fence")->SetPosition({-2, -3, 0});
    image = Draw();
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(-20, -30)), GREEN));
    // The moved fence's old place. A batch kept from the first frame would still draw it here.
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(-20, 0)), BLACK));
}

TEST_F(RendererTest, SpritesMirrorAndSlice) {
    // Left half red, right half green.
    auto texture = std::make_shared<Texture>(4, 4);
    texture->SetFilter(TextureFilter::Point);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, x < 2 ? RED : GREEN);
    // Four units wide, so 40 pixels: each colour takes 20 pixels on its side of the centre.
    auto sprite = Sprite::FromTexture(texture, 1.f);
    Object& o = m_scene.CreateObject("sprite");
    auto& s = o.AddComponent<SpriteRenderer>(sprite);
    Image image = Draw();
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(-10, 0)), RED));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(10, 0)), GREEN));
    s.SetFlipX(true);
    image = Draw();
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(-10, 0)), GREEN));
    EXPECT_TRUE(Near(At(image, Centre() + Vec2(10, 0)), RED));
    // Flipping turns the picture over but must not make the width negative or change it.
    EXPECT_NEAR(s.WorldBounds().Size().x, 4.f, 1e-5f);

    s.SetFlipX(false);
    s.SetDrawMode(SpriteDrawMode::Tiled);
    s.SetSize({8, 4});
    image = Draw();
    // Two copies of the 4 unit sprite fill the 8 units, so the colours change every 20 pixels: red
    // from -40, green from -20, red from 0, green from 20. One stretched copy would be red at -10
    // and green at 10 instead.
    for (float x : {-30.f, 10.f})
        EXPECT_TRUE(Near(At(image, Centre() + Vec2(x, 0)), RED)) << x;
    for (float x : {-10.f, 30.f})
        EXPECT_TRUE(Near(At(image, Centre() + Vec2(x, 0)), GREEN)) << x;
}

TEST_F(RendererTest, MultisampledEdgesMixCoverage) {
    // A white triangle's slanted edge over black: a multisampled target blends edge pixels, a plain one does not.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-3, -3, 0}, {3, 3, 0}, {3, -3, 0}});
    mesh->SetIndices({0, 1, 2});
    // At 5 pixels a unit the shift is 0.065 of a pixel. It takes the 45 degree edge off the pixel
    // centres, which it would otherwise cross exactly.
    AddMesh("tri", mesh, Flat({1, 1, 1, 1}), {0.013f, 0, 0});
    // Draws into a fresh target with the given sample count and counts the pixels that are neither
    // nearly black nor nearly white. The camera draws into the target, so the image Draw returns
    // is not used.
    auto mixedPixels = [&](int samples) {
        auto target = std::make_shared<RenderTarget>(RenderTargetDesc{48, 48, true, samples});
        m_camera->SetTargetTexture(target);
        Draw();
        Image image = target->ReadPixels();
        int mixed = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                mixed += image.Pixel(x, y).r > 20 && image.Pixel(x, y).r < 235;
        return mixed;
    };
    EXPECT_EQ(mixedPixels(1), 0);
    // The edge climbs 6 units, or 30 rows of pixels, so more than 20 blended ones means smoothing
    // along most of it.
    EXPECT_GT(mixedPixels(4), 20);
}

TEST_F(RendererTest, ScreenSmoothingSoftensEdges) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-3, -3, 0}, {3, 2.f, 0}, {3, -3, 0}});
    mesh->SetIndices({0, 1, 2});
    AddMesh("tri", mesh, Flat({1, 1, 1, 1}), {0, 0, 0});
    // Like the count above, but on the fixture's screen, which has one sample a pixel: any
    // smoothing has to come from the renderer's setting.
    auto mixedPixels = [&](Antialiasing aa) {
        m_renderer->Settings().antialiasing = aa;
        Image image = Draw();
        int mixed = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                mixed += image.Pixel(x, y).r > 20 && image.Pixel(x, y).r < 235;
        return mixed;
    };
    EXPECT_EQ(mixedPixels(Antialiasing::None), 0);
    EXPECT_GT(mixedPixels(Antialiasing::Fxaa), 20);
    EXPECT_GT(mixedPixels(Antialiasing::Msaa4x), 20);
}

namespace {

// The grass's way of shading: each frame, before anything is drawn, blur a data texture into a small
// target in two passes and hand it to every shader as a global.
class BlurHook : public RenderHook {
public:
    // Keeps a share in both, so the texture and the material live as long as the hook does.
    BlurHook(std::shared_ptr<Texture> data, std::shared_ptr<Material> blur) : m_data(data), m_blur(blur) {}
    int runs = 0;

protected:
    // The order matters: the first pass blurs the data sideways into m_across, the second reads
    // that and blurs it upwards into m_down, and only the finished picture is made global. A
    // shader then finds it by name without its material holding it.
    void OnRenderFrame(Renderer& renderer) override {
        ++runs;
        // In texture coordinates: one and a half texels of the data, which is 90 wide and 160
        // high.
        m_blur->SetVector("offsets", Vec4(1.5f / 90.f, 0, 0, 0));
        renderer.Blit(*m_data, &m_across, m_blur.get());
        // Both passes share one material, so the direction has to be changed between the two
        // blits.
        m_blur->SetVector("offsets", Vec4(0, 1.5f / 160.f, 0, 0));
        renderer.Blit(*m_across.Color(), &m_down, m_blur.get());
        Material::SetGlobalTexture("_ShadowTexBlurred", m_down.Color());
    }

private:
    std::shared_ptr<Texture> m_data;
    std::shared_ptr<Material> m_blur;
    // Half the data's size each way. Two targets are needed because a pass cannot read the target
    // it is writing to.
    RenderTarget m_across{RenderTargetDesc{45, 80, false, 1}};
    RenderTarget m_down{RenderTargetDesc{45, 80, false, 1}};
};

// Takes the mean of three samples, the texel and one at each side by `offsets`. The vertex part
// uses the positions as clip coordinates with no camera or model matrix, so the shader suits blits
// and not meshes in a scene.
constexpr const char* BLUR = R"(
#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 offsets;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    fragColor = (texture(_MainTex, v_uv - offsets.xy) + texture(_MainTex, v_uv) + texture(_MainTex, v_uv + offsets.xy)) / 3.0;
}
#endif
)";

// Shows the global texture on a mesh. The attributes and matrices it does not declare itself come
// from the "engine" include; the alpha is fixed at 1, so the quad is opaque even under a
// transparent state.
constexpr const char* SHOWS_GLOBAL = R"(
#include "engine"
#ifdef VERTEX
out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = u_viewProj * u_model * vec4(a_position, 1.0); }
#endif
#ifdef FRAGMENT
uniform sampler2D _ShadowTexBlurred;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(_ShadowTexBlurred, v_uv).rgb, 1.0); }
#endif
)";

} // namespace

TEST_F(RendererTest, HookBlursBeforeDrawingAndSharesAGlobalTexture) {
    // Red on the left half of the data, nothing on the right.
    auto data = std::make_shared<Texture>(90, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 45; ++x)
            data->SetPixel(x, y, RED);
    auto blur = Material::Make(std::make_shared<Shader>("Blur", BLUR, Shader::Blit()->DefaultState()));
    Object& grass = m_scene.CreateObject("grass");
    auto& hook = grass.AddComponent<BlurHook>(data, blur);
    auto shows = Material::Make(std::make_shared<Shader>("ShowsGlobal", SHOWS_GLOBAL, RenderState::Transparent()));
    // Exactly the size of the view, so screen x / 64 is the texture's u and pixel 32 is the middle
    // of the data.
    AddMesh("lawn", Quad(6.4f, 9.6f), shows, {0, 0, 0});

    Image image = Draw();
    EXPECT_EQ(hook.runs, 1);
    EXPECT_TRUE(Near(At(image, {5, 48}), RED, 4)) << RenderTest::Describe(At(image, {5, 48}));
    EXPECT_TRUE(Near(At(image, {60, 48}), BLACK, 4));
    Color32 edge = At(image, {32, 48}); // blurred across the middle
    // Near the border some samples fall on red and others on black. An unblurred texture would be
    // close to one of the two.
    EXPECT_GT(edge.r, 30);
    EXPECT_LT(edge.r, 225);

    // Edits to the data show in the next frame.
    for (int y = 0; y < 160; ++y)
        for (int x = 45; x < 90; ++x)
            data->SetPixel(x, y, RED);
    image = Draw();
    EXPECT_TRUE(Near(At(image, {60, 48}), RED, 4));
    // The global still names a target that belongs to the hook; cleared, it cannot reach later
    // tests.
    Material::Globals().Clear();
}

TEST_F(RendererTest, ThingsShadeSpritesOnTheLawnButNotHighUp) {
    auto sprite = Sprite::FromTexture(Texture::Solid({200, 200, 200, 255}, 4, 4), 0.5f);
    Object& paving = m_scene.CreateObject("paving");
    paving.AddComponent<SpriteRenderer>(sprite); // 8 by 8 units, on the lawn
    Object& cloud = m_scene.CreateObject("cloud");
    cloud.SetPosition({0, 0, -3});
    // Three units above the lawn, since up is towards negative z. The higher order puts it over
    // the paving.
    cloud.AddComponent<SpriteRenderer>(sprite).SetSortingOrder(1);
    cloud.SetActive(false);
    // A crate standing on the paving, left of the centre; the light comes from the left.
    AddMesh("crate", RenderTest::Box({1, 1, 1}), Flat({1, 0, 0, 1}), {-1.5f, 0, -0.5f});
    Vec3 toLight = glm::normalize(m_renderer->GetLighting().keyDirection);
    // Follows the light from the crate's middle, half a unit up, down to the lawn. With a light
    // direction of (-0.6, 0, -0.8), for instance, 0.5 / -0.8 is -0.625 and the shade moves 0.375
    // to the right. The point's own z does not matter, as the orthographic camera looks straight
    // along z.
    Vec3 shadowAt = Vec3(-1.5f, 0, 0) - toLight * (0.5f / toLight.z) * -1.f; // below the crate's middle
    Vec2 shaded = Vec2(m_camera->WorldToScreenPoint(shadowAt + Vec3(0.45f, 0.f, 0.f)));
    Vec2 open = Vec2(m_camera->WorldToScreenPoint({2.5f, 0, 0}));

    Image image = Draw();
    EXPECT_LT(At(image, shaded).g, At(image, open).g - 30) << RenderTest::Describe(At(image, shaded));
    EXPECT_TRUE(Near(At(image, open), {200, 200, 200, 255}));

    // The same sprite high above the crate is out of the shadow's reach.
    paving.SetActive(false);
    cloud.SetActive(true);
    // The crate is still there casting its shadow, and the view is orthographic, so the same pixel
    // now looks at the cloud right above the spot that was shaded.
    image = Draw();
    EXPECT_TRUE(Near(At(image, shaded), {200, 200, 200, 255})) << RenderTest::Describe(At(image, shaded));
}

TEST_F(RendererTest, StillShadowsAreKeptAndFollowWhatMovesOrChanges) {
    auto sprite = Sprite::FromTexture(Texture::Solid({200, 200, 200, 255}, 4, 4), 0.5f);
    m_scene.CreateObject("paving").AddComponent<SpriteRenderer>(sprite);
    Vec3 toLight = glm::normalize(m_renderer->GetLighting().keyDirection);
    // Just right of the shade under the middle of a crate standing at x.
    auto shadowOf = [&](float x) {
        // The same path along the light as in the test above, for a crate at any x.
        return Vec2(m_camera->WorldToScreenPoint(Vec3(x + 0.45f, 0, 0) + toLight * (0.5f / toLight.z)));
    };
    // The sprite is 200 in the light, so below 170 counts as shade; open asks for nearly the full
    // 200.
    auto shaded = [&](const Image& image, float x) { return At(image, shadowOf(x)).g < 170; };
    auto open = [&](const Image& image, float x) { return Near(At(image, shadowOf(x)), {200, 200, 200, 255}); };

    for (ShadowCasting casting : {ShadowCasting::Blob, ShadowCasting::Exact}) {
        SCOPED_TRACE(static_cast<int>(casting));
        MeshRenderer& crate = AddMesh("crate", RenderTest::Box({1, 1, 1}), Flat({1, 0, 0, 1}), {-1.5f, 0, -0.5f});
        crate.SetShadow(casting);
        Image image = Draw();
        EXPECT_TRUE(shaded(image, -1.5f) && open(image, 1.5f));
        image = Draw();
        // Nothing moved since the last frame, so no shadow is drawn again, yet the next line still
        // has to find it in the picture.
        EXPECT_EQ(m_renderer->Stats().shadowDrawCalls, 0);
        EXPECT_TRUE(shaded(image, -1.5f) && open(image, 1.5f));

        crate.GetObject().SetPosition({1.5f, 0, -0.5f});
        image = Draw();
        // Both places are checked: the new shadow must appear and the kept one must go.
        EXPECT_TRUE(open(image, -1.5f) && shaded(image, 1.5f));

        // Shrunk to a speck where it stands, it leaves the lawn in the light.
        std::vector<Vec3> speck = crate.SharedMesh()->Positions();
        for (Vec3& p : speck)
            p *= 0.01f;
        // Only the vertices change, not the object's position, so the kept shadow has to follow
        // edits to the mesh as well. The mesh was made for this crate alone.
        crate.SharedMesh()->SetPositions(std::move(speck));
        image = Draw();
        EXPECT_TRUE(open(image, -1.5f) && open(image, 1.5f));
        // Leaves the lawn empty for the next kind of shadow, whose crate starts at the same place.
        crate.GetObject().SetActive(false);
    }
}

TEST_F(RendererTest, PictureFileDecodesWhenDrawnAndLetsItsCopyGoUnlessReadOnTheCpu) {
    m_renderer->Settings().shadows = false;
    // Red on the top row, green below, as the file stores them: the texture must turn it over.
    Image picture(2, 2, GREEN);
    picture.SetPixel(0, 0, RED);
    picture.SetPixel(1, 0, RED);
    std::string path = ::testing::TempDir() + "picture-file-texture.png";
    ASSERT_TRUE(picture.SavePng(path));
    auto texture = Texture::FromFile(path);
    ASSERT_TRUE(texture);
    // The size is known before any pixel has been decoded.
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_FALSE(texture->HoldsPixels()) << "nothing decoded before it is needed";
    texture->SetFilter(TextureFilter::Point);
    auto material = Flat({1, 1, 1, 1});
    material->SetTexture("_MainTex", texture);
    AddMesh("m", Quad(2, 2), material, {0, 0, 0});

    // Reads the quad's upper and lower right quarters; a texture left the wrong way up would swap
    // the two colours.
    auto expectDrawn = [&](const char* when) {
        Image image = Draw();
        EXPECT_TRUE(Near(At(image, Centre() + Vec2(5, 5)), RED)) << when;
        EXPECT_TRUE(Near(At(image, Centre() + Vec2(5, -5)), GREEN)) << when;
    };
    expectDrawn("first draw");
    EXPECT_FALSE(texture->HoldsPixels()) << "the drawn picture's CPU copy is let go";
    // Row 1 is the top one here, as a texture counts from the bottom and an image from the top.
    // This read also changes what follows: from now on the texture keeps its CPU copy.
    EXPECT_EQ(texture->GetPixel(0, 1), RED) << "and read back from the file when asked";

    // A new context has lost every texture: the file gives the pixels again.
    m_scene.Clear();
    // The same order as TearDown, the context last. The texture and material are held by this test
    // and so live on into the new context.
    m_screen.reset();
    m_renderer.reset();
    m_context.reset();
    SetUp();
    // SetUp made a new renderer with settings of its own, so this has to be said again.
    m_renderer->Settings().shadows = false;
    AddMesh("m", Quad(2, 2), material, {0, 0, 0});
    expectDrawn("in a new context");
    EXPECT_TRUE(texture->HoldsPixels()) << "a texture read on the CPU keeps its copy";

    texture->SetPixel(0, 1, BLUE);
    // The top left quarter, texel (0, 1). Pixels taken from the file again would show red.
    EXPECT_TRUE(Near(At(Draw(), Centre() + Vec2(-5, 5)), BLUE)) << "an edit is not undone by the file";
    std::remove(path.c_str());
}

// A software rasteriser is handed a large frame in parts; every part must reach the picture.
TEST_F(RendererTest, AFrameOfMoreTrianglesThanAPartIsDrawnWhole) {
    const int columns = 100, rows = 100; // 20,000 triangles a mesh
    // The two halves meet at x 0 and together fill the view of 6.4 by 9.6 units.
    auto left = Grid({-3.2f, -4.8f}, {0.f, 4.8f}, columns, rows);
    auto right = Grid({0.f, -4.8f}, {3.2f, 4.8f}, columns, rows);
    // Guards the test itself: if the limit grew past these 40,000 triangles, the frame would no
    // longer be split and the checks below would prove nothing.
    ASSERT_GT(left->TriangleCount() + right->TriangleCount(), size_t{Renderer::FLUSH_TRIANGLES});
    AddMesh("left", left, Flat({1, 0, 0, 1}), {0, 0, 0});
    AddMesh("right", right, Flat({0, 1, 0, 1}), {0, 0, 0});
    Image image = Draw();
    // Near the bottom, near the top and in the middle. Grid lays its rows from the bottom up, so a
    // lost part would leave black at one of these heights or in the other half.
    for (Vec2 p : {Vec2(4, 4), Vec2(28, 90), Vec2(16, 48)})
        EXPECT_TRUE(Near(At(image, p), RED)) << p.x << "," << p.y;
    for (Vec2 p : {Vec2(36, 4), Vec2(60, 90), Vec2(48, 48)})
        EXPECT_TRUE(Near(At(image, p), GREEN)) << p.x << "," << p.y;
}

TEST_F(RendererTest, LongMeshDrawsOnlyTheRunsInViewAndShowsTheSame) {
    constexpr int QUADS = 4000; // 400 units long, the view 6.4 wide
    // Quads laid from left to right, so neighbours in the index list are neighbours on the strip
    // and a run of triangles covers a short stretch.
    std::vector<int> inOrder(QUADS);
    for (int i = 0; i < QUADS; ++i)
        inOrder[static_cast<size_t>(i)] = i;
    std::vector<int> scattered(QUADS);
    for (int i = 0; i < QUADS; ++i)
        scattered[static_cast<size_t>(i)] = (i * 2971) % QUADS; // 2971 is prime: every quad once
    struct Case {
        const char* name;
        const std::vector<int>* order;
        Vec3 position;
        float scaleX;
        bool culled;
    };
    // The strip runs from -200 to 200 before it is placed, so at 196 it starts at -4, just left of
    // the view. Mirrored at 150 it covers -50 to 350, and the bounds of its runs must be mirrored
    // too or the wrong ones are left out.
    const Case cases[] = {
        {"near the left end", &inOrder, {196.f, 0, 0}, 1.f, true},
        {"far right in view", &inOrder, {-150.f, 0, 0}, 1.f, true},
        {"mirrored", &inOrder, {150.f, 0, 0}, -1.f, true},
        // Each run of triangles reaches along the whole strip, so none can be left out.
        {"scattered", &scattered, {0, 0, 0}, 1.f, false},
    };
    auto material = Flat({0, 1, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Mesh> strip = Strip(-200.f, *c.order);
        // With too few runs, even one in view would be a large share of the mesh and the limit of
        // an eighth below would mean little.
        ASSERT_GT(strip->Spans(0).size(), 8u);
        auto& r = AddMesh("strip", strip, material, c.position);
        r.SetShadow(ShadowCasting::Off);
        r.GetObject().SetLocalScale({c.scaleX, 1, 1});
        Image image = Draw();
        // Every third pixel across the screen; a run left out by mistake would show as a black
        // gap.
        for (float x = 1.f; x < WIDTH; x += 3.f)
            EXPECT_TRUE(Near(At(image, Vec2(x, Centre().y)), GREEN)) << x;
        EXPECT_TRUE(Near(At(image, Centre() + Vec2(0, 10)), BLACK));
        int drawn = m_renderer->Stats().triangles;
        if (c.culled) {
            // Fewer than 1,000 of the 8,000 triangles.
            EXPECT_LT(drawn, 2 * QUADS / 8);
        } else {
            EXPECT_EQ(drawn, 2 * QUADS);
        }
        // Left in the scene, this strip could hide gaps in the next one and add to its triangle
        // count.
        r.GetObject().Destroy();
    }

    // A dynamic mesh, one whose vertices move inside fixed bounds and a small one are drawn whole.
    std::shared_ptr<Mesh> moving = Strip(-200.f, inOrder);
    moving->SetDynamic(true);
    EXPECT_TRUE(moving->Spans(0).empty());
    moving->SetDynamic(false);
    // The runs are back once the mesh is no longer dynamic, so being dynamic does not lose them
    // for good.
    EXPECT_FALSE(moving->Spans(0).empty());
    // The values do not change. Setting the bounds by hand is enough to give up the runs, as the
    // vertices may then move without the bounds telling.
    moving->SetBounds(moving->LocalBounds());
    EXPECT_TRUE(moving->Spans(0).empty());
    // A hundred quads on the same spot, 200 triangles in all: too small to be split into runs.
    EXPECT_TRUE(Strip(0.f, std::vector<int>(100, 0))->Spans(0).empty());
}
