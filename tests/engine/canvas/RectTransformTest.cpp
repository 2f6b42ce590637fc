// Anchors, the scaler across screen shapes, corners, hit tests through rotation and mirroring, and the anchored
// position following moves made from outside.

#include "CanvasFixture.h"

#include "engine/tweens/Tweens.h"

namespace CanvasTest {
namespace {

using RectTransformTest = CanvasFixture;

struct ScreenShape {
    const char* name;
    Vec2i pixels;
    Vec2 canvasUnits;
};

TEST_F(RectTransformTest, ScalerKeepsTheHeightAndAnchorsFollowTheScreenEdges) {
    const ScreenShape shapes[] = {
        {"720x1280", {720, 1280}, {720.f, 1280.f}},
        {"3:4", {1200, 1600}, {960.f, 1280.f}},
        {"9:21", {900, 2100}, {1280.f * 9.f / 21.f, 1280.f}},
    };
    m_root->AddComponent<CanvasScaler>();
    // A 100 x 100 badge in the top-right corner, 20 units in from both edges, and a bar across the bottom.
    Object& badge = AddRect("Badge", *m_root, {1.f, 1.f}, {-20.f, -20.f}, {100.f, 100.f}, {1.f, 1.f});
    Object& bar = m_scene.CreateObject("Bar", m_root);
    auto& barRect = bar.AddComponent<RectTransform>();
    barRect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    barRect.SetPivot({0.5f, 0.f});
    barRect.SetSizeDelta({-40.f, 88.f});
    barRect.SetAnchoredPosition({0.f, 10.f});

    for (const ScreenShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Screen::SetSize(shape.pixels);
        Layout();
        float scale = float(shape.pixels.y) / 1280.f;
        Vec2 size = m_canvas->Rect().Size();
        EXPECT_NEAR(size.x, shape.canvasUnits.x, 0.01f);
        EXPECT_NEAR(size.y, shape.canvasUnits.y, 0.01f);
        EXPECT_NEAR(m_canvas->ScaleFactor(), scale, 1e-5f);

        // Overlay world x and y are screen pixels.
        RectTransform::Corners c = RectTransform::Of(badge)->WorldCorners();
        EXPECT_NEAR(c[2].x, float(shape.pixels.x) - 20.f * scale, 0.01f);
        EXPECT_NEAR(c[2].y, float(shape.pixels.y) - 20.f * scale, 0.01f);
        EXPECT_NEAR(c[0].x, float(shape.pixels.x) - 120.f * scale, 0.01f);
        EXPECT_NEAR(c[0].y, float(shape.pixels.y) - 120.f * scale, 0.01f);

        RectTransform::Corners b = barRect.WorldCorners();
        EXPECT_NEAR(b[0].x, 20.f * scale, 0.01f);
        EXPECT_NEAR(b[3].x, float(shape.pixels.x) - 20.f * scale, 0.01f);
        EXPECT_NEAR(b[0].y, 10.f * scale, 0.01f);
        EXPECT_NEAR(b[1].y, 98.f * scale, 0.01f);
    }
}

TEST_F(RectTransformTest, MatchingWidthScalesByTheWidth) {
    auto& scaler = m_root->AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.f);
    Screen::SetSize({900, 2100});
    Layout();
    EXPECT_NEAR(m_canvas->Rect().Size().x, 720.f, 0.01f);
    EXPECT_NEAR(m_canvas->ScaleFactor(), 1.25f, 1e-5f);
}

TEST_F(RectTransformTest, PointInRectThroughRotationAndMirroring) {
    // A 40 x 10 bar centred at (80, 60), turned a quarter about the screen axis: it now stands 10 wide, 40 tall.
    Object& bar = AddRect("Bar", *m_root, {0.f, 0.f}, {80.f, 60.f}, {40.f, 10.f});
    bar.SetLocalEuler({0.f, 0.f, 90.f});
    auto& rt = *RectTransform::Of(bar);
    EXPECT_TRUE(rt.ContainsScreenPoint({80.f, 78.f}, nullptr));
    EXPECT_FALSE(rt.ContainsScreenPoint({98.f, 60.f}, nullptr));

    // Mirrored in x with its pivot at the left edge, the rectangle now reaches to the left of the pivot.
    bar.SetLocalEuler({0.f, 0.f, 0.f});
    rt.SetPivot({0.f, 0.5f});
    bar.SetLocalScale({-1.f, 1.f, 1.f});
    Layout();
    EXPECT_TRUE(rt.ContainsScreenPoint({50.f, 60.f}, nullptr));
    EXPECT_FALSE(rt.ContainsScreenPoint({90.f, 60.f}, nullptr));
    std::optional<Vec2> local = rt.ScreenPointToLocal({70.f, 62.f}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10.f, 1e-3f);
    EXPECT_NEAR(local->y, 2.f, 1e-3f);
}

TEST_F(RectTransformTest, MovesFromOutsideBecomeTheAnchoredPosition) {
    Object& panel = AddRect("Panel", *m_root, {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f});
    auto& rt = *RectTransform::Of(panel);
    m_scene.Tweens().MoveLocalAxis(panel, 1, 30.f, 0.1f);
    for (int i = 0; i < 10; ++i)
        m_scene.Tick();
    EXPECT_NEAR(rt.AnchoredPosition().y, 30.f, 1e-3f);

    // The parent grows: the anchored position is kept, so the panel stays 30 above the new centre.
    Screen::SetSize({WIDTH, HEIGHT * 2});
    Layout();
    EXPECT_NEAR(rt.AnchoredPosition().y, 30.f, 1e-3f);
    EXPECT_NEAR(panel.Position().y, float(HEIGHT) + 30.f, 1e-3f);
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentAtOnceWhenForced) {
    Object& panel = AddRect("Panel", *m_root, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 50.f});
    Object& inner = m_scene.CreateObject("Inner", &panel);
    auto& innerRect = inner.AddComponent<RectTransform>();
    innerRect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    innerRect.SetSizeDelta({-10.f, -10.f});
    innerRect.SetPivot({0.f, 0.f});
    innerRect.SetAnchoredPosition({5.f, 5.f});
    RectTransform::Of(panel)->SetSizeDelta({60.f, 50.f});
    RectTransform::Of(panel)->ForceUpdate();
    RectTransform::Corners c = innerRect.WorldCorners();
    EXPECT_NEAR(c[0].x, 80.f - 30.f + 5.f, 1e-3f);
    EXPECT_NEAR(c[2].x, 80.f + 30.f - 5.f, 1e-3f);
    EXPECT_NEAR(innerRect.Size().x, 50.f, 1e-3f);
}

TEST_F(RectTransformTest, AHiddenPanelTakesItsPlaceAsItShows) {
    // The layout passes skip what is hidden; a panel shown again must stand where a full pass would put it at
    // once, before the next layout, for whatever reads its place in the same frame.
    Object& panel = AddRect("Panel", *m_root, {1.f, 1.f}, {-20.f, -20.f}, {100.f, 100.f}, {1.f, 1.f});
    Object& inner = AddRect("Inner", panel, {0.f, 0.f}, {5.f, 5.f}, {10.f, 10.f}, {0.f, 0.f});
    Layout();
    panel.SetActive(false);
    Screen::SetSize({WIDTH * 2, HEIGHT});
    Layout();
    panel.SetActive(true);
    Vec3 shown = inner.Position();
    RectTransform::Of(*m_root)->ForceUpdate();
    EXPECT_NEAR(shown.x, inner.Position().x, 1e-3f);
    EXPECT_NEAR(shown.y, inner.Position().y, 1e-3f);
}

} // namespace
} // namespace CanvasTest
