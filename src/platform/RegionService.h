#pragma once
/// Where the device is, for the privacy rules: the region the device is set to, and the answer of an ad
/// service's region endpoint (an HTTPS GET of "/getconfig/pubvendors" below a configured address). The
/// query runs in the background; its reply is read in a later frame, on the main thread.

#include <memory>
#include <string>

namespace Platform {

class RegionService {
public:
    static constexpr const char* QUERY_PATH = "/getconfig/pubvendors";

    struct Reply {
        /// False when no response arrived (refused, unreachable, timed out); `error` says why.
        bool answered = false;
        int status = 0;
        std::string body;
        std::string error;

        bool IsSuccess() const { return answered && status >= 200 && status < 300; }
    };

    /// One query in flight. Dropping it cancels the query.
    class Query {
    public:
        virtual ~Query() = default;
        virtual bool IsDone() const = 0;
        /// Valid once IsDone.
        virtual const Reply& Result() const = 0;
    };

    virtual ~RegionService() = default;
    /// The device's two-letter region code in upper case; empty when unknown.
    virtual std::string DeviceRegion() const = 0;
    /// Whether an endpoint is configured at all.
    virtual bool HasRegionEndpoint() const = 0;
    /// Starts the endpoint's query; null when there is no endpoint.
    virtual std::unique_ptr<Query> QueryAdServiceRegion() = 0;
};

} // namespace Platform
