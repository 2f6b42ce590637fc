/*
 * Runs HTTP transfers on one worker thread through a libcurl multi handle. Send queues a Transfer
 * in Core::incoming and wakes the worker; Run checks its URL, drives it, and puts it in
 * Core::finished, from which Poll copies the outcome to the side the Handle reads. Core's mutex
 * guards both queues and the stop flag, while cancellation travels through an atomic flag on the
 * Transfer. Refused, failed and shut-down requests take the same road through the finished queue,
 * so Poll is where they complete; only Cancel marks a handle done directly.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>
#include <string_view>

namespace Engine {

namespace {

// The worker sleeps this long at most when nothing wakes it; a new request, a cancel or shutting down always does.
constexpr int IDLE_WAIT_MS = 1000;
constexpr const char* DEFAULT_POST_TYPE = "Content-Type: text/plain; charset=utf-8";
constexpr const char* USER_AGENT = "Greenstripe";
// A loopback request must never take a detour through a proxy from the environment.
constexpr const char* NEVER_PROXIED = "localhost,127.0.0.0/8,::1";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char above 127 can
               // be, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoringCase(host, "localhost")) return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        std::string inner(host.substr(1, host.size() - 2));
        in6_addr v6;
        return ::inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    std::string text(host);
    in_addr v4;
    return ::inet_pton(AF_INET, text.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// libcurl allocates the part, so it is copied and released with curl_free. A part the URL lacks
// comes back empty, which CheckUrl relies on to detect a missing host.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string result = text;
    curl_free(text);
    return result;
}

// An HTTP status such as 404 is still CURLE_OK here and gives Error::None. CURLE_WRITE_ERROR is
// ambiguous: OnBody provokes it by refusing data past the limit, and the tooLarge flag tells that
// case from other write failures.
HttpClient::Error Classify(CURLcode code, bool tooLarge) {
    switch (code) {
    case CURLE_OK:
        return HttpClient::Error::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
        return HttpClient::Error::ProbablyOffline;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpClient::Error::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpClient::Error::TooLarge;
    case CURLE_WRITE_ERROR:
        return tooLarge ? HttpClient::Error::TooLarge : HttpClient::Error::Failed;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpClient::Error::BadUrl;
    default:
        return HttpClient::Error::Failed;
    }
}

} // namespace

// Shared by the Handle and the worker, so either may let go first. The request is const because
// the worker reads it without a lock, and libcurl keeps a pointer into its body while sending.
struct HttpClient::Transfer {
    explicit Transfer(Request r, std::weak_ptr<Core> c) : request(std::move(r)), core(std::move(c)) {}

    const Request request;
    std::atomic<bool> cancelled{false};
    // Weak because Core's queues own transfers: a strong pointer back would form a cycle that
    // keeps both alive.
    std::weak_ptr<Core> core;
    Response workerResult; // written by the worker before the transfer joins Core::finished
    // Main thread only.
    bool done = false;
    Response result;
};

// The mutex guards incoming, finished and stopping. The multi handle belongs to the worker while
// it runs; Wake is the exception, since curl_multi_wakeup may be called from any thread. Every
// easy handle has to be removed before the destructor cleans up the multi handle, which Run does
// before it returns.
struct HttpClient::Core {
    Core() : multi(curl_multi_init()) {}
    ~Core() { curl_multi_cleanup(multi); }
    void Wake() { curl_multi_wakeup(multi); }

    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> incoming;
    std::vector<std::shared_ptr<Transfer>> finished;
    bool stopping = false;
    CURLM* const multi;
};

namespace {

// One transfer on the worker: the easy handle and what its callbacks collect.
struct Active {
    std::shared_ptr<HttpClient::Transfer> transfer;
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    // libcurl does not copy this list, so it must live until the easy handle is cleaned up.
    curl_slist* headers = nullptr;
    std::string body;
    std::string date;
    size_t limit = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Active() {
        // The easy handle goes first because it still refers to the URL and the header list. It
        // must already be out of the multi handle. For a refused URL it is still null, which
        // curl_easy_cleanup accepts.
        curl_easy_cleanup(easy);
        curl_url_cleanup(url);
        curl_slist_free_all(headers);
    }
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. A body of exactly the
// limit passes: with a limit of 10 and 8 bytes held, a chunk of 2 is kept and a chunk of 3 ends
// the transfer, with none of that chunk stored.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    Active& active = *static_cast<Active*>(user);
    size_t bytes = size * count;
    if (active.body.size() + bytes > active.limit) {
        active.tooLarge = true;
        return 0;
    }
    active.body.append(data, bytes);
    return bytes;
}

// libcurl calls this once per complete header line, line ending included, which is why the value
// is trimmed at both ends. Only the first colon splits the line, so the colons in the time of day
// stay in the value. Lines without a colon are accepted and ignored.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    Active& active = *static_cast<Active*>(user);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    // Each status line starts a new response (an interim one may come first); its headers replace the last's.
    if (line.starts_with("HTTP/")) active.date.clear();
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && EqualsIgnoringCase(line.substr(0, colon), "date")) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
            value.remove_prefix(1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
            value.remove_suffix(1);
        active.date = value;
    }
    return bytes;
}

// Refuses a URL before anything leaves the machine; the parsed form is what the transfer then uses.
HttpClient::Error CheckUrl(CURLU* url, const std::string& text, std::string& why) {
    // With no flags set, a URL without a scheme is an error rather than a guess at http.
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        why = fmt::format("\"{}\" is not a URL", text);
        return HttpClient::Error::BadUrl;
    }
    std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    std::string host = UrlPart(url, CURLUPART_HOST);
    if ((scheme != "http" && scheme != "https") || host.empty()) {
        why = fmt::format("\"{}\" is not an http or https URL", text);
        return HttpClient::Error::BadUrl;
    }
    if (scheme == "http" && !IsLoopbackHost(host)) {
        why = fmt::format("plain http is only for this machine; {} needs https", host);
        return HttpClient::Error::Insecure;
    }
    return HttpClient::Error::None;
}

// Hands libcurl pointers into active (itself, the error buffer, the URL, the header list), so the
// Active must not move or die while its easy handle exists. Run keeps each one behind a
// unique_ptr, so growing the vector moves only the pointers.
void Configure(Active& active) {
    const HttpClient::Request& request = active.transfer->request;
    CURL* easy = active.easy;
    curl_easy_setopt(easy, CURLOPT_CURLU, active.url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which are unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, NEVER_PROXIED);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Rounded up because libcurl reads 0 as no time-out: 0.0002 seconds is 0.2 ms and becomes 1,
    // where truncation would remove the limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0)));
    // Lets libcurl stop early when the server declares too large a length; OnBody counts what
    // really arrives, which also covers responses that declare none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &active);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);

    bool hasType = false;
    for (const auto& [name, value] : request.headers) {
        hasType = hasType || EqualsIgnoringCase(name, "content-type");
        // curl_slist_append copies the string, so the formatted temporary may go, and returns the
        // list head, which has to be stored again because the first append creates it.
        active.headers = curl_slist_append(active.headers, fmt::format("{}: {}", name, value).c_str());
    }
    if (request.method == HttpClient::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // POSTFIELDS keeps the pointer without copying; the Transfer held by active keeps the body
        // alive. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Otherwise libcurl would label the body as a URL-encoded form.
        if (!hasType) active.headers = curl_slist_append(active.headers, DEFAULT_POST_TYPE);
        // Without this a large body waits a second for a "100 Continue" that many servers never send.
        active.headers = curl_slist_append(active.headers, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active.headers);
}

// Moves the collected body and date out of active, so it can run only once per transfer and must
// come before the Active is destroyed. The status is filled in even on an error, so a response
// that grew too large can carry status 200; a partial body is not passed on.
HttpClient::Response Finished(Active& active, CURLcode code) {
    HttpClient::Response response;
    long status = 0;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.date = std::move(active.date);
    response.error = Classify(code, active.tooLarge);
    if (response.error == HttpClient::Error::None) {
        response.body = std::move(active.body);
    } else if (response.error == HttpClient::Error::TooLarge) {
        response.errorText =
            fmt::format("the response is larger than {} bytes", active.transfer->request.maxResponseBytes);
    } else {
        // libcurl may leave the buffer empty, in which case the general text for the code stands
        // alone.
        response.errorText = active.errorText[0] ? fmt::format("{}: {}", curl_easy_strerror(code), active.errorText)
                                                 : curl_easy_strerror(code);
    }
    return response;
}

HttpClient::Response Failure(HttpClient::Error error, std::string text) {
    HttpClient::Response response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

} // namespace

// Cancels the request this handle held before taking over the other's, just as destroying it
// would. The self check keeps an assignment to itself from cancelling its own request.
HttpClient::Handle& HttpClient::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        Cancel();
        m_transfer = std::move(other.m_transfer);
    }
    return *this;
}

bool HttpClient::Handle::IsDone() const {
    return m_transfer && m_transfer->done;
}

// Before IsDone this returns a default Response whose error is None, so the caller has to ask
// IsDone first. An empty handle gets a fixed Cancelled response.
const HttpClient::Response& HttpClient::Handle::Result() const {
    static const Response NOTHING = Failure(Error::Cancelled, "no request");
    return m_transfer ? m_transfer->result : NOTHING;
}

// Sets done and the result here, on the main thread, without waiting for the worker. The worker
// later sees the flag, drops the transfer and still queues it as finished; Poll then skips it
// because done is already set.
void HttpClient::Handle::Cancel() {
    if (!m_transfer || m_transfer->done) return;
    m_transfer->cancelled = true;
    m_transfer->done = true;
    m_transfer->result = Failure(Error::Cancelled, "cancelled");
    if (std::shared_ptr<Core> core = m_transfer->core.lock()) core->Wake();
}

HttpClient::HttpClient() {
    static std::once_flag s_curlReady;
    // libcurl's global setup must happen once, before any other use, however many clients are
    // made.
    std::call_once(s_curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Must exist before the thread starts, since Run dereferences it at once.
    m_core = std::make_shared<Core>();
    m_worker = std::thread([this] { Run(); });
}

// The order matters: set the flag under the lock, wake the worker, then join it. Only after the
// join is every outstanding transfer in the finished queue, so the last Poll can reach all open
// handles.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(m_core->mutex);
        m_core->stopping = true;
    }
    m_core->Wake();
    m_worker.join();
    Poll();
}

HttpClient::Handle HttpClient::Send(Request request) {
    auto transfer = std::make_shared<Transfer>(std::move(request), m_core);
    {
        std::lock_guard lock(m_core->mutex);
        m_core->incoming.push_back(transfer);
    }
    // Waking after the push loses nothing: if the worker is not waiting yet, libcurl remembers the
    // wake-up and its next wait returns at once.
    m_core->Wake();
    return Handle(std::move(transfer));
}

void HttpClient::Poll() {
    std::vector<std::shared_ptr<Transfer>> finished;
    {
        std::lock_guard lock(m_core->mutex);
        // Swapping keeps the lock short. Once a transfer is taken from the queue the worker no
        // longer touches it, so workerResult can be moved without the lock.
        finished.swap(m_core->finished);
    }
    for (const std::shared_ptr<Transfer>& transfer : finished) {
        if (transfer->done) continue; // cancelled meanwhile
        transfer->result = std::move(transfer->workerResult);
        transfer->done = true;
    }
}

// Each round takes new requests, lets libcurl make progress, collects completed transfers, drops
// cancelled ones and then waits. The active list is local to this thread and needs no lock.
void HttpClient::Run() {
    Core& core = *m_core;
    std::vector<std::unique_ptr<Active>> active;
    auto finish = [&core](const std::shared_ptr<Transfer>& transfer, Response response) {
        // Written before taking the lock, which is enough: the main thread cannot find the
        // transfer until the push, and the mutex makes this write visible to it.
        transfer->workerResult = std::move(response);
        std::lock_guard lock(core.mutex);
        core.finished.push_back(transfer);
    };
    auto drop = [&](size_t index, Response response) {
        // Detach first, then report, then erase: the erase destroys the Active and with it the
        // easy handle, which must not still belong to the multi handle.
        curl_multi_remove_handle(core.multi, active[index]->easy);
        finish(active[index]->transfer, std::move(response));
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    };

    for (;;) {
        std::vector<std::shared_ptr<Transfer>> incoming;
        bool stopping;
        {
            std::lock_guard lock(core.mutex);
            incoming.swap(core.incoming);
            stopping = core.stopping;
        }
        if (stopping) {
            // Requests that never started are reported too, or their handles would never become
            // done.
            for (const std::shared_ptr<Transfer>& transfer : incoming)
                finish(transfer, Failure(Error::Cancelled, "the client shut down"));
            while (!active.empty())
                drop(active.size() - 1, Failure(Error::Cancelled, "the client shut down"));
            return;
        }
        for (std::shared_ptr<Transfer>& transfer : incoming) {
            auto started = std::make_unique<Active>();
            started->transfer = std::move(transfer);
            started->url = curl_url();
            started->limit = started->transfer->request.maxResponseBytes;
            std::string why;
            if (Error refused = CheckUrl(started->url, started->transfer->request.url, why); refused != Error::None) {
                // Goes through the finished queue like any other result, so the caller learns of a
                // refusal in Poll.
                finish(started->transfer, Failure(refused, std::move(why)));
                continue;
            }
            started->easy = curl_easy_init();
            Configure(*started);
            curl_multi_add_handle(core.multi, started->easy);
            active.push_back(std::move(started));
        }

        int running = 0;
        curl_multi_perform(core.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(core.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = std::find_if(active.begin(), active.end(), [&](const std::unique_ptr<Active>& a) {
                return a->easy == message->easy_handle;
            });
            if (found == active.end()) continue;
            // Copied before drop, because removing the easy handle invalidates the message.
            // Finished also runs before drop's body, while the Active still exists.
            CURLcode code = message->data.result;
            size_t index = static_cast<size_t>(found - active.begin());
            drop(index, Finished(**found, code));
        }
        // Runs backwards so that an erase shifts only entries already visited: dropping index 1 of
        // 3 moves index 2 down, and index 0 is still to come. Requests cancelled before the worker
        // picked them up are dropped here as well.
        for (size_t i = active.size(); i-- > 0;)
            if (active[i]->transfer->cancelled) drop(i, Failure(Error::Cancelled, "cancelled"));

        // Returns early on socket activity, a libcurl timer or Wake.
        curl_multi_poll(core.multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
}

} // namespace Engine
