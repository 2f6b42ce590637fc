/*
 * Checks address parsing, name resolution and a real datagram exchange over loopback. The socket
 * test binds a server to a port the system picks, lets a client send to it, and has the reply and
 * a stranger's packet arrive at the same client. The sockets do not block on receive, so the test
 * calls WaitReadable before reading a datagram it expects.
 */
#include "engine/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Engine::SocketAddress;
using Engine::UdpSocket;

namespace {

// Generous: waiting only ends early, and a failing wait must not hang the run.
constexpr double ARRIVAL_WAIT_SECONDS = 10.0;

// Port 0 asks the system for a free port when the socket is bound, so parallel runs do not
// collide. The real port is known only after Bind, through LocalAddress.
SocketAddress AnyLoopbackPort() {
    return *SocketAddress::FromNumeric("127.0.0.1", 0);
}

} // namespace

TEST(SocketAddress, SplitsHostAndPort) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        uint16_t port;
    };
    // 123 is the default port passed in below and appears wherever the text names none. An IPv6
    // literal without brackets is taken whole as the host, since its last colon cannot be told
    // from a port separator; brackets are needed to add a port.
    const Case cases[] = {
        {"pool.example", true, "pool.example", 123},
        {"pool.example:4123", true, "pool.example", 4123},
        {"10.1.2.3:9", true, "10.1.2.3", 9},
        {"[::1]:5000", true, "::1", 5000},
        {"[::1]", true, "::1", 123},
        {"2001:db8::7", true, "2001:db8::7", 123},
        {"pool.example:", false, "", 0},
        {"pool.example:0", false, "", 0},
        {"pool.example:65536", false, "", 0},
        {"pool.example:12x", false, "", 0},
        {":123", false, "", 0},
        {"[::1]x", false, "", 0},
        {"[::1", false, "", 0},
        {"", false, "", 0},
        {"two words", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        uint16_t port = 0;
        bool valid = SocketAddress::SplitHostPort(c.text, 123, host, port);
        EXPECT_EQ(valid, c.valid) << c.text;
        // Host and port are compared only on success, so the placeholders in the failing rows are
        // never checked.
        if (valid && c.valid) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(SocketAddress, ResolvesNamesAndLiterals) {
    std::optional<SocketAddress> numeric = SocketAddress::Resolve("127.0.0.1:4123", 123);
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->ToString(), "127.0.0.1:4123");
    EXPECT_EQ(*numeric, *SocketAddress::FromNumeric("127.0.0.1", 4123));
    EXPECT_NE(*numeric, *SocketAddress::FromNumeric("127.0.0.1", 4124));
    EXPECT_NE(*numeric, *SocketAddress::FromNumeric("127.0.0.2", 4123));
    EXPECT_NE(*numeric, *SocketAddress::FromNumeric("::ffff:127.0.0.1", 4123)) << "another family is another host";

    std::optional<SocketAddress> v6 = SocketAddress::Resolve("[::1]:7", 123);
    ASSERT_TRUE(v6);
    EXPECT_TRUE(v6->IsIpv6());
    EXPECT_EQ(v6->ToString(), "[::1]:7");

    std::optional<SocketAddress> named = SocketAddress::Resolve("localhost", 123);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Port(), 123);

    std::string whyNot;
    EXPECT_FALSE(SocketAddress::Resolve("localhost:99999", 123, &whyNot));
    // The reason must quote the text that was refused, so that a log line shows which setting was
    // wrong.
    EXPECT_NE(whyNot.find("localhost:99999"), std::string::npos) << whyNot;
}

TEST(UdpSocket, EchoesOnLoopbackAndNamesTheSender) {
    UdpSocket server;
    ASSERT_TRUE(server.Bind(AnyLoopbackPort())) << server.LastError();
    const SocketAddress serverAddress = server.LocalAddress();
    ASSERT_NE(serverAddress.Port(), 0);

    UdpSocket client;
    ASSERT_TRUE(client.OpenFor(serverAddress)) << client.LastError();
    std::array<uint8_t, 48> buffer{};
    SocketAddress from;
    EXPECT_FALSE(client.ReceiveFrom(buffer, from)) << "nothing waits, and receiving does not block";

    std::vector<uint8_t> request(48, 0);
    request[0] = 0x1B;
    ASSERT_TRUE(client.SendTo(serverAddress, request)) << client.LastError();

    ASSERT_TRUE(server.WaitReadable(ARRIVAL_WAIT_SECONDS));
    std::optional<size_t> got = server.ReceiveFrom(buffer, from);
    ASSERT_EQ(got, 48u);
    EXPECT_EQ(buffer[0], 0x1B);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The client's port was picked by the system and is not compared.
    EXPECT_EQ(from.ToString().rfind("127.0.0.1:", 0), 0u) << from.ToString();
    ASSERT_TRUE(server.SendTo(from, std::span<const uint8_t>(buffer.data(), *got)));

    // A stranger writes first; the client tells the two apart by their sender.
    UdpSocket stranger;
    ASSERT_TRUE(stranger.Bind(AnyLoopbackPort()));
    // The client was opened without naming a local address, so just its port is taken and joined
    // to the loopback address the stranger can send to.
    const SocketAddress clientAddress = *SocketAddress::FromNumeric("127.0.0.1", client.LocalAddress().Port());
    // 100 bytes are more than the 48-byte buffer, which makes the client's receive cut this
    // datagram short.
    std::vector<uint8_t> noise(100, 0xEE);
    ASSERT_TRUE(stranger.SendTo(clientAddress, noise));

    std::vector<SocketAddress> senders;
    std::vector<size_t> sizes;
    while (senders.size() < 2 && client.WaitReadable(ARRIVAL_WAIT_SECONDS)) {
        std::optional<size_t> size = client.ReceiveFrom(buffer, from);
        // A wake-up without a datagram is not an error; the loop waits again.
        if (!size) continue;
        senders.push_back(from);
        sizes.push_back(*size);
    }
    ASSERT_EQ(senders.size(), 2u);
    // Either arrival order is accepted. If neither sender is the server the index becomes 1, and
    // the next check fails.
    int fromServer = senders[0] == serverAddress ? 0 : 1;
    EXPECT_EQ(senders[fromServer], serverAddress);
    EXPECT_EQ(sizes[fromServer], 48u);
    EXPECT_NE(senders[1 - fromServer], serverAddress);
    EXPECT_EQ(sizes[1 - fromServer], 100u) << "the whole size is told even when cut to the buffer";
}
