#pragma once
/// Deep links from the platform's link service (Platform::DeepLinkService), received once the backend
/// is ready; a failed start-up receives none.

#include "features/deeplinks/DynamicLinksFeature.h"
#include "platform/LifeToken.h"

namespace Platform {
class DeepLinkService;
}

namespace Tarn {

class BackendStartup;

class DynamicLinksPlatform final : public DynamicLinksFeature {
public:
    using DynamicLinksFeature::DynamicLinksFeature;
    ~DynamicLinksPlatform() override;

    void Init() override;
    void Update() override;

private:
    Platform::DeepLinkService* m_service = nullptr;
    BackendStartup* m_backend = nullptr;
    Platform::LifeToken m_life;
};

} // namespace Tarn
