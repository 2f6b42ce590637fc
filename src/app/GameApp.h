#pragma once
/// One running game: its data directory, services file, stored settings, clock and frame runtime,
/// with everything registered and wired. The windowed game and the driver both run one of these;
/// they differ only in the clock (real or simulated) and in who draws.

#include "app/AppOptions.h"
#include "app/ServicesConfig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "framework/core/FeatureRegistry.h"
#include "platform/desktop/DesktopDeviceFacts.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/HouseAdScreens.h"
#include "platform/desktop/XdgUrlOpener.h"

#include <memory>
#include <optional>
#include <string>

namespace App {

class GameApp {
public:
    enum class Mode { Window, Driver };

    GameApp(AppOptions options, Mode mode);
    ~GameApp();

    /// Takes the data directory, reads services.json, opens the save and builds the game.
    /// On failure `error` is one line fit to show the player.
    bool Start(std::string& error);

    /// One logic frame; under the driver the simulated clock moves on with it.
    void Tick();
    void SetFocus(bool focused);
    /// Quits as closing the window does; harmless twice.
    void Quit();
    bool WantsToQuit() const;

    Engine::Runtime& GetRuntime() { return *m_runtime; }
    Engine::Scene& GetScene() { return m_runtime->GetScene(); }
    Engine::PointerInput& Input() { return m_input; }
    Engine::AudioSystem& Audio() { return *m_audio; }
    Engine::HttpClient& Http() { return *m_http; }
    Engine::Reachability& Network() { return m_reachability; }
    Engine::SettingsStore& Store() { return *m_store; }
    const ServicesConfig& Services() const { return m_services; }
    const AppOptions& Options() const { return m_options; }
    const Engine::DataDirectory& Data() const { return *m_data; }
    /// The phone's services as the desktop stands in for them.
    Platform::DesktopPlatform& Desktop() { return *m_platform; }
    /// The simulated clock under the driver, null in the window.
    Engine::ManualClock* SimulatedClock() { return m_mode == Mode::Driver ? &m_manualClock : nullptr; }

private:
    bool OpenDataDirectory(std::string& error);
    /// The system clock in the window; under the driver, the simulated clock set from --clock.
    Engine::Clock* ChooseClock(std::string& error);
    /// The desktop's stand-ins for the phone's services, with the stand-in screens on the scene.
    bool StartPlatform(Engine::Scene& scene, std::string& error);
    /// The framework's and the game's hosts, then the boot scene, which makes the root object "Game".
    void BuildGame();
    /// The test store's listing (content "desktopStore"): a title and price for each product sold for money.
    static bool LoadStoreProducts(std::vector<Platform::DesktopStore::ProductInfo>& products, std::string& error);

    AppOptions m_options;
    Mode m_mode;
    Engine::SystemClock m_systemClock;
    Engine::ManualClock m_manualClock;
    std::optional<Engine::DataDirectory> m_data;
    ServicesConfig m_services;
    std::unique_ptr<Engine::SettingsStore> m_store;
    std::unique_ptr<Engine::Runtime> m_runtime;
    Engine::PointerInput m_input;
    Engine::Reachability m_reachability;
    std::unique_ptr<Engine::HttpClient> m_http;
    std::unique_ptr<Engine::AudioSystem> m_audio;
    Tarn::FeatureRegistry m_features;
    Platform::XdgUrlOpener m_urls;
    Platform::DesktopDeviceFacts m_device;
    std::unique_ptr<Platform::DesktopPlatform> m_platform;
    std::unique_ptr<Platform::HouseAdScreens> m_adScreens;
    bool m_started = false;
};

/// Ticks of 100 ns for an ISO local time ("2027-03-01T09:00:00"), or nothing if it is not one.
std::optional<int64_t> ParseClockFlag(const std::string& text);

} // namespace App
