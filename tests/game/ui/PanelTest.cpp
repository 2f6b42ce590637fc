/*
 * Drives one panel through showing, hiding and dialog changes in a simulated app, and checks when
 * it accepts input. The fixture registers the component types, adds the panel and subscribes to
 * its Close button, so each test begins with a hidden panel and both counters at zero. Tests then
 * step the app by seconds to pick the moment of the transition they look at.
 */
#include "engine/canvas/CanvasRaycaster.h"
#include "framework/ui/UIComponents.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIPanel.h"

#include "framework/ui/UiFixture.h"

using namespace Game;
using Change = Tarn::UIDialogManager::DialogStateChange;

namespace {

class CountingPanel final : public UIPanel {
public:
    // Does not call the base handler; it counts whatever change arrives, so a test can detect a
    // doubled or a missing notification.
    void OnDialogStateChange(Change) override { ++changes; }
    int changes = 0;
};

struct PanelTest : UiTest::UiFixture {
    PanelTest() : app(store, clock) {
        Engine::Resources::Shared().AddContentDirectory(TestEnv::SourceDir() / "tests/game/ui/fixture");
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Tarn::UIComponents::Register(c);
        CommonUIComponents::Register(c);
        // Registered before AddPanel, so the panel template can be built with this test type.
        c.Add<CountingPanel>("CountingPanel");
        app.Tick(2);
        panel = app.ui->AddPanel<CountingPanel>("TestGame/panel");
        panel->Init();
        back = panel->GetObject().FindChild("Close")->GetComponent<UIButtonMowing>();
        back->OnClicked().Subscribe(*back, [this] { ++backClicks; });
    }
    UiTest::UiApp app;
    CountingPanel* panel = nullptr;
    UIButtonMowing* back = nullptr;
    int backClicks = 0;
};

} // namespace

TEST_F(PanelTest, APanelIsInteractiveOnlyOnceShownAndNotFromTheFirstMomentOfAHide) {
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(panel->ShowPanel(), UIPanel::TRANSITION_TIME);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(panel->IsInteractive());
    app.TickSeconds(0.35f);
    EXPECT_TRUE(panel->IsInteractive());
    EXPECT_NEAR(panel->GetObject().LocalScale().x, 1.f, 1e-4f);

    panel->HidePanel();
    EXPECT_FALSE(panel->IsInteractive());
    app.TickSeconds(0.15f);
    EXPECT_TRUE(panel->IsShowing());
    // Caught half way out, it grows back from where it is and stays.
    float halfway = panel->GetObject().LocalScale().x;
    panel->ShowPanel();
    // The regrow starts from the current scale, but never below SCALE_UP_SIZE, hence the larger of
    // the two.
    EXPECT_NEAR(panel->GetObject().LocalScale().x, std::max(halfway, UIPanel::SCALE_UP_SIZE), 1e-4f);
    app.TickSeconds(0.5f);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(panel->IsInteractive());
}

TEST_F(PanelTest, TheBackButtonAnswersWhileShownButNotDuringTheHide) {
    panel->ShowPanel();
    app.TickSeconds(0.35f);
    app.PressBack();
    EXPECT_EQ(backClicks, 1);
    panel->HidePanel();
    app.PressBack(); // on its way out: a second screen change must not start
    app.TickSeconds(0.4f);
    // The hide has finished by now, so this press covers the hidden state and the one before it
    // the transition; neither may raise the count above 1.
    app.PressBack();
    EXPECT_EQ(backClicks, 1);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(PanelTest, ShowingAShownPanelListensToDialogsOnce) {
    panel->ShowPanel();
    panel->ShowPanel();
    app.TickSeconds(0.35f);
    app.Dialogs().ShowDialogOk("hello", "", {});
    EXPECT_EQ(panel->changes, 1); // DIALOGS_UP, once
    panel->HidePanel();
    app.TickSeconds(0.4f);
    // The dialog outlives the hide, so its dismissal happens while the panel is already hidden.
    app.Dialogs().CurrentDialog()->Dismiss();
    app.TickSeconds(0.5f);
    EXPECT_EQ(panel->changes, 1); // hidden: it no longer hears DIALOGS_CLEARED
}
