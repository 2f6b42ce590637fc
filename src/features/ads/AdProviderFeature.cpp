/*
 * Runs the advert spaces and the offer timing on behalf of the game. Settings are loaded first,
 * PreInit fetches the clock, and Init subscribes, starts the timing and makes the spaces, which
 * Update then drives each frame. A request to show passes through the offer checks to the space of
 * its type, and its end comes back as a completion event on the bus. That event releases the
 * callbacks waiting for the type and, in the timing config, pushes back the slots armed for it.
 * Requests that cannot be met mostly send the same event themselves, so that waiting callers are
 * released too.
 */
#include "features/ads/AdProviderFeature.h"

#include "engine/runtime/Runtime.h"
#include "features/common/FeatureServices.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/Logging.h"
#include "framework/core/SharedFeatureKeys.h"

#include <algorithm>

namespace Tarn {

AdProviderFeature::AdProviderFeature(FeatureManager& featureManager) : GameFeature(featureManager) {}

AdProviderFeature::~AdProviderFeature() {
    // The spaces unsubscribe through the feature manager, which outlives the features.
    m_adSpaces.clear();
    m_replacedSpaces.clear();
    // Each subscription has its own flag because they are made at different stages, and the
    // feature may go before reaching all of them.
    if (m_subscribedSettings)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::OnSettingsReloaded,
            GameFeatureEventCallback::Bind(*this, &AdProviderFeature::OnSettingsReloaded));
    if (m_subscribedConsent)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Consent::OnTargettedAdsConsentChanged,
            GameFeatureEventCallback::Bind(*this, &AdProviderFeature::OnTargettedAdsConsentChanged));
    if (m_subscribedComplete)
        Features().StopListeningForGameFeatureEvent(
            GameFeatureEventTypes::Ads::OnAdComplete,
            GameFeatureEventCallback::Bind(*this, &AdProviderFeature::OnAdComplete));
}

// ---- life cycle ----

bool AdProviderFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<AdMobConfig>(AdMobConfig::RESOURCE_PATH);
    GameFeatureEventCallback reloaded = GameFeatureEventCallback::Bind(*this, &AdProviderFeature::OnSettingsReloaded);
    // Ending the subscription before making it leaves exactly one, however often the settings are
    // loaded.
    Features().StopListeningForGameFeatureEvent(GameFeatureEventTypes::OnSettingsReloaded, reloaded);
    Features().ListenForGameFeatureEvent(GameFeatureEventTypes::OnSettingsReloaded, reloaded);
    m_subscribedSettings = true;
    return true;
}

void AdProviderFeature::PreInit() {
    GameFeature::PreInit();
    Features().GetRequiredSharedProperty<ITimeManager*>(SharedFeatureKeys::TIME_MANAGER, m_time);
    m_isChineseMainlandUser = false;
    Logging::LogAlways(std::string("Adverts : Is user identified in Mainland China - ") + "False");
    // The fallback keeps the pointer usable, since the timing calls below do not check it for
    // null.
    if (!m_settings) m_settings = &m_missingSettings;
    m_settings->Offers().InitRemoteConfig(Features());
}

void AdProviderFeature::Init() {
    // Repeated from PreInit, so that InitTiming has an object to work on whichever way Init was
    // reached.
    if (!m_settings) m_settings = &m_missingSettings;
    Features().ListenForGameFeatureEvent(
        GameFeatureEventTypes::Consent::OnTargettedAdsConsentChanged,
        GameFeatureEventCallback::Bind(*this, &AdProviderFeature::OnTargettedAdsConsentChanged));
    m_subscribedConsent = true;
    Features().ListenForGameFeatureEvent(GameFeatureEventTypes::Ads::OnAdComplete,
                                         GameFeatureEventCallback::Bind(*this, &AdProviderFeature::OnAdComplete));
    m_subscribedComplete = true;
    // Timing comes before the spaces, so the slots already have their triggers when the spaces are
    // made.
    InitTiming();
    SetupAdSpaces();
    m_inited = true;
}

void AdProviderFeature::InitTiming() {
    m_settings->Offers().Init(m_time, Features());
}

void AdProviderFeature::Update() {
    GameFeature::Update();
    // Spaces replaced since the last frame are freed here, before any space runs. A space that was
    // replaced during one of its own calls is therefore not destroyed under that call.
    m_replacedSpaces.clear();
    // Walks a snapshot, so a space registered during the loop does not disturb it. One replaced
    // meanwhile is still alive in m_replacedSpaces until the next frame.
    for (AdSpace* space : GetRegisteredAdSpaces())
        space->Update();
}

void AdProviderFeature::OnSettingsReloaded(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* reloaded = args.GetArgsAsValidType<FeatureSettingsArgs>();
    // The event also serves other settings, so anything that is not an advert asset is ignored.
    auto* settings = reloaded ? dynamic_cast<AdMobConfig*>(reloaded->settings) : nullptr;
    if (!settings) return;
    m_settings = settings;
    // The fresh asset's timing has never run: it starts now, as at a start.
    m_settings->Offers().InitRemoteConfig(Features());
    InitTiming();
    SetupAdSpaces();
}

void AdProviderFeature::OnTargettedAdsConsentChanged(const std::string&, const void*, const GameFeatureArgs& args) {
    // Handled by the provider's own override; arguments of another type change nothing.
    if (const auto* consent = args.GetArgsAsValidType<BoolEventArgs>()) SetConsentTargettedAds(consent->value);
}

void AdProviderFeature::ShowDebug(bool on) {
    m_testSuite = on;
    Logging::LogAlways(on ? "Adverts: No Longer Requesting Adverts Automatically, relying on you to fetch and show via "
                            "Debug Menu"
                          : "Adverts: Back to requesting adverts normally");
}

// ---- spaces and checks ----

void AdProviderFeature::RegisterAdSpace(std::unique_ptr<AdSpace> adSpace) {
    if (!adSpace || !adSpace->IsEnabled()) return;
    // Creates an empty entry for a type seen for the first time, so there is one space per type at
    // most.
    std::unique_ptr<AdSpace>& slot = m_adSpaces[adSpace->AdType()];
    // Moved aside instead of destroyed, because the old space may be the one whose call led here.
    // The next Update frees it.
    if (slot) m_replacedSpaces.push_back(std::move(slot));
    slot = std::move(adSpace);
}

// The pointers are borrowed. One may go stale after a later Update, once its space has been
// replaced.
std::vector<AdSpace*> AdProviderFeature::GetRegisteredAdSpaces() const {
    std::vector<AdSpace*> spaces;
    for (const auto& [type, space] : m_adSpaces)
        spaces.push_back(space.get());
    return spaces;
}

AdSpace* AdProviderFeature::GetAdSpace(AdOfferTypes adType) const {
    auto it = m_adSpaces.find(adType);
    return it == m_adSpaces.end() ? nullptr : it->second.get();
}

const AdSpaceConfig* AdProviderFeature::GetAdSpaceConfig(AdOfferTypes adType) const {
    return m_settings ? m_settings->GetAdSpaceConfig(adType) : nullptr;
}

void AdProviderFeature::SetCustomOfferReadyCallback(AdOfferTypes adType, std::function<bool()> callback) {
    // Replaces an earlier callback of the type; the two are not combined.
    m_customOfferCallbacks[adType] = std::move(callback);
}

bool AdProviderFeature::CheckOfferReadyCustom(AdOfferTypes adType) const {
    auto it = m_customOfferCallbacks.find(adType);
    // A missing or empty callback counts as ready. Only one that answers false holds a type back.
    return it == m_customOfferCallbacks.end() || !it->second || it->second();
}

bool AdProviderFeature::IsOfferTypeEnabled(AdOfferTypes adType) const {
    // An enabled timing slot of the type is required even for adverts shown directly by type. With
    // no such slot, ShowAd and PrepareAd do nothing for it.
    return m_settings && m_settings->Offers().HasOffersOfType(adType) && CheckOfferReadyCustom(adType);
}

int AdProviderFeature::GetAdLimiting() const {
    // NONE is handed over as the default, meaning no limits.
    return Features().QueryCustomGameData<AdLimitingFlags>(GameQueryKeys::Ads::AdLimiting, AdLimitingFlags::NONE);
}

// ---- questions ----

bool AdProviderFeature::IsReadyToShow(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    return IsOfferTypeEnabled(adType) && space && space->IsReadyToShow();
}

bool AdProviderFeature::IsShowingAd(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    return space && space->IsShowing();
}

bool AdProviderFeature::IsPreparingAd(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    return space && space->IsPreparing();
}

bool AdProviderFeature::IsAdSpaceEnabled(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    return space && space->IsEnabled();
}

bool AdProviderFeature::HasAdLoadEnded(float maxDuration, AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    // True also without a space, so a caller waiting for the load does not wait for an advert that
    // cannot come. Otherwise the wait ends when the advert is loaded or maxDuration has passed.
    if (!space || IsAdLoaded(adType)) return true;
    return space->HasAdPrepareExcededDuration(maxDuration);
}

float AdProviderFeature::GetTimeUntilAdTimesOut(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    // With no space the answer is -1, which must not be read as a time that has just run out.
    return space ? space->GetTimeUntilAdvertTimesOut() : -1.f;
}

std::optional<Engine::DateTime> AdProviderFeature::GetTimeAdWasLastShown(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    return space ? space->LastShowTime() : std::nullopt;
}

std::optional<Engine::DateTime> AdProviderFeature::GetTimeAdWasLastPrepared(AdOfferTypes adType) const {
    AdSpace* space = GetAdSpace(adType);
    return space ? space->LastPrepareTime() : std::nullopt;
}

bool AdProviderFeature::HasOfferId(const std::string& id) const {
    return m_settings && m_settings->Offers().HasOfferId(id);
}

bool AdProviderFeature::IsOfferDue(const std::string& offerId) {
    auto [due, type] = Offers().IsOfferDue(offerId);
    // Time alone is not enough: the type must also pass its custom check. An unknown id comes back
    // as not due and ends here.
    return due && IsOfferTypeEnabled(type);
}

AdProviderFeature::TimingSlot* AdProviderFeature::GetNextAdOffer(const std::string& placementSlot,
                                                                 AdSelectionType selectionType) {
    // IsReadyToShow serves as the check, so a due slot whose advert is not loaded is passed over
    // and a later slot in the list can be chosen. The result points into the slot list and may be
    // null.
    return Offers().GetNextAdOffer(
        placementSlot, [this](AdOfferTypes type) { return IsReadyToShow(type); }, selectionType);
}

// ---- actions ----

void AdProviderFeature::ShowAd(AdOfferTypes adType) {
    // Returns without a completion event. The overload with a callback therefore tests this case
    // itself.
    if (!IsOfferTypeEnabled(adType)) return;
    AdSpace* space = GetAdSpace(adType);
    // An accepted action leaves the completion to the space. A refusal, a missing space or an
    // advert that is not ready is reported below as AD_FAILED.
    if (space && space->IsReadyToShow() && space->PerformAction(AdSpace::ActionType::SHOW_AD)) return;
    TriggerAdCompleteEvent(adType, AdShowResult::AD_FAILED);
}

void AdProviderFeature::ShowAd(AdOfferTypes adType, std::function<void(const AdOfferArgs&)> onComplete) {
    if (!IsOfferTypeEnabled(adType)) {
        // Nothing will ever complete for a type without an offer: say so now, to this caller only.
        if (onComplete) onComplete(AdOfferArgs(adType, AdShowResult::AD_FAILED));
        return;
    }
    // Registered before the show, since ShowAd may send a failure before it returns.
    ListenOnce(adType, std::move(onComplete));
    ShowAd(adType);
}

void AdProviderFeature::ShowAd(AdOfferTypes adType, std::function<void(bool completed)> onComplete) {
    ShowAd(adType, std::function<void(const AdOfferArgs&)>([onComplete = std::move(onComplete)](const AdOfferArgs& a) {
               // Only AD_COMPLETED becomes true; a refused, failed or unavailable advert gives
               // false.
               if (onComplete) onComplete(a.showResult == AdShowResult::AD_COMPLETED);
           }));
}

void AdProviderFeature::ListenOnce(AdOfferTypes adType, std::function<void(const AdOfferArgs&)> onComplete) {
    // Empty callbacks are not stored, so OnAdComplete can call what it finds without a check.
    if (onComplete) m_pendingCompletions.push_back({adType, std::move(onComplete)});
}

void AdProviderFeature::OnAdComplete(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* offer = args.GetArgsAsValidType<AdOfferArgs>();
    if (!offer) return;
    std::vector<PendingCompletion> due;
    // Matching is by type alone: if two callers wait for REWARDED, the next REWARDED completion
    // releases both, whichever of them caused it.
    auto heard = [&](const PendingCompletion& p) { return p.adType == offer->adOfferType; };
    std::copy_if(m_pendingCompletions.begin(), m_pendingCompletions.end(), std::back_inserter(due), heard);
    // Removed before any callback is called. A callback may ask for another advert and so add to
    // this list; its new entry then waits for the next completion and the loop below is not
    // disturbed.
    m_pendingCompletions.erase(std::remove_if(m_pendingCompletions.begin(), m_pendingCompletions.end(), heard),
                               m_pendingCompletions.end());
    for (const PendingCompletion& p : due)
        p.onComplete(*offer);
}

void AdProviderFeature::CancelAd(AdOfferTypes adType) {
    AdSpace* space = GetAdSpace(adType);
    // If the space accepts the cancel, nothing is sent from here. A missing space or a refusal is
    // answered with AD_FAILED.
    if (space && space->PerformAction(AdSpace::ActionType::CANCEL_AD)) return;
    TriggerAdCompleteEvent(adType, AdShowResult::AD_FAILED);
}

void AdProviderFeature::PrepareAd(AdOfferTypes adType) {
    AdSpace* space = GetAdSpace(adType);
    // Unlike ShowAd, a request that is not met sends no event.
    if (IsOfferTypeEnabled(adType) && space) space->PerformAction(AdSpace::ActionType::PREPARE_AD);
}

void AdProviderFeature::PrepareAd(const std::vector<AdOfferTypes>& adTypes) {
    for (AdOfferTypes type : adTypes)
        PrepareAd(type);
}

void AdProviderFeature::PrepareAllAds() {
    // Goes through PrepareAd, so types without an enabled offer are left alone.
    for (AdSpace* space : GetRegisteredAdSpaces())
        PrepareAd(space->AdType());
}

void AdProviderFeature::HideBannerAd() {
    if (AdSpace* banner = GetAdSpace(AdOfferTypes::BANNER)) banner->PerformAction(AdSpace::ActionType::CLOSE_AD);
}

void AdProviderFeature::TriggerAdCompleteEvent(AdOfferTypes adType, AdShowResult showResult) {
    // The slot id stays empty, so listeners cannot tell from this event which slot was involved.
    AdOfferArgs args(adType, showResult);
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Ads::OnAdComplete, this, args);
}

void AdProviderFeature::TriggerCustomAdEvent(const AdSpace& adSpace, const std::string& eventType) {
    AdSpaceArgs args(adSpace.AdType(), adSpace.UnitId());
    Features().BroadcastGameFeatureEvent(eventType, this, args);
}

void AdProviderFeature::ListenForGameFeatureEvent(const std::string& eventType,
                                                  const GameFeatureEventCallback& callback) {
    Features().ListenForGameFeatureEvent(eventType, callback);
}

void AdProviderFeature::StopListeningForGameFeatureEvent(const std::string& eventType,
                                                         const GameFeatureEventCallback& callback) {
    Features().StopListeningForGameFeatureEvent(eventType, callback);
}

// ---- slot-driven showing ----

bool AdProviderFeature::ShowAdOffer(TimingSlot* timingSlot, std::function<void(const AdOfferArgs&)> onComplete) {
    // A null slot becomes NO_OFFER, so the callback registered next and the event sent on failure
    // agree on a type and the caller still gets its answer.
    AdOfferTypes type = timingSlot ? timingSlot->AdType() : AdOfferTypes::NO_OFFER;
    ListenOnce(type, std::move(onComplete));
    if (!timingSlot || !IsReadyToShow(type)) {
        TriggerAdCompleteEvent(type, AdShowResult::NO_AD_AVAILABLE);
        return false;
    }
    // Armed before ShowAd, so that even a completion sent during that call applies the accept
    // records.
    timingSlot->ListenForComplete();
    // The advert has no result yet at this point; the type and the slot id are what this event
    // tells.
    AdOfferArgs shown(type, AdShowResult::NO_AD_AVAILABLE, timingSlot->Id());
    Features().BroadcastGameFeatureEvent(GameFeatureEventTypes::Ads::OnSlotShown, this, shown);
    ShowAd(type);
    return true;
}

Engine::Routine AdProviderFeature::CoShowAdOffer(TimingSlot* timingSlot,
                                                 std::function<void(const AdOfferArgs&)> onComplete) {
    // Copied up front, so the wait below does not need the slot.
    AdOfferTypes type = timingSlot ? timingSlot->AdType() : AdOfferTypes::NO_OFFER;
    if (!ShowAdOffer(timingSlot, std::move(onComplete))) co_return;
    co_await Engine::WaitWhile([this, type] { return IsShowingAd(type); });
}

// Asks the player first for a rewarded advert and shows other types directly. The placement is
// taken by value because a routine can outlive its caller's string.
Engine::Routine AdProviderFeature::TryShowAdSlot(std::string placementSlot, DoOfferDelegate doOffer,
                                                 AdSelectionType selectionType) {
    TimingSlot* slot = GetNextAdOffer(placementSlot, selectionType);
    AdOfferTypes type = slot ? slot->AdType() : AdOfferTypes::NO_OFFER;
    if (!slot || !IsReadyToShow(type)) {
        TriggerAdCompleteEvent(type, AdShowResult::NO_AD_AVAILABLE);
        co_return;
    }
    // REWARDED_INTERSTITIAL is a type of its own and does not get the question.
    if (type == AdOfferTypes::REWARDED) {
        // Shared with the dialog's callback, so an answer that arrives after the routine has ended
        // still has a place to go.
        auto answer = std::make_shared<std::optional<DialogAnswer>>();
        // Without a dialog the answer is NO, so the advert is not shown unasked.
        if (doOffer)
            doOffer([answer](DialogAnswer a) { *answer = a; });
        else
            *answer = DialogAnswer::NO;
        // Applied before the answer is known, so a refused offer is pushed back as well. With the
        // default record, an offer made at 12:00:00 and refused is not due again before 12:01:00.
        slot->OnOfferShown();
        // Passes at once if the dialog answered during its own call; otherwise the routine waits
        // for as long as there is no answer.
        co_await Engine::WaitUntil([answer] { return answer->has_value(); });
        if (**answer != DialogAnswer::YES) {
            // The slot has not been armed yet in this routine, so the refusal does not lead to its
            // accept records.
            TriggerAdCompleteEvent(type, AdShowResult::OFFER_REFUSED);
            co_return;
        }
    }
    slot->ListenForComplete();
    ShowAd(type);
    co_await Engine::WaitWhile([this, type] { return IsShowingAd(type); });
}

// Differs from the overload above in what it asks: the targeted-ads question when one is due, for
// any ad type, and no offer dialog. It takes the first suitable slot in list order.
Engine::Routine AdProviderFeature::TryShowAdSlot(std::string placementSlot,
                                                 std::function<void(const AdOfferArgs&)> onComplete,
                                                 ConsentDelegate askConsent) {
    TimingSlot* slot = GetNextAdOffer(placementSlot, AdSelectionType::FIRST_IN_LIST);
    AdOfferTypes type = slot ? slot->AdType() : AdOfferTypes::NO_OFFER;
    // Registered before the first check, so the caller hears of a missing slot too, under
    // NO_OFFER.
    ListenOnce(type, std::move(onComplete));
    if (!slot || !IsReadyToShow(type)) {
        TriggerAdCompleteEvent(type, AdShowResult::NO_AD_AVAILABLE);
        co_return;
    }
    // Needs a way to ask, a check and a yes from that check; if one is missing the advert goes
    // ahead without the question.
    if (askConsent && m_isPromptRequiredTargettedAds && m_isPromptRequiredTargettedAds()) {
        auto answered = std::make_shared<bool>(false);
        // The callback only says that the question is done. Whatever the player chose, the advert
        // is shown next.
        askConsent([answered] { *answered = true; });
        co_await Engine::WaitUntil([answered] { return *answered; });
    }
    slot->ListenForComplete();
    ShowAd(type);
    co_await Engine::WaitWhile([this, type] { return IsShowingAd(type); });
}

// ---- time ----

Engine::DateTime AdProviderFeature::NowSystem() const {
    return m_time ? m_time->NowSystem() : Engine::DateTime();
}

float AdProviderFeature::ScaledDeltaTime() const {
    // A function that was set wins over the running scene. With no runtime either, one fixed tick
    // is returned, so timers still advance.
    if (m_scaledDelta) return m_scaledDelta();
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) return runtime->GetScene().Time().DeltaTime();
    return Engine::FrameTime::TICK_SECONDS;
}

float AdProviderFeature::UnscaledDeltaTime() const {
    // Follows the same rule: a function that was set comes first, then the frame's own length.
    if (m_unscaledDelta) return m_unscaledDelta();
    return FrameSeconds();
}

} // namespace Tarn
