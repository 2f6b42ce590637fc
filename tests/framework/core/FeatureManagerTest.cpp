/*
 * Checks the feature manager from four sides: the event bus, shared properties, custom queries and
 * the activation of features. The bus tests count what small listeners and providers hear, while
 * the activation test has its features write their phases into one global list and compares the
 * order. Messages are part of the contract here, so a LogCapture is made before the calls whose
 * log lines are checked.
 */
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureCallbackOneShot.h"

#include "framework/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

// A subscriber that records what it heard and can act during delivery.
struct Listener {
    std::vector<std::string> heard;
    // Runs after the event has been recorded, so a listener that unsubscribes itself here still
    // counts the event it is handling.
    std::function<void()> onHeard;
    void OnEvent(const std::string& type, const void*, const GameFeatureArgs&) {
        heard.push_back(type);
        if (onHeard) onHeard();
    }
    // Built anew at each call. StopListening must therefore match callbacks by the object and
    // method they are bound to, not by the identity of the callback object.
    GameFeatureEventCallback Callback() { return GameFeatureEventCallback::Bind(*this, &Listener::OnEvent); }
};

struct Provider {
    bool value;
    // Makes fresh arguments for each call and hands their ownership to the caller.
    std::unique_ptr<GameFeatureArgs> Provide() { return std::make_unique<BoolEventArgs>(value); }
    QueryOnListenStartArgs Callback() { return QueryOnListenStartArgs::Bind(*this, &Provider::Provide); }
};

} // namespace

TEST(FeatureBus, DeliversInOrderOverACopyOfTheList) {
    FeatureManager fm;
    Listener a, b, c;
    int order = 0;
    std::vector<std::pair<char, int>> calls;
    a.onHeard = [&] {
        calls.emplace_back('a', order++);
        // Unsubscribing itself and subscribing another during delivery takes effect next time.
        fm.StopListeningForGameFeatureEvent("E", a.Callback());
        fm.ListenForGameFeatureEvent("E", c.Callback());
    };
    b.onHeard = [&] { calls.emplace_back('b', order++); };
    fm.ListenForGameFeatureEvent("E", a.Callback());
    fm.ListenForGameFeatureEvent("E", b.Callback());
    fm.BroadcastGameFeatureEvent("E", nullptr);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 0}, {'b', 1}}));
    EXPECT_TRUE(c.heard.empty());
    // This time the changes made during the first delivery count: a is gone, b hears its second
    // event and c its first.
    fm.BroadcastGameFeatureEvent("E", nullptr);
    EXPECT_EQ(a.heard.size(), 1u);
    EXPECT_EQ(b.heard.size(), 2u);
    EXPECT_EQ(c.heard.size(), 1u);
    fm.BroadcastGameFeatureEvent("Nobody", nullptr); // nothing to do, nothing fails
}

TEST(FeatureBus, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    FeatureManager fm;
    Listener a;
    fm.ListenForGameFeatureEvent("E", a.Callback());
    fm.ListenForGameFeatureEvent("E", a.Callback());
    fm.BroadcastGameFeatureEvent("E", nullptr, true);
    EXPECT_EQ(a.heard.size(), 2u);
    // Takes away one of the two equal entries, so the next broadcast adds one call to the two
    // before: 3.
    fm.StopListeningForGameFeatureEvent("E", a.Callback());
    fm.BroadcastGameFeatureEvent("E", nullptr, "text");
    EXPECT_EQ(a.heard.size(), 3u);
}

TEST(FeatureBus, ImmediateNotifyProvidersAnswerLateSubscribersInOrder) {
    FeatureManager fm;
    Provider first{true}, second{false};
    fm.ImmediatelyNotifyListeners("Ready", first.Callback());
    fm.ImmediatelyNotifyListeners("Ready", second.Callback());
    std::vector<std::pair<const void*, bool>> got;
    GameFeatureEventCallback cb(nullptr, [&](const std::string&, const void* sender, const GameFeatureArgs& args) {
        got.emplace_back(sender, args.GetArgsAsValidType<BoolEventArgs>()->value);
    });
    fm.ListenForGameFeatureEvent("Ready", cb);
    // Both answers came during the subscription, with no broadcast. The sender is the object each
    // provider callback is bound to, which is how the two are told apart.
    EXPECT_EQ(got, (std::vector<std::pair<const void*, bool>>{{&first, true}, {&second, false}}));
    fm.StopImmediatelyNotifyingListeners("Ready", first.Callback());
    // The second provider is still registered, but a broadcast does not ask it: the two earlier
    // answers plus this one event make 3.
    fm.BroadcastGameFeatureEvent("Ready", nullptr, true); // the subscription itself is in the list
    EXPECT_EQ(got.size(), 3u);
}

TEST(FeatureBus, ListenerExceptionsReachTheBroadcaster) {
    FeatureManager fm;
    Listener after;
    GameFeatureEventCallback thrower(
        nullptr, [](const std::string&, const void*, const GameFeatureArgs&) { throw std::runtime_error("boom"); });
    fm.ListenForGameFeatureEvent("E", thrower);
    fm.ListenForGameFeatureEvent("E", after.Callback());
    // The exception ends the delivery, so subscribers later in the list do not hear the event.
    EXPECT_THROW(fm.BroadcastGameFeatureEvent("E", nullptr), std::runtime_error);
    EXPECT_TRUE(after.heard.empty());
}

// Mend: a provider answering during the subscription used to leave the one-shot subscribed, so it fired
// again at the next broadcast.
TEST(FeatureBus, OneShotAnsweredByAProviderFiresOnceAndLeavesNoSubscription) {
    FeatureManager fm;
    Provider ready{true};
    fm.ImmediatelyNotifyListeners("Ready", ready.Callback());
    int calls = 0;
    GameFeatureCallbackOneShot once(fm, "Ready", GameFeatureEventCallback(nullptr, [&](auto&&...) { ++calls; }));
    // The provider answered inside the constructor, before the one-shot was fully built; its
    // single call is already spent here.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fm.ListenerCount("Ready"), 0u);
    // With the provider gone, a further call could come only from a subscription left behind,
    // which the two broadcasts would reveal.
    fm.StopImmediatelyNotifyingListeners("Ready", ready.Callback());
    fm.BroadcastGameFeatureEvent("Ready", nullptr);
    fm.BroadcastGameFeatureEvent("Ready", nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(FeatureBus, OneShotWithoutProviderFiresAtTheFirstBroadcastOnly) {
    FeatureManager fm;
    int calls = 0;
    Listener other;
    fm.ListenForGameFeatureEvent("E", other.Callback());
    {
        GameFeatureCallbackOneShot once(fm, "E", GameFeatureEventCallback(nullptr, [&](auto&&...) { ++calls; }));
        fm.BroadcastGameFeatureEvent("E", nullptr);
        fm.BroadcastGameFeatureEvent("E", nullptr);
    }
    {
        // One that never fired ends its subscription when it goes.
        GameFeatureCallbackOneShot unused(fm, "E", GameFeatureEventCallback(nullptr, [&](auto&&...) { ++calls; }));
    }
    // With both one-shots gone, this is the third event for the plain listener: two from the first
    // block and one here. The count of one-shot calls stays at 1.
    fm.BroadcastGameFeatureEvent("E", nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other.heard.size(), 3u);
}

namespace {
// The virtual destructor makes the type polymorphic, so it carries runtime type information.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
} // namespace

TEST(FeatureManagerProperties, SharedPropertiesAreTypeChecked) {
    LogCapture log;
    FeatureManager fm;
    Derived d;
    fm.SetSharedProperty("obj", &d);
    fm.SetSharedProperty("version", 140);
    Base* base = nullptr;
    // Stored as Derived* and asked for as Base*: a pointer need not be read back as the exact type
    // it was stored as.
    EXPECT_TRUE(fm.GetSharedProperty<Base*>("obj", base));
    EXPECT_EQ(base, &d);
    int version = 0;
    EXPECT_TRUE(fm.GetSharedProperty("version", version));
    EXPECT_EQ(version, 140);

    std::string text = "keep";
    // On a type mismatch the output is still written: "keep" gives way to the default passed in,
    // so a caller can't rely on its old value surviving a false result.
    EXPECT_FALSE(fm.GetSharedProperty<std::string>("version", text, "default"));
    EXPECT_EQ(text, "default");
    EXPECT_TRUE(log.Has("Shared feature propety with key version found, but it was not the requested type string"));

    // Drops the mismatch message from above, so that the exact comparison of errors below sees one
    // line.
    log.Clear();
    EXPECT_FALSE(fm.GetRequiredSharedProperty("missing", version));
    // The failed lookup reset the variable, which held 140 from the successful read.
    EXPECT_EQ(version, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Required property missing not found"});
}

TEST(FeatureManagerQueries, AnswersAreTypeCheckedAgainstTheDefault) {
    LogCapture log;
    FeatureManager fm;
    EXPECT_TRUE(fm.QueryCustomGameData("none", true));
    fm.RegisterCustomGameQuery("text", [](const GameFeatureArgs*) { return FeatureValue(std::string("x")); });
    // The handler answers with a string where the default is a bool, so the default is returned
    // and the mismatch is logged.
    EXPECT_TRUE(fm.QueryCustomGameData("text", true));
    EXPECT_TRUE(log.Has("QueryCustomGameData got an invalid value for query 'text', expected type bool to be "
                        "returned but got string instead"));
    fm.RegisterCustomGameQuery("item", [](const GameFeatureArgs* args) {
        return FeatureValue(args->GetArgsAsValidType<ItemQueryArgs>()->itemId == "hat");
    });
    ItemQueryArgs hat("hat");
    // The default is false, so true can come only from the handler having received the "hat"
    // arguments.
    EXPECT_TRUE(fm.QueryCustomGameData("item", false, &hat));
    // An object query answered with nothing gives nothing, not the default.
    static BoolEventArgs fallback(true);
    fm.RegisterCustomGameQuery("obj", [](const GameFeatureArgs*) { return FeatureValue(nullptr); });
    EXPECT_EQ(fm.QueryCustomGameData<const BoolEventArgs*>("obj", &fallback), nullptr);
    // The last registration wins.
    fm.RegisterCustomGameQuery("item", [](const GameFeatureArgs*) { return FeatureValue(false); });
    // The default is true and the first handler would also say true for "hat", so false proves
    // that the second handler replaced it.
    EXPECT_FALSE(fm.QueryCustomGameData("item", true, &hat));
}

// ---- Activation ----

namespace {

// Global because the manager creates the features itself, which leaves the test no object to hand
// them. It must be cleared before each sequence that is compared.
std::vector<std::string> g_calls;

// The FeatureSlot alias is inherited by the classes below, which makes them rivals for one slot;
// GetFeature<SoundSlot>() then finds whichever won.
class SoundSlot : public GameFeature {
public:
    using FeatureSlot = SoundSlot;
    using GameFeature::GameFeature;
};

class QuietSound : public SoundSlot {
public:
    using SoundSlot::SoundSlot;
    // The comma operator records the call first and then yields true, the sign that the settings
    // loaded.
    bool LoadSettings() override { return g_calls.emplace_back("Quiet.Load"), true; }
    void PreInit() override { g_calls.emplace_back("Quiet.PreInit"); }
    void Init() override { g_calls.emplace_back("Quiet.Init"); }
    void Update() override { g_calls.emplace_back("Quiet.Update"); }
};

class LoudSound : public SoundSlot { // same priority as QuietSound: refused
public:
    using SoundSlot::SoundSlot;
    bool LoadSettings() override { return g_calls.emplace_back("Loud.Load"), true; }
    void Init() override { g_calls.emplace_back("Loud.Init"); }
};

class OverrideSound : public SoundSlot {
public:
    using SoundSlot::SoundSlot;
    RegistrationPriority Priority() const override { return RegistrationPriority::Override; }
    bool LoadSettings() override { return g_calls.emplace_back("Override.Load"), true; }
    void Init() override { g_calls.emplace_back("Override.Init"); }
    void Update() override { g_calls.emplace_back("Override.Update"); }
};

// Wins on priority but fails to load. The slot is then not lost: the next candidate in the
// registry is still tried for it.
class BrokenOverride : public SoundSlot {
public:
    using SoundSlot::SoundSlot;
    RegistrationPriority Priority() const override { return RegistrationPriority::Override; }
    bool LoadSettings() override { return false; }
    void Init() override { g_calls.emplace_back("Broken.Init"); }
};

class DebugSound : public SoundSlot {
public:
    using SoundSlot::SoundSlot;
    // Ranks below Override, so it is turned away once OverrideSound holds the slot.
    RegistrationPriority Priority() const override { return RegistrationPriority::Debug; }
    bool LoadSettings() override { return true; }
    void Init() override {}
};

class Clock : public GameFeature {
public:
    using FeatureSlot = Clock;
    using GameFeature::GameFeature;
    bool LoadSettings() override { return g_calls.emplace_back("Clock.Load"), true; }
    void Init() override {
        // Recorded before the throw, so the trace proves that Init was reached even though it
        // failed.
        g_calls.emplace_back("Clock.Init");
        throw std::runtime_error("no clock");
    }
    void Update() override { g_calls.emplace_back("Clock.Update"); }
};

} // namespace

TEST(FeatureActivation, PriorityDecidesTheSlotAndEveryLoadPrecedesEveryInit) {
    LogCapture log;
    g_calls.clear();
    FeatureRegistry registry;
    // The order of the Add calls matters: candidates are taken module by module in this order, and
    // the messages and the trace below follow from it.
    registry.Module("features").Add<SoundSlot>().Add<QuietSound>().Add<Clock>().Add<LoudSound>();
    registry.Module("game").Add<BrokenOverride>().Add<OverrideSound>().Add<DebugSound>();
    FeatureManager fm;
    fm.SetFeatureRegistry(&registry);
    // The function passed in answers whether the game is online, which IsGameOnline reports below.
    fm.Init([] { return true; });

    // PreInit follows its own feature's load directly, while Init waits until the loading is over.
    // QuietSound was replaced in between, so it has a Load and a PreInit but no Init. LoudSound
    // was refused before its settings were loaded and leaves no entry.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Quiet.Load", "Quiet.PreInit", "Clock.Load", "Override.Load",
                                                 "Override.Init", "Clock.Init"}));
    // The replacement keeps the sound slot's place ahead of the clock.
    g_calls.clear();
    fm.Update();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Override.Update", "Clock.Update"}));
    EXPECT_NE(dynamic_cast<OverrideSound*>(fm.GetFeature<SoundSlot>()), nullptr);
    // A feature whose Init threw stays registered and, as the trace above shows, is still updated.
    EXPECT_TRUE(fm.HasFeature<Clock>());
    EXPECT_TRUE(fm.IsGameOnline());

    EXPECT_TRUE(log.Has("Feature QuietSound with the same priority as LoudSound has already been activated for "
                        "base SoundSlot. It will be ignored and the duplicate feature implimenation define will need "
                        "to be removed"));
    EXPECT_TRUE(log.Has("Feature BrokenOverride has a higher priority than the currently registered QuietSound, "
                        "overwriting as implimentation for SoundSlot"));
    EXPECT_TRUE(log.Has("Failed to load settings for BrokenOverride, so it will not be activated"));
    EXPECT_TRUE(log.Has("Feature DebugSound has a lower priority than the currently registered OverrideSound and will "
                        "be ignored"));
    EXPECT_TRUE(log.Has("Exception when attempting to initialise Clock: no clock\n\t"));
}

TEST(FeatureActivation, MissingRequiredFeatureLogsAndGivesNothing) {
    LogCapture log;
    FeatureManager fm;
    // Without an Init call there is no online check to ask, and the answer is false.
    EXPECT_FALSE(fm.IsGameOnline());
    EXPECT_EQ(fm.GetRequiredFeature<Clock>(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Required feature Clock has not been registered, check that "
                                                     "you've eanabled it in Tarn Manager and that you have defined "
                                                     "an implimentation"});
}
