#pragma once
/// The phone's advert service: full-screen adverts (interstitial, rewarded, rewarded interstitial) and a
/// banner view, its request settings for children and for players under the age of consent, and the
/// consent switches of the three advert networks it mediates. Every answer comes on the main thread in a
/// later frame, never inside the call that caused it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform {

class AdService {
public:
    enum class Format { Interstitial, Rewarded, RewardedInterstitial };
    /// How exact a reported value is.
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    enum class BannerPosition {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5,
        Center = 6
    };
    /// An advert or a banner view; 0 is none.
    using AdId = uint64_t;

    /// What an impression earned, in millionths of the currency unit.
    struct AdValue {
        int64_t valueMicros = 0;
        std::string currencyCode;
        Precision precision = Precision::Unknown;
    };
    /// Extras travel with one request ("npa" = "1" asks for adverts that are not personalised).
    struct Request {
        std::map<std::string, std::string> extras;
    };
    /// Unset tags are not sent.
    struct RequestConfiguration {
        std::optional<bool> tagForChildDirectedTreatment;
        std::optional<bool> tagForUnderAgeOfConsent;
    };
    struct LoadResult {
        AdId ad = 0; // 0 when the load failed
        std::string error;
        std::string response;
    };
    /// The life of one full-screen advert once shown.
    struct FullScreenListener {
        std::function<void()> onOpened;
        std::function<void()> onClosed;
        std::function<void(std::string error)> onFailedToShow;
        std::function<void()> onImpression;
        std::function<void(AdValue)> onPaid;
    };
    struct BannerLoadListener {
        std::function<void()> onLoaded;
        std::function<void(std::string error)> onFailedToLoad;
    };
    struct BannerScreenListener {
        std::function<void()> onOpened;
        std::function<void()> onClosed;
    };

    virtual ~AdService() = default;

    virtual void Initialize(std::function<void(std::string status)> onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void SetMuted(bool muted) = 0;

    // The consent switches of the three mediated networks.
    virtual void SetFirstNetworkConsent(bool hasUserConsent, bool ageRestrictedUser, bool doNotSell) = 0;
    virtual void SetSecondNetworkConsent(bool consent, const std::string& doNotSell) = 0;
    virtual void SetThirdNetworkConsent(bool gdprConsent, bool privacyConsent) = 0;

    virtual void Load(Format format, const std::string& unitId, const Request& request,
                      std::function<void(LoadResult)> onLoaded) = 0;
    virtual bool CanShow(AdId ad) const = 0;
    /// Replaces the advert's listener; an empty one stops listening.
    virtual void SetListener(AdId ad, FullScreenListener listener) = 0;
    /// Shows the advert; `onReward` hears that the player earned the reward of a rewarded format.
    virtual void Show(AdId ad, std::function<void()> onReward) = 0;
    virtual void Destroy(AdId ad) = 0;
    /// The name of the network that filled the advert, empty when unknown.
    virtual std::string ResponseNetwork(AdId ad) const = 0;

    /// A banner view, hidden; width and height 0 ask for the full width at the network's own height.
    virtual AdId CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) = 0;
    virtual void SetBannerLoadListener(AdId banner, BannerLoadListener listener) = 0;
    virtual void SetBannerScreenListener(AdId banner, BannerScreenListener listener) = 0;
    virtual void LoadBanner(AdId banner, const Request& request) = 0;
    virtual void ShowBanner(AdId banner) = 0;
    virtual void HideBanner(AdId banner) = 0;
    virtual void DestroyBanner(AdId banner) = 0;
};

} // namespace Platform
