/*
 * Runs a child program with its standard input and output joined to two pipes and exchanges lines
 * of text with it. The constructor opens the pipes and forks; Send writes into one pipe, and Read
 * gathers bytes from the other in m_pending until a whole line can be parsed. Close gives up the
 * pipe ends and the process id and sets them to -1, so the destructor can call it again after Kill
 * or an earlier Close.
 */
#include "DriverProcess.h"

#include "TestPaths.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace PlayTest {

DriverProcess::DriverProcess(const std::vector<std::string>& args, const std::filesystem::path& log) {
    int in[2], out[2];
    // Close-on-exec keeps the child from inheriting the write end of its own input, which would
    // stop it from ever seeing the end of input. The copies made by dup2 do not carry the flag, so
    // they survive execv.
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    const std::string program = (TestEnv::BuildDir() / "greenstripe-drive").string();
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        if (err >= 0) dup2(err, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        static constexpr char FAILED[] = "the driver could not be started\n";
        [[maybe_unused]] ssize_t written = write(STDERR_FILENO, FAILED, sizeof FAILED - 1);
        _exit(127);
    }
    if (err >= 0) close(err);
    close(in[0]);
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
    if (m_pid < 0) Close();
}

DriverProcess::~DriverProcess() {
    Close();
}

bool DriverProcess::Send(const std::string& line) {
    if (m_in < 0) return false;
    const std::string text = line + "\n";
    return write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::optional<nlohmann::json> DriverProcess::Read(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (m_out >= 0) {
        if (size_t end = m_pending.find('\n'); end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            // With exceptions turned off, a malformed line comes back as a discarded JSON value
            // instead of throwing.
            return nlohmann::json::parse(line, nullptr, false);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{m_out, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[1 << 14];
        const ssize_t n = read(m_out, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        m_pending.append(buffer, static_cast<size_t>(n));
    }
    return std::nullopt;
}

std::optional<nlohmann::json> DriverProcess::Ask(const std::string& line, double timeoutSeconds) {
    if (!Send(line)) return std::nullopt;
    return Read(timeoutSeconds);
}

void DriverProcess::Kill() {
    if (m_pid > 0) kill(m_pid, SIGKILL);
    Close();
}

int DriverProcess::Close() {
    if (m_in >= 0) close(m_in);
    m_in = -1;
    int status = -1;
    // The input has to be closed before this wait, because its end is what tells the child to
    // finish.
    if (m_pid > 0) waitpid(m_pid, &status, 0);
    m_pid = -1;
    if (m_out >= 0) close(m_out);
    m_out = -1;
    return status;
}

} // namespace PlayTest
