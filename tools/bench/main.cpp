// The driver with a frame timer: it reads the driver's commands, and also
//   time FRAMES [still]
// which draws the current game FRAMES times at the screen's size, one logic frame apart (or all of
// the same moment with "still"), and answers with the wall time of the drawing (fastest, median,
// 90th percentile), the processor time of all drawing threads a frame, and the last frame's counts.
// Its `shot` draws through the same renderer, so that programs and uploads are shared.
//
// For comparing builds: the machine's load moves wall times, so compare runs made in the same
// minute, and prefer the processor time and the counts.

#include "drive/DriverMain.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

constexpr double MAX_FRAMES = 10000;

double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

class FrameTimer : public Drive::DriverAddOn {
public:
    FrameTimer(App::GameApp& app, Drive::Driver& driver, Engine::Vec2i screen)
        : m_app(app), m_driver(driver), m_screen(screen) {}

    bool Start(std::string& error) {
        m_context = Engine::RenderContext::Create(&error);
        if (!m_context) return false;
        m_renderer = std::make_unique<Engine::Renderer>();
        m_target = std::make_unique<Engine::RenderTarget>(Engine::RenderTargetDesc{m_screen.x, m_screen.y, true, 1});
        Drive::DriverSession& s = m_driver.Session();
        s.AddCommand("time", "time FRAMES [still]", [this](const Drive::Args& a, Drive::Json& answer, std::string&) {
            double frames = 0;
            if (a.empty() || a.size() > 2 || !Drive::DriverSession::ParseNumber(a[0], frames)) return false;
            if (frames < 1 || frames > MAX_FRAMES || (a.size() == 2 && a[1] != "still")) return false;
            Time(static_cast<int>(frames), a.size() == 2, answer);
            return true;
        });
        s.AddCommand("shot", "shot FILE", [this](const Drive::Args& a, Drive::Json& answer, std::string& error) {
            if (a.size() != 1) return false;
            Draw();
            if (!m_target->ReadPixels().SavePng(a[0])) {
                error = "shot: cannot write '" + a[0] + "'";
                return false;
            }
            answer["file"] = a[0];
            return true;
        });
        return true;
    }

private:
    void Draw() {
        m_renderer->Render(m_app.GetScene(), m_target.get());
        m_renderer->WaitForGpu();
    }

    void Time(int frames, bool still, Drive::Json& answer) {
        Draw(); // programs and first uploads are not part of a frame
        std::vector<double> wall;
        const std::clock_t cpuStart = std::clock();
        double cpuOutside = 0.0;
        for (int f = 0; f < frames; ++f) {
            if (!still) {
                const std::clock_t logicStart = std::clock();
                m_driver.RunFrames(1);
                cpuOutside += static_cast<double>(std::clock() - logicStart);
            }
            const auto start = std::chrono::steady_clock::now();
            Draw();
            wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double cpu = static_cast<double>(std::clock() - cpuStart) - cpuOutside;
        std::sort(wall.begin(), wall.end());
        auto at = [&](double share) { return wall[static_cast<size_t>(share * static_cast<double>(wall.size() - 1))]; };
        const Engine::RenderStats& stats = m_renderer->Stats();
        answer["fastestMs"] = Round2(wall.front());
        answer["medianMs"] = Round2(at(0.5));
        answer["p90Ms"] = Round2(at(0.9));
        answer["cpuMs"] = Round2(1000.0 * cpu / CLOCKS_PER_SEC / frames);
        answer["drawCalls"] = stats.drawCalls;
        answer["shadowDrawCalls"] = stats.shadowDrawCalls;
        answer["triangles"] = stats.triangles;
        answer["uploads"] = stats.uploads;
        answer["renderer"] = m_context->Description();
    }

    App::GameApp& m_app;
    Drive::Driver& m_driver;
    Engine::Vec2i m_screen;
    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
    std::unique_ptr<Engine::RenderTarget> m_target;
};

} // namespace

int main(int argc, char** argv) {
    return Drive::RunDriverProgram(argc, argv, {540, 1170},
                                   [](App::GameApp& app, Drive::Driver& driver, Engine::Vec2i screen,
                                      std::string& error) -> std::unique_ptr<Drive::DriverAddOn> {
                                       auto timer = std::make_unique<FrameTimer>(app, driver, screen);
                                       if (!timer->Start(error)) return nullptr;
                                       return timer;
                                   });
}
