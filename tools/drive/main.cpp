#include "app/AppOptions.h"
#include "app/QuitSignals.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = App::ParseAppOptions(argc, argv, true, exitCode);
    if (!options) return exitCode;
    // Commands are read from standard input; a closed pipe must not kill the game before it saves.
    std::signal(SIGPIPE, SIG_IGN);
    App::InstallQuitSignals();
    // One GL context serves the whole run, so a mesh that never changes needs no CPU copy once uploaded.
    Engine::Mesh::SetReleaseSealedStreams(true);

    Engine::Vec2i screen{options->width ? options->width : 720, options->height ? options->height : 1280};
    // The game fits its camera to the screen while it loads, which happens as the app starts.
    Engine::Screen::SetSize(screen);
    App::GameApp app(*options, App::GameApp::Mode::Driver);
    std::string error;
    if (!app.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Drive::Driver driver(app, screen);
    driver.Session().Run(std::cin, std::cout);
    app.Quit();
    return 0;
}
