#pragma once
/// Background HTTP. GET and POST run on one worker thread that serves many requests at once, so a slow server
/// holds up neither a frame nor a later request. The caller keeps a Handle and polls it; results reach handles
/// only in Poll(), which the engine calls once a frame on the main thread, so a request never completes inside
/// the call that made it, nor in the middle of a frame.
/// Every request has a time-out and a response size limit. HTTPS verifies its peer. Plain http:// is refused
/// unless the host is this machine (127.0.0.0/8, localhost, [::1]). Redirects are not followed.

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

class HttpClient {
public:
    enum class Method { Get, Post };

    enum class Error {
        None,            // a response arrived; its status may still be an HTTP error
        ProbablyOffline, // the name did not resolve, or connecting or sending failed
        TimedOut,
        TooLarge, // the response went past the request's size limit
        BadUrl,   // not a URL, or not http or https
        Insecure, // plain http to a host other than this machine
        Cancelled,
        Failed, // anything else, such as a peer that failed verification
    };

    static constexpr double DEFAULT_TIMEOUT_SECONDS = 15.0;
    static constexpr size_t DEFAULT_MAX_RESPONSE_BYTES = 4 * 1024 * 1024;

    struct Request {
        Method method = Method::Get;
        std::string url;
        std::string body; // sent with a POST; "text/plain; charset=utf-8" unless a Content-Type header is given
        std::vector<std::pair<std::string, std::string>> headers; // such as {"Content-Type", "application/json"}
        double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;          // for the whole exchange
        size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;     // of the body, after decompression
    };

    struct Response {
        Error error = Error::None;
        std::string errorText; // what went wrong, for the log; empty without an error
        int status = 0;        // 0 when no response arrived
        std::string body;      // also for an HTTP error status; empty on any other error
        std::string date;      // the "Date" header as sent, also for an HTTP error status; empty when missing

        bool IsSuccess() const { return error == Error::None && status >= 200 && status < 300; }
    };

    // The shared state of a request and of the worker; opaque, they live in the source file.
    struct Transfer;
    struct Core;

    /// One request in flight. Dropping the handle cancels the request.
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept = default;
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Cancel(); }

        /// Made by Send (and not moved from).
        bool IsValid() const { return m_transfer != nullptr; }
        /// The result has arrived (in a Poll), or the request was cancelled.
        bool IsDone() const;
        /// Valid once IsDone.
        const Response& Result() const;
        /// Stops the request; it is done at once with Error::Cancelled. Nothing when already done.
        void Cancel();

    private:
        friend class HttpClient;
        explicit Handle(std::shared_ptr<Transfer> transfer) : m_transfer(std::move(transfer)) {}

        std::shared_ptr<Transfer> m_transfer;
    };

    HttpClient();
    /// Cancels what is still running, joins the worker and marks every open handle done with Error::Cancelled.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request in the background. A URL that is refused fails the same way, in a later Poll.
    Handle Send(Request request);
    /// Hands finished requests to their handles. Main thread, once a frame.
    void Poll();

private:
    void Run();

    std::shared_ptr<Core> m_core;
    std::thread m_worker;
};

} // namespace Engine
