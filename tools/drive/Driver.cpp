/*
 * Turns text commands into actions on one running game, whose simulated time moves only while
 * RunFrames ticks it. Each command is a lambda registered with the session; it queues input on the
 * shared pointer script, runs frames that feed that script to the game, then fills a JSON answer
 * or an error. Play and RunMonkey are loops over the same parts: the autopilot writes to the
 * script directly, while the monkey's moves go back through the session as command lines. Buttons
 * decides what can be tapped, for named taps, the autopilot, the monkey and the state report
 * alike.
 */
#include "drive/Driver.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Tracked.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogBase.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "platform/desktop/DesktopPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <tuple>
#include <unistd.h>

namespace Drive {

namespace {
// Shared by wait and monkey. A day is 86400 × 60 = 5,184,000 frames, which still fits the int that
// RunFrames takes.
constexpr double MAX_WAIT_SECONDS = 24 * 3600.0;
// A wait longer than this runs in slices, so that a stall can be reported mid-way in later commands.
constexpr int FRAMES_PER_SECOND = 60;
// Play turns down larger requests before it runs any frame.
constexpr int MAX_PLAY_YARDS = 1000;
/// The autopilot gives up when neither the grass nor the yards nor the state has moved for this long.
constexpr int PLAY_STALL_SECONDS = 120;
// Limits how many uncut grid cells the stall message of Play lists, as a yard may have far more.
constexpr int UNCUT_SAMPLE = 40;
/// While the quit question grows in or fades out, the monkey looks again this many frames later.
constexpr int QUIT_LOOK_FRAMES = 6;
/// A monkey run's own generator starts from the game's seed, moved on by this much for each earlier run.
constexpr uint32_t MONKEY_SEED_STEP = 7919;
// Used when the game's options carry no seed, so that an unseeded monkey run can be repeated too.
constexpr uint32_t MONKEY_DEFAULT_SEED = 1;

// Nearest-rank percentile: it picks a real sample and does not interpolate. With 10 values, p =
// 0.5 gives ceil(5) - 1 = 4, the fifth smallest, and p = 0.99 gives ceil(9.9) - 1 = 9, the
// largest. The vector is taken by value because sorting must not reorder the caller's samples. No
// samples give 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// The second field of statm is the resident size in pages, so it is scaled by the page size: 2560
// pages of 4096 bytes are 10 MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Keeps reported numbers short: 12.3456 becomes 12.35.
double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}
} // namespace

// The autopilot's callback and the session's commands capture this, so the object must stay at one
// address for its whole life. m_script is declared before m_autopilot and is therefore already
// built when it is handed over here; keep that order in the class.
Driver::Driver(App::GameApp& app, Engine::Vec2i screenSize)
    : m_app(app), m_screen(screenSize), m_autopilot(m_script, screenSize, [this] {
          std::vector<Autopilot::Button> out;
          for (const Target& t : Buttons())
              out.push_back({t.name, t.fromTop});
          return out;
      }) {
    // Input and Screen must both have the size in m_screen, which Buttons uses to flip y and
    // DrawPicture uses for its target.
    m_app.Input().SetScreenSize(screenSize);
    Engine::Screen::SetSize(screenSize);
    AddCommands();
}

// Defined here because the header only forward-declares RenderContext and Renderer, and unique_ptr
// needs the full types to delete them. m_renderer is declared after m_context, so it is destroyed
// first, while the context still exists.
Driver::~Driver() = default;

// The one place where the game is ticked. It stops early once the game wants to quit, so fewer
// frames than asked may run, and callers that loop on it must check WantsToQuit or have a limit of
// their own.
void Driver::RunFrames(int frames) {
    for (int i = 0; i < frames && !m_app.WantsToQuit(); ++i) {
        // Input is fed before the tick so that this frame sees it, and outside the timed span so
        // that it does not count as game logic.
        m_script.Feed(m_app.Input());
        auto start = std::chrono::steady_clock::now();
        m_app.Tick();
        auto end = std::chrono::steady_clock::now();
        // Counts every frame, focused or not. RunMonkey measures its length with it, so Stats must
        // not reset it.
        ++m_framesRun;
        if (m_frameObserver) m_frameObserver();
        // Frames of an unfocused game are left out, as they would pull the percentiles away from
        // the cost of real play.
        if (m_app.GetRuntime().IsFocused()) {
            m_logicMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            ++m_framesSinceStats;
        }
    }
}

void Driver::FinishScript() {
    // A gesture's answer comes once all its frames have been played.
    int guard = 0;
    // At most 600 frames, or ten game seconds. The limit also ends the loop when the game wants to
    // quit: RunFrames then does nothing and the script can never become idle.
    while (!m_script.IsIdle() && guard++ < 10 * FRAMES_PER_SECOND)
        RunFrames(1);
}

// Checks the arguments, queues the gesture on the script and plays it to its end. Every check
// comes before anything is queued, so a rejected gesture leaves no input behind. Where false is
// returned without setting error, the arguments did not fit the command's usage.
bool Driver::Gesture(const std::string& what, const Args& args, std::string& error) {
    if (!m_app.GetRuntime().IsFocused()) {
        error = "the game is not focused ('focus on' first)";
        return false;
    }
    // Four is the most that a gesture takes: the start and end points of a drag.
    double n[4];
    // The count must match exactly, which also keeps the writes inside n. It may fill part of n
    // before it fails, so n is read only after it returns true.
    auto numbers = [&](size_t count) {
        if (args.size() != count) return false;
        for (size_t i = 0; i < count; ++i)
            if (!DriverSession::ParseNumber(args[i], n[i])) return false;
        return true;
    };
    // One argument is a button's name and two are coordinates, so this case has to come before the
    // general tap.
    if (what == "tap" && args.size() == 1) {
        std::vector<Target> targets = Buttons();
        // Names need not be unique; the first match in the order of Buttons is tapped.
        auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.name == args[0]; });
        if (it == targets.end()) {
            error = "tap: no button '" + args[0] + "' can be reached now";
            return false;
        }
        m_script.Tap(it->fromTop);
    } else if (what == "tap") {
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
        // The screen size goes along because a swipe is given only a direction, not points.
        m_script.Swipe(it->second, m_screen);
    } else if (what == "back") {
        if (!args.empty()) return false;
        m_script.Back();
    }
    // Without this the command would return with the gesture merely queued, and a following state
    // would describe the game before it.
    FinishScript();
    return true;
}

void Driver::AddCommands() {
    AddTimeCommands();
    AddInputCommands();
    AddReportCommands();
}

// Commands that let game time pass, or move the device's clock.
void Driver::AddTimeCommands() {
    DriverSession& s = m_session;
    s.AddCommand("wait", "wait SECONDS", [this](const Args& a, Json&, std::string& error) {
        double seconds;
        if (a.size() != 1 || !DriverSession::ParseNumber(a[0], seconds)) return false;
        if (seconds < 0 || seconds > MAX_WAIT_SECONDS) {
            error = "wait: SECONDS must be between 0 and 86400";
            return false;
        }
        // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 seconds (0.6 of a frame)
        // are one, and 0.001 seconds are none.
        RunFrames(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
        return true;
    });
    s.AddCommand("clock", "clock SECONDS", [this](const Args& a, Json&, std::string& error) {
        double seconds;
        if (a.size() != 1 || !DriverSession::ParseNumber(a[0], seconds)) return false;
        // The limit holds in both directions, since the clock may be moved back. It also keeps the
        // tick count below in range: about 3.15e9 seconds × 1e7 is 3.15e16, well inside an
        // int64_t.
        if (std::abs(seconds) > 100.0 * 365 * 24 * 3600) {
            error = "clock: SECONDS is more than a hundred years";
            return false;
        }
        Engine::ManualClock* clock = m_app.SimulatedClock();
        // A tick is 100 nanoseconds, so 1.5 seconds add 15,000,000. Only the clock is moved; no
        // frame runs, so the game has not yet ticked with the new time when the command answers.
        clock->SetUtcTicks(clock->UtcTicks() + static_cast<int64_t>(seconds * 1e7));
        return true;
    });
    s.AddCommand("play", "play YARDS", [this](const Args& a, Json& answer, std::string& error) {
        double yards;
        if (a.size() != 1 || !DriverSession::ParseNumber(a[0], yards) || yards < 0 || yards > MAX_PLAY_YARDS)
            return false;
        // A fraction is cut off, so 2.9 plays two yards. Zero is allowed and just brings the game
        // to the idle home screen.
        return Play(static_cast<int>(yards), answer, error);
    });
    s.AddCommand("monkey", "monkey SECONDS", [this](const Args& a, Json& answer, std::string& error) {
        double seconds;
        if (a.size() != 1 || !DriverSession::ParseNumber(a[0], seconds)) return false;
        if (seconds < 0 || seconds > MAX_WAIT_SECONDS) {
            error = "monkey: SECONDS must be between 0 and 86400";
            return false;
        }
        return RunMonkey(seconds, answer, error);
    });
}

// Commands that reach the game as a player or the device would: gestures, focus, the network and links.
void Driver::AddInputCommands() {
    DriverSession& s = m_session;
    for (const char* g : {"tap", "drag", "swipe", "back"}) {
        // A gesture added to the loop needs an entry here as well, or at() throws while the driver
        // is being constructed.
        static const std::map<std::string, std::string> USAGE = {{"tap", "tap X Y | tap NAME"},
                                                                 {"drag", "drag X Y X Y"},
                                                                 {"swipe", "swipe up|down|left|right"},
                                                                 {"back", "back"}};
        std::string name = g;
        // The name is captured by value, as the command outlives this loop, and it tells the
        // shared Gesture which case to take.
        s.AddCommand(name, USAGE.at(name),
                     [this, name](const Args& a, Json&, std::string& error) { return Gesture(name, a, error); });
    }
    s.AddCommand("focus", "focus on|off", [this](const Args& a, Json&, std::string&) {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
        // While focus is off, gestures and play are refused. Wait still ticks the game, but those
        // frames are not in the stats.
        m_app.SetFocus(a[0] == "on");
        return true;
    });
    s.AddCommand("online", "online on|off", [this](const Args& a, Json&, std::string&) {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
        // The override stays until it is set again; a monkey run puts back the one it found when
        // it finishes.
        m_app.Network().SetOverride(a[0] == "on");
        return true;
    });
    s.AddCommand("link", "link URL", [this](const Args& a, Json&, std::string& error) {
        if (a.size() != 1) return false;
        // Only the presence of a scheme separator is checked, to catch a bare word; what the link
        // means is left to the game.
        if (a[0].find("://") == std::string::npos) {
            error = "link: expected an address such as https://example.org/?eventId=summer, not '" + a[0] + "'";
            return false;
        }
        m_app.Desktop().Links().Deliver(a[0]);
        return true;
    });
}

void Driver::AddReportCommands() {
    DriverSession& s = m_session;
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
        // Set only after the picture has been written, so an answer with a file means that the
        // file was saved.
        answer["file"] = a[0];
        return true;
    });
    s.AddCommand("quit", "quit", [this](const Args& a, Json&, std::string&) {
        if (!a.empty()) return false;
        // The game is told to quit as well as the session, so that both end together.
        m_app.Quit();
        m_session.Stop();
        return true;
    });
}

std::string Driver::UncutSample(const Game::Game& game) const {
    // Where blades are left, so that a yard no mower can finish names its unreachable spots.
    const Game::Level* level = game.GetLevel();
    const Game::GrassMesh* grass = level ? level->GetGrassMesh() : nullptr;
    if (!grass) return {};
    std::string sample;
    int listed = 0;
    const Engine::Vec2i size = grass->SessionGridSize();
    // Both loops test the limit, so the scan ends at the 40th cell and does not go on through the
    // remaining rows.
    for (int y = 0; y < size.y && listed < UNCUT_SAMPLE; ++y)
        for (int x = 0; x < size.x && listed < UNCUT_SAMPLE; ++x)
            if (grass->IsUncutGrassAtGrid({x, y})) {
                Engine::Vec2 at = grass->GridPosToWorld({x, y});
                // The first entry opens the phrase and later ones are only spaced, giving "; uncut
                // at (1.00, 2.50) (1.20, 2.50)". With nothing uncut the result is empty and the
                // caller's message reads on without it.
                sample += fmt::format("{}({:.2f}, {:.2f})", listed++ ? " " : "; uncut at ", at.x, at.y);
            }
    return sample;
}

// Alternates one autopilot decision with one frame until enough yards are done and the home screen
// waits for input. The decision goes into m_script, and RunFrames feeds it to the game. The checks
// at the top matter because the loop uses the player data and the state machine without testing
// them again.
bool Driver::Play(int yards, Json& answer, std::string& error) {
    Game::Game* game = Game::Game::Instance();
    if (!game || !game->HasPlayerData() || !Game::Game::State()) {
        error = "play: the game has not loaded";
        return false;
    }
    if (!m_app.GetRuntime().IsFocused()) {
        error = "play: the game is not focused ('focus on' first)";
        return false;
    }
    // Counted from the yards already done: after 12 completed yards, "play 3" runs until 15.
    const int target = game->GetPlayerData().numLevelsCompleted + yards;
    // A snapshot that changes whenever grass is cut, a yard is completed or the state moves on.
    // Without a level the grass counts as -1, which differs from a finished yard's 0, so loading
    // or leaving a level is progress too.
    auto progress = [game] {
        const Game::Level* level = game->GetLevel();
        const Game::GrassMesh* grass = level ? level->GetGrassMesh() : nullptr;
        return std::make_tuple(game->GetPlayerData().numLevelsCompleted, grass ? grass->NumGrassRemaining() : -1,
                               Game::Game::State()->CurrentStateID());
    };
    auto last = progress();
    int sinceProgress = 0;
    const double frameSeconds = 1.0 / FRAMES_PER_SECOND;
    while (!m_app.WantsToQuit()) {
        const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
        const Game::Mower* mower = game->GetMower();
        // A question still up (a guided chest's offer) is answered before the play counts as done.
        const Game::UI* ui = Game::UI::Get();
        // Being in the home state is not enough: it must have settled, the mower must be waiting
        // for input and no dialog may be open, so that the next command starts from a known point.
        const bool idleAtHome = home && home->IsIdle() && mower &&
                                mower->GetControlState() == Game::Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT &&
                                !(ui && ui->DialogManager().IsDialogUp());
        // Tested before the autopilot decides, so that it does not start another yard once the
        // target is met.
        if (idleAtHome && game->GetPlayerData().numLevelsCompleted >= target) break;
        // The time step must match the single frame run below, or the autopilot's sense of time
        // drifts from the game's.
        m_autopilot.Decide(static_cast<float>(frameSeconds));
        RunFrames(1);
        auto now = progress();
        if (now != last) {
            last = now;
            // Any change starts the count anew, so the limit applies to 7200 unchanged frames in a
            // row, not to the length of the whole play.
            sinceProgress = 0;
        } else if (++sinceProgress > PLAY_STALL_SECONDS * FRAMES_PER_SECOND) {
            error = fmt::format("play: no progress for {} game seconds (state {}, grass left {}{})", PLAY_STALL_SECONDS,
                                std::get<2>(now), std::get<1>(now), UncutSample(*game));
            return false;
        }
    }
    // This is the player's total, not the number of yards mown by this command.
    answer["yards"] = game->GetPlayerData().numLevelsCompleted;
    return true;
}

// The question is told from other dialogs by its title alone. A dialog without setup data has no
// title to compare and is not taken for it.
Tarn::UIDialogBase* Driver::QuitQuestion() const {
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    Tarn::UIDialogBase* dialog = ui ? ui->DialogManager().CurrentDialog() : nullptr;
    if (!dialog || !dialog->Setup() || dialog->Setup()->title != Tarn::TarnUI::QUIT_TITLE) return nullptr;
    return dialog;
}

// Returns true whenever the question is up, even if it could not be answered yet. The caller then
// skips its own move and calls again, until the dialog is gone.
bool Driver::DeclineQuit(Monkey& monkey) {
    Tarn::UIDialogBase* question = QuitQuestion();
    if (!question) return false;
    // The back key answers no, but only once the buttons answer; pressed while the question grows in, it is
    // swallowed, and once answered the buttons stop answering while it fades out.
    const Tarn::UIButton* no = question->Button(1);
    if (no && no->IsButtonEnabled() && no->Interactable()) {
        m_script.Back();
        FinishScript();
        monkey.CountQuitDeclined();
    }
    // Runs in both cases, letting the dialog's animation go on. It also moves m_framesRun forward,
    // so the monkey's loop gets nearer its end even while it waits.
    RunFrames(QUIT_LOOK_FRAMES);
    return true;
}

// Repeats one step until its frames are used up: decline a quit question if there is one,
// otherwise ask the monkey for a move based on the buttons reachable now and run it as commands. A
// failing command ends the run with an error that names the command line.
bool Driver::RunMonkey(double seconds, Json& answer, std::string& error) {
    // With no seed set, the first run uses 1 and the second 1 + 7919 = 7920. Runs within a session
    // thus differ, yet the same sequence of runs gives the same seeds again.
    const uint32_t seed = m_app.Options().seed.value_or(MONKEY_DEFAULT_SEED) + MONKEY_SEED_STEP * m_monkeyRuns++;
    Monkey monkey(seed, m_screen);
    // Kept as an optional, so that having no override at all can be restored as well as on or off.
    const std::optional<bool> network = m_app.Network().Override();
    // The end is a frame number because the moves run frames of their own. Moves are not cut
    // short, so the last one may go somewhat past it.
    const uint64_t end = m_framesRun + static_cast<uint64_t>(std::llround(seconds * FRAMES_PER_SECOND));
    while (m_framesRun < end && !m_app.WantsToQuit()) {
        if (DeclineQuit(monkey)) continue;
        std::vector<Engine::Vec2> points;
        for (const Target& t : Buttons())
            points.push_back(t.fromTop);
        for (const std::string& line : monkey.NextMove(points, m_app.Network().IsReachable())) {
            Json ignored = Json::object();
            // Going through the session gives a move the same checks as a typed command, and the
            // line in the error message can be entered by hand to repeat it.
            if (!m_session.Execute(DriverSession::Split(line), ignored, error)) {
                error = "monkey: '" + line + "' failed: " + error;
                return false;
            }
            // Whatever else was planned waits until the question is answered.
            if (QuitQuestion()) break;
        }
    }
    // It leaves the game as it found it: in front of the player, on the network it had.
    m_app.SetFocus(true);
    m_app.Network().SetOverride(network);
    // Quitting is a failure here because the monkey declines every quit question it sees, so the
    // game should still be running.
    if (m_app.WantsToQuit()) {
        error = "monkey: the game quit";
        return false;
    }
    answer["seconds"] = seconds;
    const Json counts = monkey.CountsJson();
    // The counts are merged into the top level of the answer, beside "seconds".
    for (auto it = counts.begin(); it != counts.end(); ++it)
        answer[it.key()] = it.value();
    return true;
}

// Lists what a tap can really reach. An object must have an active component that handles clicks,
// must not be a disabled Selectable, and must be what a hit test at its centre finds. The result
// holds only for the current frame, so callers ask again after frames have run.
std::vector<Driver::Target> Driver::Buttons() const {
    std::vector<Target> out;
    Engine::Scene& scene = const_cast<App::GameApp&>(m_app).GetScene();
    auto* events = scene.GetSystem<Engine::PointerEventSystem>();
    if (!events) return out;
    // An object may have several components that handle clicks; it is listed once.
    std::vector<const Engine::Object*> seen;
    for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene)) {
        for (Engine::Component* c : canvas->GetObject().GetComponentsInChildren<Engine::Component>()) {
            auto* handler = dynamic_cast<Engine::PointerHandler*>(c);
            if (!handler || !c->IsActiveAndEnabled()) continue;
            if (!(handler->HandledPointerEvents() & Engine::POINTER_CLICK)) continue;
            if (auto* s = dynamic_cast<Engine::Selectable*>(c); s && !s->IsInteractable()) continue;
            Engine::Object& o = c->GetObject();
            if (std::find(seen.begin(), seen.end(), &o) != seen.end()) continue;
            Engine::RectTransform* rect = Engine::RectTransform::Of(o);
            Engine::Canvas* own = Engine::Canvas::Containing(o);
            if (!rect || !own) continue;
            Engine::Rect r = rect->GetRect();
            // The centre of the local rectangle: a minimum of (10, 20) and a size of (100, 40)
            // give (60, 40), which is then projected with the camera of the object's own canvas.
            Engine::Vec2 screen = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own->EventCamera());
            Engine::Object* hit = events->HitAt(screen);
            // A hit on a child counts, such as the label that covers a button's middle. Any other
            // hit means that something lies over the centre, and a tap there would not reach this
            // object.
            if (!hit || (hit != &o && !hit->IsChildOf(o))) continue;
            seen.push_back(&o);
            // Screen points count y from the bottom and taps from the top: on a screen 1920 high,
            // y = 1800 becomes 120.
            out.push_back({o.Name(), {screen.x, static_cast<float>(m_screen.y) - screen.y}});
        }
    }
    return out;
}

// A text shown in several places is listed once, at its first position. Inactive and empty texts
// are left out.
std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> out;
    Engine::Scene& scene = const_cast<App::GameApp&>(m_app).GetScene();
    for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene))
        for (Engine::UIText* t : canvas->GetObject().GetComponentsInChildren<Engine::UIText>())
            if (t->IsActiveAndEnabled() && !t->Text().empty() &&
                std::find(out.begin(), out.end(), t->Text()) == out.end())
                out.push_back(t->Text());
    return out;
}

// Keys are present even when their source is not: before loading, for example, the player's values
// are null instead of missing, so a reader need not test for them.
Json Driver::State() const {
    Json state = Json::object();
    const Game::Game* game = Game::Game::Instance();
    const Game::GameStateMachine* machine = Game::Game::State();
    std::string id = machine ? machine->CurrentStateID() : std::string();
    if (!m_app.GetRuntime().IsFocused())
        state["state"] = "suspended";
    else
        state["state"] = id.empty() ? "loading" : id;
    // At home the screen is the home state's sub-screen ("home", "shop", "options" ...).
    state["screen"] = nullptr;
    if (const auto* home = machine ? machine->GetCurrentState<Game::GameStateHome>() : nullptr)
        state["screen"] = home->SubState();
    const Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    const Tarn::UIDialogBase* dialog = ui ? ui->DialogManager().CurrentDialog() : nullptr;
    state["dialog"] = dialog ? Json(dialog->GetObject().Name()) : Json(nullptr);
    if (game && game->HasPlayerData()) {
        Game::Game& g = *Game::Game::Instance();
        state["street"] = g.GetPlayerData().currentStreet;
        state["house"] = g.GetPlayerData().currentHouse;
        state["yards"] = g.GetPlayerData().numLevelsCompleted;
        state["rank"] = g.GetPlayerData().GetCurrentProgress().rank;
    } else {
        state["street"] = state["house"] = state["yards"] = state["rank"] = nullptr;
    }
    // What each chest slot holds, "" for an empty one.
    if (Game::OfferManager* offers = Game::Game::Offers())
        state["chests"] = offers->Chests().chestsHeld;
    else
        state["chests"] = nullptr;
    const Game::InventoryLawnMower* inventory = Game::Game::Inventory();
    state["coins"] = inventory ? Json(inventory->TotalCash()) : Json(nullptr);
    // The critters found so far, each once.
    state["critters"] =
        inventory ? Json(inventory->Owned().GetOwnedItemsByClass(Game::InventoryLawnMower::ITEM_CLASS_CRITTER).size())
                  : Json(nullptr);
    const Game::Level* level = game ? game->GetLevel() : nullptr;
    const Game::GrassMesh* grass = level ? level->GetGrassMesh() : nullptr;
    state["grassLeft"] = grass ? Json(grass->NumGrassRemaining()) : Json(nullptr);
    const Game::Mower* mower = game ? game->GetMower() : nullptr;
    if (mower) {
        Engine::Vec2 pos = mower->Pos();
        // The mower's local right axis is its forward direction. The angle runs from +x towards
        // +y, so (0, 1) is 90, and (0, -1) gives -90, reported as 270.
        Engine::Vec3 forward = mower->GetObject().Right();
        double heading = std::atan2(forward.y, forward.x) * 180.0 / 3.14159265358979;
        if (heading < 0.0) heading += 360.0;
        state["mower"] = {{"x", Round2(pos.x)}, {"y", Round2(pos.y)}, {"heading", Round2(heading)}};
    } else {
        state["mower"] = nullptr;
    }
    Json buttons = Json::array();
    for (const Target& t : Buttons())
        buttons.push_back(t.name);
    state["buttons"] = buttons;
    state["texts"] = Texts();
    state["errors"] = Engine::Log::Errors();
    return state;
}

// Reports the costs gathered since the last call and then starts a new measuring period, so asking
// twice in a row gives no frames the second time.
Json Driver::Stats() {
    Json stats = Json::object();
    Json logic = Json::object();
    logic["p50"] = Round2(Percentile(m_logicMs, 0.5));
    logic["p99"] = Round2(Percentile(m_logicMs, 0.99));
    logic["max"] = Round2(m_logicMs.empty() ? 0.0 : *std::max_element(m_logicMs.begin(), m_logicMs.end()));
    stats["logicMs"] = logic;
    // Focused frames only, the same ones that logicMs describes.
    stats["frames"] = m_framesSinceStats;
    Engine::Scene& scene = m_app.GetScene();
    stats["objects"] = scene.ObjectCount();
    stats["routines"] = scene.Routines().Count();
    stats["tweens"] = scene.Tweens().Count();
    stats["rssMb"] = Round2(ResidentMegabytes());
    // Belongs to the latest shot and is not reset, so it may be older than the period that drawMs
    // covers.
    stats["drawCalls"] = m_lastDrawCalls;
    stats["drawMs"] = {{"p50", Round2(Percentile(m_drawMs, 0.5))},
                       {"max", Round2(m_drawMs.empty() ? 0.0 : *std::max_element(m_drawMs.begin(), m_drawMs.end()))},
                       {"shots", m_drawMs.size()}};
    // Must come after the percentiles above, which read these samples.
    m_logicMs.clear();
    m_drawMs.clear();
    m_framesSinceStats = 0;
    return stats;
}

Engine::Image Driver::DrawPicture() {
    // The target goes before the picture is written, so that the two are not held at once.
    Engine::RenderTargetDesc desc;
    desc.width = m_screen.x;
    desc.height = m_screen.y;
    Engine::RenderTarget target(desc);
    // The drawing is timed up to its pixels being read back, which waits for the rasteriser to finish.
    const auto start = std::chrono::steady_clock::now();
    m_renderer->Render(m_app.GetScene(), &target);
    Engine::Image pixels = target.ReadPixels();
    m_drawMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Read after rendering, as it describes the picture just drawn.
    m_lastDrawCalls = m_renderer->Stats().drawCalls;
    return pixels;
}

bool Driver::Shot(const std::string& file, std::string& error) {
    // Context and renderer are made at the first shot, so a session without pictures needs
    // neither. The renderer is created only once a context exists, which DrawPicture relies on.
    // After a failure m_context is still null, and the next shot tries again.
    if (!m_context) {
        m_context = Engine::RenderContext::Create(&error);
        if (!m_context) return false;
        m_renderer = std::make_unique<Engine::Renderer>();
    }
    Engine::Image pixels = DrawPicture();
    if (!pixels.SavePng(file)) {
        error = "shot: cannot write '" + file + "'";
        return false;
    }
    return true;
}

} // namespace Drive
