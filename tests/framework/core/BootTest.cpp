#include "framework/core/Main.h"
#include "framework/toolkit/QuitTrigger.h"

#include "engine/runtime/Runtime.h"
#include "framework/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tarn;

TEST(Boot, AMissingRootTemplateIsReportedAndTheLoaderStillGoes) {
    LogCapture log;
    Engine::Scene scene;
    Engine::Object& loader = scene.CreateObject("loader");
    auto main = std::make_unique<Main>();
    main->pathToGame = "no/such/root";
    loader.AddComponent(std::move(main));
    EXPECT_TRUE(log.Has("Tarn Main: Did not find game resource at no/such/root"));
    EXPECT_TRUE(loader.IsDestroyed());
    EXPECT_EQ(scene.Find("Game"), nullptr);
}

TEST(Boot, AQuitTriggerEndsTheAppWhenItStarts) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    runtime.GetScene().CreateObject("quit").AddComponent<QuitTrigger>();
    EXPECT_FALSE(runtime.IsQuitRequested());
    runtime.Tick();
    EXPECT_TRUE(runtime.IsQuitRequested());
}
