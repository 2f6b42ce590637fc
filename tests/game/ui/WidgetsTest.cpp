#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/resources/Templates.h"
#include "framework/ui/UIComponents.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/ScrollRectPass.h"
#include "game/ui/common/UIAttractAnim.h"
#include "game/ui/common/UIButtonLanguage.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIControlHint.h"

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
        Engine::Canvas::ForceUpdateCanvases(app.runtime.GetScene());
        auto* rect = Engine::RectTransform::Of(target);
        Engine::Vec2 p = rect->LocalToScreenPoint(rect->GetRect().Center(), nullptr);
        Engine::Vec2 at{p.x, float(UiTest::UiApp::HEIGHT) - p.y};
        app.input.PointerDown(at);
        app.Tick();
        for (float moved = 0.f; moved < pixels;) {
            moved = std::min(pixels, moved + 13.f);
            app.input.PointerMove(at - Engine::Vec2(moved, 0.f));
            app.Tick();
        }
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

    Drag(item, 39.f, false);
    EXPECT_TRUE(button->Interactable());
    EXPECT_LT(Engine::RectTransform::Of(*list.FindChild("Row"))->AnchoredPosition().x, start.x); // the list scrolls
    app.input.PointerUp({0.f, 0.f});
    app.Tick();

    Drag(item, 80.f, false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(pass->IsDragging());
    EXPECT_EQ(takeovers, 1);
    app.input.PointerUp({0.f, 0.f});
    app.Tick();
    // The end of the drag gives the button back and clears the drag, so the next drag takes over again.
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(pass->IsDragging());
    Drag(item, 80.f, true);
    EXPECT_EQ(takeovers, 2);
    EXPECT_EQ(taps, 0);
    app.TickSeconds(1.f);
    app.Tap(item);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, TheChosenLanguageGlowsAndCannotBeTappedAgain) {
    Engine::Object& english = Make("TestGame/languageButton");
    Engine::Object& korean = Make("TestGame/languageButton");
    Engine::RectTransform::Of(korean)->SetAnchoredPosition({0.f, -200.f});
    std::vector<std::string> chosen;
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
    EXPECT_EQ(chosen, std::vector<std::string>{"ko"});
}

TEST_F(WidgetsTest, TheAttractHopAndTheSwipeHintMoveAndComeBack) {
    Engine::Object& button = Make("TestGame/languageButton");
    auto* rect = Engine::RectTransform::Of(button);
    auto& attract = button.AddComponent<UIAttractAnim>();
    bool wanted = false;
    attract.Init([&] { return wanted; });
    app.TickSeconds(1.5f);
    EXPECT_EQ(rect->AnchoredPosition().y, 0.f); // nothing wanted, no hop
    wanted = true;
    float highest = 0.f;
    for (int i = 0; i < 150; ++i) {
        app.Tick();
        highest = std::max(highest, rect->AnchoredPosition().y);
    }
    EXPECT_NEAR(highest, UIAttractAnim::HOP_HEIGHT, 1.f);
    wanted = false;
    app.TickSeconds(2.f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.f, 1e-3f);

    Engine::Object& hint = Make("TestGame/controlHint");
    hint.SetActive(false);
    auto* control = hint.GetComponent<UIControlHint>();
    auto* finger = hint.FindChild("Finger");
    control->ShowHint(Tarn::MapDirection::Id::NORTH);
    EXPECT_TRUE(hint.IsActiveSelf());
    app.TickSeconds(0.75f); // the initial delay and the press
    EXPECT_EQ(Engine::RectTransform::Of(*finger)->AnchoredPosition(), Engine::Vec2(0.f, -100.f));
    EXPECT_NEAR(finger->GetComponent<Engine::UIImage>()->Alpha(), 1.f, 1e-3f);
    app.TickSeconds(0.6f);
    EXPECT_NEAR(Engine::RectTransform::Of(*finger)->AnchoredPosition().y, 100.f, 1e-3f);
    control->Hide();
    app.TickSeconds(0.3f);
    EXPECT_FALSE(hint.IsActiveSelf());
}
