#pragma once
/// The backend's remote values: fetched (with a cache age), then activated, then read by key as text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class RemoteConfigService {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    virtual ~RemoteConfigService() = default;
    /// Values fetched less than `cacheHours` ago are served from the cache. `done` may run on any thread;
    /// it tells only that the request ended, LastFetchStatus says how.
    virtual void Fetch(double cacheHours, std::function<void(bool cancelled, bool faulted)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual FailureReason LastFailureReason() const = 0;
    /// Epoch milliseconds until which fetches are throttled.
    virtual int64_t ThrottledUntil() const = 0;
    /// Makes the last fetched values the current ones.
    virtual void Activate() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    /// The current value, or nothing when the key has none.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
};

} // namespace Platform
