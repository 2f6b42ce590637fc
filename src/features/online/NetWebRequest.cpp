/*
 * Starts a POST and keeps its handle, which the getters then poll. Each getter checks for
 * completion before it touches the result, so all can be called at any time, even before sending.
 */
#include "features/online/NetWebRequest.h"

#include "engine/records/Json.h"

namespace Tarn {

void NetWebRequest::SendWebRequest(Engine::HttpClient& http, const std::string& url, Engine::Record& postData) {
    Engine::HttpClient::Request request;
    request.method = Engine::HttpClient::Method::Post;
    request.url = url;
    request.body = Engine::ToJson(postData);
    // The body goes as the client's plain text: the server expects exactly that content type.
    request.headers.emplace_back("Accept", "application/json");
    request.timeoutSeconds = TIMEOUT_SECONDS;
    request.maxResponseBytes = MAX_RESPONSE_BYTES;
    m_request = http.Send(std::move(request));
}

std::optional<std::string> NetWebRequest::GetData() const {
    if (!IsSuccess()) return std::nullopt;
    return m_request.Result().body;
}

// Empty both while the request is running and after success, so check IsComplete() to tell them
// apart. A failure without a transport error is named by its status, such as "HTTP 404"; otherwise
// the client's own text is returned.
std::string NetWebRequest::Error() const {
    if (!IsComplete()) return {};
    const Engine::HttpClient::Response& result = m_request.Result();
    if (result.IsSuccess()) return {};
    if (result.error == Engine::HttpClient::Error::None) return "HTTP " + std::to_string(result.status);
    return result.errorText;
}

NetWebRequest::SpecialErrorCode NetWebRequest::GetSpecialErrorCode() const {
    return IsComplete() && m_request.Result().error == Engine::HttpClient::Error::ProbablyOffline
               ? SpecialErrorCode::PROBABLY_OFFLINE
               : SpecialErrorCode::NONE;
}

std::optional<Engine::DateTime> NetWebRequest::GetResponseDate() const {
    // A missing header gives nullopt, as does an unfinished request.
    if (!IsComplete() || m_request.Result().date.empty()) return std::nullopt;
    return Engine::DateTime::ParseRfc1123(m_request.Result().date);
}

} // namespace Tarn
