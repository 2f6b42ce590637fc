#pragma once
/// Whether the network can be reached: some interface other than loopback is up with an address that leads
/// beyond this link. The driver's `online on|off` overrides the answer. Asking costs one listing of the
/// interfaces, cheap enough to poll once a second.

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Reachability {
public:
    /// One address of one interface, as the system lists it.
    struct InterfaceAddress {
        std::string name;
        bool up = false;
        bool loopback = false;
        std::string address; // numeric, "192.168.1.20" or "fe80::1"; empty for an interface without one
    };

    /// The override when set, else whether any listed address is usable.
    bool IsReachable() const;

    /// Forces the answer (true or false), or with nothing returns it to the interfaces.
    void SetOverride(std::optional<bool> reachable) { m_override = reachable; }
    std::optional<bool> Override() const { return m_override; }

    /// True when an address is on an interface that is up, not loopback, and is neither link-local nor
    /// unspecified: such an address can reach past this machine's own link.
    static bool AnyUsable(const std::vector<InterfaceAddress>& addresses);
    static std::vector<InterfaceAddress> ListInterfaces();

private:
    std::optional<bool> m_override;
};

} // namespace Engine
