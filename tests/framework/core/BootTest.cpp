/*
 * Runs the start and the end of the app on real scenes. The first test attaches the loader
 * component with a path that leads nowhere and reads the outcome from the log and the scene. The
 * other two tick a runtime on a manual clock and watch its quit request, first with a trigger
 * added by hand, then with one that arrives through a loaded scene.
 */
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
    // Set before the component is attached, because attaching it already runs the lookup: the
    // checks below follow with no tick between.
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

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/FrameworkComponents.h"
#include "framework/toolkit/MakePersistent.h"
#include "framework/toolkit/SceneLoader.h"

// The game's own "quit" scene replaces everything but what is persistent, and ends the app when it starts.
TEST(Boot, LoadingTheQuitSceneKeepsThePersistentRootAndEndsTheApp) {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    // The registry is shared by the whole test process, so the set is registered only if it is not
    // there yet; QuitTrigger stands for the set.
    if (!registry.Find("QuitTrigger")) RegisterFrameworkComponents(registry);
    // The game's content only for this test: other tests rely on what the shared resources lack.
    Engine::Resources& resources = Engine::Resources::Shared();
    const std::vector<std::filesystem::path> before = resources.Roots();
    resources.AddContentDirectory(std::filesystem::path(GS_TEST_SOURCE_DIR) / "content");
    struct Restore {
        Engine::Resources& resources;
        // Refers to the vector above, which is declared earlier and so outlives this guard. The
        // destructor also runs when the ASSERT below returns early.
        const std::vector<std::filesystem::path>& roots;
        ~Restore() {
            resources.ClearRoots();
            for (const auto& root : roots)
                resources.AddRoot(root);
        }
    } restore{resources, before};
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Engine::Scene& scene = runtime.GetScene();
    Engine::Object& root = scene.CreateObject("Game");
    root.AddComponent<MakePersistent>();
    Engine::Object& level = scene.CreateObject("Level");
    Engine::Object& yard = scene.CreateObject("Yard", &root); // below a persistent root: stays too

    ASSERT_NE(SceneLoader::Load(scene, "quit"), nullptr);
    EXPECT_TRUE(level.IsDestroyed());
    EXPECT_FALSE(root.IsDestroyed());
    EXPECT_FALSE(yard.IsDestroyed());
    // Loading alone does not quit; the trigger acts when the next tick starts it.
    EXPECT_FALSE(runtime.IsQuitRequested());
    runtime.Tick();
    EXPECT_TRUE(runtime.IsQuitRequested());
    EXPECT_EQ(scene.Find("Game"), &root);

    LogCapture log;
    EXPECT_EQ(SceneLoader::Load(scene, "nowhere"), nullptr);
    EXPECT_TRUE(log.Has("SceneLoader: no scene nowhere"));
}
