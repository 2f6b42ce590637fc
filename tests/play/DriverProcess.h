#pragma once
/// The driver as a separate process, for whole-game tests that must stop it the hard way: commands go to its
/// standard input a line at a time, answers come back one JSON line each, and its log goes to a file.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace PlayTest {

class DriverProcess {
public:
    /// Starts build/greenstripe-drive with these arguments; its log is appended to `log`.
    DriverProcess(const std::vector<std::string>& args, const std::filesystem::path& log);
    /// Ends it with the end of input, as a closed window would, and waits.
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    bool IsRunning() const { return m_pid > 0; }
    /// Writes a command without waiting for its answer.
    bool Send(const std::string& line);
    /// The next answer, or nothing when the process ended or said nothing within the time.
    std::optional<nlohmann::json> Read(double timeoutSeconds);
    /// Send, then Read.
    std::optional<nlohmann::json> Ask(const std::string& line, double timeoutSeconds = 300.0);
    /// SIGKILL: nothing of it runs on, not even its quit handlers.
    void Kill();
    /// Closes its input and waits for it to end; its exit status, or -1.
    int Close();

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_pending;
};

} // namespace PlayTest
