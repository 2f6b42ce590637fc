#pragma once
/// The device's region on a desktop: the installation's `region` when set, else the region of the
/// environment's locale ("de_DE.UTF-8" is DE). The ad service's region query is real HTTP to the
/// configured endpoint; without one there is no query and the caller falls back at once.

#include "engine/net/HttpClient.h"
#include "platform/RegionService.h"

#include <string>

namespace Platform {

class DesktopRegion final : public RegionService {
public:
    static constexpr double QUERY_TIMEOUT_SECONDS = 10.0;
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

    /// `endpoint` is a base address ("https://ads.example"); `regionOverride` two letters or empty.
    DesktopRegion(Engine::HttpClient* http, std::string endpoint, std::string regionOverride)
        : m_http(http), m_endpoint(std::move(endpoint)), m_override(std::move(regionOverride)) {}

    std::string DeviceRegion() const override;
    bool HasRegionEndpoint() const override { return m_http && !m_endpoint.empty(); }
    std::unique_ptr<Query> QueryAdServiceRegion() override;

    /// The full address of the query below the endpoint.
    std::string QueryUrl() const;

private:
    Engine::HttpClient* m_http;
    std::string m_endpoint;
    std::string m_override;
};

/// The upper-case region of a locale text such as "pt_BR.UTF-8" or "en-GB"; empty when it names none.
std::string RegionOfLocale(const std::string& locale);

} // namespace Platform
