/*
 * Feeds links from the platform's service into the inherited queue once the shared backend
 * start-up reports success.
 */
#include "features/deeplinks/DynamicLinksPlatform.h"

#include "features/common/FeatureServices.h"
#include "features/crashreporting/BackendStartup.h"
#include "platform/DeepLinkService.h"

namespace Tarn {

// m_service is set together with the listener, so null here means there is none to remove.
DynamicLinksPlatform::~DynamicLinksPlatform() {
    if (m_service) m_service->SetListener(nullptr);
}

void DynamicLinksPlatform::Init() {
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    Platform::DeepLinkService* service = services ? services->links : nullptr;
    m_backend = &BackendStartup::For(Features());
    m_backend->InitCommon(m_life.GuardAs<bool>([this, service](bool ready) {
        // The m_service test keeps a repeated callback from installing the listener twice.
        if (!ready || !service || m_service) return;
        m_service = service;
        m_service->SetListener(m_life.GuardAs<std::string>([this](std::string url) { AddDynamicLink(url); }));
    }),
                          this);
}

void DynamicLinksPlatform::Update() {
    if (m_backend) m_backend->Update(this);
}

} // namespace Tarn
