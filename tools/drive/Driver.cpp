#include "Driver.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Tracked.h"
#include "engine/tweens/Tweens.h"
#include "game/flow/Game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <unistd.h>

namespace Drive {

namespace {
constexpr double MAX_WAIT_SECONDS = 24 * 3600.0;
// A wait longer than this runs in slices, so that a stall can be reported mid-way in later commands.
constexpr int FRAMES_PER_SECOND = 60;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}
} // namespace

Driver::Driver(App::GameApp& app, Engine::Vec2i screenSize) : m_app(app), m_screen(screenSize) {
    m_app.Input().SetScreenSize(screenSize);
    AddCommands();
}

Driver::~Driver() = default;

void Driver::RunFrames(int frames) {
    for (int i = 0; i < frames && !m_app.WantsToQuit(); ++i) {
        m_script.Feed(m_app.Input());
        auto start = std::chrono::steady_clock::now();
        m_app.Tick();
        auto end = std::chrono::steady_clock::now();
        if (m_app.GetRuntime().IsFocused()) {
            m_logicMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            ++m_framesSinceStats;
        }
    }
}

void Driver::FinishScript() {
    // A gesture's answer comes once all its frames have been played.
    int guard = 0;
    while (!m_script.IsIdle() && guard++ < 10 * FRAMES_PER_SECOND)
        RunFrames(1);
}

bool Driver::Gesture(const std::string& what, const Args& args, std::string& error) {
    if (!m_app.GetRuntime().IsFocused()) {
        error = "the game is not focused ('focus on' first)";
        return false;
    }
    double n[4];
    auto numbers = [&](size_t count) {
        if (args.size() != count) return false;
        for (size_t i = 0; i < count; ++i)
            if (!DriverSession::ParseNumber(args[i], n[i])) return false;
        return true;
    };
    if (what == "tap") {
        if (!numbers(2)) return false;
        m_script.Tap({static_cast<float>(n[0]), static_cast<float>(n[1])});
    } else if (what == "drag") {
        if (!numbers(4)) return false;
        m_script.Drag({static_cast<float>(n[0]), static_cast<float>(n[1])},
                      {static_cast<float>(n[2]), static_cast<float>(n[3])});
    } else if (what == "swipe") {
        static const std::pair<const char*, Engine::SwipeDirection> DIRECTIONS[] = {
            {"up", Engine::SwipeDirection::Up},
            {"down", Engine::SwipeDirection::Down},
            {"left", Engine::SwipeDirection::Left},
            {"right", Engine::SwipeDirection::Right}};
        if (args.size() != 1) return false;
        auto it = std::find_if(std::begin(DIRECTIONS), std::end(DIRECTIONS),
                               [&](const auto& d) { return args[0] == d.first; });
        if (it == std::end(DIRECTIONS)) return false;
        m_script.Swipe(it->second, m_screen);
    } else if (what == "back") {
        if (!args.empty()) return false;
        m_script.Back();
    }
    FinishScript();
    return true;
}

void Driver::AddCommands() {
    DriverSession& s = m_session;
    s.AddCommand("wait", "wait SECONDS", [this](const Args& a, Json&, std::string& error) {
        double seconds;
        if (a.size() != 1 || !DriverSession::ParseNumber(a[0], seconds)) return false;
        if (seconds < 0 || seconds > MAX_WAIT_SECONDS) {
            error = "wait: SECONDS must be between 0 and 86400";
            return false;
        }
        RunFrames(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
        return true;
    });
    for (const char* g : {"tap", "drag", "swipe", "back"}) {
        static const std::map<std::string, std::string> USAGE = {
            {"tap", "tap X Y"}, {"drag", "drag X Y X Y"}, {"swipe", "swipe up|down|left|right"}, {"back", "back"}};
        std::string name = g;
        s.AddCommand(name, USAGE.at(name),
                     [this, name](const Args& a, Json&, std::string& error) { return Gesture(name, a, error); });
    }
    s.AddCommand("focus", "focus on|off", [this](const Args& a, Json&, std::string&) {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
        m_app.SetFocus(a[0] == "on");
        return true;
    });
    s.AddCommand("online", "online on|off", [this](const Args& a, Json&, std::string&) {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
        m_app.Network().SetOverride(a[0] == "on");
        return true;
    });
    s.AddCommand("clock", "clock SECONDS", [this](const Args& a, Json&, std::string& error) {
        double seconds;
        if (a.size() != 1 || !DriverSession::ParseNumber(a[0], seconds)) return false;
        if (std::abs(seconds) > 100.0 * 365 * 24 * 3600) {
            error = "clock: SECONDS is more than a hundred years";
            return false;
        }
        Engine::ManualClock* clock = m_app.SimulatedClock();
        clock->SetUtcTicks(clock->UtcTicks() + static_cast<int64_t>(seconds * 1e7));
        return true;
    });
    s.AddCommand("state", "state", [this](const Args& a, Json& answer, std::string&) {
        if (!a.empty()) return false;
        answer = State();
        return true;
    });
    s.AddCommand("stats", "stats", [this](const Args& a, Json& answer, std::string&) {
        if (!a.empty()) return false;
        answer = Stats();
        return true;
    });
    s.AddCommand("shot", "shot FILE", [this](const Args& a, Json& answer, std::string& error) {
        if (a.size() != 1) return false;
        if (!Shot(a[0], error)) return false;
        answer["file"] = a[0];
        return true;
    });
    s.AddCommand("quit", "quit", [this](const Args& a, Json&, std::string&) {
        if (!a.empty()) return false;
        m_app.Quit();
        m_session.Stop();
        return true;
    });
}

Json Driver::State() const {
    Json state = Json::object();
    const Game::Game* game = Game::Game::Instance();
    const Game::GameStateMachine* machine = Game::Game::State();
    std::string id = machine ? machine->CurrentStateID() : std::string();
    if (!m_app.GetRuntime().IsFocused())
        state["state"] = "suspended";
    else
        state["state"] = id.empty() ? "loading" : id;
    // The interface comes with its own screens; until then no screen is up.
    state["screen"] = nullptr;
    state["dialog"] = nullptr;
    if (game && game->HasPlayerData()) {
        Game::Game& g = *Game::Game::Instance();
        state["street"] = g.GetPlayerData().currentStreet;
        state["house"] = g.GetPlayerData().currentHouse;
        state["yards"] = g.GetPlayerData().numLevelsCompleted;
    } else {
        state["street"] = state["house"] = state["yards"] = nullptr;
    }
    const Game::InventoryLawnMower* inventory = Game::Game::Inventory();
    state["coins"] = inventory ? Json(inventory->TotalCash()) : Json(nullptr);
    state["grassLeft"] = nullptr;
    state["mower"] = nullptr;
    state["errors"] = Engine::Log::Errors();
    return state;
}

Json Driver::Stats() {
    Json stats = Json::object();
    Json logic = Json::object();
    logic["p50"] = Round2(Percentile(m_logicMs, 0.5));
    logic["p99"] = Round2(Percentile(m_logicMs, 0.99));
    logic["max"] = Round2(m_logicMs.empty() ? 0.0 : *std::max_element(m_logicMs.begin(), m_logicMs.end()));
    stats["logicMs"] = logic;
    stats["frames"] = m_framesSinceStats;
    Engine::Scene& scene = m_app.GetScene();
    stats["objects"] = scene.ObjectCount();
    stats["routines"] = scene.Routines().Count();
    stats["tweens"] = scene.Tweens().Count();
    stats["rssMb"] = Round2(ResidentMegabytes());
    stats["drawCalls"] = m_lastDrawCalls;
    m_logicMs.clear();
    m_framesSinceStats = 0;
    return stats;
}

bool Driver::Shot(const std::string& file, std::string& error) {
    if (!m_context) {
        m_context = Engine::RenderContext::Create(&error);
        if (!m_context) return false;
        m_renderer = std::make_unique<Engine::Renderer>();
    }
    Engine::RenderTargetDesc desc;
    desc.width = m_screen.x;
    desc.height = m_screen.y;
    Engine::RenderTarget target(desc);
    m_renderer->Render(m_app.GetScene(), &target);
    m_lastDrawCalls = m_renderer->Stats().drawCalls;
    if (!target.ReadPixels().SavePng(file)) {
        error = "shot: cannot write '" + file + "'";
        return false;
    }
    return true;
}

} // namespace Drive
