// Pixels of what canvases draw: nine-slice corners, radial fill, clipping, draw order, tints above one, raw images
// of render targets, batching, and particle effects inside the interface.

#include "CanvasFixture.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"

namespace CanvasTest {
namespace {

using CanvasDrawTest = CanvasDrawFixture;

// Also the colour expected where nothing is drawn. Near compares red, green and blue only, so the
// alpha values here do not affect the checks.
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

/// A 24 x 24 sprite with an 8-pixel border: red corners, blue edges, a green middle. One pixel a unit, so a
/// corner is 8 x 8 canvas units wherever it is drawn.
std::shared_ptr<Sprite> BorderedSprite() {
    auto texture = std::make_shared<Texture>(24, 24);
    // Without blending between texels the colour bands keep hard edges, which the probes half a
    // unit from a seam depend on.
    texture->SetFilter(TextureFilter::Point);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Columns and rows 0..7 and 16..23 are border. A texel in both bands is a corner, in
            // one an edge, in neither the middle.
            bool edgeX = x < 8 || x >= 16, edgeY = y < 8 || y >= 16;
            texture->SetPixel(x, y, edgeX && edgeY ? RED : (edgeX || edgeY ? BLUE : GREEN));
        }
    auto sprite = Sprite::FromTexture(texture, 1.f);
    // Has to match the 8-texel bands painted above, or the slices would cut through the colours.
    sprite->border = Vec4(8.f);
    return sprite;
}

TEST_F(CanvasDrawTest, NineSliceKeepsItsCornersAndStretchesTheRest) {
    UIImage& image = AddBox("Panel", *m_root, {10.f, 10.f}, {100.f, 60.f}, Colors::WHITE);
    image.SetSprite(BorderedSprite());
    image.SetType(ImageType::Sliced);
    Image picture = Draw();
    struct Probe {
        Vec2 point;
        Color32 expected;
    };
    // The panel spans x 10..110 and y 10..70, so its corners end at 18 and start again at 102 and
    // 62. Thus 17.5 is the centre of the last red pixel and 18.5 of the first blue one, while 9.5
    // and 110.5 fall just outside.
    const Probe probes[] = {
        {{10.5f, 10.5f}, RED},  {{17.5f, 17.5f}, RED},  {{18.5f, 12.f}, BLUE},   {{12.f, 18.5f}, BLUE},
        {{109.5f, 69.5f}, RED}, {{102.5f, 62.5f}, RED}, {{101.5f, 65.f}, BLUE},  {{60.f, 40.f}, GREEN},
        {{60.f, 12.f}, BLUE},   {{9.5f, 40.f}, BLACK},  {{110.5f, 40.f}, BLACK},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(At(picture, p.point), p.expected))
            << p.point.x << "," << p.point.y << ": " << Describe(At(picture, p.point));
}

TEST_F(CanvasDrawTest, RadialFillCoversItsShareOfTheTurn) {
    UIImage& image = AddBox("Wheel", *m_root, {40.f, 20.f}, {80.f, 80.f}, Colors::WHITE);
    image.SetType(ImageType::Filled);
    image.SetFillOrigin(FillOrigin::Top);
    struct Case {
        float amount;
        bool clockwise;
        bool topRight, bottomRight, bottomLeft, topLeft;
    };
    // The fill starts at the top and takes quarters in turn. Clockwise, 0.25 lights the top right;
    // counter-clockwise it lights the top left, and 0.75 goes on through bottom left and bottom
    // right, leaving only the top right dark.
    const Case cases[] = {
        {0.25f, true, true, false, false, false},  {0.5f, true, true, true, false, false},
        {0.25f, false, false, false, false, true}, {0.75f, false, false, true, true, true},
        {1.f, true, true, true, true, true},       {0.f, true, false, false, false, false},
    };
    // The middle of the box: 40 + 80 / 2 and 20 + 80 / 2.
    Vec2 centre(80.f, 60.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.clockwise ? " clockwise" : " counter-clockwise"));
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
        Image picture = Draw();
        // The samples lie on the diagonals, far from the axes where the fill's edges fall in these
        // cases, so edge pixels cannot sway the result.
        auto lit = [&](Vec2 offset) { return At(picture, centre + offset).r > 128; };
        EXPECT_EQ(lit({20.f, 20.f}), c.topRight);
        EXPECT_EQ(lit({20.f, -20.f}), c.bottomRight);
        EXPECT_EQ(lit({-20.f, -20.f}), c.bottomLeft);
        EXPECT_EQ(lit({-20.f, 20.f}), c.topLeft);
    }
}

TEST_F(CanvasDrawTest, MaskClipsWhatIsBelowIt) {
    // With its pivot at the bottom left, the window covers x 40..90 and y 30..70.
    Object& window = AddRect("Window", *m_root, {0.f, 0.f}, {40.f, 30.f}, {50.f, 40.f}, {0.f, 0.f});
    window.AddComponent<RectMask>();
    // The box reaches from (10, 0) to (210, 200), past the window on each side. The black probes
    // lie inside the box, so only the mask can have kept them dark.
    AddBox("Inside", window, {-30.f, -30.f}, {200.f, 200.f}, {1.f, 0.f, 0.f, 1.f});
    Image picture = Draw();
    EXPECT_TRUE(Near(At(picture, {41.f, 31.f}), RED));
    EXPECT_TRUE(Near(At(picture, {88.f, 68.f}), RED));
    EXPECT_TRUE(Near(At(picture, {92.f, 50.f}), BLACK));
    EXPECT_TRUE(Near(At(picture, {60.f, 72.f}), BLACK));
    EXPECT_TRUE(Near(At(picture, {38.f, 50.f}), BLACK));
}

TEST_F(CanvasDrawTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    UIImage& red = AddBox("Red", *m_root, {20.f, 20.f}, {60.f, 60.f}, {1.f, 0.f, 0.f, 1.f});
    AddBox("Blue", *m_root, {50.f, 50.f}, {60.f, 60.f}, {0.f, 0.f, 1.f, 1.f});
    // Red covers 20..80 and blue 50..110 on both axes, so this point lies in both.
    Vec2 overlap(65.f, 65.f);
    EXPECT_TRUE(Near(At(Draw(), overlap), BLUE));
    // Sibling order alone decides here: making red the last child puts it over blue without moving
    // either box.
    red.GetObject().SetAsLastSibling();
    EXPECT_TRUE(Near(At(Draw(), overlap), RED));

    // A second canvas over the first, and a nested one that lifts itself above both.
    Object& other = m_scene.CreateObject("Other");
    other.AddComponent<RectTransform>();
    auto& otherCanvas = other.AddComponent<Canvas>();
    otherCanvas.SetSortingOrder(1);
    // Covers 60..90 and so the probed point too; from here on the result depends on the sorting
    // order of the two canvases.
    AddBox("Green", other, {60.f, 60.f}, {30.f, 30.f}, {0.f, 1.f, 0.f, 1.f});
    EXPECT_TRUE(Near(At(Draw(), overlap), GREEN));
    otherCanvas.SetSortingOrder(-1);
    EXPECT_TRUE(Near(At(Draw(), overlap), RED));

    Object& lifted = AddRect("Lifted", *m_root, {0.f, 0.f}, {0.f, 0.f}, {160.f, 120.f}, {0.f, 0.f});
    // Placed first, so while it follows its parent's order its content is drawn before the red and
    // blue boxes.
    lifted.SetSiblingIndex(0);
    auto& nested = lifted.AddComponent<Canvas>();
    // Covers only 62..68, just enough to include the probed point.
    AddBox("White", lifted, {62.f, 62.f}, {6.f, 6.f}, Colors::WHITE);
    EXPECT_TRUE(Near(At(Draw(), overlap), RED)) << "a nested canvas draws in its parent's order";
    // From here the nested canvas sorts by its own number, and order 5 lifts it over its earlier
    // siblings.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    EXPECT_TRUE(Near(At(Draw(), overlap), {255, 255, 255, 255}));
    nested.SetEnabled(false);
    EXPECT_TRUE(Near(At(Draw(), overlap), RED)) << "a disabled nested canvas hides what is below it";
}

TEST_F(CanvasDrawTest, TintAboveOneBrightensAndGroupsFade) {
    auto grey = Texture::Solid({100, 100, 100, 255}, 4, 4);
    // The grey of 100 doubles to 200. If the tint were limited to one before the multiplication,
    // it would stay at 100.
    UIImage& image = AddBox("Pulse", *m_root, {10.f, 10.f}, {40.f, 40.f}, {2.f, 2.f, 2.f, 1.f});
    image.SetSprite(Sprite::FromTexture(grey, 1.f));
    Object& faded = AddRect("Faded", *m_root, {0.f, 0.f}, {0.f, 0.f}, {160.f, 120.f}, {0.f, 0.f});
    // Half-transparent white over the black background gives 127.5, hence the expected 128.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddBox("Half", faded, {80.f, 10.f}, {40.f, 40.f}, Colors::WHITE);
    // A plain box, without a sprite, brightens the same.
    AddBox("Glow", *m_root, {10.f, 60.f}, {40.f, 40.f}, {0.6f, 1.6f, 0.8f, 1.f});
    Image picture = Draw();
    EXPECT_TRUE(Near(At(picture, {30.f, 30.f}), {200, 200, 200, 255})) << Describe(At(picture, {30.f, 30.f}));
    EXPECT_TRUE(Near(At(picture, {30.f, 80.f}), {153, 255, 204, 255})) << Describe(At(picture, {30.f, 80.f}));
    EXPECT_TRUE(Near(At(picture, {100.f, 30.f}), {128, 128, 128, 255})) << Describe(At(picture, {100.f, 30.f}));
}

TEST_F(CanvasDrawTest, RawImageShowsALiveRenderTargetWithARepeatingRect) {
    auto target = std::make_shared<RenderTarget>(RenderTargetDesc{8, 8, false, 1});
    // Drawing the scene into the target would need a camera; a blit of a solid texture fills it the same way.
    auto green = Texture::Solid(GREEN, 2, 2);
    m_renderer->Blit(*green, target.get());
    // The photo covers x 20..80 and y 20..60, so (50, 40) is its middle and x = 85 lies past its
    // right edge.
    Object& o = AddRect("Photo", *m_root, {0.f, 0.f}, {20.f, 20.f}, {60.f, 40.f}, {0.f, 0.f});
    auto& raw = o.AddComponent<RawImage>();
    raw.SetRenderTarget(target);
    // A width of 3 runs past the 0..1 range, so the picture is laid three times across the
    // rectangle.
    raw.SetUVRect({0.f, 0.f, 3.f, 1.f});
    Image picture = Draw();
    EXPECT_TRUE(Near(At(picture, {50.f, 40.f}), GREEN)) << Describe(At(picture, {50.f, 40.f}));
    EXPECT_TRUE(Near(At(picture, {85.f, 40.f}), BLACK));
}

TEST_F(CanvasDrawTest, AlikeElementsShareDrawsWhereTheOrderAllows) {
    auto sheet = Sprite::FromTexture(Texture::Solid({255, 255, 255, 255}, 4, 4), 1.f);
    // The pixels equal those of the first sprite but the texture is a separate object, so the two
    // cannot share a draw.
    auto other = Sprite::FromTexture(Texture::Solid({255, 255, 255, 255}, 4, 4), 1.f);
    auto add = [&](const char* name, Vec2 min, const std::shared_ptr<Sprite>& sprite) {
        AddBox(name, *m_root, min, {20.f, 20.f}, Colors::WHITE).SetSprite(sprite);
    };
    // Apart, the two sheet images merge around the other one.
    add("A", {0.f, 0.f}, sheet);
    add("B", {30.f, 0.f}, other);
    add("C", {60.f, 0.f}, sheet);
    // The batch count describes the last drawing, so each change of the layout needs a new Draw
    // before it is read.
    Draw();
    // A covers x 0..20, B 30..50 and C 60..80. As none overlap, drawing C together with A changes
    // no pixel, which leaves one draw for the sheet and one for B.
    EXPECT_EQ(m_canvas->LastBatchCount(), 2);
    // Once the other image overlaps both, the order needs three draws.
    RectTransform::Of(*m_root->FindChild("B"))->SetSizeDelta({60.f, 20.f});
    // B now covers x 10..70 and overlaps both A and C. It must come after A and before C, so those
    // two can no longer be merged.
    RectTransform::Of(*m_root->FindChild("B"))->SetAnchoredPosition({10.f, 0.f});
    Draw();
    EXPECT_EQ(m_canvas->LastBatchCount(), 3);
}

TEST_F(CanvasDrawTest, TextDrawsWithItsOutline) {
    Object& o = AddRect("Label", *m_root, {0.f, 0.f}, {10.f, 20.f}, {140.f, 80.f}, {0.f, 0.f});
    auto& text = o.AddComponent<UIText>();
    text.SetText("II");
    text.SetFontSize(70.f);
    text.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    text.SetColor({1.f, 1.f, 0.f, 1.f});
    // The outline colour shares no channel with the yellow fill, so the two can be told apart by
    // pixel colour.
    text.SetOutline(5.f, {0.f, 0.f, 1.f, 1.f});
    Image picture = Draw();
    int fill = 0, outline = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            Color32 c = picture.Pixel(x, y);
            // Each comparison adds 0 or 1. Pixels where fill and outline blend match neither test
            // and are left out of both counts.
            fill += c.r > 200 && c.g > 200 && c.b < 60;
            outline += c.b > 200 && c.r < 60;
        }
    // The limits are low on purpose: they prove that each part is there without fixing the exact
    // shape of the glyphs.
    EXPECT_GT(fill, 100);
    EXPECT_GT(outline, 100);
    // Outside the text's rectangle nothing is drawn.
    EXPECT_TRUE(Near(At(picture, {5.f, 5.f}), BLACK));
}

namespace {

// One white particle that stands still where it is born, from a single burst.
ParticleSystem& AddStillParticle(Object& o) {
    auto& particles = o.AddComponent<ParticleSystem>();
    particles.SetTexture(Texture::Solid({255, 255, 255, 255}, 4, 4));
    // With looping off and no steady emission, the burst at time 0 is the only source, so the
    // count stays at one.
    particles.SetLooping(false);
    particles.SetEmissionRate(0.f);
    particles.SetBursts({ParticleBurst(0.f, 1)});
    particles.SetStartSpeed({0.f, 0.f});
    return particles;
}

} // namespace

TEST_F(CanvasDrawTest, ParticlesBelowACanvasDrawInItsOrderAndNotInTheWorld) {
    AddBox("Under", *m_root, {20.f, 20.f}, {120.f, 80.f}, {1.f, 0.f, 0.f, 1.f});
    // The default pivot is the middle, so the effect is centred on (80, 60), the point probed
    // below.
    Object& effect = AddRect("Effect", *m_root, {0.f, 0.f}, {80.f, 60.f}, {2.f, 2.f});
    ParticleSystem& particles = AddStillParticle(effect);
    particles.SetStartSize({30.f, 30.f});
    // Ten seconds outlast the few ticks of this test, so the particle does not die between draws.
    particles.SetStartLifetime({10.f, 10.f});
    particles.SetStartColor({0.f, 1.f, 0.f, 1.f});
    particles.Play();
    // Play only starts the system; the tick then runs it past the burst at time 0, so that there
    // is a particle to count.
    m_scene.Tick();
    ASSERT_EQ(particles.ParticleCount(), 1u);
    EXPECT_TRUE(particles.IsUnderDrawingOwner());

    const Vec2 centre(80.f, 60.f);
    EXPECT_TRUE(Near(At(Draw(), centre), GREEN)) << "over the panel before it";
    // Added after the effect and so a later sibling. The particle must land between the two boxes,
    // not before or after the whole canvas.
    AddBox("Over", *m_root, {70.f, 50.f}, {20.f, 20.f}, {0.f, 0.f, 1.f, 1.f});
    EXPECT_TRUE(Near(At(Draw(), centre), BLUE)) << "under what follows it";

    // Moved out of the interface, it is the world's again; in a disabled canvas it is hidden with the rest.
    Object& nested = AddRect("Nested", *m_root, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    auto& nestedCanvas = nested.AddComponent<Canvas>();
    effect.SetParent(&nested, true);
    nestedCanvas.SetEnabled(false);
    // The disabled canvas still counts as the owner. Otherwise the world would draw an effect that
    // the interface has hidden.
    EXPECT_TRUE(particles.IsUnderDrawingOwner());
    // A null parent leaves no canvas above the effect.
    effect.SetParent(nullptr, true);
    EXPECT_FALSE(particles.IsUnderDrawingOwner());
}

TEST_F(CanvasDrawTest, AnInterfaceEffectFallsDownTheScreenWhenItsGravityPointsThere) {
    Object& effect = AddRect("Effect", *m_root, {0.f, 0.f}, {80.f, 100.f}, {2.f, 2.f});
    ParticleSystem& particles = AddStillParticle(effect);
    particles.SetStartLifetime({10.f, 10.f});
    particles.SetGravity(100.f);
    // Gravity is pointed down the canvas's y axis, which grows upwards.
    particles.SetGravityDirection({0.f, -1.f, 0.f});
    particles.Play();
    m_scene.Tick();
    // Read after the tick, once the particle exists and the bounds describe it.
    const float startY = particles.WorldBounds().Center().y;
    // Runs one second of simulation directly, without depending on the length of a frame.
    particles.Advance(1.f);
    // From rest, one second at 100 units per second squared falls about 100 / 2 = 50 units. Asking
    // for 40 leaves room for the error of stepping.
    EXPECT_LT(particles.WorldBounds().Center().y, startY - 40.f);
}

} // namespace
} // namespace CanvasTest
