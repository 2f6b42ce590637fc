/*
 * Checks that an event's subscriptions are tied to the component that made them. Handlers write
 * down what they receive, while objects are destroyed between deliveries or in the middle of one.
 */
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
class Listener : public Component {};
} // namespace

TEST(Event, SubscriptionsEndWithTheirOwner) {
    Scene scene;
    Event<int> event;
    Object& a = scene.CreateObject("a");
    Object& b = scene.CreateObject("b");
    std::vector<std::string> got;
    event.Subscribe(a.AddComponent<Listener>(), [&](int v) { got.push_back("a" + std::to_string(v)); });
    event.Subscribe(b.AddComponent<Listener>(), [&](int v) { got.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    b.Destroy();
    event.Invoke(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(Event, HandlerMayDestroyItsOwnObjectAndUnsubscribeOthers) {
    Scene scene;
    Event<> event;
    Object& self = scene.CreateObject("self");
    Object& other = scene.CreateObject("other");
    Listener& mine = self.AddComponent<Listener>();
    Listener& theirs = other.AddComponent<Listener>();
    int otherCalls = 0;
    // Subscribed first, so it runs first and removes the other handler while the same delivery is
    // under way. That handler must then be skipped at once, not just from the next Invoke on.
    event.Subscribe(mine, [&] {
        self.Destroy();
        event.Unsubscribe(theirs);
    });
    event.Subscribe(theirs, [&] { ++otherCalls; });
    event.Invoke();
    scene.Tick(); // frees the dead object; a second delivery must not touch it
    event.Invoke();
    EXPECT_EQ(otherCalls, 0);
    EXPECT_FALSE(event.HasSubscribers());
}
