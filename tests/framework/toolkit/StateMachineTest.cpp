/*
 * Checks three kinds of state tracking: states named by strings with registered functions, state
 * objects with virtual hooks, and a numbered state with timers. In the first two, callbacks write
 * into local variables, so the order of exits and enters is compared as one sequence. The timer
 * checks settle which calls restart the time and which let it run on.
 */
#include "framework/toolkit/ClassedFSM.h"
#include "framework/toolkit/FunctionalFSM.h"
#include "framework/toolkit/StateTimed.h"

#include <gtest/gtest.h>

using namespace Tarn;

TEST(FunctionalFSMs, ChangesRunExitThenEnterAndResetTheTimer) {
    FunctionalFSM fsm;
    std::vector<std::string> calls;
    int updates = 0;
    // Reading the state back inside the callback shows that the new state is already in place when
    // its enter function runs. On the first change there is no previous state, hence "none".
    fsm.SetEnterFunc("home", [&](const FunctionalFSM::State& prev) {
        calls.push_back("enter home from " + prev.value_or("none") + " in " + fsm.GetState().value_or("?"));
    });
    fsm.SetExitFunc(
        "home", [&](const FunctionalFSM::State& next) { calls.push_back("exit home to " + next.value_or("none")); });
    fsm.SetUpdateFunc("home", [&] { ++updates; });

    fsm.SetState("home");
    fsm.Update(0.25f);
    fsm.SetState("home"); // the same state: nothing, the timer keeps running
    // 0.25 of 0.5 seconds gives 0.5; a restarted timer would give 0. After 3 seconds in total, the
    // value below is held at 1 instead of reaching 6.
    EXPECT_FLOAT_EQ(fsm.GetTimeScaled(0.5f), 0.5f);
    fsm.Update(2.75f);
    EXPECT_FLOAT_EQ(fsm.GetTimeScaled(0.5f), 1.f);
    EXPECT_EQ(updates, 2);

    fsm.SetState("shop"); // no functions at all
    EXPECT_EQ(fsm.GetState(), "shop");
    fsm.Update(0.1f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter home from none in home", "exit home to shop"}));
}

TEST(FunctionalFSMs, PreviousAfterTheFirstChangeLeavesNoState) {
    FunctionalFSM fsm;
    std::string exitedTo = "unset";
    fsm.SetExitFunc("a", [&](const FunctionalFSM::State& next) { exitedTo = next.value_or("none"); });
    fsm.SetState("a");
    // Nothing came before "a", so going back still runs its exit function, with an empty next
    // state.
    fsm.ToPreviousState();
    EXPECT_EQ(exitedTo, "none");
    EXPECT_FALSE(fsm.GetState());
    fsm.Update(2.f);
    // Exactly 2 seconds does not yet count as finished; the time has to exceed the limit.
    EXPECT_FALSE(fsm.IsFinished(2.f));
    fsm.Update(0.001f);
    EXPECT_TRUE(fsm.IsFinished(2.f));
}

namespace {
struct Named : ClassedFSMState {
    Named(std::string id, std::vector<std::string>& log) : m_id(std::move(id)), m_log(log) {}
    std::string GetId() const override { return m_id; }
    void OnEnter() override { m_log.push_back("enter " + m_id); }
    void OnExit() override { m_log.push_back("exit " + m_id); }
    std::string m_id;
    // A reference to the test's own log, which has to outlive the state. The tests declare the log
    // before the machine, so it is destroyed after it.
    std::vector<std::string>& m_log;
};
// Adds nothing but a distinct type for `GetState<Special>` to find.
struct Special : Named {
    using Named::Named;
};
} // namespace

TEST(ClassedFSMs, InitEntersTheFirstStateAndReentryRunsBoth) {
    std::vector<std::string> log;
    ClassedFSM fsm;
    fsm.AddState(std::make_unique<Named>("a", log));
    fsm.AddState(std::make_unique<Special>("b", log));
    fsm.Init();
    fsm.SwitchState("b");
    // Unlike in `FunctionalFSM`, switching to the current state exits and enters it again. The
    // unknown id that follows changes nothing.
    fsm.SwitchState("b");
    fsm.SwitchState("zzz");
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter b"}));
    EXPECT_EQ(fsm.CurrentStateID(), "b");
    EXPECT_NE(fsm.GetState<Special>(), nullptr);
}

TEST(StateTimers, CountUpAndDown) {
    StateTimed timed;
    timed.SetTimeDown(3);
    timed.Update(1);
    timed.SetState(2);
    timed.Update(1);
    EXPECT_FLOAT_EQ(timed.GetTimeDownScaled(), 1.f / 2.f);
    // Setting the same state keeps the time at 1; passing true as well restarts it from 0.
    timed.SetState(2);
    EXPECT_FLOAT_EQ(timed.Time(), 1.f);
    timed.SetState(2, true);
    EXPECT_EQ(timed.Time(), 0.f);
    EXPECT_FALSE(timed.IsTimeDownComplete());
}
