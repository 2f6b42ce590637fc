/*
 * Turns the flow's steps into calls on a single banner view held by the advert service. Prepare
 * creates the view, Load fills it, and Show and Complete reveal and hide it. The id
 * m_currentBannerAd is the shared gate: while it is zero, Load only logs an error and no listener
 * is set, so Prepare has to succeed first.
 */
#include "features/ads/AdSpaceBannerAdMob.h"

#include "framework/core/Logging.h"

#include <fmt/format.h>

namespace Tarn {

using Platform::AdService;

AdSpaceBannerAdMob::~AdSpaceBannerAdMob() {
    if (m_currentBannerAd && Service()) Service()->DestroyBanner(m_currentBannerAd);
}

AdService::BannerPosition AdSpaceBannerAdMob::GetAdPosition(AdInfo::AdPosition position) {
    // The cast carries the number over, so both enums must number the positions alike. Center (6)
    // stays 6, while None (100) lies outside 0 to 6 and becomes Bottom.
    int value = static_cast<int>(position);
    return value >= 0 && value < 7 ? static_cast<AdService::BannerPosition>(value) : AdService::BannerPosition::Bottom;
}

void AdSpaceBannerAdMob::Prepare() {
    AdSpaceAdMob::Prepare();
    // An existing view is kept as it is, so a later change of unit id, size or position does not
    // reach it.
    if (m_currentBannerAd || !Service() || !Config()) return;
    const AdSpaceConfig& config = *Config();
    // An adaptive banner is requested as 0 by 0. A fixed size loses its fraction: 320.5 becomes
    // 320.
    int width = config.useAdaptiveSize ? 0 : static_cast<int>(config.size.x);
    int height = config.useAdaptiveSize ? 0 : static_cast<int>(config.size.y);
    m_currentBannerAd = Service()->CreateBanner(UnitId(), width, height, GetAdPosition(config.position));
}

void AdSpaceBannerAdMob::Load() {
    if (!m_currentBannerAd) {
        // Nothing else happens: the fetch ends by its time-out.
        Logging::LogError(fmt::format("Load called for {0} before it was correctly prepared, or the ad instance was "
                                      "destroyed before it was loaded",
                                      ToString(AdType())));
        return;
    }
    if (m_isContentLoaded) {
        PerformAction(ActionType::AD_READY);
        return;
    }
    AdSpaceAdMob::Load();
    Service()->LoadBanner(m_currentBannerAd, GetAdRequest());
}

void AdSpaceBannerAdMob::ListenForReadyEvents() {
    if (!m_currentBannerAd || !Service()) return;
    AdService::BannerLoadListener listener;
    listener.onLoaded = Life().Guard([this] {
        m_isContentLoaded = true;
        // Keeps the new content off the screen until Show. While this listener is set, each load
        // it reports hides the view.
        if (Service()) Service()->HideBanner(m_currentBannerAd);
        PerformAction(ActionType::AD_READY);
    });
    listener.onFailedToLoad = Life().GuardAs<std::string>([this](std::string error) {
        Logging::LogError("Banner ad failed to load an ad with error : " + error);
        PerformAction(ActionType::AD_FAILED);
    });
    Service()->SetBannerLoadListener(m_currentBannerAd, std::move(listener));
}

void AdSpaceBannerAdMob::StopListeningForReadyEvents() {
    if (m_currentBannerAd && Service()) Service()->SetBannerLoadListener(m_currentBannerAd, {});
}

void AdSpaceBannerAdMob::Show() {
    if (Service() && m_currentBannerAd) Service()->ShowBanner(m_currentBannerAd);
    AdSpaceAdMob::Show();
    // The screen listener registers only onClosed, so the shown action has to come from here.
    PerformAction(ActionType::AD_SHOWN);
}

void AdSpaceBannerAdMob::ListenForCompletionEvents() {
    if (!m_currentBannerAd || !Service()) return;
    AdService::BannerScreenListener listener;
    listener.onClosed = Life().Guard([this] { HandleOnAdClosed(); });
    Service()->SetBannerScreenListener(m_currentBannerAd, std::move(listener));
}

void AdSpaceBannerAdMob::StopListeningForCompletionEvents() {
    if (m_currentBannerAd && Service()) Service()->SetBannerScreenListener(m_currentBannerAd, {});
}

// The view is hidden, not destroyed, and m_isContentLoaded stays true, so the next Load answers
// AD_READY without a request.
void AdSpaceBannerAdMob::Complete() {
    AdSpaceAdMob::Complete();
    if (m_currentBannerAd && Service()) Service()->HideBanner(m_currentBannerAd);
    PerformAction(ActionType::PREPARE_AD);
}

} // namespace Tarn
