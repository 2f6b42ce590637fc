#pragma once
/// A non-blocking UDP socket: send a datagram to an address, and take waiting datagrams with the address each
/// came from, so that a caller can drop replies from anyone but the host it asked (network time does).
/// Receiving never blocks; WaitReadable lets a worker thread sleep until something arrives.

#include "engine/net/SocketAddress.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

class UdpSocket {
public:
    UdpSocket() = default;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() { Close(); }

    /// Opens a socket able to talk to `peer`'s family, on a port the system picks.
    bool OpenFor(const SocketAddress& peer);
    /// Opens a socket bound to `local`; port 0 lets the system pick (LocalAddress tells which).
    bool Bind(const SocketAddress& local);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    /// Sends one datagram. False when the system refused it (LastError says why).
    bool SendTo(const SocketAddress& to, std::span<const uint8_t> data);
    /// Takes the next waiting datagram into `buffer` and its sender into `from`. Gives the datagram's whole size,
    /// which is more than the buffer's when it was cut to fit; nothing when none waits or on an error (LastError
    /// is then set).
    std::optional<size_t> ReceiveFrom(std::span<uint8_t> buffer, SocketAddress& from);
    /// Blocks for at most `seconds` until a datagram waits. True when one does.
    bool WaitReadable(double seconds);

    SocketAddress LocalAddress() const;
    const std::string& LastError() const { return m_error; }

private:
    bool OpenSocket(bool ipv6);
    bool Fail(const char* what);

    int m_fd = -1;
    std::string m_error;
};

} // namespace Engine
