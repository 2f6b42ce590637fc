/*
 * Builds small element trees and checks their states, the progress of their transitions and the
 * callbacks they make. A state set on a panel passes down to the label but stops at the button,
 * and its callback waits for the slowest transition below. Buttons get pointer events directly,
 * whereas the back key goes through the test application to the UI root. The remaining tests
 * compare easing, stepping, turning and state equality with fixed values.
 */
#include "framework/ui/AnimationUtils.h"
#include "framework/ui/UISpin.h"

#include "framework/LogCapture.h"
#include "framework/ui/UiFixture.h"

#include <cmath>

using namespace Tarn;
using States = UIElementStateDefines;

namespace {

struct Tree {
    // panel (element + scale) > button (button + scale) and > label (element + scale)
    explicit Tree(Engine::Scene& scene) {
        Engine::Object& p = scene.CreateObject("Panel");
        // The panel takes 0.4 seconds and the label 0.2, so there is a time at which the child has
        // finished and its parent has not.
        panelScale = &AddScale(p, 0.4f);
        panel = &p.AddComponent<UIElement>();
        Engine::Object& b = scene.CreateObject("Button", &p);
        buttonScale = &AddScale(b, 0.4f);
        button = &b.AddComponent<UIButton>();
        Engine::Object& l = scene.CreateObject("Label", &p);
        labelScale = &AddScale(l, 0.2f);
        label = &l.AddComponent<UIElement>();
    }
    // Both entries use the same duration, so a transition turned round halfway runs back at the
    // speed it came. The returned reference belongs to the object, and its address stays in use
    // after the call.
    static UIScaleTransition& AddScale(Engine::Object& o, float seconds) {
        auto& t = o.AddComponent<UIScaleTransition>();
        UIScaleEntry shown, hidden;
        shown.state = States::SHOWN();
        shown.transitionTime = seconds;
        shown.scale = Engine::Vec3(1.f);
        hidden.state = States::HIDDEN();
        hidden.transitionTime = seconds;
        hidden.scale = Engine::Vec3(0.f);
        t.m_states = {shown, hidden};
        return t;
    }
    // Plain pointers into the scene, which owns the components. They are not to be followed once
    // the panel has been destroyed.
    UIElement* panel;
    UIButton* button;
    UIElement* label;
    UIScaleTransition *panelScale, *buttonScale, *labelScale;
};

using ElementTreeTest = UiTest::UiFixture;

// Reading x is enough, because the transitions here scale all axes alike.
float ScaleOf(Engine::Component& c) {
    return c.GetObject().LocalScale().x;
}

} // namespace

TEST_F(ElementTreeTest, StatesSpreadDownTheTreeAndReportOnceWhenTheLastTransitionEnds) {
    UiTest::UiApp app(store, clock);
    Tree tree(app.runtime.GetScene());
    EXPECT_FALSE(tree.label->IsRoot());
    // Only the panel is listed: the label and the button sit below it and are reached through
    // their parent.
    EXPECT_EQ(app.ui->RegisteredElements(), std::vector<UIElement*>{tree.panel});

    tree.panel->SetStateInstant(States::HIDDEN());
    EXPECT_EQ(ScaleOf(*tree.panel), 0.f);
    EXPECT_EQ(ScaleOf(*tree.label), 0.f);
    EXPECT_EQ(ScaleOf(*tree.button), 1.f); // a button takes states only from itself
    EXPECT_FALSE(tree.button->CurrentState());

    int first = 0, second = 0;
    tree.panel->SetState(States::SHOWN(), [&](UIElement&) { ++first; });
    tree.panel->SetState(States::SHOWN(), [&](UIElement&) { ++second; });
    // At 0.3 seconds the label is done after its 0.2, but the panel needs 0.4. After 0.45 seconds
    // in total the callback may run.
    app.TickSeconds(0.3f);
    EXPECT_EQ(second, 0); // the panel itself is still growing
    EXPECT_NEAR(ScaleOf(*tree.label), 1.f, 1e-5f);
    app.TickSeconds(0.15f);
    // Asking for the same state again keeps the transition going and swaps the callback, so the
    // earlier caller hears nothing.
    EXPECT_EQ(first, 0); // replaced, never called
    EXPECT_EQ(second, 1);

    // Interrupted at 25 %, the hide starts from 75 % of the way back and needs only the time spent.
    tree.panel->SetState(States::HIDDEN());
    // 0.1 of 0.4 seconds is 25 % of the hide. Showing again therefore starts at progress 0.75 and
    // has 0.1 seconds left.
    app.TickSeconds(0.1f);
    tree.panel->SetState(States::SHOWN());
    EXPECT_NEAR(tree.panelScale->Progress(), 0.75f, 0.02f);
    bool done = false;
    // This attaches a callback to the running transition without restarting it. It is still open
    // after 0.08 seconds and done after 0.12; a restart would take the full 0.4.
    tree.panel->SetState(States::SHOWN(), [&](UIElement&) { done = true; });
    app.TickSeconds(0.08f);
    EXPECT_FALSE(done);
    app.TickSeconds(0.04f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(ScaleOf(*tree.panel), 1.f, 1e-5f);

    // A state no transition answers completes at once and leaves the look alone.
    bool immediate = false;
    tree.panel->SetState(States::SELECTED(), [&](UIElement&) { immediate = true; });
    EXPECT_TRUE(immediate);
    EXPECT_NEAR(ScaleOf(*tree.panel), 1.f, 1e-5f);

    LogCapture log;
    bool called = false;
    // A missing state is refused with an error that names the object and the state kept. The
    // callback still runs, so a caller waiting for it does not hang.
    tree.panel->SetState(UIElementState(), [&](UIElement&) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Has("UIElement [Panel]: failed to SetState because the supplied state was null, staying in "
                        "SELECTED."));
}

TEST_F(ElementTreeTest, RootsMadeBeforeTheUiRootRegisterWhenItAnnouncesItself) {
    // The false leaves the UI root unannounced, so the tree is built while there is nothing to
    // register with.
    UiTest::UiApp app(store, clock, false);
    Tree tree(app.runtime.GetScene());
    EXPECT_EQ(tree.panel->UI(), nullptr);
    // Announcing the root makes it pick up the panel that was already there. The panel does not
    // have to be created again.
    app.game->SetupUI(*app.ui);
    EXPECT_EQ(app.ui->RegisteredElements(), std::vector<UIElement*>{tree.panel});
    tree.panel->GetObject().Destroy();
    // This tree is made and destroyed within one frame. After the next tick neither its root nor
    // the first one may remain in the list, where it would be a dangling pointer.
    Tree second(app.runtime.GetScene());
    second.panel->GetObject().Destroy();
    app.Tick();
    EXPECT_TRUE(app.ui->RegisteredElements().empty());
}

TEST_F(ElementTreeTest, AButtonReturnsToItsStateAfterAPressAndKeepsItWhenDisabled) {
    UiTest::UiApp app(store, clock);
    Engine::Object& o = app.runtime.GetScene().CreateObject("Play");
    auto& button = o.AddComponent<UIButton>();
    button.SetInteractive(true);
    Engine::PointerEventData pointer;
    button.OnPointerDown(pointer);
    EXPECT_EQ(button.CurrentState(), States::PRESSED());
    button.OnPointerUp(pointer);
    EXPECT_EQ(button.CurrentState(), States::ENABLED()); // nothing animates the release here
    // `Disable` and `SetInteractive` are separate switches. Making a disabled button interactive
    // does not bring back its ENABLED look.
    button.Disable();
    button.SetInteractive(false);
    EXPECT_EQ(button.CurrentState(), States::DISABLED());
    button.SetInteractive(true);
    EXPECT_EQ(button.CurrentState(), States::DISABLED());
    // A click needs both switches on. Disabled but interactive gives none, enabled but not
    // interactive gives none, and with both on the count reaches 1.
    int clicks = 0;
    button.OnClicked().Subscribe(o, [&] { ++clicks; });
    button.OnPointerClick(pointer);
    button.Enable();
    button.SetInteractive(false);
    button.OnPointerClick(pointer);
    EXPECT_EQ(clicks, 0);
    button.SetInteractive(true);
    button.OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);

    // A finger that went down while the button still took no presses lifts without effect or complaint.
    Engine::Object& late = app.runtime.GetScene().CreateObject("Late");
    auto& shown = late.AddComponent<UIButton>();
    shown.SetInteractive(false);
    // This press is ignored, so the release below has no press to match it. It must not change the
    // state or log an error.
    shown.OnPointerDown(pointer);
    shown.SetInteractive(true);
    Engine::Log::ClearErrors();
    shown.OnPointerUp(pointer);
    // The message is evaluated only when the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
    EXPECT_EQ(shown.CurrentState(), States::ENABLED());
}

TEST_F(ElementTreeTest, TheBackKeyPressesTheTopLiveBackButtonOnly) {
    UiTest::UiApp app(store, clock);
    app.Tick(2);
    std::vector<std::string> pressed;
    // Each button records its own name when clicked. The lambda keeps the `const char*` itself, so
    // the name must outlive the button; string literals do.
    auto make = [&](const char* name) {
        Engine::Object& o = app.runtime.GetScene().CreateObject(name);
        auto& b = o.AddComponent<UIButton>();
        b.OnClicked().Subscribe(o, [&pressed, name] { pressed.emplace_back(name); });
        return &b;
    };
    UIButton* lower = make("lower");
    UIButton* upper = make("upper");
    // The button registered last gets the key first.
    app.ui->RegisterBackButton(lower);
    app.ui->RegisterBackButton(upper);
    app.ui->RegisterBackButton(upper); // shown twice, registered once
    app.PressBack();
    // One call is enough although the button was registered twice, so the next press reaches
    // "lower".
    app.ui->UnregisterBackButton(upper);
    app.PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"upper", "lower"}));

    UIButton* gone = make("gone");
    app.ui->RegisterBackButton(gone);
    gone->GetObject().Destroy();
    app.PressBack(); // a destroyed button does not swallow the key
    EXPECT_EQ(pressed, (std::vector<std::string>{"upper", "lower", "lower"}));
}

TEST(AnimationUtilsTest, EasingIdsPickTheirCurvesAndUnknownIdsAreLinear) {
    using T = AnimationUtils::TweenType;
    struct Case {
        T id;
        float expected;
    };
    // At 0.25 the curves give, for example, 1 - 0.75² = 0.4375 for EaseOutQuad, 0.25³ = 0.015625
    // for EaseInCubic and 2 × 0.25² = 0.125 for EaseInOutQuad. NotUsed, EaseSpring and the
    // unlisted 99 return the input, 0.25.
    const Case cases[] = {
        {T::Linear, 0.25f},         {T::EaseOutQuad, 0.4375f}, {T::EaseInQuad, 0.0625f}, {T::EaseInCubic, 0.015625f},
        {T::NotUsed, 0.25f},        {T::EaseSpring, 0.25f},    {T(99), 0.25f},           {T::EaseOutSine, 0.38268343f},
        {T::EaseInOutQuad, 0.125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AnimationUtils::DoTweenFunc(c.id, 0.f, 1.f, 0.25f), c.expected, 1e-5f) << int(c.id);
    // The curve is applied to the range: 10 + 10 × 0.5² = 12.5.
    EXPECT_NEAR(AnimationUtils::DoTweenFunc(T::EaseInQuad, 10.f, 20.f, 0.5f), 12.5f, 1e-5f);
    EXPECT_LT(AnimationUtils::DoTweenFunc(T::EaseInBack, 0.f, 1.f, 0.3f, 2.f),
              AnimationUtils::DoTweenFunc(T::EaseInBack, 0.f, 1.f, 0.3f, 1.f)); // more overshoot, deeper dip

    LogCapture log;
    // The returned function has no parameter for the overshoot, so EaseOutBack is replaced by a
    // linear curve and an error naming its id is logged.
    EXPECT_NEAR(AnimationUtils::ToTweenFunc(T::EaseOutBack)(0.f, 1.f, 0.25f), 0.25f, 1e-6f);
    EXPECT_TRUE(log.Has("ToTweenFunc 27 Not supported in this signature"));
    EXPECT_NEAR(AnimationUtils::ToTweenFunc(T::EaseOutBounce)(0.f, 2.f, 1.f), 2.f, 1e-6f);
}

TEST(AnimationUtilsTest, SteppedProgressClimbsInStairs) {
    using T = AnimationUtils::TweenType;
    EXPECT_FLOAT_EQ(AnimationUtils::GetSteppedProgress(0.6f, 4, 0.f, T::Linear, 0), 0.5f);
    EXPECT_FLOAT_EQ(AnimationUtils::GetSteppedProgress(0.8f, 2, 0.f, T::Linear, AnimationUtils::FLIP_FLOP), 0.5f);
    // The same input as in the first check comes out half a range lower with CENTERED.
    EXPECT_FLOAT_EQ(AnimationUtils::GetSteppedProgress(0.6f, 4, 0.f, T::Linear, AnimationUtils::CENTERED), 0.f);
    // 1.6 is treated as 0.6, so the stairs repeat with each whole turn of the input.
    EXPECT_NEAR(AnimationUtils::GetSteppedProgress(1.6f, 4, 0.f, T::Linear, 0), 0.5f, 1e-5f); // wraps
    // Halfway through its transition into the next step.
    EXPECT_NEAR(AnimationUtils::GetSteppedProgress(0.5625f, 4, 0.5f, T::Linear, 0), 0.625f, 1e-5f);
}

// The sign gives the direction: 270 degrees one way becomes 90 the other way, and a full turn
// needs no movement.
TEST(UISpinTest, TurnsTheShortWayRound) {
    EXPECT_FLOAT_EQ(UISpin::ShortestTurn(360.f), 0.f);
    EXPECT_FLOAT_EQ(UISpin::ShortestTurn(270.f), -90.f);
    EXPECT_FLOAT_EQ(UISpin::ShortestTurn(-90.f), -90.f);
    EXPECT_FLOAT_EQ(UISpin::ShortestTurn(90.f), 90.f);
}

TEST(UIElementStateTest, StatesAreEqualByNameAndNoneOnlyEqualsNone) {
    EXPECT_EQ(UIElementState("SHOWN"), States::SHOWN());
    EXPECT_NE(UIElementState("SHOWN"), UIElementState("HIDDEN"));
    EXPECT_EQ(UIElementState(), UIElementState());
    EXPECT_NE(UIElementState(), UIElementState(""));
    EXPECT_EQ(UIElementState("").GetHashCode(), 0);
    // The accessor returns one shared object on each call, so references to it may be kept.
    EXPECT_EQ(&States::SHOWN(), &States::SHOWN());
}
