/*
 * Connects the remote configuration flow to the backend's service. Init registers with the shared
 * start-up, whose callback marks the feature ready and starts a fetch that was waiting for it. The
 * fetch's completion logs the outcome and marks the end; the base class's Update later calls
 * PlatformApplyPendingFetch, which activates the values and announces them.
 */
#include "features/remoteconfig/RemoteConfigPlatform.h"

#include "features/common/FeatureServices.h"
#include "features/crashreporting/BackendStartup.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"
#include "platform/RemoteConfigService.h"

namespace Tarn {

using Platform::RemoteConfigService;

void RemoteConfigPlatform::Init() {
    // The base goes first because it clears m_readyForFetch, which the start-up callback reads.
    RemoteConfigFeature::Init();
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    m_service = services ? services->remoteConfig : nullptr;
    m_backend = &BackendStartup::For(Features());
    // The lambda holds a raw `this` and can run after Init has returned, so it goes through the
    // life token. m_service is set before this call because the lambda reads it.
    m_backend->InitCommon(m_life.GuardAs<bool>([this](bool ready) {
        if (!ready || !m_service) {
            Logging::LogError("Remote Config - Failed to get the backend's start-up");
            SetReady(false);
            return;
        }
        // m_readyForFetch stays set after use, so without this return a second announcement would
        // fetch again.
        if (IsReady()) return; // a repeated announcement
        SetReady(true);
        if (m_readyForFetch) {
            PlatformFetchConfigs();
            StopListeningForAnalytics();
        }
    }),
                          this);
}

void RemoteConfigPlatform::Update() {
    if (m_backend) m_backend->Update(this);
    RemoteConfigFeature::Update();
}

void RemoteConfigPlatform::PlatformFetchConfigs() {
    if (!m_service) return;
    m_service->Fetch(CACHE_HOURS, m_life.GuardAs<bool, bool>([this](bool cancelled, bool faulted) {
        if (cancelled)
            Logging::LogError("Remote Config - Fetch was cancelled");
        else if (faulted)
            Logging::LogError("Remote Config - Fetch encountered an error");
        else
            Logging::LogAlways("Remote Config: - Fetch completed successfully!");
        // Cancelled and failed fetches are marked too; the service's status is examined on the
        // frame that applies the result.
        MarkFetchEnded();
    }));
}

void RemoteConfigPlatform::PlatformApplyPendingFetch() {
    SetReady(true);
    // m_service is not checked here: the flag that leads to this call is raised by a fetch, and a
    // fetch needs the service.
    switch (m_service->LastFetchStatus()) {
    case RemoteConfigService::FetchStatus::Success:
        Logging::LogAlways("Remote Config - SUCCESS! Pulled Remote Config Data");
        // Activation comes before the keys are read, so the values announced are the newly fetched
        // ones.
        m_service->Activate();
        for (const std::string& key : m_service->Keys())
            NotifyRemoteValueApplied(key);
        SetHasRemoteData();
        // The general event follows the per-key events, after every key has been announced.
        Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Cloud::OnRemoteConfigUpdated, this);
        return;
    case RemoteConfigService::FetchStatus::Failure:
        if (m_service->LastFailureReason() == RemoteConfigService::FailureReason::Throttled)
            Logging::LogAlways("Remote Config - Fetch throttled until " + std::to_string(m_service->ThrottledUntil()));
        else if (m_service->LastFailureReason() == RemoteConfigService::FailureReason::Error)
            Logging::LogAlways("Remote Config - Fetch failed for unknown reason");
        return;
    case RemoteConfigService::FetchStatus::Pending:
        Logging::LogAlways("Remote Config - Latest Fetch call still pending.");
    }
}

std::string RemoteConfigPlatform::GetRemoteStringValue(const std::string& key) const {
    if (!m_service) return {};
    // A missing key and an empty value both read as "", which NotifyRemoteValueApplied skips.
    return m_service->GetString(key).value_or("");
}

} // namespace Tarn
