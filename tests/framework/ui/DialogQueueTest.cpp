/*
 * Drives the dialog queue through a complete test application by tapping, pressing the back key
 * and letting time pass. A request waits in the queue until loading is done, no blocker is up and
 * the dialog before it has hidden. A dialog answers its callback at the click, and its hide plays
 * afterwards. The waits are fitted to these animations: after 0.3 seconds a dialog has grown in
 * and takes input, and about 0.25 seconds are enough for a hide.
 */
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include "framework/LogCapture.h"
#include "framework/ui/UiFixture.h"

using namespace Tarn;
using UiTest::UiApp;

namespace {

using Change = UIDialogManager::DialogStateChange;

struct DialogQueueTest : UiTest::UiFixture {
    UIDialogBase* Current(UiApp& app) { return app.Dialogs().CurrentDialog(); }
    // Gives an empty text when no dialog is up, so comparing with a title also checks that a
    // dialog is there.
    std::string TitleOf(UiApp& app) {
        UIDialogBase* d = Current(app);
        return d && d->Setup() ? d->Setup()->title : "";
    }
};

} // namespace

TEST_F(DialogQueueTest, DialogsComeOneAtATimeInOrderAndAnswerOnlyOnceShown) {
    UiApp app(store, clock);
    app.Tick(2); // loaded
    std::vector<Change> changes;
    Engine::Object& listener = app.runtime.GetScene().CreateObject("Listener");
    // The listener object is handed over with the callback. Changes are collected in order, so a
    // repeated or missing report shows up in the comparison.
    app.Dialogs().RegisterOnDialogStateChange(listener, [&](Change c) { changes.push_back(c); });
    std::vector<std::string> answers;
    // The numeric result is joined to the name, so one entry shows both which dialog answered and
    // how: "first1" is NO from the first dialog, "second0" is YES from the second.
    app.Dialogs().ShowDialogYesNo(
        "first", "", [&](DialogResult r) { answers.push_back("first" + std::to_string(int(r))); },
        UIDialogManager::NONE);
    app.Dialogs().ShowDialogOk(
        "second", "", [&](DialogResult r) { answers.push_back("second" + std::to_string(int(r))); },
        UIDialogManager::NONE);
    // Two requests give one DIALOGS_UP, because the change concerns the queue as a whole and not
    // each dialog.
    EXPECT_EQ(changes, std::vector<Change>{Change::DIALOGS_UP});
    EXPECT_EQ(TitleOf(app), "first");
    // The count covers the requests still waiting. The dialog on screen is not part of it.
    EXPECT_EQ(app.Dialogs().GetNumDialogsOnStack(), 1u);

    // Still growing in: its buttons do not answer yet.
    app.Tap(Current(app)->Button(0));
    EXPECT_TRUE(answers.empty());
    app.TickSeconds(0.3f);
    app.Tap(Current(app)->Button(1));
    EXPECT_EQ(answers, std::vector<std::string>{"first1"});
    // The answer comes at the click; the next dialog waits for the hide.
    EXPECT_EQ(TitleOf(app), "first");
    // The two waits sit on either side of the end of the hide: after 0.1 seconds the first dialog
    // is still current, after 0.25 the second has replaced it.
    app.TickSeconds(0.1f);
    EXPECT_EQ(TitleOf(app), "first");
    app.TickSeconds(0.15f);
    EXPECT_EQ(TitleOf(app), "second");
    EXPECT_FALSE(Current(app)->Button(1)->GetObject().IsActiveSelf()); // an OK dialog has one button

    app.TickSeconds(0.3f);
    app.Tap(Current(app)->Button(0));
    app.TickSeconds(0.3f);
    EXPECT_EQ(answers, (std::vector<std::string>{"first1", "second0"}));
    EXPECT_FALSE(app.Dialogs().IsDialogUp());
    // DIALOGS_CLEARED comes after the last hide. Nothing is reported between the two dialogs,
    // since one was still waiting.
    EXPECT_EQ(changes, (std::vector<Change>{Change::DIALOGS_UP, Change::DIALOGS_CLEARED}));
}

namespace {
class ClosingDialog final : public UIDialogBase {
public:
    void OnClosed() override { ++s_closed; }
    static inline int s_closed = 0;
};
} // namespace

TEST_F(DialogQueueTest, ADialogQueuedFromAResultCallbackSurvivesAndTheFirstStillCloses) {
    Engine::ComponentRegistry::Shared().Add<ClosingDialog>("ClosingDialog");
    UiApp app(store, clock);
    app.Tick(2);
    // The counter is static and keeps its value for as long as the process runs, so it is set to
    // zero before use.
    ClosingDialog::s_closed = 0;
    auto first = std::make_shared<UIDialogSetupCustom<UIDialogBase>>();
    first->customDialog = "Test/dialogCustom";
    first->title = "first";
    // The new request is made while the first dialog is still inside its own click. It has to join
    // the queue without replacing or destroying the dialog whose callback is running.
    first->action = [&](DialogResult) { app.Dialogs().ShowDialogOk("follow-up", "", {}, UIDialogManager::NONE); };
    app.Dialogs().QueueDialog(first);
    app.TickSeconds(0.4f);
    // The reference turns false once the dialog is destroyed, so it can be tested after the
    // teardown, when a plain pointer would dangle.
    Engine::Ref<UIDialogBase> firstDialog(Current(app));
    app.Tap(firstDialog->Button(0));
    EXPECT_EQ(app.Dialogs().GetNumDialogsOnStack(), 1u);
    EXPECT_TRUE(firstDialog); // not torn down inside its own click
    app.TickSeconds(0.35f);
    EXPECT_FALSE(firstDialog);
    EXPECT_EQ(TitleOf(app), "follow-up");
    // A full second is far longer than any hide here, so a late teardown of the first dialog that
    // also took down its successor would be noticed.
    app.TickSeconds(1.f);
    EXPECT_EQ(TitleOf(app), "follow-up"); // it stays up until answered
    EXPECT_TRUE(app.Dialogs().IsDialogUp());
}

TEST_F(DialogQueueTest, RequestsWaitForLoadingAndForTheBlocker) {
    UiApp app(store, clock);
    // Loading is held before the first tick, so the request below arrives while the game is not
    // yet initialised. It must be kept, not dropped.
    app.game->holdLoading = true;
    app.Tick(2);
    app.Dialogs().ShowDialogOk("early", "", {}, UIDialogManager::NONE);
    EXPECT_EQ(Current(app), nullptr);
    app.game->holdLoading = false;
    app.Tick(2);
    ASSERT_TRUE(app.game->IsInited());
    EXPECT_EQ(Current(app), nullptr); // loading alone shows nothing
    // The blocker has to be up before the second request; with loading finished, that request
    // would otherwise set the queue going at once.
    ASSERT_TRUE(app.ui->ShowWaitingBlocker());
    EXPECT_FALSE(app.ui->ShowWaitingBlocker()); // one at a time
    app.Dialogs().ShowDialogOk("later", "", {}, UIDialogManager::NONE);
    app.TickSeconds(0.3f);
    EXPECT_EQ(Current(app), nullptr);
    bool hidden = false;
    // The callback waits for the blocker's hide to end. The same moment restarts the queue, which
    // shows "early" and leaves "later" as the one still waiting.
    app.ui->HideWaitingBlocker([&] { hidden = true; });
    EXPECT_FALSE(hidden);
    app.TickSeconds(0.25f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(app.ui->IsShowingWatingBlocker());
    EXPECT_EQ(TitleOf(app), "early"); // the oldest request first
    EXPECT_EQ(app.Dialogs().GetNumDialogsOnStack(), 1u);
}

TEST_F(DialogQueueTest, TheEndOfLoadingCanShowARequestMadeWhileTheGameLoaded) {
    UiApp app(store, clock);
    app.game->holdLoading = true;
    app.Tick(2);
    app.Dialogs().ShowDialogOk("early", "", {}, UIDialogManager::NONE);
    // The second request makes the repeated call below meaningful: if that call built another
    // dialog, the title would change to "second" and the count would drop to 0.
    app.Dialogs().ShowDialogOk("second", "", {}, UIDialogManager::NONE);
    app.game->holdLoading = false;
    app.Tick(2);
    ASSERT_EQ(Current(app), nullptr);
    // Called by hand here, this starts the queue for requests made during loading, without needing
    // a new request or a blocker to do it.
    app.Dialogs().OnInitComplete();
    EXPECT_EQ(TitleOf(app), "early");
    app.Dialogs().OnInitComplete();
    EXPECT_EQ(TitleOf(app), "early") << "nothing is built over a dialog that is up";
    EXPECT_EQ(app.Dialogs().GetNumDialogsOnStack(), 1u);
}

TEST_F(DialogQueueTest, ARequestThatCannotBeBuiltIsLoggedAndTheNextOneShows) {
    UiApp app(store, clock);
    app.Tick(2);
    // Captures the errors that the failing requests below are expected to log.
    LogCapture log;
    std::vector<Change> changes;
    Engine::Object& listener = app.runtime.GetScene().CreateObject("Listener");
    app.Dialogs().RegisterOnDialogStateChange(listener, [&](Change c) { changes.push_back(c); });
    app.Dialogs().ShowCustomDialog("Test/noSuchDialog", "", {});
    app.Dialogs().ShowCustomDialog("", "", {});
    EXPECT_TRUE(log.Has("Missing custom dialog EMPTY_STRING_GIVEN"));
    // Each failed request opens and clears the queue by itself, so a listener sees complete pairs
    // and is not left believing that a dialog is up.
    EXPECT_EQ(changes, (std::vector<Change>{Change::DIALOGS_UP, Change::DIALOGS_CLEARED, Change::DIALOGS_UP,
                                            Change::DIALOGS_CLEARED}));
    // Now one that fails sits in front of one that works: the queue does not stall on it.
    auto broken = std::make_shared<UIDialogSetupCustomDefault>();
    broken->customDialog = "Test/noSuchDialog";
    // The blocker holds both requests back, so the broken one is already in front of the working
    // one when hiding the blocker starts the queue. Without it, the broken request would fail
    // before the second was made.
    ASSERT_TRUE(app.ui->ShowWaitingBlocker());
    app.Dialogs().QueueDialog(broken);
    app.Dialogs().ShowDialogOk("fine", "", {}, UIDialogManager::NONE);
    app.ui->HideWaitingBlocker();
    app.TickSeconds(0.25f);
    EXPECT_TRUE(log.Has("Missing custom dialog Test/noSuchDialog"));
    EXPECT_EQ(TitleOf(app), "fine");
}

TEST_F(DialogQueueTest, TheBackKeyAnswersTheDialogAndAsksBeforeQuitting) {
    UiApp app(store, clock);
    app.Tick(2);
    std::vector<DialogResult> answers;
    // The back key chooses the refusing button where there is one. On the OK dialog it presses the
    // single button, which answers YES.
    app.Dialogs().ShowDialogYesNo("sure?", "", [&](DialogResult r) { answers.push_back(r); });
    app.Dialogs().ShowDialogOk("done", "", [&](DialogResult r) { answers.push_back(r); });
    app.TickSeconds(0.3f);
    app.PressBack();
    // Long enough for the first dialog to hide and the second to grow in; a key pressed earlier
    // would be swallowed.
    app.TickSeconds(0.5f);
    app.PressBack();
    app.TickSeconds(0.3f);
    EXPECT_EQ(answers, (std::vector<DialogResult>{DialogResult::NO, DialogResult::YES}));

    app.PressBack(); // not at the top level: nothing
    EXPECT_FALSE(app.Dialogs().IsDialogUp());
    // Puts the game in a state where the back key asks about quitting. The same key did nothing
    // just before.
    app.game->exitState = true;
    app.PressBack();
    EXPECT_EQ(TitleOf(app), TarnUI::QUIT_TITLE);
    app.PressBack(); // still growing in: its buttons swallow the key
    EXPECT_TRUE(app.Dialogs().IsDialogUp());
    app.TickSeconds(0.3f);
    app.PressBack(); // a dialog is up: the key goes to its NO button, not to a second question
    // An empty queue shows that the key did not add a second quit question behind the first.
    EXPECT_EQ(app.Dialogs().GetNumDialogsOnStack(), 0u);
    app.TickSeconds(0.5f);
    EXPECT_FALSE(app.Dialogs().IsDialogUp());
    // Answering NO by the back key closes the question and leaves the game running.
    EXPECT_FALSE(app.game->IsQuitting());
}

TEST_F(DialogQueueTest, ABlockerWithATimeOutCountsDownInGameTimeThenOffersItsButton) {
    UiApp app(store, clock);
    app.Tick(2);
    bool dismissed = false;
    // Holds the message shown on time-out, the time allowed in seconds and the callback for the
    // button.
    UIWaitingBlocker::TimeoutConfig timeout{"No answer from the shop.", 3.f, [&] { dismissed = true; }};
    ASSERT_TRUE(app.ui->ShowWaitingBlocker({}, "", timeout));
    UIWaitingBlocker* blocker = app.ui->CurrentWaitingBlocker();
    Engine::Object* buttons = blocker->GetObject().FindChild("Buttons");
    // At half speed, 2 seconds of ticking use up 1 of the 3 game seconds and leave 2. Back at full
    // speed, the next 2.1 seconds pass the limit.
    GameTarn::TimeManager()->Slomo().SetTimeScaleMod("test", 0.5f);
    app.TickSeconds(2.f);
    EXPECT_NEAR(blocker->TimeLeft(), 2.f, 0.05f); // half speed: one game second gone
    EXPECT_FALSE(blocker->HasTimedOut());
    GameTarn::TimeManager()->Slomo().ReleaseTimeScaleMod("test");
    app.TickSeconds(2.1f);
    EXPECT_TRUE(blocker->HasTimedOut());
    // The time-out swaps the spinner for the button but keeps the blocker up until the button is
    // tapped.
    EXPECT_TRUE(buttons->IsActiveSelf());
    EXPECT_FALSE(blocker->GetObject().FindChild("Spinner")->IsActiveSelf());

    app.Tap(*buttons->FindChild("Ok"));
    EXPECT_TRUE(dismissed); // at once, before the hide has played
    EXPECT_TRUE(app.ui->IsShowingWatingBlocker());
    app.TickSeconds(0.25f);
    EXPECT_FALSE(app.ui->IsShowingWatingBlocker());
}
