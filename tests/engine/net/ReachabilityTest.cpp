/*
 * Checks how network interfaces are judged usable and how a forced answer replaces that judgement.
 * A table of made-up entries goes through AnyUsable one at a time, then the real interface list of
 * the machine is compared with what IsReachable reports.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::Reachability;
using Interface = Reachability::InterfaceAddress;

TEST(Reachability, CountsOnlyAnUpInterfaceThatLeadsBeyondTheLink) {
    struct Case {
        Interface entry;
        bool usable;
    };
    const Case cases[] = {
        {{"eth0", true, false, "192.168.1.20"}, true},
        {{"wlan0", true, false, "2001:db8::5"}, true},
        {{"eth0", false, false, "192.168.1.20"}, false}, // down
        {{"lo", true, true, "127.0.0.1"}, false},        // loopback
        {{"lo", true, true, "::1"}, false},              // loopback
        {{"eth0", true, false, "169.254.3.4"}, false},   // self-assigned
        {{"eth0", true, false, "fe80::1"}, false},       // link-local
        {{"eth0", true, false, ""}, false},              // no address (a packet interface entry)
        {{"tun0", true, false, "0.0.0.0"}, false},       // unspecified
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reachability::AnyUsable({c.entry}), c.usable) << c.entry.name << " " << c.entry.address;
    // One usable entry is enough, even when it comes last, after a loopback and a link-local one.
    EXPECT_TRUE(Reachability::AnyUsable({cases[3].entry, cases[6].entry, cases[0].entry}));
}

TEST(Reachability, ListsThisMachineAndObeysTheOverride) {
    std::vector<Interface> listed = Reachability::ListInterfaces();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const Interface& i) {
        return i.loopback && i.up && i.address == "127.0.0.1";
    })) << "the loopback interface is always there";

    Reachability reachability;
    // The expected value is computed from the list because a machine running the tests may or may
    // not have a network.
    EXPECT_EQ(reachability.IsReachable(), Reachability::AnyUsable(listed));
    reachability.SetOverride(false);
    EXPECT_FALSE(reachability.IsReachable());
    reachability.SetOverride(true);
    EXPECT_TRUE(reachability.IsReachable());
    // An empty optional lifts the override, so the answer comes from the interfaces again.
    reachability.SetOverride(std::nullopt);
    EXPECT_EQ(reachability.IsReachable(), Reachability::AnyUsable(listed));
}
