/*
 * Plays house adverts as a small state machine. Load gives an advert an id and an entry, Show
 * makes it the one open advert, Update counts it down, and Finish closes it and settles the
 * reward. The presenter is called directly, while listeners and callbacks are posted to the queue.
 * An advert or banner may be destroyed before a posted call runs, so those calls look the id up
 * again instead of keeping a reference. They also capture this object, which must outlive them.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/base/Log.h"

#include <cmath>

namespace Platform {

namespace {
constexpr const char* HOUSE_NETWORK = "house";
constexpr const char* OFFLINE_ERROR = "No network connection: house adverts load only while online";

// Anything but an interstitial counts as rewarded, so a format added to the enum would pay out
// unless it is excluded here.
bool IsRewarded(AdService::Format format) {
    return format != AdService::Format::Interstitial;
}
const char* Bool(bool value) {
    return value ? "true" : "false";
}
} // namespace

const std::vector<std::string>& DesktopAds::HouseGames() {
    static const std::vector<std::string> s_games = {"vaultBird", "reefRunner", "cloudLeaper"};
    return s_games;
}

DesktopAds::DesktopAds(MainThreadQueue& queue, std::function<bool()> isOnline)
    : m_queue(queue), m_isOnline(std::move(isOnline)) {}

std::string DesktopAds::NextGame() {
    // The counter only grows and the remainder picks the game: 0, 1, 2 give the three in order and
    // 3 starts again at vaultBird. Full-screen adverts and banners share it, so a banner also uses
    // up a turn.
    const std::string& game = HouseGames()[m_nextGame % HouseGames().size()];
    ++m_nextGame;
    return game;
}

void DesktopAds::Initialize(std::function<void(std::string status)> onComplete) {
    Answer([this, onComplete] {
        // Set inside the posted call, so IsInitialized stays false until the queue has been
        // pumped.
        m_initialized = true;
        if (onComplete) onComplete("house adverts ready");
    });
}

void DesktopAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    m_configuration = configuration;
}

// The consent setters only record switches as text for NetworkConsent; loading and showing do not
// consult them.
void DesktopAds::SetFirstNetworkConsent(bool hasUserConsent, bool ageRestrictedUser, bool doNotSell) {
    m_consent["first.hasUserConsent"] = Bool(hasUserConsent);
    m_consent["first.ageRestrictedUser"] = Bool(ageRestrictedUser);
    m_consent["first.doNotSell"] = Bool(doNotSell);
}

void DesktopAds::SetSecondNetworkConsent(bool consent, const std::string& doNotSell) {
    m_consent["second.consent"] = Bool(consent);
    m_consent["second.do_not_sell"] = doNotSell;
}

void DesktopAds::SetThirdNetworkConsent(bool gdprConsent, bool privacyConsent) {
    m_consent["third.gdpr.consent"] = Bool(gdprConsent);
    m_consent["third.privacy.consent"] = Bool(privacyConsent);
}

void DesktopAds::Load(Format format, const std::string& unitId, const Request& request,
                      std::function<void(LoadResult)> onLoaded) {
    m_lastExtras = request.extras;
    if (!IsOnline() || unitId.empty()) {
        // An empty unit id is reported ahead of being offline when both apply. Id 0 marks the
        // failure, which works because ids start at 1.
        std::string error = unitId.empty() ? "No advert unit id" : OFFLINE_ERROR;
        Answer([onLoaded, error] {
            if (onLoaded) onLoaded(LoadResult{0, error, {}});
        });
        return;
    }
    // Banners draw from the same counter, so an advert and a banner never share an id.
    AdId id = m_nextId++;
    Advert& advert = m_adverts[id];
    advert.format = format;
    advert.game = NextGame();
    std::string response = "house advert for " + advert.game;
    Answer([this, id, onLoaded, response] {
        if (!onLoaded) return;
        // Destroyed before the answer came: the load counts as failed.
        if (!m_adverts.count(id)) return onLoaded(LoadResult{0, "The advert was destroyed while loading", {}});
        onLoaded(LoadResult{id, {}, response});
    });
}

// Looks only at this advert: it can be true while another one is open, and Show would then still
// refuse.
bool DesktopAds::CanShow(AdId ad) const {
    auto it = m_adverts.find(ad);
    return it != m_adverts.end() && !it->second.shown;
}

void DesktopAds::SetListener(AdId ad, FullScreenListener listener) {
    auto it = m_adverts.find(ad);
    if (it != m_adverts.end()) it->second.listener = std::move(listener);
}

void DesktopAds::Show(AdId ad, std::function<void()> onReward) {
    auto it = m_adverts.find(ad);
    // An advert plays once: shown is never cleared, so another showing needs a new Load. The
    // refusal goes to the advert's own listener, so an unknown id gets no answer at all.
    if (it == m_adverts.end() || it->second.shown || m_open) {
        std::string error = m_open ? "Another advert is showing" : "The advert is not loaded";
        Answer([this, ad, error] {
            auto found = m_adverts.find(ad);
            if (found != m_adverts.end() && found->second.listener.onFailedToShow)
                found->second.listener.onFailedToShow(error);
        });
        return;
    }
    Advert& advert = it->second;
    advert.shown = true;
    m_open = FullScreenView{ad, advert.format, advert.game, IsRewarded(advert.format)};
    // Held back until Finish, which decides whether it was earned.
    m_openReward = std::move(onReward);
    m_secondsLeft = COUNTDOWN_SECONDS;
    if (m_presenter) {
        m_presenter->ShowFullScreen(*m_open);
        m_presenter->SetCountdown(static_cast<int>(std::ceil(m_secondsLeft)));
    }
    // The listener hears of the opening first, then the impression, and for rewarded formats the
    // paid value last.
    Answer([this, ad] {
        auto found = m_adverts.find(ad);
        if (found == m_adverts.end()) return;
        if (found->second.listener.onOpened) found->second.listener.onOpened();
        if (found->second.listener.onImpression) found->second.listener.onImpression();
        if (IsRewarded(found->second.format) && found->second.listener.onPaid)
            found->second.listener.onPaid(AdValue{0, "EUR", Precision::Precise});
    });
}

// The presenter is told only when the rounded-up second changes: from 5.0, a step of 0.25 leaves
// 4.75, still 5, and reaching 4.0 shows 4. The clamp keeps a long frame from showing a negative
// number: 0.5 left minus 2 shows 0.
void DesktopAds::Update(float seconds) {
    if (!m_open || m_secondsLeft <= 0.f) return;
    int before = static_cast<int>(std::ceil(m_secondsLeft));
    m_secondsLeft -= seconds;
    int after = static_cast<int>(std::ceil(std::max(0.f, m_secondsLeft)));
    if (m_presenter && after != before) m_presenter->SetCountdown(after);
    if (m_secondsLeft <= 0.f) Finish(true);
}

void DesktopAds::CloseByPlayer() {
    // Update finishes an advert as soon as its time runs out, so a close during the countdown
    // passes false and forfeits the reward.
    if (m_open) Finish(m_secondsLeft <= 0.f);
}

// Needs an open advert, since m_open is read unchecked; both callers test it first. The state is
// copied and cleared before the presenter is called, so a presenter that calls back in finds
// nothing open.
void DesktopAds::Finish(bool rewardEarned) {
    FullScreenView closed = *m_open;
    std::function<void()> reward = std::move(m_openReward);
    m_open.reset();
    m_openReward = nullptr;
    m_secondsLeft = 0.f;
    if (m_presenter) m_presenter->HideFullScreen();
    // Posted ahead of the closing notice. An early close or an interstitial drops the callback
    // uncalled.
    if (rewardEarned && closed.rewarded && reward) Answer(reward);
    Answer([this, ad = closed.ad] {
        auto found = m_adverts.find(ad);
        if (found != m_adverts.end() && found->second.listener.onClosed) found->second.listener.onClosed();
    });
}

// Taking down an open advert this way pays no reward and sends no onClosed; calls already posted
// for it find no entry and do nothing, except a reward that Finish has already queued.
void DesktopAds::Destroy(AdId ad) {
    if (m_open && m_open->ad == ad) {
        m_open.reset();
        m_openReward = nullptr;
        if (m_presenter) m_presenter->HideFullScreen();
    }
    m_adverts.erase(ad);
}

std::string DesktopAds::ResponseNetwork(AdId ad) const {
    return m_adverts.count(ad) ? HOUSE_NETWORK : "";
}

// Size and position are ignored. The game is fixed here, so reloading the banner does not change
// it, and an empty unit id is only logged.
AdService::AdId DesktopAds::CreateBanner(const std::string& unitId, int, int, BannerPosition) {
    AdId id = m_nextId++;
    m_banners[id].game = NextGame();
    if (unitId.empty()) Engine::Log::Warningf("Adverts: a banner was made without a unit id");
    return id;
}

void DesktopAds::SetBannerLoadListener(AdId banner, BannerLoadListener listener) {
    auto it = m_banners.find(banner);
    if (it != m_banners.end()) it->second.loadListener = std::move(listener);
}

void DesktopAds::SetBannerScreenListener(AdId banner, BannerScreenListener listener) {
    auto it = m_banners.find(banner);
    if (it != m_banners.end()) it->second.screenListener = std::move(listener);
}

void DesktopAds::LoadBanner(AdId banner, const Request& request) {
    m_lastExtras = request.extras;
    // Read now rather than in the posted call, so the answer reflects the connection at the time
    // of the request.
    bool online = IsOnline();
    Answer([this, banner, online] {
        auto it = m_banners.find(banner);
        if (it == m_banners.end()) return;
        if (!online) {
            if (it->second.loadListener.onFailedToLoad) it->second.loadListener.onFailedToLoad(OFFLINE_ERROR);
            return;
        }
        // A failed load leaves this flag alone, so a banner that loaded once can still be shown.
        it->second.loaded = true;
        if (it->second.loadListener.onLoaded) it->second.loadListener.onLoaded();
    });
}

void DesktopAds::ShowBanner(AdId banner) {
    auto it = m_banners.find(banner);
    if (it == m_banners.end() || !it->second.loaded) return;
    // Showing a second banner takes over the strip; hiding the first one afterwards then does
    // nothing.
    m_bannerShown = banner;
    if (m_presenter) m_presenter->ShowBanner(it->second.game);
}

void DesktopAds::HideBanner(AdId banner) {
    if (m_bannerShown != banner) return;
    m_bannerShown = 0;
    if (m_presenter) m_presenter->HideBanner();
}

void DesktopAds::DestroyBanner(AdId banner) {
    // Clears the strip only if this banner is the one on it.
    HideBanner(banner);
    m_banners.erase(banner);
}

} // namespace Platform
