// Rows, columns and grids place their children; a fitter sizes its object to its content; text measures itself.

#include "CanvasFixture.h"

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/VerticalLayoutGroup.h"

namespace CanvasTest {
namespace {

using LayoutTest = CanvasFixture;

/// The child's rectangle in its parent's space, as (left, bottom, width, height).
Rect PlacedIn(const Object& child) {
    // A rectangle is measured from its own pivot, and the local position says where that pivot
    // stands from the parent's. Adding the two gives the child's lower-left corner as seen from
    // the parent's pivot, which is why the parents checked through this helper have theirs at the
    // bottom left.
    const RectTransform& rt = *RectTransform::Of(child);
    Rect r = rt.GetRect();
    Vec3 p = child.LocalPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

// Layout sums are in floats, so each side may be a hundredth of a unit off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutTest, RowGivesPreferredSizesThenSharesWhatIsLeftByFlexibleWeight) {
    // 400 x 100 with its pivot at the bottom left, so child places read as offsets from that corner.
    Object& row = AddRect("Row", *m_root, {0.f, 0.f}, {0.f, 0.f}, {400.f, 100.f}, {0.f, 0.f});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding(10.f, 10.f, 5.f, 5.f);
    group.SetSpacing(8.f);
    // With forced expansion off, spare width goes by the children's own flexible weights, so A and
    // B keep exactly what they prefer.
    group.SetChildForceExpand(false, false);
    auto add = [&](const char* name, float preferred, float flexible, float height) -> Object& {
        // The 1 x 1 size and the centred anchors are throwaway values: the expected rectangles
        // come out right only if the group replaces both.
        Object& o = AddRect(name, row, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f});
        auto& e = o.AddComponent<LayoutElement>();
        e.SetPreferredSize(preferred, height);
        // A negative flexible width, as A and B pass, claims no share of the spare width.
        e.SetFlexibleSize(flexible, -1.f);
        return o;
    };
    Object& a = add("A", 40.f, -1.f, 30.f);
    Object& b = add("B", 128.f, -1.f, 90.f);
    Object& c = add("C", 20.f, 1.f, 50.f);
    Layout();
    // 400 - 20 padding - 16 spacing - 188 preferred leaves 176 for the only flexible child.
    ExpectRect(PlacedIn(a), {10.f, 100.f - 5.f - 30.f, 40.f, 30.f});
    // B starts after the left padding, A and one gap: 10 + 40 + 8 = 58. Heights stay as preferred,
    // hanging from the top padding.
    ExpectRect(PlacedIn(b), {58.f, 100.f - 5.f - 90.f, 128.f, 90.f});
    // C starts at 58 + 128 + 8 = 194 and is 20 + 176 = 196 wide, so it ends at 390, just short of
    // the right padding.
    ExpectRect(PlacedIn(c), {194.f, 100.f - 5.f - 50.f, 196.f, 50.f});

    // Centred across, and an ignored child is left alone.
    group.SetChildAlignment(ChildAlignment::MiddleCenter);
    c.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Layout();
    // Between the paddings 90 units of height remain; A takes 30 and stands at 5 + (90 - 30) / 2 =
    // 35.
    EXPECT_NEAR(PlacedIn(a).y, 35.f, 0.01f);
    // Without C the row is 40 + 8 + 128 = 176 wide, and half of the 204 units left over goes
    // before A, which puts it at 112.
    EXPECT_NEAR(PlacedIn(a).x, 10.f + (380.f - 176.f) * 0.5f, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    Object& grid = AddRect("Grid", *m_root, {0.f, 0.f}, {0.f, 0.f}, {200.f, 200.f}, {0.f, 0.f});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.SetCellSize({40.f, 30.f});
    g.SetSpacing({10.f, 5.f});
    g.SetConstraint(GridConstraint::FixedColumnCount, 3);
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&AddRect("Cell" + std::to_string(i), grid, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}));
    Layout();
    // Columns step by 40 + 10 = 50 and rows by 30 + 5 = 35, downwards from the top edge at 200.
    // The fourth cell therefore wraps to x 0 and y 170 - 35 = 135.
    ExpectRect(PlacedIn(*cells[0]), {0.f, 170.f, 40.f, 30.f});
    ExpectRect(PlacedIn(*cells[2]), {100.f, 170.f, 40.f, 30.f});
    ExpectRect(PlacedIn(*cells[3]), {0.f, 135.f, 40.f, 30.f});
    g.SetStartCorner(GridCorner::UpperRight);
    // The corner picks the order of filling, the alignment where the block of cells stands. The
    // block is 3 x 40 + 2 x 10 = 140 wide, so against the right edge its first cell begins at 200
    // - 40 = 160.
    g.SetChildAlignment(ChildAlignment::UpperRight);
    Layout();
    EXPECT_NEAR(PlacedIn(*cells[0]).x, 160.f, 0.01f);
}

TEST_F(LayoutTest, FitterSizesAColumnToItsContent) {
    Object& column = AddRect("Column", *m_root, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 10.f});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(4.f);
    group.SetPadding(0.f, 0.f, 6.f, 6.f);
    // Width is left unconstrained and must stay 300; the height of 10 given above must give way to
    // the content's 284.
    column.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        Object& item = AddRect("Item" + std::to_string(i), column, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f});
        item.AddComponent<LayoutElement>().SetPreferredSize(-1.f, 88.f);
    }
    m_scene.Tick();
    EXPECT_NEAR(RectTransform::Of(column)->Size().y, 6.f + 3.f * 88.f + 2.f * 4.f + 6.f, 0.01f);
    EXPECT_NEAR(RectTransform::Of(column)->Size().x, 300.f, 0.01f);
}

TEST_F(LayoutTest, TextMeasuresItselfAndTellsOfNewLayouts) {
    Object& o = AddRect("Label", *m_root, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 60.f});
    auto& text = o.AddComponent<UIText>();
    int changes = 0;
    text.LayoutChanged().Subscribe(text, [&changes] { ++changes; });
    text.SetFontSize(30.f);
    text.SetText("Mow <color=#ff0000>all</color> the lawns");
    // Markup tags are not characters: only "Mow all the lawns" is counted.
    EXPECT_EQ(text.CharacterCount(), 17);
    float width = text.MeasuredWidth();
    EXPECT_GT(width, 100.f);
    EXPECT_LT(width, 400.f);
    // Setting the size and the text causes no notice of its own; the layout is made when a
    // measurement asks for it, and later reads share it. Two setters and two reads so add up to
    // one change.
    EXPECT_EQ(changes, 1);
    text.SetText("Mow all the lawns, then mow them again");
    EXPECT_GT(text.MeasuredWidth(), width);
    text.Layout();
    // The measurement above already laid out the new text, so asking for the layout again must not
    // notify a second time.
    EXPECT_EQ(changes, 2);

    // Too long for its box at 30: it shrinks rather than clip.
    text.SetAutoSize(true, 10.f, 30.f);
    RectTransform::Of(o)->SetSizeDelta({150.f, 40.f});
    // Reading the size is enough to bring in the new box, with no frame run in between.
    EXPECT_LT(text.LaidOutFontSize(), 30.f);
    EXPECT_TRUE(text.Layout().fits);
    text.SetVisibleCharacters(3);
    EXPECT_EQ(text.Layout().visibleCharacterCount, 3);
}

} // namespace
} // namespace CanvasTest
