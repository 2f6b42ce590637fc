#pragma once
// The real game with the driver in this process, on a data directory of its own: tests speak the driver's
// commands to it a line at a time and read its answers, as a player's script would.

#include "app/GameApp.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace PlayTest {

class DrivenGame : public ::testing::Test {
protected:
    static constexpr Engine::Vec2i SCREEN{720, 1280};

    /// `name` keeps this game's folder apart from other tests'.
    DrivenGame(const std::string& name, uint32_t seed)
        : m_dir(std::filesystem::temp_directory_path() / ("gs-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_dir);
        // The error log is the process's: lines from games that earlier tests ran are not this game's.
        Engine::Log::ClearErrors();
        App::AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = seed;
        o.clock = "2027-03-01T09:00:00";
        // As the driver's main sets it before the game starts: the game fits its camera while it loads.
        Engine::Screen::SetSize(SCREEN);
        app = std::make_unique<App::GameApp>(o, App::GameApp::Mode::Driver);
        std::string error;
        EXPECT_TRUE(app->Start(error)) << error;
        driver = std::make_unique<Drive::Driver>(*app, SCREEN);
    }
    ~DrivenGame() override {
        driver.reset();
        app.reset();
        std::filesystem::remove_all(m_dir);
    }

    Drive::Json Ask(const std::string& line) { return Drive::Json::parse(driver->Session().Handle(line)); }
    bool Shows(const std::string& text) { return Has(Ask("state")["texts"], text); }
    bool CanTap(const std::string& name) { return Has(Ask("state")["buttons"], name); }
    /// Draws the frame into build/preview/`name`.png.
    void Shot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(GS_TEST_BUILD_DIR) / "preview";
        std::filesystem::create_directories(folder);
        Ask("shot " + (folder / (name + ".png")).string());
    }

    std::filesystem::path m_dir;
    std::unique_ptr<App::GameApp> app;
    std::unique_ptr<Drive::Driver> driver;

private:
    static bool Has(const Drive::Json& list, const std::string& what) {
        return std::find(list.begin(), list.end(), what) != list.end();
    }
};

} // namespace PlayTest
