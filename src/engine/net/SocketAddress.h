#pragma once
/// An IPv4 or IPv6 address with a port, found from "host[:port]" text. Two addresses are equal when family,
/// address and port all match, which is how a caller accepts a reply only from the host it asked.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SocketAddress {
public:
    SocketAddress() = default;

    /// Looks up "host", "host:port", "[v6]" or "[v6]:port" (a bare IPv6 literal takes `defaultPort`) and gives the
    /// first address found. Blocks during the lookup, so call it off the main thread. Nothing when the text is
    /// malformed or the name unknown; the reason is then in `whyNot` when given.
    static std::optional<SocketAddress> Resolve(std::string_view hostAndPort, uint16_t defaultPort,
                                                std::string* whyNot = nullptr);
    /// Splits "host[:port]" as Resolve does, without a lookup. False when malformed.
    static bool SplitHostPort(std::string_view hostAndPort, uint16_t defaultPort, std::string& host, uint16_t& port);
    /// A numeric address ("127.0.0.1", "::1") without a lookup.
    static std::optional<SocketAddress> FromNumeric(std::string_view address, uint16_t port);

    bool IsValid() const { return m_size != 0; }
    bool IsIpv6() const;
    uint16_t Port() const;
    /// "203.0.113.5:123" or "[2001:db8::1]:123".
    std::string ToString() const;
    bool operator==(const SocketAddress& other) const;

    /// The system's form (a sockaddr), for the sockets.
    const void* Raw() const { return m_bytes.data(); }
    void* Raw() { return m_bytes.data(); }
    uint32_t RawSize() const { return m_size; }
    void SetRawSize(uint32_t size) { m_size = size <= CAPACITY ? size : 0; }
    static constexpr uint32_t CAPACITY = 28; // the size of an IPv6 address with its port and scope

private:
    alignas(8) std::array<unsigned char, CAPACITY> m_bytes{};
    uint32_t m_size = 0;
};

} // namespace Engine
