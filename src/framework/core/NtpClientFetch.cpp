/*
 * Asks a time server for the current UTC time over UDP without holding up the caller. DoFetch
 * starts a detached thread that runs the blocking GetNetworkTime and leaves the outcome in a
 * shared block; the owner polls IsDone and then reads GetResult. An empty optional stands for
 * failure at any stage.
 */
#include "framework/core/NtpClientFetch.h"

#include "engine/net/SocketAddress.h"
#include "engine/net/UdpSocket.h"

#include <array>
#include <chrono>
#include <thread>

namespace Tarn {

namespace {
constexpr size_t PACKET_BYTES = 48;
constexpr uint8_t CLIENT_REQUEST = 0x1B; // version 3, client mode
// 1900-01-01 00:00, the origin of network time.
constexpr int64_t NTP_ORIGIN_TICKS = 599'266'080'000'000'000;

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

// Needs at least 48 readable bytes, since the transmit time occupies bytes 40 to 47. The fraction
// counts 1/2^32 of a second: 0x80000000 * 1000 >> 32 gives 500 ms. The 64-bit variables keep both
// products from overflowing.
Engine::DateTime NtpClientFetch::ReplyTime(const uint8_t* reply) {
    uint64_t seconds = BigEndian32(reply + 40);
    uint64_t fraction = BigEndian32(reply + 44);
    uint64_t millis = seconds * 1000 + ((fraction * 1000) >> 32);
    return Engine::DateTime(NTP_ORIGIN_TICKS + static_cast<int64_t>(millis) * Engine::TICKS_PER_MILLISECOND,
                            Engine::DateTimeKind::Utc);
}

std::optional<Engine::DateTime> NtpClientFetch::GetNetworkTime(const std::string& server, double timeoutSeconds) {
    if (server.empty()) return std::nullopt;
    auto start = std::chrono::steady_clock::now();
    std::optional<Engine::SocketAddress> peer = Engine::SocketAddress::Resolve(server, NTP_PORT);
    if (!peer) return std::nullopt;
    Engine::UdpSocket socket;
    if (!socket.OpenFor(*peer)) return std::nullopt;
    std::array<uint8_t, PACKET_BYTES> packet{};
    packet[0] = CLIENT_REQUEST;
    if (!socket.SendTo(*peer, packet)) return std::nullopt;
    // Anything that is not a whole reply from the server asked is dropped, and the wait goes on.
    for (double left = timeoutSeconds; left > 0; left = timeoutSeconds - SecondsSince(start)) {
        // After a dropped packet the wait shrinks: with a 5 s timeout and 2 s gone since the
        // start, 3 s remain.
        if (!socket.WaitReadable(left)) break;
        std::array<uint8_t, PACKET_BYTES> reply{};
        Engine::SocketAddress from;
        std::optional<size_t> size = socket.ReceiveFrom(reply, from);
        if (size && *size == PACKET_BYTES && from == *peer) return ReplyTime(reply.data());
    }
    return std::nullopt;
}

void NtpClientFetch::DoFetch() {
    // A fresh block per fetch means an earlier thread still running writes to its own block, not
    // this one.
    m_shared = std::make_shared<Shared>();
    if (m_server.empty()) {
        m_shared->done = true;
        return;
    }
    // The thread captures copies, not this object, so it can outlive the client. It sets done last
    // because GetResult reads the result once done is true.
    std::thread([shared = m_shared, server = m_server] {
        shared->result = GetNetworkTime(server, TIMEOUT_SECONDS);
        shared->done = true;
    }).detach();
}

bool NtpClientFetch::IsDone() const {
    return m_shared && m_shared->done;
}

std::optional<Engine::DateTime> NtpClientFetch::GetResult() const {
    if (!IsDone()) return std::nullopt;
    return m_shared->result;
}

} // namespace Tarn
