/*
 * Declares the remote configuration feature that runs on the backend's service; its Update
 * advances the shared start-up before the base applies a finished fetch.
 */
#pragma once
/// Remote configuration on the backend's remote values (Platform::RemoteConfigService).

#include "features/remoteconfig/RemoteConfigFeature.h"
#include "platform/LifeToken.h"

namespace Platform {
class RemoteConfigService;
}

namespace Tarn {

class BackendStartup;

class RemoteConfigPlatform final : public RemoteConfigFeature {
public:
    using RemoteConfigFeature::RemoteConfigFeature;

    void Init() override;
    void Update() override;
    std::string GetRemoteStringValue(const std::string& key) const override;

protected:
    void PlatformFetchConfigs() override;
    void PlatformApplyPendingFetch() override;

private:
    // Not owned. Null when the platform offers no such service; fetches then do nothing and values
    // read as empty.
    Platform::RemoteConfigService* m_service = nullptr;
    BackendStartup* m_backend = nullptr;
    Platform::LifeToken m_life;
};

} // namespace Tarn
