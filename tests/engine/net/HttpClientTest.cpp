/*
 * Runs HttpClient against real sockets on this machine. LoopbackServer answers on its own threads
 * while a test sends requests and calls Await, which polls the client until the handle is done.
 * The tests cover what a response carries, when results become visible, the time and size limits,
 * how failures are sorted into error kinds, which addresses plain HTTP may reach, cancelling and
 * shutdown. The last one starts a TLS server with a throwaway certificate that the client must
 * refuse.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using Engine::HttpClient;
using Error = HttpClient::Error;

namespace Engine {
// Failures then name the kind instead of showing its bytes.
void PrintTo(HttpClient::Error error, std::ostream* out) {
    // Indexed by the enum's value, so the order and number of names must follow the declaration of
    // Error. GoogleTest finds this function because it is in the namespace of the type it prints.
    constexpr const char* NAMES[] = {"None",   "ProbablyOffline", "TimedOut",  "TooLarge",
                                     "BadUrl", "Insecure",        "Cancelled", "Failed"};
    *out << NAMES[static_cast<int>(error)];
}
} // namespace Engine

namespace {

constexpr const char* SERVER_DATE = "Tue, 03 Mar 2026 10:00:00 GMT";
// Must stay divisible by 4, because /big-unsized sends it in four equal parts.
constexpr size_t BIG_BYTES = 1000;

// A server on loopback with the few answers the tests need. "/slow" answers only once released.
class LoopbackServer {
public:
    // The routes are all registered before the thread starts to listen, so no request can meet a
    // half-filled table.
    LoopbackServer() {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", SERVER_DATE);
            res.set_content("hello", "text/plain");
        });
        m_server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_header("Date", SERVER_DATE);
            res.set_content("down for mowing", "text/plain");
        });
        m_server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on the server's threads while the test reads the value through
                // SeenHeaders, hence the lock.
                std::lock_guard lock(m_mutex);
                m_seenHeaders = req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Extra");
            }
            res.set_content(req.body, "text/plain");
            // Counted inside the handler, so the number goes up shortly before the response is on
            // its way to the client.
            ++m_answered;
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(BIG_BYTES, 'g'), "text/plain");
        });
        m_server.Get("/big-unsized", [](const httplib::Request&, httplib::Response& res) {
            // A chunked answer announces no length, so the client can notice that it is too large
            // just by counting what arrives: four parts of 250 bytes.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string part(BIG_BYTES / 4, 'g');
                for (int i = 0; i < 4; ++i)
                    sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // Waiting gives up the mutex, so Release and the other handlers can take it meanwhile.
            // The predicate covers a release that came before the wait, and the limit of 20
            // seconds lets the handler end even without one.
            m_releasedCondition.wait_for(lock, std::chrono::seconds(20), [this] { return m_released; });
            res.set_content("late", "text/plain");
        });
        // Binding happens here and not on the thread, so the port is known by the time the
        // constructor returns and Url can be used at once.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // Has to come first: a handler still waiting in /slow would otherwise hold up the shutdown
        // until its 20 seconds are over.
        Release();
        m_server.stop();
        m_thread.join();
    }

    void Release() {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so that a handler about to wait cannot miss it. It is not reset, so
        // later calls to /slow answer at once.
        m_released = true;
        m_releasedCondition.notify_all();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    int Port() const { return m_port; }
    int Answered() const { return m_answered; }
    /// The last POST's content type and "X-Extra" header, as "type|extra".
    std::string SeenHeaders() {
        std::lock_guard lock(m_mutex);
        return m_seenHeaders;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_releasedCondition;
    bool m_released = false;
    std::string m_seenHeaders;
    // Atomic because a server thread counts while the test's thread reads it without the mutex.
    std::atomic<int> m_answered{0};
};

// Polls as the engine does once a frame. The cap only keeps a broken client from hanging the run.
const HttpClient::Response& Await(HttpClient& client, HttpClient::Handle& handle) {
    // 30000 rounds of at least a millisecond allow 30 seconds or more, well past the longest
    // timeout of 15 seconds that the tests set themselves.
    for (int frame = 0; frame < 30000 && !handle.IsDone(); ++frame) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(handle.IsDone());
    // The result belongs to the handle, so the handle has to stay alive while the returned
    // reference is in use.
    return handle.Result();
}

// Sets nothing but the address, so the method, limits and timeout keep their defaults. The POST
// tests start from it too and then change the method.
HttpClient::Request Get(std::string url) {
    HttpClient::Request request;
    request.url = std::move(url);
    return request;
}

// A loopback port that nothing listens on: bound, then closed again.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    // The port is left at 0, which asks the system for a free one; getsockname then reads back
    // which it was. A failed bind gives 0 as the result.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    socklen_t size = sizeof(address);
    if (bound) ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return bound ? ntohs(address.sin_port) : 0;
}

} // namespace

TEST(HttpClient, CarriesStatusBodyAndDateAlsoForAnErrorStatus) {
    LoopbackServer server;
    HttpClient client;
    HttpClient::Handle hello = client.Send(Get(server.Url("/hello")));
    // Sent before the first is awaited, so two requests are under way on one client. The polling
    // for hello may finish this one as well, in which case its Await returns without a round.
    HttpClient::Handle broken = client.Send(Get(server.Url("/broken")));

    const HttpClient::Response& ok = Await(client, hello);
    EXPECT_EQ(ok.error, Error::None) << ok.errorText;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hello");
    EXPECT_EQ(ok.date, SERVER_DATE);
    EXPECT_TRUE(ok.IsSuccess());

    const HttpClient::Response& failed = Await(client, broken);
    // An error status is still a complete answer: error stays None and IsSuccess alone tells that
    // the server reported trouble.
    EXPECT_EQ(failed.error, Error::None);
    EXPECT_EQ(failed.status, 503);
    EXPECT_EQ(failed.body, "down for mowing");
    EXPECT_EQ(failed.date, SERVER_DATE);
    EXPECT_FALSE(failed.IsSuccess());
}

TEST(HttpClient, PostsTheBodyWithItsHeaders) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        std::string expectedType;
    };
    // The second case leaves out Content-Type and expects the client to fill in plain UTF-8 text.
    const Case cases[] = {
        {{{"Content-Type", "application/json"}, {"X-Extra", "mower"}}, "application/json"},
        {{{"X-Extra", "mower"}}, "text/plain; charset=utf-8"},
    };
    LoopbackServer server;
    HttpClient client;
    for (const Case& c : cases) {
        HttpClient::Request request = Get(server.Url("/echo"));
        request.method = HttpClient::Method::Post;
        // A character outside ASCII checks that bytes pass unchanged, and two mebibytes of spaces
        // make the body long in both directions, as the server echoes it.
        request.body = std::string("{\"lawn\":\"ü\"}") + std::string(2 * 1024 * 1024, ' ');
        request.headers = c.headers;
        HttpClient::Handle handle = client.Send(request);
        const HttpClient::Response& response = Await(client, handle);
        EXPECT_TRUE(response.IsSuccess()) << response.errorText;
        EXPECT_EQ(response.body, request.body);
        EXPECT_EQ(server.SeenHeaders(), c.expectedType + "|mower");
    }
}

TEST(HttpClient, ResultsReachHandlesOnlyInPoll) {
    LoopbackServer server;
    HttpClient client;
    HttpClient::Request request = Get(server.Url("/echo"));
    request.method = HttpClient::Method::Post;
    HttpClient::Handle handle = client.Send(request);
    // Waits on the server's counter and not on the handle, since no Poll may happen yet. The pause
    // that follows gives the answer time to reach the client.
    while (server.Answered() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(handle.IsDone()) << "finished without a Poll";
    EXPECT_TRUE(Await(client, handle).IsSuccess());

    HttpClient::Handle refused = client.Send(Get("http://example.com/"));
    EXPECT_FALSE(refused.IsDone()) << "even a refusal arrives in a later Poll, never inside Send";
    EXPECT_EQ(Await(client, refused).error, Error::Insecure);
}

TEST(HttpClient, TimeOutAndSizeLimitEndARequest) {
    struct Case {
        const char* path;
        double timeoutSeconds;
        size_t maxBytes;
        Error expected;
    };
    // The limit is inclusive: 1000 bytes pass with a limit of 1000 and fail with 999, whether or
    // not the server announced the length. The first case gives up after 0.2 seconds while the
    // server would wait for up to 20.
    const Case cases[] = {
        {"/slow", 0.2, HttpClient::DEFAULT_MAX_RESPONSE_BYTES, Error::TimedOut},
        {"/big", 15, BIG_BYTES - 1, Error::TooLarge},
        {"/big-unsized", 15, BIG_BYTES - 1, Error::TooLarge},
        {"/big", 15, BIG_BYTES, Error::None},
        {"/big-unsized", 15, BIG_BYTES, Error::None},
    };
    LoopbackServer server;
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(" limit ") + std::to_string(c.maxBytes));
        HttpClient::Request request = Get(server.Url(c.path));
        request.timeoutSeconds = c.timeoutSeconds;
        request.maxResponseBytes = c.maxBytes;
        HttpClient::Handle handle = client.Send(request);
        const HttpClient::Response& response = Await(client, handle);
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        if (c.expected == Error::None)
            EXPECT_EQ(response.body.size(), BIG_BYTES);
        else
            EXPECT_TRUE(response.body.empty());
    }
}

TEST(HttpClient, TellsProbablyOfflineFromOtherFailures) {
    LoopbackServer server;
    const std::string closed = std::to_string(ClosedPort());
    // A label longer than 63 characters cannot be put into a name query, so the lookup fails on this machine
    // without asking anyone.
    const std::string unresolvable = std::string(64, 'a') + ".example";
    struct Case {
        std::string url;
        Error expected;
    };
    // A refused connection and a failed name lookup both count as probably offline. The third case
    // reaches a server that answers in plain HTTP, so the TLS handshake breaks down, which is a
    // failure of another kind.
    const Case cases[] = {
        {"http://127.0.0.1:" + closed + "/", Error::ProbablyOffline},
        {"https://" + unresolvable + "/", Error::ProbablyOffline},
        {"https://127.0.0.1:" + std::to_string(server.Port()) + "/hello", Error::Failed}, // no TLS there
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpClient::Handle handle = client.Send(Get(c.url));
        const HttpClient::Response& response = Await(client, handle);
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        EXPECT_FALSE(response.errorText.empty());
        // No HTTP answer came in, so there is no status to report.
        EXPECT_EQ(response.status, 0);
    }
}

TEST(HttpClient, PlainHttpIsOnlyForThisMachine) {
    const std::string port = std::to_string(ClosedPort());
    struct Case {
        std::string url;
        Error expected; // None: allowed, so it reaches the closed port and fails as offline
    };
    // The first group has hosts that merely begin like a local one, and addresses outside the
    // loopback range. The allowed ones include another 127.x address, a name in mixed case and the
    // IPv6 loopback.
    const Case cases[] = {
        {"http://example.com/", Error::Insecure},
        {"http://127.0.0.1.example.com/", Error::Insecure},
        {"http://localhost.example.com/", Error::Insecure},
        {"http://10.0.0.1:" + port + "/", Error::Insecure},
        {"http://[::2]:" + port + "/", Error::Insecure},
        {"ftp://127.0.0.1/", Error::BadUrl},
        {"file:///etc/passwd", Error::BadUrl},
        {"lawn", Error::BadUrl},
        {"", Error::BadUrl},
        {"http://127.0.0.1:" + port + "/", Error::None},
        {"http://127.200.3.4:" + port + "/", Error::None},
        {"http://LocalHost:" + port + "/", Error::None},
        {"http://[::1]:" + port + "/", Error::None},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpClient::Handle handle = client.Send(Get(c.url));
        const HttpClient::Response& response = Await(client, handle);
        // None in the table stands for a request that was let through, so the failure to look for
        // is the one from the closed port.
        if (c.expected == Error::None)
            EXPECT_EQ(response.error, Error::ProbablyOffline) << response.errorText;
        else
            EXPECT_EQ(response.error, c.expected) << response.errorText;
    }
}

TEST(HttpClient, CancelsAndShutsDownWithoutWaitingForTheServer) {
    LoopbackServer server;
    // Declared outside the block so that it outlives the client and can be looked at after the
    // client is gone.
    HttpClient::Handle left;
    {
        HttpClient client;
        HttpClient::Handle cancelled = client.Send(Get(server.Url("/slow")));
        cancelled.Cancel();
        // Cancel finishes the handle on the spot; no Poll is needed, unlike for a result that
        // comes from the network.
        EXPECT_TRUE(cancelled.IsDone());
        EXPECT_EQ(cancelled.Result().error, Error::Cancelled);
        client.Poll();
        EXPECT_EQ(cancelled.Result().error, Error::Cancelled) << "a late result does not replace the cancel";

        HttpClient::Handle moved = client.Send(Get(server.Url("/slow")));
        left = std::move(moved);
        EXPECT_FALSE(moved.IsValid()); // NOLINT(bugprone-use-after-move): a moved handle must be empty
        // Goes out of scope with /slow still unanswered: the worker must leave, not wait for it.
    }
    // Destroying the client has to complete a request still under way, or whoever holds its handle
    // would wait for ever.
    EXPECT_TRUE(left.IsDone());
    EXPECT_EQ(left.Result().error, Error::Cancelled);

    HttpClient client;
    // The server is still usable even though /slow has not been released, which a second client
    // shows with an ordinary request.
    HttpClient::Handle after = client.Send(Get(server.Url("/hello")));
    EXPECT_TRUE(Await(client, after).IsSuccess());
}

namespace {

// Makes a self-signed certificate for 127.0.0.1 with the openssl tool; false when the tool is missing.
bool MakeSelfSignedCertificate(const std::string& cert, const std::string& key) {
    // The certificate names the address the test connects to, so a mismatched host cannot be the
    // reason for refusing it; what remains is that nobody known has signed it.
    std::vector<std::string> args = {"openssl",
                                     "req",
                                     "-x509",
                                     "-newkey",
                                     "ec",
                                     "-pkeyopt",
                                     "ec_paramgen_curve:prime256v1",
                                     "-nodes",
                                     "-days",
                                     "2",
                                     "-subj",
                                     "/CN=127.0.0.1",
                                     "-addext",
                                     "subjectAltName=IP:127.0.0.1",
                                     "-keyout",
                                     key,
                                     "-out",
                                     cert};
    // Holds pointers into the strings of args, which must not change or go away before the process
    // has been started. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the tool's error output to /dev/null, so its messages do not mix with the test's own.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    ::waitpid(child, &status, 0);
    // Requires a normal exit with status 0, so a tool that was killed or reported an error counts
    // as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(HttpClient, HttpsRefusesAPeerItCannotVerify) {
    std::string folder = (std::filesystem::temp_directory_path() / "greenstripe-tls-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so folder cannot be const, and it holds the
    // real name from here on.
    ASSERT_TRUE(::mkdtemp(folder.data()));
    const std::string cert = folder + "/cert.pem", key = folder + "/key.pem";
    if (!MakeSelfSignedCertificate(cert, key)) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "the openssl tool is needed to make a certificate";
    }
    httplib::SSLServer server(cert.c_str(), key.c_str());
    // The server read both files in its constructor, so the folder can go before any check that
    // might leave the test early.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(server.is_valid());
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    HttpClient client;
    HttpClient::Handle handle = client.Send(Get("https://127.0.0.1:" + std::to_string(port) + "/hello"));
    const HttpClient::Response& response = Await(client, handle);
    // The refusal must be told apart from being offline, and the text must mention the
    // certificate, so that some other failure does not pass for the expected one.
    EXPECT_EQ(response.error, Error::Failed) << response.errorText;
    EXPECT_NE(response.errorText.find("certificate"), std::string::npos) << response.errorText;
    EXPECT_TRUE(response.body.empty());

    // stop ends listen_after_bind, without which join would not return. The checks above are
    // EXPECT and not ASSERT, because leaving early would destroy a running thread and end the
    // whole program.
    server.stop();
    thread.join();
}
