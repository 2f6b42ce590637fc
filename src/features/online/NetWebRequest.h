#pragma once
/// One JSON POST in the background, polled from the main thread: the record's JSON as plain text, an
/// Accept of "application/json", and the answer's body, failure text and "Date" header once complete.

#include "engine/net/HttpClient.h"
#include "engine/time/DateTime.h"

#include <optional>
#include <string>

namespace Engine {
class Record;
}

namespace Tarn {

class NetWebRequest {
public:
    enum class SpecialErrorCode { NONE = 0, PROBABLY_OFFLINE = 1 };
    /// An answer larger than this is a failure, not something to read.
    static constexpr size_t MAX_RESPONSE_BYTES = 256 * 1024;
    static constexpr double TIMEOUT_SECONDS = 20.0;

    void SendWebRequest(Engine::HttpClient& http, const std::string& url, Engine::Record& postData);
    bool IsComplete() const { return m_request.IsValid() && m_request.IsDone(); }
    /// The body once complete and successful.
    std::optional<std::string> GetData() const;
    bool IsSuccess() const { return IsComplete() && m_request.Result().IsSuccess(); }
    std::string Error() const;
    SpecialErrorCode GetSpecialErrorCode() const;
    /// The answer's "Date" header (UTC), also for an error status.
    std::optional<Engine::DateTime> GetResponseDate() const;

private:
    Engine::HttpClient::Handle m_request;
};

} // namespace Tarn
