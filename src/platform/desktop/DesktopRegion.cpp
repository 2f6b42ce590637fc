/*
 * Finds the device's region from the override or the locale variables, and asks an ad service for
 * one over HTTP. QueryAdServiceRegion sends the request and returns an object that the caller
 * polls; that object turns the client's response into the region service's own reply, so callers
 * don't depend on the HTTP client's types.
 */
#include "platform/desktop/DesktopRegion.h"

#include <cctype>
#include <cstdlib>

namespace Platform {

namespace {
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

class HttpQuery final : public RegionService::Query {
public:
    explicit HttpQuery(Engine::HttpClient::Handle handle) : m_handle(std::move(handle)) {}

    bool IsDone() const override { return m_handle.IsDone(); }
    const RegionService::Reply& Result() const override {
        // Converted once, at the first call, and kept so the returned reference stays good as long
        // as the query. Ask only when IsDone() is true, since a later response would not be picked
        // up.
        if (!m_converted) {
            const Engine::HttpClient::Response& response = m_handle.Result();
            // Says only that the client reported no error; the status is passed on for the caller
            // to judge.
            m_reply.answered = response.error == Engine::HttpClient::Error::None;
            m_reply.status = response.status;
            m_reply.body = response.body;
            m_reply.error = response.errorText;
            m_converted = true;
        }
        return m_reply;
    }

private:
    Engine::HttpClient::Handle m_handle;
    mutable RegionService::Reply m_reply;
    mutable bool m_converted = false;
};
} // namespace

std::string RegionOfLocale(const std::string& locale) {
    // language[_REGION][.codeset][@modifier], with "-" as some systems write it
    size_t cut = locale.find_first_of(".@");
    std::string name = locale.substr(0, cut);
    size_t sep = name.find_first_of("_-");
    if (sep == std::string::npos) return {};
    std::string region = name.substr(sep + 1);
    // All that follows the first separator must be two letters, so "zh-Hant-TW" gives "Hant-TW"
    // and thus empty.
    if (region.size() != 2 || !IsLetter(region[0]) || !IsLetter(region[1])) return {};
    return Upper(region);
}

std::string DesktopRegion::DeviceRegion() const {
    if (!m_override.empty()) return Upper(m_override);
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // The first variable that is not empty decides, even without a region: LC_ALL=C hides a
        // LANG of de_DE.
        if (value && *value) return RegionOfLocale(value);
    }
    return {};
}

std::string DesktopRegion::QueryUrl() const {
    std::string base = m_endpoint;
    // An endpoint written with or without trailing slashes gives the same address.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + QUERY_PATH;
}

std::unique_ptr<RegionService::Query> DesktopRegion::QueryAdServiceRegion() {
    if (!HasRegionEndpoint()) return nullptr;
    Engine::HttpClient::Request request;
    request.url = QueryUrl();
    request.timeoutSeconds = QUERY_TIMEOUT_SECONDS;
    request.maxResponseBytes = MAX_REPLY_BYTES;
    return std::make_unique<HttpQuery>(m_http->Send(std::move(request)));
}

} // namespace Platform
