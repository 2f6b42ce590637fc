#pragma once
/// One source of the privacy region. A check is complete once it has reported a result or its 30 s
/// have run out (the result then stays UNKNOWN); the feature reads the checks in priority order.

#include "features/consent/ConsentFeature.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "platform/RegionService.h"

#include <memory>
#include <string>

namespace Tarn {

class ConsentFeature::GdprCheckTask {
public:
    static constexpr float TIMEOUT_SECONDS = 30.f;

    class GoogleAdService;
    class StoreCurrency;
    class DeviceRegionCode;

    virtual ~GdprCheckTask() = default;
    GdprCheckTask(const GdprCheckTask&) = delete;
    GdprCheckTask& operator=(const GdprCheckTask&) = delete;

    bool IsComplete() const { return m_isComplete; }
    SpecialRegions Result() const { return m_result; }
    /// Once a frame until complete: counts down the time-out, then lets the check look for its answer.
    void Update(float seconds);

protected:
    GdprCheckTask() = default;
    void ReportResult(SpecialRegions result);
    virtual void Poll() {}

private:
    SpecialRegions m_result = SpecialRegions::UNKNOWN;
    bool m_isComplete = false;
    float m_timeLeft = TIMEOUT_SECONDS;
};

/// The ad service's answer: whether the request came from inside the region.
class ConsentFeature::GdprCheckTask::GoogleAdService final : public GdprCheckTask {
public:
    /// Starts the query at once; unknown at once while offline or without an endpoint.
    GoogleAdService(Platform::RegionService* service, bool online);

    /// The region of a reply, UNKNOWN (logged) for a malformed one.
    static SpecialRegions ReadReply(const Platform::RegionService::Reply& reply);

private:
    void Poll() override;

    std::unique_ptr<Platform::RegionService::Query> m_queryHandle;
};

/// The store's currency, once the store has loaded.
class ConsentFeature::GdprCheckTask::StoreCurrency final : public GdprCheckTask {
public:
    explicit StoreCurrency(FeatureManager& features);
    ~StoreCurrency() override;

    static SpecialRegions RegionOfCurrency(const std::string& currencyCode);

private:
    void OnStoreLoaded(const std::string&, const void*, const GameFeatureArgs& args);

    FeatureManager& m_features;
    bool m_listening = false;
};

/// The region the device is set to.
class ConsentFeature::GdprCheckTask::DeviceRegionCode final : public GdprCheckTask {
public:
    explicit DeviceRegionCode(const std::string& regionCode);

    static bool IsGdprCountry(const std::string& regionCode);
};

} // namespace Tarn
