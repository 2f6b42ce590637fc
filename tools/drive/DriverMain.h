#pragma once
/// The start and end shared by the driver's programs: options, signals, the game on a screen of the
/// given size, the command loop on standard input and output, and the quit.

#include "drive/Driver.h"

#include <functional>
#include <memory>
#include <string>

namespace Drive {

/// What a program adds to the driver (the bench's frame timer); it lives while commands are read and
/// goes before the game does.
class DriverAddOn {
public:
    virtual ~DriverAddOn() = default;
};

/// Makes the program's add-on once the game runs; null with `error` set stops the program before any
/// command is read.
using DriverExtension =
    std::function<std::unique_ptr<DriverAddOn>(App::GameApp&, Driver&, Engine::Vec2i screen, std::string& error)>;

/// Runs a driver program; `defaultScreen` is its size unless `--size` gives one. Returns the exit code.
int RunDriverProgram(int argc, char** argv, Engine::Vec2i defaultScreen, const DriverExtension& extend = {});

} // namespace Drive
