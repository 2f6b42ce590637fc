// Which graphic the pointer hits, the order of events, the drag handed to a scroll view, gliding, toggles and
// sliders.

#include "CanvasFixture.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/PointerListener.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/canvas/TouchArea.h"

#include <string>
#include <vector>

namespace CanvasTest {
namespace {

// Drives a pointer through the event system frame by frame and logs what listeners receive. Tests
// build their graphics, call Frame or Tap, then compare m_log with the exact order they expect.
class PointerEventsTest : public CanvasFixture {
protected:
    // The base sets up the scene and root that the system and the tests build on, so it must run
    // first. The threshold is fixed at 5 pixels because the drag test counts on a 6-pixel step
    // being enough to begin a drag.
    void SetUp() override {
        CanvasFixture::SetUp();
        m_events = &m_scene.AddSystem<PointerEventSystem>(m_scene);
        m_events->SetDragThresholdPixels(5.f);
    }

    /// One frame with the pointer at `p`, pressed or not.
    void Frame(Vec2 p, bool held) {
        // The last two values mark the frames in which the press begins and ends. They compare
        // with the frame before, so m_held may be updated only after the sample is made, and the
        // sample must be fed before the tick that handles it.
        PointerSample s{p, held, held && !m_held, !held && m_held};
        m_held = held;
        m_events->Feed(s);
        m_scene.Tick();
    }
    // Press and release need a frame each, since one sample holds only one state of the pointer.
    void Tap(Vec2 p) {
        Frame(p, true);
        Frame(p, false);
    }

    /// Records every event a listener on `o` gets as "name:kind".
    PointerListener& Record(Object& o, bool withDrags = false) {
        auto& l = o.AddComponent<PointerListener>();
        std::string name = o.Name();
        auto log = [this, name](const char* kind) {
            return [this, name, kind](PointerEventData&) { m_log.push_back(name + ":" + kind); };
        };
        l.Down().Subscribe(l, log("down"));
        l.Up().Subscribe(l, log("up"));
        l.Click().Subscribe(l, log("click"));
        // Drags are logged on request, so a log recorded without them does not tell whether the
        // object was dragged.
        if (withDrags) {
            l.BeginDrag().Subscribe(l, log("begin"));
            l.Drag().Subscribe(l, log("drag"));
            l.EndDrag().Subscribe(l, log("end"));
        }
        return l;
    }

    // A plain white box with no behaviour of its own; it serves as something to hit.
    Object& Button(const std::string& name, Object& parent, Vec2 min, Vec2 size) {
        UIImage& image = AddBox(name, parent, min, size, Colors::WHITE);
        return image.GetObject();
    }

    // Refers to the system added to the scene in SetUp, so it is of use only after that and while
    // the scene keeps the system.
    PointerEventSystem* m_events = nullptr;
    std::vector<std::string> m_log;
    // The pressed state of the previous frame. It carries over between calls, so a gesture must
    // end with a released frame before the next press can count as new.
    bool m_held = false;
};

using Log = std::vector<std::string>;

TEST_F(PointerEventsTest, ClickIsDownUpClickOnlyWhenReleasedOnThePressedThing) {
    Object& ok = Button("Ok", *m_root, {10.f, 10.f}, {40.f, 40.f});
    Record(ok);
    Tap({30.f, 30.f});
    EXPECT_EQ(m_log, (Log{"Ok:down", "Ok:up", "Ok:click"}));

    m_log.clear();
    Frame({30.f, 30.f}, true);
    // The box spans 10 to 50, so the pointer has left it when it is released. The pressed object
    // still gets its up event, but no click.
    Frame({100.f, 100.f}, true);
    Frame({100.f, 100.f}, false);
    EXPECT_EQ(m_log, (Log{"Ok:down", "Ok:up"}));
}

TEST_F(PointerEventsTest, OverlappingGraphicsAndGroupsDecideWhatIsHit) {
    Object& below = Button("Below", *m_root, {10.f, 10.f}, {60.f, 60.f});
    UIImage& cover = AddBox("Cover", *m_root, {20.f, 20.f}, {60.f, 60.f}, Colors::WHITE);
    Vec2 p(40.f, 40.f);
    // Both boxes contain (40, 40); the later sibling is drawn on top and is hit first.
    EXPECT_EQ(m_events->HitAt(p), &cover.GetObject());
    EXPECT_TRUE(m_events->IsOverUI(p));
    EXPECT_FALSE(m_events->IsOverUI({150.f, 110.f}));

    cover.SetRaycastTarget(false);
    EXPECT_EQ(m_events->HitAt(p), &below);
    cover.SetRaycastTarget(true);

    // A group that lets the pointer through, over the cover.
    Object& hint = AddRect("Hint", *m_root, {0.f, 0.f}, {0.f, 0.f}, {160.f, 120.f}, {0.f, 0.f});
    // A touch area catches the pointer without drawing a picture, so this one, covering the whole
    // canvas, hides the boxes below from it.
    hint.AddComponent<TouchArea>();
    EXPECT_EQ(m_events->HitAt(p), &hint);
    hint.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(m_events->HitAt(p), &cover.GetObject());

    // Masked away, a graphic is not hit where it is not seen.
    Object& window = AddRect("Window", *m_root, {0.f, 0.f}, {100.f, 0.f}, {60.f, 60.f}, {0.f, 0.f});
    window.AddComponent<RectMask>();
    // Seen from the canvas, Big spans x 0 to 160, but its window shows only 100 to 160. At (110,
    // 30) it is hit; at (60, 30) it is masked away and the hit falls through to the cover.
    Object& big = Button("Big", window, {-100.f, 0.f}, {160.f, 60.f});
    EXPECT_EQ(m_events->HitAt({110.f, 30.f}), &big);
    EXPECT_EQ(m_events->HitAt({60.f, 30.f}), &cover.GetObject());

    // Without its raycaster a canvas is transparent to the pointer.
    m_root->GetComponent<CanvasRaycaster>()->SetEnabled(false);
    EXPECT_EQ(m_events->HitAt(p), nullptr);
}

TEST_F(PointerEventsTest, NestedCanvasOverridingSortingIsHitAboveItsParent) {
    Object& blocker = Button("Blocker", *m_root, {0.f, 0.f}, {160.f, 120.f});
    Object& lifted = AddRect("Lifted", *m_root, {0.f, 0.f}, {40.f, 40.f}, {40.f, 40.f}, {0.f, 0.f});
    // Moved to the front of the sibling list, Lifted is drawn before the blocker and so lies
    // beneath it.
    lifted.SetSiblingIndex(0);
    lifted.AddComponent<UIImage>();
    auto& canvas = lifted.AddComponent<Canvas>();
    lifted.AddComponent<CanvasRaycaster>();
    Vec2 p(60.f, 60.f);
    // A nested canvas that does not override sorting keeps its place in the hierarchy, even with a
    // raycaster of its own.
    EXPECT_EQ(m_events->HitAt(p), &blocker);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(2);
    // Its order of 2 now decides, although the blocker is still the later sibling.
    EXPECT_EQ(m_events->HitAt(p), &lifted);
}

TEST_F(PointerEventsTest, DragInsideAScrollViewIsHandedToTheScrollView) {
    Object& view = AddRect("View", *m_root, {0.f, 0.f}, {20.f, 20.f}, {100.f, 80.f}, {0.f, 0.f});
    view.AddComponent<TouchArea>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetAxes(false, true);
    scroll.SetMovement(MovementType::Clamped);
    // Hung by its top left corner from that of the view, the content reaches from y 100 down to
    // -300 on the canvas. The item at 340 within it therefore stands at 40 to 80, under the press
    // at (60, 70).
    Object& content = AddRect("Content", view, {0.f, 1.f}, {0.f, 0.f}, {100.f, 400.f}, {0.f, 1.f});
    scroll.SetContent(RectTransform::Of(content));
    Object& item = Button("Item", content, {10.f, 340.f}, {80.f, 40.f});
    Record(item);
    Record(view, true);
    // Places must be settled before the first press, as hits are tested against them.
    Layout();

    Vec2 start(60.f, 70.f);
    Frame(start, true);
    for (int i = 1; i <= 4; ++i)
        Frame(start + Vec2(0.f, 6.f * float(i)), true);
    // The content moved up with the finger from where the drag began.
    EXPECT_NEAR(RectTransform::Of(content)->AnchoredPosition().y, 24.f - 6.f, 0.01f);
    Frame(start + Vec2(0.f, 24.f), false);

    // The button had its press, then gave it up when the drag began; the view had the whole drag.
    ASSERT_GE(m_log.size(), 5u);
    EXPECT_EQ(m_log[0], "Item:down");
    EXPECT_EQ(m_log[1], "View:begin");
    EXPECT_EQ(m_log[2], "Item:up");
    EXPECT_EQ(m_log[3], "View:drag");
    EXPECT_EQ(m_log.back(), "View:end");
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "Item:click"), 0);
    EXPECT_GT(scroll.Velocity().y, 0.f) << "let go while moving, it glides on";
}

TEST_F(PointerEventsTest, InertiaGlidesAndSlowsWhileElasticEdgesSpringBack) {
    Object& view = AddRect("View", *m_root, {0.f, 0.f}, {20.f, 20.f}, {100.f, 80.f}, {0.f, 0.f});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetAxes(false, true);
    Object& content = AddRect("Content", view, {0.f, 1.f}, {0.f, 0.f}, {100.f, 2000.f}, {0.f, 1.f});
    auto& contentRect = *RectTransform::Of(content);
    scroll.SetContent(&contentRect);
    Layout();
    // Position 1 is the top of the content and 0 its bottom; fresh content starts at the top.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.f, 1e-4f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    // Content of 2000 in a view of 80 can travel 1920 units, so the middle lies at 960.
    EXPECT_NEAR(contentRect.AnchoredPosition().y, (2000.f - 80.f) * 0.5f, 0.01f);

    scroll.SetVelocity({0.f, 800.f});
    float previousSpeed = 800.f, previousY = contentRect.AnchoredPosition().y;
    for (int i = 0; i < 30; ++i) {
        m_scene.Tick();
        float y = contentRect.AnchoredPosition().y;
        EXPECT_GT(y, previousY);
        EXPECT_LT(scroll.Velocity().y, previousSpeed);
        previousSpeed = scroll.Velocity().y;
        previousY = y;
    }
    // The speed must reach exactly zero, not just grow small; the limit of 600 frames keeps a
    // glide that never ends from hanging the test.
    for (int i = 0; i < 600 && scroll.Velocity().y != 0.f; ++i)
        m_scene.Tick();
    EXPECT_EQ(scroll.Velocity().y, 0.f) << "gliding comes to rest";

    // Pushed past the top, elastic content springs back to the edge.
    contentRect.SetAnchoredPosition({0.f, -50.f});
    for (int i = 0; i < 120; ++i)
        m_scene.Tick();
    EXPECT_NEAR(contentRect.AnchoredPosition().y, 0.f, 0.5f);
}

TEST_F(PointerEventsTest, TogglesTellOfChangesFromClicksAndCodeButNotSilentOnes) {
    // The group sits on an object apart from the toggles; they join it through SetGroup, not by
    // being its children.
    Object& groupObject = m_scene.CreateObject("Choices", m_root);
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<std::pair<std::string, bool>> changes;
    auto make = [&](const char* name, Vec2 min) -> Toggle& {
        Object& o = Button(name, *m_root, min, {30.f, 30.f});
        Object& mark = Button(std::string(name) + "Mark", o, {5.f, 5.f}, {20.f, 20.f});
        auto& t = o.AddComponent<Toggle>();
        t.SetCheckGraphic(mark.GetComponent<Graphic>());
        t.SetGroup(&group);
        t.ValueChanged().Subscribe(t, [&changes, name](bool on) { changes.emplace_back(name, on); });
        return t;
    };
    Toggle& a = make("A", {10.f, 10.f});
    Toggle& b = make("B", {50.f, 10.f});

    a.SetIsOn(true);
    // B was already off, so turning A on gives one notice, not two.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"A", true}}));
    EXPECT_TRUE(a.CheckGraphic()->IsEnabled());
    EXPECT_FALSE(b.CheckGraphic()->IsEnabled());

    changes.clear();
    Tap({65.f, 25.f});
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    // One tap changes two toggles, and the one switched off is told before the one switched on.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"A", false}, {"B", true}}));

    // The last one on stays on in a group that allows none off; a silent set tells no one.
    changes.clear();
    b.SetIsOn(false);
    EXPECT_TRUE(b.IsOn());
    // A silent set still keeps the group's rule: B goes off as A comes on, and neither sends a
    // notice.
    a.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(changes.empty());

    // Not interactable: a click changes nothing.
    a.SetInteractable(false);
    Tap({25.f, 25.f});
    EXPECT_TRUE(a.IsOn());
}

TEST_F(PointerEventsTest, SliderFollowsThePointerInWholeNumbers) {
    // A 100-unit track from x 30 to 130 with a handle; values 0..80.
    Object& sliderObject = AddRect("Volume", *m_root, {0.f, 0.f}, {30.f, 50.f}, {100.f, 20.f}, {0.f, 0.f});
    // The slider has no graphic of its own, so the touch area is what lets the pointer hit the
    // track.
    sliderObject.AddComponent<TouchArea>();
    Object& area = m_scene.CreateObject("HandleArea", &sliderObject);
    auto& areaRect = area.AddComponent<RectTransform>();
    // The area stretches over the whole track, so the handle's travel is the full 100 units.
    areaRect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    areaRect.SetSizeDelta({0.f, 0.f});
    Object& handle = AddRect("Handle", area, {0.f, 0.5f}, {0.f, 0.f}, {10.f, 20.f});
    auto& handleImage = handle.AddComponent<UIImage>();
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.SetHandleRect(RectTransform::Of(handle));
    slider.SetRange(0.f, 80.f);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.ValueChanged().Subscribe(slider, [&values](float v) { values.push_back(v); });
    Layout();

    Frame({55.f, 60.f}, true);
    // The press alone sets the value: (55 - 30) / 100 of the range 80 is 20.
    EXPECT_EQ(slider.Value(), 20.f);
    Frame({70.5f, 60.f}, true);
    // 40.5 hundredths of 80 is 32.4, rounded to 32.
    EXPECT_EQ(slider.Value(), 32.f);
    // Beyond the track's end the slider still follows the held pointer, and the value stops at 80.
    // Releasing at the same place adds no further notice.
    Frame({200.f, 60.f}, true);
    Frame({200.f, 60.f}, false);
    EXPECT_EQ(slider.Value(), 80.f);
    EXPECT_EQ(values, (std::vector<float>{20.f, 32.f, 80.f}));
    Layout();
    // At the highest value the handle's centre stands on the right end of the track, 30 + 100.
    EXPECT_NEAR(handle.Position().x, 130.f, 1e-3f);

    slider.SetValueWithoutNotify(40.f);
    EXPECT_EQ(values.size(), 3u);
    slider.SetValue(12.4f);
    EXPECT_EQ(slider.Value(), 12.f);
    EXPECT_EQ(values.back(), 12.f);
    // Nothing sets this graphic directly; it is the image on the object given as the handle.
    EXPECT_EQ(slider.HandleGraphic(), &handleImage);
}

TEST_F(PointerEventsTest, SynthesisedClickAndOverInterfaceAnswer) {
    Object& ok = Button("Ok", *m_root, {10.f, 10.f}, {40.f, 40.f});
    Object& label = Button("Label", ok, {5.f, 5.f}, {10.f, 10.f});
    Record(ok);
    // The label has no listener, so the click passes up to its parent, with the same three events
    // as a real tap.
    m_events->Click(label);
    EXPECT_EQ(m_log, (Log{"Ok:down", "Ok:up", "Ok:click"}));

    PointerInput input;
    input.SetScreenSize({WIDTH, HEIGHT});
    m_events->Attach(input);
    // Input positions count y from the top of the screen and the canvas from the bottom, so this
    // point is (30, 30) on the canvas, inside the button.
    input.PointerMove({30.f, float(HEIGHT) - 30.f});
    input.Advance();
    EXPECT_TRUE(input.IsOverInterface());
    input.PointerMove({150.f, 5.f});
    // The answer is read after a new input frame has begun, so each move is followed by an
    // advance.
    input.Advance();
    EXPECT_FALSE(input.IsOverInterface());
    m_events->Detach();
    input.PointerMove({30.f, float(HEIGHT) - 30.f});
    input.Advance();
    // The same point answered yes before; once detached, the event system is no longer asked.
    EXPECT_FALSE(input.IsOverInterface());
}

} // namespace
} // namespace CanvasTest
