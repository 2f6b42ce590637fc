/*
 * Exercises the small shared widgets inside a running app: list buttons, language buttons, hints,
 * the critter pointer and the buy button. The fixture registers the component types first; each
 * test then instantiates templates under the screen canvas and plays fingers and frames against
 * them. Results are read back from the widgets' rects, images and texts after ticking, since the
 * animations and the input take effect over frames.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/records/Json.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "framework/ui/UIComponents.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/ScrollRectPass.h"
#include "game/ui/common/UIAttractAnim.h"
#include "game/ui/common/UIButtonLanguage.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIBuyButton.h"
#include "game/ui/common/UIControlHint.h"
#include "game/ui/common/UICritterTutorial.h"

#include "framework/ui/UiFixture.h"

using namespace Game;

namespace {

struct WidgetsTest : UiTest::UiFixture {
    WidgetsTest() : app(store, clock) {
        Engine::Resources::Shared().AddContentDirectory(TestEnv::SourceDir() / "tests/game/ui/fixture");
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Tarn::UIComponents::Register(c);
        CommonUIComponents::Register(c);
        app.Tick(2);
    }
    Engine::Object& Make(const char* path) {
        Engine::Object* o =
            Engine::Templates::Shared().Instantiate(app.runtime.GetScene(), path, app.ui->ScreenCanvas());
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // A finger put down on the object's centre and moved `pixels` to the left, frame by frame.
    void Drag(Engine::Object& target, float pixels, bool lift) {
        // Brings the layout up to date first, since the centre read below would otherwise come
        // from a rect not yet laid out.
        Engine::Canvas::ForceUpdateCanvases(app.runtime.GetScene());
        auto* rect = Engine::RectTransform::Of(target);
        Engine::Vec2 p = rect->LocalToScreenPoint(rect->GetRect().Center(), nullptr);
        // Screen points count y from the bottom and the pointer from the top, so y is flipped
        // against HEIGHT.
        Engine::Vec2 at{p.x, float(UiTest::UiApp::HEIGHT) - p.y};
        app.input.PointerDown(at);
        app.Tick();
        // Steps of 13 pixels with the last one cut to fit: 39 takes three moves, 80 takes seven,
        // the last from 78 to 80. A tick after each lets the widgets see a gradual drag rather
        // than one leap.
        for (float moved = 0.f; moved < pixels;) {
            moved = std::min(pixels, moved + 13.f);
            app.input.PointerMove(at - Engine::Vec2(moved, 0.f));
            app.Tick();
        }
        // Without the lift the finger stays down, so a test can look at the state in mid-drag; it
        // must then send PointerUp itself before the next drag.
        if (!lift) return;
        app.input.PointerUp(at - Engine::Vec2(pixels, 0.f));
        app.Tick();
    }

    UiTest::UiApp app;
};

} // namespace

TEST_F(WidgetsTest, ADragOnAListButtonScrollsTheListAndTakesTheTapAwayOnlyPastItsThreshold) {
    Engine::Object& list = Make("TestGame/scrollList");
    Engine::Object& item = *list.FindChild("Row")->FindChild("Item");
    auto* button = item.GetComponent<UIButtonMowing>();
    auto* pass = item.GetComponent<ScrollRectPass>();
    int taps = 0, takeovers = 0;
    button->OnClicked().Subscribe(*button, [&] { ++taps; });
    pass->Init([&] { ++takeovers; });
    Engine::Vec2 start = Engine::RectTransform::Of(*list.FindChild("Row"))->AnchoredPosition();

    // 39 pixels stay under the takeover threshold: the list already moves, yet the button remains
    // interactable.
    Drag(item, 39.f, false);
    EXPECT_TRUE(button->Interactable());
    EXPECT_LT(Engine::RectTransform::Of(*list.FindChild("Row"))->AnchoredPosition().x, start.x); // the list scrolls
    app.input.PointerUp({0.f, 0.f});
    app.Tick();

    Drag(item, 80.f, false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(pass->IsDragging());
    // Counted once although several moves follow one another in this drag; the short drag before
    // it added nothing.
    EXPECT_EQ(takeovers, 1);
    app.input.PointerUp({0.f, 0.f});
    app.Tick();
    // The end of the drag gives the button back and clears the drag, so the next drag takes over again.
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(pass->IsDragging());
    Drag(item, 80.f, true);
    EXPECT_EQ(takeovers, 2);
    // Covers all three drags, the short one included: none of them may end as a tap.
    EXPECT_EQ(taps, 0);
    app.TickSeconds(1.f);
    // A plain tap still works after the drags, which shows the button was really given back.
    app.Tap(item);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, TheChosenLanguageGlowsAndCannotBeTappedAgain) {
    Engine::Object& english = Make("TestGame/languageButton");
    Engine::Object& korean = Make("TestGame/languageButton");
    // Both buttons come from one template and would lie on top of each other; moving this one down
    // 200 lets each tap reach its own button.
    Engine::RectTransform::Of(korean)->SetAnchoredPosition({0.f, -200.f});
    std::vector<std::string> chosen;
    // Both buttons share this callback and list, so the list shows which taps got through and in
    // what order.
    auto choose = [&](const std::string& code) { chosen.push_back(code); };
    auto* en = english.GetComponent<UIButtonLanguage>();
    auto* ko = korean.GetComponent<UIButtonLanguage>();
    en->Init("en", "English", choose);
    ko->Init("ko", "한국어", choose);
    EXPECT_EQ(korean.FindChild("Label")->GetComponent<Engine::UIText>()->Text(), "한국어");
    en->SetSelected(true);
    ko->SetSelected(false);
    EXPECT_EQ(english.GetComponent<Engine::UIImage>()->GetColor(), UIButtonLanguage::HIGHLIGHTED_COLOR);
    EXPECT_EQ(korean.GetComponent<Engine::UIImage>()->GetColor(), UIButtonLanguage::ORIGINAL_COLOR);
    app.Tap(english);
    app.Tap(korean);
    // The tap on the selected English button leaves no entry; only the one on the unselected
    // Korean button does.
    EXPECT_EQ(chosen, std::vector<std::string>{"ko"});
}

TEST_F(WidgetsTest, TheAttractHopAndTheSwipeHintMoveAndComeBack) {
    Engine::Object& button = Make("TestGame/languageButton");
    auto* rect = Engine::RectTransform::Of(button);
    auto& attract = button.AddComponent<UIAttractAnim>();
    bool wanted = false;
    // The condition is captured by reference, so flipping wanted later starts and stops the
    // hopping without another Init.
    attract.Init([&] { return wanted; });
    app.TickSeconds(1.5f);
    EXPECT_EQ(rect->AnchoredPosition().y, 0.f); // nothing wanted, no hop
    wanted = true;
    float highest = 0.f;
    // Tracks the peak over 150 frames, 2.5 s, because the hop rises and falls and a single sample
    // could miss its top.
    for (int i = 0; i < 150; ++i) {
        app.Tick();
        highest = std::max(highest, rect->AnchoredPosition().y);
    }
    EXPECT_NEAR(highest, UIAttractAnim::HOP_HEIGHT, 1.f);
    wanted = false;
    // Leaves time for a hop already in the air to land, so the button ends at its original height.
    app.TickSeconds(2.f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.f, 1e-3f);

    Engine::Object& hint = Make("TestGame/controlHint");
    // Switched off beforehand, so the check after ShowHint proves that the call itself activates
    // the object.
    hint.SetActive(false);
    auto* control = hint.GetComponent<UIControlHint>();
    auto* finger = hint.FindChild("Finger");
    control->ShowHint(Tarn::MapDirection::Id::NORTH);
    EXPECT_TRUE(hint.IsActiveSelf());
    app.TickSeconds(0.75f); // the initial delay and the press
    EXPECT_EQ(Engine::RectTransform::Of(*finger)->AnchoredPosition(), Engine::Vec2(0.f, -100.f));
    EXPECT_NEAR(finger->GetComponent<Engine::UIImage>()->Alpha(), 1.f, 1e-3f);
    app.TickSeconds(0.6f);
    // For NORTH the finger swipes upwards, from -100 to 100, and has arrived 0.6 s after the
    // press.
    EXPECT_NEAR(Engine::RectTransform::Of(*finger)->AnchoredPosition().y, 100.f, 1e-3f);
    control->Hide();
    app.TickSeconds(0.3f);
    // Hide ends with the object inactive; the 0.3 s before this check let it finish.
    EXPECT_FALSE(hint.IsActiveSelf());
}

TEST_F(WidgetsTest, TheCritterPointerSitsOnTheCritterAsTheCameraSeesItAndBreathes) {
    Engine::Object& eye = app.runtime.GetScene().CreateObject("Eye");
    eye.SetLocalPosition({0.f, 0.f, -10.f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    // The camera's aspect must match the app's screen, or its projected points would not line up
    // with the canvas positions compared below.
    camera.SetAspect(float(UiTest::UiApp::WIDTH) / float(UiTest::UiApp::HEIGHT));
    Engine::Object& critter = app.runtime.GetScene().CreateObject("Critter");
    Engine::Object& holder = Make("TestGame/critterPointer");
    auto* tutorial = holder.GetComponent<UICritterTutorial>();
    Engine::Object& pointer = *holder.FindChild("Pointer");
    auto* image = pointer.GetComponent<Engine::UIImage>();
    // Lays out the canvases before measuring, so the centre returned reflects the pointer's latest
    // move.
    auto pointerOnScreen = [&] {
        Engine::Canvas::ForceUpdateCanvases(app.runtime.GetScene());
        auto* rect = Engine::RectTransform::Of(pointer);
        return rect->LocalToScreenPoint(rect->GetRect().Center(), nullptr);
    };
    tutorial->SetCamera(&camera);
    app.Tick();
    EXPECT_EQ(Engine::RectTransform::Of(pointer)->AnchoredPosition(), Engine::Vec2(0.f)); // no critter, no move

    tutorial->SetTarget(&critter);
    // Two spots on opposite sides of the view and at different depths, 10 and 14 along z from the
    // camera, so a pointer that ignored perspective would miss one.
    for (Engine::Vec3 at : {Engine::Vec3(1.5f, 2.f, 0.f), Engine::Vec3(-2.f, -3.f, 4.f)}) {
        critter.SetLocalPosition(at);
        app.Tick();
        // The expected point comes from the camera's own projection, and half a pixel of
        // difference is allowed on each axis.
        Engine::Vec3 expected = camera.WorldToScreenPoint(at);
        Engine::Vec2 shown = pointerOnScreen();
        EXPECT_NEAR(shown.x, expected.x, 0.5f);
        EXPECT_NEAR(shown.y, expected.y, 0.5f);
    }

    // The bounds start at the wrong ends, 1 for the lowest and 0 for the highest, so that sampled
    // alphas pull them apart. 180 frames, 3 s, must take in both a nearly clear and a nearly solid
    // moment.
    float lowest = 1.f, highest = 0.f;
    for (int i = 0; i < 180; ++i) {
        app.Tick();
        lowest = std::min(lowest, image->GetColor().a);
        highest = std::max(highest, image->GetColor().a);
    }
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
    // Breathing changes the alpha; the red channel keeps its full value.
    EXPECT_EQ(image->GetColor().r, 1.f);

    critter.Destroy();
    app.Tick(2); // a gone critter leaves the pointer where it was
    EXPECT_TRUE(holder.IsActiveSelf());
}

TEST_F(WidgetsTest, ABuyButtonShowsTheCoinPriceOfItsItem) {
    struct Case {
        const char* item;
        const char* shown;
    };
    // The first item has two prices, and the label must take the CH amount, 1250, rather than the
    // RM amount listed before it. The second has no CH price and must read "-".
    const Case cases[] = {
        {R"({"ItemId": "hat.cap", "ItemClass": "mowerPart",
             "PricesSerialised": [{"code": "RM", "amount": 99}, {"code": "CH", "amount": 1250}]})",
         "1250"},
        {R"({"ItemId": "mowbot", "ItemClass": "gadget", "PricesSerialised": [{"code": "RM", "amount": 99}]})", "-"},
    };
    for (const Case& c : cases) {
        CatalogItemDefinition item;
        // Strict reading with an ASSERT ends the test on a bad record, before a half-filled item
        // can reach the button.
        ASSERT_TRUE(Engine::FromJson(c.item, item, Engine::ReadMode::Strict)) << c.item;
        // A fresh button for each case, so the price of the first item cannot linger in the
        // second.
        Engine::Object& object = Make("TestGame/buyButton");
        Engine::Object& price = *object.FindChild("Price");
        price.GetComponent<Engine::UIText>()->SetText("-");
        auto* buy = object.GetComponent<UIBuyButton>();
        buy->Init(app.ui);
        // Init hides the button, and it stays hidden until SetupButton gives it an item.
        EXPECT_FALSE(object.IsActiveSelf());
        buy->SetupButton(item);
        EXPECT_TRUE(object.IsActiveSelf());
        EXPECT_EQ(buy->ItemId(), item.ItemId);
        EXPECT_EQ(price.GetComponent<Engine::UIText>()->Text(), c.shown) << c.item;
    }
}
