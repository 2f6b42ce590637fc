#include "app/GameApp.h"

#include "app/ContentFolders.h"
#include "app/Registration.h"
#include "app/standin/StandInScreens.h"
#include "engine/canvas/PointerEventSystem.h"
#include "platform/PlatformHost.h"
#include "platform/desktop/DesktopHangWatchdog.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/TarnHost.h"
#include "framework/toolkit/SceneLoader.h"
#include "framework/ui/Sound.h"
#include "game/flow/GameHost.h"

#include <malloc.h>

namespace App {

namespace {
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
// Seconds from 0001-01-01, where the clock's ticks start, to 1970-01-01.
constexpr int64_t UNIX_EPOCH_SECONDS = 62135596800;

// Blocks at least this large are mapped on their own and go back to the system when freed. Left to itself, the C
// library raises the size after each large free, so decoded pictures, shader builds and the rasteriser's bins come
// from the shared heap, and what is freed there stays held behind the allocations that come after it. From this
// size rather than twice it, the peak after yards are built and drawn is a few megabytes lower. Lower still would
// map the software rasteriser's 64 KB scene blocks too: mapped and unmapped every frame, they slow its drawing by
// a quarter.
constexpr int SEPARATE_MAPPING_BYTES = 128 * 1024;

void ConfigureAllocator() {
    static const bool configured = mallopt(M_MMAP_THRESHOLD, SEPARATE_MAPPING_BYTES) != 0;
    (void)configured;
}
} // namespace

GameApp::GameApp(AppOptions options, Mode mode) : m_options(std::move(options)), m_mode(mode) {
    ConfigureAllocator();
}

GameApp::~GameApp() {
    if (m_started) Quit();
    // The game goes before the services it uses.
    m_runtime.reset();
    Tarn::Sound::Bind(nullptr);
    m_adScreens.reset();
    m_platform.reset();
    m_audio.reset();
    m_http.reset();
}

std::optional<int64_t> ParseClockFlag(const std::string& text) {
    auto local = Engine::DateTime::ParseIso(text);
    if (!local) return std::nullopt;
    return local->Ticks();
}

bool GameApp::LoadStoreProducts(std::vector<Platform::DesktopStore::ProductInfo>& products, std::string& error) {
    constexpr const char* LISTING = "desktopStore";
    std::optional<std::string> text = Engine::Resources::Shared().LoadText(LISTING);
    if (!text) {
        error = std::string("greenstripe: the content has no ") + LISTING + ".json";
        return false;
    }
    std::string why;
    auto parsed = Platform::DesktopStore::ParseProductTable(*text, why);
    if (!parsed) {
        error = std::string("greenstripe: ") + LISTING + ".json: " + why;
        return false;
    }
    products = std::move(*parsed);
    return true;
}

bool GameApp::Start(std::string& error) {
    if (!OpenDataDirectory(error)) return false;
    if (!m_services.Load(m_data->File("services.json"), error)) return false;
    Engine::Clock* clock = ChooseClock(error);
    if (!clock) return false;

    uint32_t seed = m_options.seed ? *m_options.seed : static_cast<uint32_t>(m_systemClock.UtcTicks() / 10000);
    Engine::SharedRandom().Reseed(static_cast<int32_t>(seed));

    App::ConfigureResources();
    App::RegisterComponents();

    m_store = std::make_unique<Engine::SettingsStore>(m_data->File("save.db"));
    m_http = std::make_unique<Engine::HttpClient>();
    m_audio = std::make_unique<Engine::AudioSystem>(m_mode == Mode::Driver ? Engine::AudioOutput::Silent
                                                                           : Engine::AudioOutput::Device,
                                                    ContentFolders::Current().baked / "audio");
    m_audio->LoadContent(ContentFolders::Current().authored / "audio");
    Tarn::Sound::Bind(m_audio.get());

    m_runtime = std::make_unique<Engine::Runtime>(*clock);
    Engine::Scene& scene = m_runtime->GetScene();
    scene.AddSystem<Engine::PhysicsWorld2D>();
    // The interface sees the pointer first and tells the game when a press is over it.
    scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(m_input);
    if (!StartPlatform(scene, error)) return false;

    m_runtime->AddPreTickHook([this] {
        m_input.Advance(Engine::FrameTime::TICK_SECONDS);
        m_http->Poll();
        m_platform->Queue().Pump();
        m_platform->Ads().Update(Engine::FrameTime::TICK_SECONDS);
        m_audio->Update(Engine::FrameTime::TICK_SECONDS);
    });
    // Leaving and quitting are when a phone may end the game for good, and no frame is waiting: these flushes
    // wait for the disk as well.
    m_runtime->AddFlushHook([this] {
        m_store->Flush();
        m_store->WaitForDisk();
    });
    m_started = true;
    BuildGame();
    return true;
}

bool GameApp::OpenDataDirectory(std::string& error) {
    std::filesystem::path folder = Engine::DataDirectory::Resolve(m_options.dataDir);
    if (folder.empty()) {
        error = "greenstripe: no data directory: set HOME or XDG_DATA_HOME, or start with --data-dir";
        return false;
    }
    std::string whyNot;
    m_data = Engine::DataDirectory::Open(folder, whyNot);
    if (!m_data) {
        error = whyNot;
        return false;
    }
    return true;
}

Engine::Clock* GameApp::ChooseClock(std::string& error) {
    if (m_mode != Mode::Driver) return &m_systemClock;
    // The simulated clock starts at the given local time (or now) with this machine's zone offset
    // frozen, so a run does not depend on when daylight saving changes.
    int64_t nowUtc = m_systemClock.UtcTicks();
    int64_t offset = m_systemClock.LocalOffsetTicks(nowUtc);
    int64_t startUtc = nowUtc;
    if (!m_options.clock.empty()) {
        auto local = ParseClockFlag(m_options.clock);
        if (!local) {
            error = "greenstripe-drive: --clock: expected a local time such as 2027-03-01T09:00:00, not '" +
                    m_options.clock + "'";
            return nullptr;
        }
        startUtc = *local - offset;
    }
    m_manualClock.SetUtcTicks(startUtc);
    m_manualClock.SetLocalOffsetTicks(offset);
    return &m_manualClock;
}

bool GameApp::StartPlatform(Engine::Scene& scene, std::string& error) {
    Platform::DesktopPlatform::Config platform;
    platform.dataDir = m_data->Path();
    platform.cloudDir = m_services.cloudDir;
    platform.isOnline = [this] { return m_reachability.IsReachable(); };
    platform.http = m_http.get();
    platform.regionEndpoint = m_services.regionEndpoint;
    platform.region = m_services.region;
    if (!LoadStoreProducts(platform.products, error)) return false;
    m_platform = std::make_unique<Platform::DesktopPlatform>(platform, m_urls);
    StandInScreens::Connect(*m_platform, m_urls, scene);
    if (!m_options.link.empty()) m_platform->Links().Deliver(m_options.link);
    return true;
}

void GameApp::BuildGame() {
    m_features.Module("framework").Add<Tarn::StatsFeature>();
    App::RegisterFeatures(m_features);
    Engine::Scene& scene = m_runtime->GetScene();
    Tarn::TarnHost& host = scene.AddSystem<Tarn::TarnHost>();
    host.store = m_store.get();
    host.clock = &m_runtime->GetClock();
    host.features = &m_features;
    host.isReachable = [this] { return m_reachability.IsReachable(); };
    host.loadScene = [this](const std::string& name) { Tarn::SceneLoader::Load(m_runtime->GetScene(), name); };
    host.ntpHost = m_services.ntpHost;
    host.urls = &m_urls;
    host.device = &m_device;
    host.input = &m_input;
    if (m_mode == Mode::Window) {
        // Under the driver the main thread waits for commands, which is no hang.
        host.makeWatchdog = [](Platform::HangWatchdog::Listener& listener) {
            return std::make_unique<Platform::DesktopHangWatchdog>(listener);
        };
    }
    scene.AddSystem<Platform::PlatformHost>().services = &m_platform->Services();
    m_adScreens = std::make_unique<Platform::HouseAdScreens>(scene, m_platform->Ads());
    Game::GameHost& gameHost = scene.AddSystem<Game::GameHost>();
    gameHost.input = &m_input;
    gameHost.audio = m_audio.get();
    gameHost.http = m_http.get();
    gameHost.gameServer = m_services.gameServer;
    // The boot scene's loader makes the root "Game" from its template.
    Tarn::SceneLoader::Load(scene, Tarn::SceneLoader::BOOT);
}

void GameApp::Tick() {
    if (!m_started) return;
    if (m_mode == Mode::Driver && m_runtime->IsFocused()) m_manualClock.Advance(Engine::FrameTime::TICK_SECONDS);
    // Reminders come due while the game is in the background, so this runs even when the frame does not.
    const Engine::Clock& clock = m_runtime->GetClock();
    int64_t utc = clock.UtcTicks();
    m_platform->ShowDueNotifications((utc + clock.LocalOffsetTicks(utc)) / TICKS_PER_SECOND - UNIX_EPOCH_SECONDS);
    m_runtime->Tick();
}

void GameApp::SetFocus(bool focused) {
    if (!m_started) return;
    m_audio->SetSuspended(!focused);
    m_runtime->SetFocus(focused);
}

void GameApp::Quit() {
    if (!m_started || m_runtime->HasQuit()) return;
    m_runtime->Quit();
}

bool GameApp::WantsToQuit() const {
    return m_started && (m_runtime->IsQuitRequested() || m_runtime->HasQuit());
}

} // namespace App
