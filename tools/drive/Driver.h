#pragma once
/// The driver's commands over one running game. Input goes through the same pointer and key path as
/// a player's; time is simulated and moves only when a command lets it.

#include "app/GameApp.h"
#include "drive/Autopilot.h"
#include "drive/DriverSession.h"
#include "drive/Monkey.h"
#include "engine/input/PointerScript.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class RenderContext;
class Renderer;
} // namespace Engine

namespace Game {
class Game;
}

namespace Tarn {
class UIDialogBase;
}

namespace Drive {

class Driver {
public:
    Driver(App::GameApp& app, Engine::Vec2i screenSize);
    ~Driver();

    DriverSession& Session() { return m_session; }

    /// Runs logic frames, feeding scripted input, and records their cost.
    void RunFrames(int frames);
    /// Called after every frame that a command runs, so that a test can watch the game as it plays.
    void SetFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

private:
    void AddCommands();
    void AddTimeCommands();
    void AddInputCommands();
    void AddReportCommands();
    bool Gesture(const std::string& what, const Args& args, std::string& error);
    void FinishScript();
    struct Target {
        std::string name;
        Engine::Vec2 fromTop; // where a tap reaches it, in pixels from the top left
    };
    /// Every clickable element of the interface that a tap at its centre would reach, in drawing order.
    std::vector<Target> Buttons() const;
    /// The visible texts of the interface.
    std::vector<std::string> Texts() const;
    Json State() const;
    /// The autopilot mows that many more yards and stops at the idle home screen.
    bool Play(int yards, Json& answer, std::string& error);
    std::string UncutSample(const Game::Game& game) const;
    /// Random moves for that many seconds of frames; never says yes to quitting.
    bool RunMonkey(double seconds, Json& answer, std::string& error);
    /// The quit question, when it is the dialog up now.
    Tarn::UIDialogBase* QuitQuestion() const;
    /// Answers the quit question no with the back key once its buttons answer; false when it is not up.
    bool DeclineQuit(Monkey& monkey);
    Json Stats();
    bool Shot(const std::string& file, std::string& error);
    /// Draws the current frame off screen and reads it back, timing it.
    Engine::Image DrawPicture();

    App::GameApp& m_app;
    Engine::Vec2i m_screen;
    DriverSession m_session;
    Engine::PointerScript m_script;
    Autopilot m_autopilot;
    std::vector<double> m_logicMs;
    std::vector<double> m_drawMs;
    uint64_t m_framesSinceStats = 0;
    uint64_t m_framesRun = 0;
    uint32_t m_monkeyRuns = 0;
    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
    int m_lastDrawCalls = 0;
    std::function<void()> m_frameObserver;
};

} // namespace Drive
