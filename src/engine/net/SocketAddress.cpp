/*
 * Stores an IPv4 or IPv6 socket address as raw bytes plus a size, in the layout the socket calls
 * use. Resolve and FromNumeric fill those bytes, the first by splitting and looking up a host, the
 * second by parsing a literal; Port, ToString and the comparison read them back according to the
 * family that IsIpv6 finds. Fields are copied out with memcpy, since a byte buffer promises
 * neither the alignment nor the type of a sockaddr.
 */
#include "engine/net/SocketAddress.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <cstddef>
#include <cstring>

namespace Engine {

namespace {

// FromNumeric copies a whole sockaddr_in6 into the buffer without a size check of its own; this
// guarantees the room.
static_assert(sizeof(sockaddr_in6) <= SocketAddress::CAPACITY);

// The whole text must be digits: from_chars takes no leading space or plus sign, and stopping
// early, as in 80a, fails the end check. The range test precedes the narrowing cast, so 65536 is
// refused instead of wrapping to 0.
bool ParsePort(std::string_view text, uint16_t& port) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

} // namespace

// A single colon separates host and port, but two or more mean a bare IPv6 literal, which
// therefore needs brackets to carry a port. For [::1]:7000 the bracket closes at index 4, giving
// host ::1 and port text 7000. The outputs may be changed even when this returns false.
bool SocketAddress::SplitHostPort(std::string_view text, uint16_t defaultPort, std::string& host, uint16_t& port) {
    port = defaultPort;
    std::string_view portText;
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string(text.substr(1, close - 1));
        std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            portText = rest.substr(1);
            if (portText.empty()) return false;
        }
    } else if (size_t colon = text.find(':'); colon != std::string_view::npos && text.rfind(':') == colon) {
        host = std::string(text.substr(0, colon));
        portText = text.substr(colon + 1);
        // A trailing colon with nothing after it is an error, not a request for the default port.
        if (portText.empty()) return false;
    } else {
        host = std::string(text); // a name, an IPv4 literal, or a bare IPv6 literal
    }
    if (host.empty() || host.find_first_of(" \t\r\n/") != std::string::npos) return false;
    // Without port text the default stands as given; ParsePort's range check applies only to a
    // written port.
    return portText.empty() || ParsePort(portText, port);
}

// The lookup can block on name resolution, so the caller waits for it. Only the first address
// found is used.
std::optional<SocketAddress> SocketAddress::Resolve(std::string_view hostAndPort, uint16_t defaultPort,
                                                    std::string* whyNot) {
    std::string host;
    uint16_t port = 0;
    if (!SplitHostPort(hostAndPort, defaultPort, host, port)) {
        if (whyNot) *whyNot = fmt::format("\"{}\" is not a host with an optional port", hostAndPort);
        return std::nullopt;
    }
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (code != 0 || !found) {
        if (whyNot) *whyNot = fmt::format("cannot look up {}: {}", host, ::gai_strerror(code));
        return std::nullopt;
    }
    SocketAddress result;
    // An address that does not fit is not copied, and the validity check below reports it.
    if (found->ai_addrlen <= CAPACITY) {
        std::memcpy(result.m_bytes.data(), found->ai_addr, found->ai_addrlen);
        result.m_size = static_cast<uint32_t>(found->ai_addrlen);
    }
    ::freeaddrinfo(found);
    if (!result.IsValid()) {
        if (whyNot) *whyNot = fmt::format("{} has no address of a known kind", host);
        return std::nullopt;
    }
    return result;
}

// Accepts literals only and never performs a lookup. Port 0 is allowed here, unlike in a written
// host and port. An IPv6 result has scope id 0.
std::optional<SocketAddress> SocketAddress::FromNumeric(std::string_view address, uint16_t port) {
    std::string text(address);
    SocketAddress result;
    sockaddr_in v4 = {};
    sockaddr_in6 v6 = {};
    if (::inet_pton(AF_INET, text.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        std::memcpy(result.m_bytes.data(), &v4, sizeof(v4));
        result.m_size = sizeof(v4);
    } else if (::inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        std::memcpy(result.m_bytes.data(), &v6, sizeof(v6));
        result.m_size = sizeof(v6);
    } else {
        return std::nullopt;
    }
    return result;
}

bool SocketAddress::IsIpv6() const {
    sa_family_t family;
    std::memcpy(&family, m_bytes.data() + offsetof(sockaddr, sa_family), sizeof(family));
    return IsValid() && family == AF_INET6;
}

uint16_t SocketAddress::Port() const {
    if (!IsValid()) return 0;
    uint16_t port;
    std::memcpy(&port,
                m_bytes.data() + (IsIpv6() ? offsetof(sockaddr_in6, sin6_port) : offsetof(sockaddr_in, sin_port)),
                sizeof(port));
    return ntohs(port);
}

// IPv6 is bracketed so that the port's colon stays distinct, a form SplitHostPort reads back. The
// scope id is not printed, so two unequal addresses can give the same text.
std::string SocketAddress::ToString() const {
    if (!IsValid()) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (IsIpv6()) {
        sockaddr_in6 v6;
        std::memcpy(&v6, m_bytes.data(), sizeof(v6));
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
        return fmt::format("[{}]:{}", text, Port());
    }
    sockaddr_in v4;
    std::memcpy(&v4, m_bytes.data(), sizeof(v4));
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof(text));
    return fmt::format("{}:{}", text, Port());
}

// Compares the meaningful fields instead of the raw bytes, where padding or an IPv6 flow label
// could differ. Two invalid addresses are equal. The scope id counts because the same link-local
// address, such as fe80::1, can exist on several links.
bool SocketAddress::operator==(const SocketAddress& other) const {
    if (IsValid() != other.IsValid()) return false;
    if (!IsValid()) return true;
    if (IsIpv6() != other.IsIpv6() || Port() != other.Port()) return false;
    if (IsIpv6()) {
        sockaddr_in6 a, b;
        std::memcpy(&a, m_bytes.data(), sizeof(a));
        std::memcpy(&b, other.m_bytes.data(), sizeof(b));
        return std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof(a.sin6_addr)) == 0 && a.sin6_scope_id == b.sin6_scope_id;
    }
    sockaddr_in a, b;
    std::memcpy(&a, m_bytes.data(), sizeof(a));
    std::memcpy(&b, other.m_bytes.data(), sizeof(b));
    return a.sin_addr.s_addr == b.sin_addr.s_addr;
}

} // namespace Engine
