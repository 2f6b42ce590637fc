/*
 * Decides reachability from the local interface list alone, without sending anything. IsReachable
 * returns the override if one is set; otherwise ListInterfaces takes a fresh snapshot and
 * AnyUsable looks for one address that qualifies. Addresses travel between the two as numeric
 * text, so AnyUsable can also judge a hand-made list.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

namespace Engine {

namespace {

bool IsUsableIpv4(const in_addr& address) {
    uint32_t host = ntohl(address.s_addr);
    bool unspecified = host == 0;
    bool loopback = (host >> 24) == 127;
    bool linkLocal = (host >> 16) == 0xa9fe; // 169.254/16: what a machine gives itself without a network
    return !unspecified && !loopback && !linkLocal;
}

bool IsUsableIpv6(const in6_addr& address) {
    return !IN6_IS_ADDR_UNSPECIFIED(&address) && !IN6_IS_ADDR_LOOPBACK(&address) && !IN6_IS_ADDR_LINKLOCAL(&address);
}

bool IsUsableAddress(const std::string& text) {
    in_addr v4;
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return IsUsableIpv4(v4);
    in6_addr v6;
    if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IsUsableIpv6(v6);
    // Empty text parses as neither family, so an interface without an IP address ends here.
    return false;
}

} // namespace

bool Reachability::IsReachable() const {
    if (m_override) return *m_override;
    return AnyUsable(ListInterfaces());
}

bool Reachability::AnyUsable(const std::vector<InterfaceAddress>& addresses) {
    for (const InterfaceAddress& entry : addresses)
        if (entry.up && !entry.loopback && IsUsableAddress(entry.address)) return true;
    return false;
}

std::vector<Reachability::InterfaceAddress> Reachability::ListInterfaces() {
    std::vector<InterfaceAddress> result;
    ifaddrs* list = nullptr;
    // A failed listing yields an empty list, which IsReachable reports as unreachable.
    if (::getifaddrs(&list) != 0) return result;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        InterfaceAddress item;
        item.name = entry->ifa_name ? entry->ifa_name : "";
        // Up and running: an interface can be up with its cable out.
        item.up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        item.loopback = entry->ifa_flags & IFF_LOOPBACK;
        // Stays empty for entries with no address or of another family. An interface with several
        // addresses appears once for each.
        char text[INET6_ADDRSTRLEN] = {};
        const sockaddr* address = entry->ifa_addr;
        if (address && address->sa_family == AF_INET)
            ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof(text));
        else if (address && address->sa_family == AF_INET6)
            ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof(text));
        item.address = text;
        result.push_back(std::move(item));
    }
    ::freeifaddrs(list);
    return result;
}

} // namespace Engine
