/*
 * Checks the life of a screen, from hidden through shown to hidden or destroyed, the hand-over
 * from one screen to the next, and the bounds of a tree of interface rectangles. The fixture
 * registers the screen component and runs two frames before any screen is built. Callbacks are
 * counted after a tick, since a screen may finish showing or hiding in a later frame than the
 * call.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/UiScreen.h"

#include "framework/ui/UiFixture.h"

namespace {

struct ScreenTest : UiTest::UiFixture {
    // The store and the clock belong to the base fixture, which is built first, so the app can
    // take them here.
    ScreenTest() : app(store, clock) {
        Engine::ComponentRegistry::Shared().Add<Tarn::UiScreen>("UiScreen");
        app.Tick(2);
    }
    Tarn::UiScreen& Make() {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(app.runtime.GetScene(), "Test/screen");
        return *o->GetComponent<Tarn::UiScreen>();
    }
    UiTest::UiApp app;
};

} // namespace

TEST_F(ScreenTest, AScreenStartsHiddenShowsTwiceWithAWarningAndSurvivesAHideWhenToldTo) {
    Tarn::UiScreen& screen = Make();
    screen.InitScreen("options");
    EXPECT_EQ(screen.GetObject().Name(), "options");
    EXPECT_FALSE(screen.IsShowing());
    EXPECT_FALSE(screen.IsActive());
    int shown = 0;
    screen.Show([&](Tarn::UIElement&) { ++shown; });
    app.Tick();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(screen.IsShowing());
    EXPECT_TRUE(screen.IsInteractive());

    // Showing a screen that already shows still runs the new callback, so a caller waiting for it
    // is not left hanging.
    screen.Show([&](Tarn::UIElement&) { ++shown; });
    app.Tick();
    EXPECT_EQ(shown, 2);

    int hidden = 0;
    screen.Hide([&](Tarn::UIElement&) { ++hidden; });
    app.Tick();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen.IsShowing());
    EXPECT_FALSE(screen.IsInteractive());
    // Hiding destroys a screen only after SetDestroyOnHide(true), which was not called here, so it
    // can be shown again.
    EXPECT_FALSE(screen.GetObject().IsDestroyed());
    screen.Show();
    EXPECT_TRUE(screen.IsShowing());
}

TEST_F(ScreenTest, AHandOverShowsTheNextScreenAfterTheMidpointAndDestroysTheFirst) {
    Tarn::UiScreen& first = Make();
    Tarn::UiScreen& second = Make();
    first.InitScreen("first");
    second.InitScreen("second");
    first.SetDestroyOnHide(true);
    first.Show();
    // Taken while the screen is alive, because the plain reference "first" must not be used once
    // the screen has been destroyed.
    Engine::Ref<Engine::Object> firstObject(first.GetObject());
    // The midpoint callback notes whether the second screen already shows. The plain "midpoint"
    // expected below proves that it runs before that screen appears.
    std::vector<std::string> steps;
    first.TransitionTo(
        second, [&] { steps.emplace_back(second.IsShowing() ? "midpoint after" : "midpoint"); },
        [&] { steps.emplace_back("complete"); });
    app.Tick(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"midpoint", "complete"}));
    EXPECT_TRUE(second.IsShowing());
    EXPECT_FALSE(firstObject); // destroyed, and freed at the end of the frame
    EXPECT_FALSE(second.RequireBoundElement(nullptr, "m_backButton"));
}

TEST_F(ScreenTest, TheBoundsOfAnInterfaceTreeTakeTheLowestCornerAndTheLargestSizeOfItsRectangles) {
    Engine::Scene& scene = app.runtime.GetScene();
    auto rect = [](Engine::Object& o, Engine::Vec2 size) {
        o.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
    };
    Engine::Object& card = scene.CreateObject("card");
    rect(card, {100.f, 40.f});
    Engine::Object& badge = scene.CreateObject("badge", &card);
    rect(badge, {30.f, 80.f});
    // A plain object in between still has its own rectangles below it counted.
    Engine::Object& group = scene.CreateObject("group", &card);
    Engine::Object& banner = scene.CreateObject("banner", &group);
    rect(banner, {200.f, 10.f});
    // Each rectangle is centred on 0, so the lowest x is -100 from the banner and the lowest y is
    // -40 from the badge. The size takes the largest width, 200, and the largest height, 80, each
    // on its own.
    EXPECT_EQ(Tarn::ExtensionsUI::GetBoundsOfChildrenUI(card), Engine::Rect(-100.f, -40.f, 200.f, 80.f));

    Engine::Object& bare = scene.CreateObject("bare");
    bare.SetPosition({3.f, 4.f, 0.f});
    // With no rectangle in the tree the result is the object's position with a size of zero.
    EXPECT_EQ(Tarn::ExtensionsUI::GetBoundsOfChildrenUI(bare), Engine::Rect(3.f, 4.f, 0.f, 0.f));
}
