#pragma once
/// The driver's protocol: one command a line in, one line of JSON out. Commands are looked up in a
/// table that each part of the game adds to; a handler fills the answer's fields and returns true,
/// or sets an error and returns false.

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Drive {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

class DriverSession {
public:
    using Handler = std::function<bool(const Args& args, Json& answer, std::string& error)>;

    /// `usage` is shown when the arguments do not fit ("wait SECONDS").
    void AddCommand(const std::string& name, std::string usage, Handler handler);

    /// Answers one line. Empty lines and lines starting with '#' give no answer.
    std::string Handle(const std::string& line);
    /// Runs one command as a line would, for commands made of other commands.
    bool Execute(const Args& words, Json& answer, std::string& error);
    /// Reads lines until end of input or until a handler asks to stop.
    void Run(std::istream& in, std::ostream& out);
    void Stop() { m_stopped = true; }
    bool IsStopped() const { return m_stopped; }

    /// Splits a line into words; double quotes group words ("tap \"Play now\"").
    static Args Split(const std::string& line);
    /// Parses a number argument, or explains which one is wrong.
    static bool ParseNumber(const std::string& text, double& out);

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Command> m_commands;
    bool m_stopped = false;
};

} // namespace Drive
