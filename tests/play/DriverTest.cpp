/*
 * Sends text commands to a game that runs inside the test and checks the JSON answers. One test
 * walks through a table of good and bad lines and then reads the counters; the other builds a
 * canvas with a button in the game's own scene and taps it by name, first visible and then hidden.
 */
#include "DrivenGame.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/PointerListener.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace App;

namespace {

class DriverTest : public PlayTest::DrivenGame {
protected:
    DriverTest() : DrivenGame("drive", 3) {}
};

} // namespace

TEST_F(DriverTest, AnswersEveryLineWithOneJsonObject) {
    struct Case {
        const char* line;
        bool ok;
        const char* error;
    };
    // The rows run in order against one game and some depend on those before: the tap at 10 10 is
    // refused because "focus off" came earlier, and "focus on" must follow so that the later rows
    // meet a focused game. The error text is matched as a part of the answer, so a row needs just
    // the telling words.
    const Case cases[] = {
        {"wait 0.5", true, ""},
        {"wait -1", false, "between 0 and 86400"},
        {"wait soon", false, "usage: wait SECONDS"},
        {"swipe sideways", false, "usage: swipe"},
        {"fly", false, "unknown command 'fly'"},
        {"tap Nowhere", false, "no button 'Nowhere'"},
        {"focus off", true, ""},
        {"tap 10 10", false, "not focused"},
        {"focus on", true, ""},
        {"clock 3600", true, ""},
        {"link https://example.org/?eventId=summer", true, ""},
        {"link summer", false, "expected an address"},
    };
    for (const Case& c : cases) {
        Drive::Json answer = Ask(c.line);
        EXPECT_EQ(answer["ok"].get<bool>(), c.ok) << c.line;
        if (!c.ok) {
            EXPECT_NE(answer["error"].get<std::string>().find(c.error), std::string::npos) << answer.dump();
        }
    }
    Drive::Json stats = Ask("stats");
    EXPECT_GT(stats["frames"].get<int>(), 0);
    EXPECT_TRUE(stats.contains("logicMs") && stats.contains("objects") && stats.contains("rssMb"));
}

TEST_F(DriverTest, TapByNameReachesAButtonThroughThePointer) {
    Engine::Scene& scene = app->GetScene();
    Engine::Object& root = scene.CreateObject("TestCanvas");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::CanvasRaycaster>();
    Engine::Object* card = Engine::Templates::Shared().Instantiate(scene, "Kit/CardEnglish", &root);
    ASSERT_NE(card, nullptr);
    Engine::Object* go = card->FindChild("Go");
    ASSERT_NE(go, nullptr);
    int clicks = 0;
    auto& listener = go->AddComponent<Engine::PointerListener>();
    // The counter lives in the test, so a click proves that the tap reached the button itself and
    // was not merely answered with ok.
    listener.Click().Subscribe(listener, [&](Engine::PointerEventData&) { ++clicks; });
    Ask("wait 0.1");

    Drive::Json state = Ask("state");
    auto buttons = state["buttons"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Go"), buttons.end()) << state.dump();
    auto texts = state["texts"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Go!"), texts.end());

    EXPECT_TRUE(Ask("tap Go")["ok"].get<bool>());
    EXPECT_EQ(clicks, 1);

    // Once hidden it can no longer be reached.
    go->SetActive(false);
    Ask("wait 0.1");
    EXPECT_FALSE(Ask("tap Go")["ok"].get<bool>());
}
