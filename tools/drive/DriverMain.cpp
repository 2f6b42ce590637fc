#include "drive/DriverMain.h"

#include "app/AppOptions.h"
#include "app/QuitSignals.h"
#include "engine/render/Screen.h"

#include <csignal>
#include <cstdio>
#include <iostream>

namespace Drive {

int RunDriverProgram(int argc, char** argv, Engine::Vec2i defaultScreen, const DriverExtension& extend) {
    int exitCode = 0;
    auto options = App::ParseAppOptions(argc, argv, true, exitCode);
    if (!options) return exitCode;
    // Commands are read from standard input; a closed pipe must not kill the game before it saves.
    std::signal(SIGPIPE, SIG_IGN);
    App::InstallQuitSignals();

    Engine::Vec2i screen{options->width ? options->width : defaultScreen.x,
                         options->height ? options->height : defaultScreen.y};
    // The game fits its camera to the screen while it loads, which happens as the app starts.
    Engine::Screen::SetSize(screen);
    App::GameApp app(*options, App::GameApp::Mode::Driver);
    std::string error;
    if (!app.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Driver driver(app, screen);
    std::unique_ptr<DriverAddOn> addOn;
    if (extend && !(addOn = extend(app, driver, screen, error))) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    driver.Session().Run(std::cin, std::cout);
    app.Quit();
    addOn.reset();
    return 0;
}

} // namespace Drive
