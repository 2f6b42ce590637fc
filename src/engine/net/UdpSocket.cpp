/*
 * Wraps one non-blocking UDP descriptor that the object owns, with -1 in m_fd standing for closed.
 * OpenFor and Bind both go through OpenSocket, which closes an earlier descriptor first, so one
 * object can be opened again for another address family. Refused system calls for opening,
 * binding, sending and receiving pass through Fail, which turns errno into the text kept in
 * m_error.
 */
#include "engine/net/UdpSocket.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

namespace Engine {

// The source is left at -1, so its destructor has nothing to close and the descriptor keeps a
// single owner.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_error(std::move(other.m_error)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool UdpSocket::OpenSocket(bool ipv6) {
    Close();
    m_error.clear();
    // SOCK_NONBLOCK is what makes ReceiveFrom return at once on an empty queue. SOCK_CLOEXEC keeps
    // the descriptor out of programs started with exec.
    m_fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return m_fd >= 0 || Fail("open a UDP socket");
}

bool UdpSocket::OpenFor(const SocketAddress& peer) {
    if (!peer.IsValid()) {
        m_error = "no address to talk to";
        return false;
    }
    return OpenSocket(peer.IsIpv6());
}

bool UdpSocket::Bind(const SocketAddress& local) {
    if (!OpenFor(local)) return false;
    if (::bind(m_fd, static_cast<const sockaddr*>(local.Raw()), local.RawSize()) == 0) return true;
    // Fail must come before Close, because closing may overwrite the errno it reports.
    Fail("bind");
    Close();
    return false;
}

void UdpSocket::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool UdpSocket::SendTo(const SocketAddress& to, std::span<const uint8_t> data) {
    if (!IsOpen() || !to.IsValid()) {
        m_error = "the socket is not open or the address is empty";
        return false;
    }
    ssize_t sent =
        ::sendto(m_fd, data.data(), data.size(), MSG_NOSIGNAL, static_cast<const sockaddr*>(to.Raw()), to.RawSize());
    if (sent < 0) return Fail("send");
    return static_cast<size_t>(sent) == data.size();
}

std::optional<size_t> UdpSocket::ReceiveFrom(std::span<uint8_t> buffer, SocketAddress& from) {
    if (!IsOpen()) return std::nullopt;
    sockaddr_storage sender = {};
    socklen_t senderSize = sizeof(sender);
    // MSG_TRUNC makes the call report the datagram's whole length even when the buffer is smaller.
    ssize_t got =
        ::recvfrom(m_fd, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (got < 0) {
        // An empty queue is an ordinary outcome here, so m_error keeps its earlier text.
        if (errno != EAGAIN && errno != EWOULDBLOCK) Fail("receive");
        return std::nullopt;
    }
    // The copy is bounded by the room in SocketAddress. A size above CAPACITY makes SetRawSize
    // store 0, so the address reads as invalid.
    std::memcpy(from.Raw(), &sender, std::min<size_t>(senderSize, SocketAddress::CAPACITY));
    from.SetRawSize(senderSize);
    return static_cast<size_t>(got);
}

bool UdpSocket::WaitReadable(double seconds) {
    if (!IsOpen()) return false;
    pollfd entry = {m_fd, POLLIN, 0};
    // Rounding up keeps a short wait from becoming a zero timeout: 0.0004 s gives 1 ms, not 0.
    // Negative times count as 0 and poll returns at once.
    int timeoutMs = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000.0));
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & POLLIN);
}

SocketAddress UdpSocket::LocalAddress() const {
    SocketAddress result;
    if (!IsOpen()) return result;
    sockaddr_storage local = {};
    socklen_t size = sizeof(local);
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return result;
    std::memcpy(result.Raw(), &local, std::min<size_t>(size, SocketAddress::CAPACITY));
    result.SetRawSize(size);
    return result;
}

bool UdpSocket::Fail(const char* what) {
    m_error = fmt::format("cannot {}: {}", what, std::strerror(errno));
    return false;
}

} // namespace Engine
