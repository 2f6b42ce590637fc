#pragma once
/// One network-time query: a plain SNTP request to the configured server, run on a worker thread and
/// bounded to 10 seconds. The main thread starts it and polls IsDone once a frame; the result is a UTC
/// date-time, or nothing when the query failed. Only a whole 48-byte reply from the
/// address that was asked is taken. Without a host it fails at once.
/// Dropping the query before it ends is safe: the worker finishes on its own.

#include "engine/time/DateTime.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tarn {

class NtpClientFetch {
public:
    static constexpr double TIMEOUT_SECONDS = 10.0;
    static constexpr uint16_t NTP_PORT = 123;

    /// `server` is "host" or "host:port".
    explicit NtpClientFetch(std::string server) : m_server(std::move(server)) {}
    NtpClientFetch(const NtpClientFetch&) = delete;
    NtpClientFetch& operator=(const NtpClientFetch&) = delete;

    void DoFetch();
    bool IsDone() const;
    std::optional<Engine::DateTime> GetResult() const;
    void Dispose() {}

    /// The query itself, blocking: what the worker runs.
    static std::optional<Engine::DateTime> GetNetworkTime(const std::string& server, double timeoutSeconds);
    /// Reads a reply's transmit time (bytes 40..47).
    static Engine::DateTime ReplyTime(const uint8_t* reply48);

private:
    struct Shared {
        std::atomic<bool> done{false};
        std::optional<Engine::DateTime> result; // written once, before `done`
    };

    std::string m_server;
    std::shared_ptr<Shared> m_shared;
};

} // namespace Tarn
