#pragma once
/// What the app hands the framework's root: the services behind it. The app adds one to the scene
/// before it makes the root object; the root reads it when it is created.

#include "engine/scene/SceneSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "framework/core/FeatureManager.h"
#include "platform/DeviceFacts.h"
#include "platform/HangWatchdog.h"
#include "platform/UrlOpener.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class PointerInput;
}

namespace Tarn {

class TarnHost final : public Engine::SceneSystem {
public:
    using WatchdogFactory = std::function<std::unique_ptr<Platform::HangWatchdog>(Platform::HangWatchdog::Listener&)>;

    Engine::SettingsStore* store = nullptr;
    const Engine::Clock* clock = nullptr;
    const FeatureRegistry* features = nullptr;
    FeatureManager::ResourceReader resources;
    /// Whether the internet can be reached; polled once a second.
    std::function<bool()> isReachable;
    /// Loads a scene by name; the root loads "quit" to end the game from inside.
    std::function<void(const std::string&)> loadScene;
    /// The network-time server, "host[:port]"; empty: no SNTP query is ever made.
    std::string ntpHost;
    /// Makes the hang watchdog once the game has loaded; none: no watchdog.
    WatchdogFactory makeWatchdog;
    Platform::UrlOpener* urls = nullptr;
    /// The pointer and the back key, as the interface reads them.
    const Engine::PointerInput* input = nullptr;
    const Platform::DeviceFacts* device = nullptr;
};

} // namespace Tarn
