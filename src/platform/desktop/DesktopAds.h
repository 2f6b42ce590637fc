#pragma once
/// The desktop's stand-in for the advert service: house adverts for our three other games, Vaultbird,
/// Reefrunner and Cloudleaper, taking turns. A full-screen advert counts down five seconds and then
/// closes by itself, paying a rewarded format's reward; the player may close it at any time, and closing a
/// rewarded one early pays nothing. The banner is one strip at the foot of the screen. While the machine
/// is offline every load fails. House adverts earn nothing, and their impressions say so (a value of 0).
/// The screens are drawn by whoever sets the presenter; without one the adverts run unseen.
/// Answers come through the main-thread queue, never inside the call.

#include "platform/AdService.h"
#include "platform/MainThreadQueue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class DesktopAds final : public AdService {
public:
    static constexpr float COUNTDOWN_SECONDS = 5.f;
    /// The games the house adverts are for, in turn: "vaultBird", "reefRunner", "cloudLeaper".
    static const std::vector<std::string>& HouseGames();

    /// What the full-screen advert shows.
    struct FullScreenView {
        AdId ad = 0;
        Format format = Format::Interstitial;
        std::string game;
        bool rewarded = false;
    };
    class Presenter {
    public:
        virtual ~Presenter() = default;
        virtual void ShowFullScreen(const FullScreenView& view) = 0;
        /// Whole seconds left, counting down to 0.
        virtual void SetCountdown(int secondsLeft) = 0;
        virtual void HideFullScreen() = 0;
        virtual void ShowBanner(const std::string& game) = 0;
        virtual void HideBanner() = 0;
    };

    DesktopAds(MainThreadQueue& queue, std::function<bool()> isOnline);

    void Initialize(std::function<void(std::string status)> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void SetMuted(bool muted) override { m_muted = muted; }
    void SetFirstNetworkConsent(bool hasUserConsent, bool ageRestrictedUser, bool doNotSell) override;
    void SetSecondNetworkConsent(bool consent, const std::string& doNotSell) override;
    void SetThirdNetworkConsent(bool gdprConsent, bool privacyConsent) override;

    void Load(Format format, const std::string& unitId, const Request& request,
              std::function<void(LoadResult)> onLoaded) override;
    bool CanShow(AdId ad) const override;
    void SetListener(AdId ad, FullScreenListener listener) override;
    void Show(AdId ad, std::function<void()> onReward) override;
    void Destroy(AdId ad) override;
    std::string ResponseNetwork(AdId ad) const override;

    AdId CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) override;
    void SetBannerLoadListener(AdId banner, BannerLoadListener listener) override;
    void SetBannerScreenListener(AdId banner, BannerScreenListener listener) override;
    void LoadBanner(AdId banner, const Request& request) override;
    void ShowBanner(AdId banner) override;
    void HideBanner(AdId banner) override;
    void DestroyBanner(AdId banner) override;

    /// Counts the open advert down by real seconds; the app calls it every frame.
    void Update(float seconds);
    /// The player's close button.
    void CloseByPlayer();
    void SetPresenter(Presenter* presenter) { m_presenter = presenter; }

    const std::optional<FullScreenView>& OpenAdvert() const { return m_open; }
    float SecondsLeft() const { return m_secondsLeft; }
    bool IsBannerShown() const { return m_bannerShown != 0; }
    bool IsInitialized() const { return m_initialized; }
    bool IsMuted() const { return m_muted; }
    const RequestConfiguration& CurrentRequestConfiguration() const { return m_configuration; }
    /// The last request's extras.
    const std::map<std::string, std::string>& LastRequestExtras() const { return m_lastExtras; }
    /// The networks' consent switches as last set, by name ("first.hasUserConsent", "second.do_not_sell" ...).
    const std::map<std::string, std::string>& NetworkConsent() const { return m_consent; }

private:
    struct Advert {
        Format format = Format::Interstitial;
        std::string game;
        FullScreenListener listener;
        bool shown = false;
    };
    struct Banner {
        std::string game;
        BannerLoadListener loadListener;
        BannerScreenListener screenListener;
        bool loaded = false;
    };

    std::string NextGame();
    void Finish(bool rewardEarned);
    void Answer(std::function<void()> call) { m_queue.Post(std::move(call)); }
    bool IsOnline() const { return !m_isOnline || m_isOnline(); }

    MainThreadQueue& m_queue;
    std::function<bool()> m_isOnline;
    Presenter* m_presenter = nullptr;
    std::map<AdId, Advert> m_adverts;
    std::map<AdId, Banner> m_banners;
    std::optional<FullScreenView> m_open;
    std::function<void()> m_openReward;
    float m_secondsLeft = 0.f;
    AdId m_bannerShown = 0;
    AdId m_nextId = 1;
    size_t m_nextGame = 0;
    bool m_initialized = false;
    bool m_muted = false;
    RequestConfiguration m_configuration;
    std::map<std::string, std::string> m_lastExtras;
    std::map<std::string, std::string> m_consent;
};

} // namespace Platform
