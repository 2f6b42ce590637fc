/*
 * Keeps the player's age, consent answers and privacy region, and works out from them what the
 * game may do. The permissions are computed from the record and the option flags at each call, so
 * a new age or region changes them at once. Init queues the region checks, which Update and
 * UpdateLoading drive until one names a region or all have given up. The setters store a value and
 * broadcast it, while the overrides fill only an unanswered one and broadcast nothing. Without
 * loaded settings or a state container, defaults and an in-memory record stand in.
 */
#include "features/consent/ConsentFeature.h"

#include "features/common/FeatureServices.h"
#include "features/consent/ConsentToggleHandler.h"
#include "features/consent/GdprCheckTask.h"
#include "features/consent/UIDialogAgeGate.h"
#include "features/consent/UIDialogConsent.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/Logging.h"
#include "framework/core/PlayerOptions.h"
#include "framework/core/SharedFeatureKeys.h"
#include "platform/PlatformServices.h"

namespace Tarn {

using Events = GameFeatureEventTypes::Consent;

ConsentFeature::ConsentFeature(FeatureManager& featureManager) : GameFeature(featureManager) {
    Features().RegisterCustomGameQuery(GameQueryKeys::Ads::AdLimiting,
                                       [this](const GameFeatureArgs* args) { return QueryAdLimiting(args); });
}

ConsentFeature::~ConsentFeature() {
    m_gdprCheckPriorityQueue.clear();
    // Withdraws the pointer to this object from the shared properties, and only if Init had put it
    // there.
    if (m_published) Features().SetSharedProperty(SHARED_PROPERTY, FeatureValue());
}

bool ConsentFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<ConsentSettings>(ConsentSettings::RESOURCE_PATH);
    // The container is created from the settings, so these must be loaded first. Without a
    // container the feature reports failure, and State falls back to m_unsaved.
    m_saveStateContainer = StateSaveContainer<ConsentState>::CreateFromSettings(m_settings, Features());
    if (m_saveStateContainer) m_saveStateContainer->LoadState();
    return m_saveStateContainer != nullptr;
}

void ConsentFeature::Init() {
    Features().SetSharedProperty(SHARED_PROPERTY, static_cast<ConsentPrompts*>(this));
    m_published = true;
    PlayerOptions* options = nullptr;
    if (Features().GetSharedProperty<PlayerOptions*>(SharedFeatureKeys::PLAYER_OPTIONS, options) && options)
        options->Handlers().Register(TOGGLE_HANDLER_CLASS, [] { return std::make_unique<ConsentToggleHandler>(); });

    const Platform::PlatformServices* services = FindPlatformServices(Features());
    Platform::RegionService* region = services ? services->region : nullptr;
    // Emptied first so that a repeated Init does not queue the checks twice. The order of the
    // pushes below is their priority.
    m_gdprCheckPriorityQueue.clear();
    m_gdprCheckPriorityQueue.push_back(
        std::make_unique<GdprCheckTask::GoogleAdService>(region, Features().IsGameOnline()));
    m_gdprCheckPriorityQueue.push_back(std::make_unique<GdprCheckTask::StoreCurrency>(Features()));
    m_gdprCheckPriorityQueue.push_back(
        std::make_unique<GdprCheckTask::DeviceRegionCode>(region ? region->DeviceRegion() : std::string()));
}

void ConsentFeature::Update() {
    UpdateCheckTasks();
}

void ConsentFeature::UpdateLoading() {
    UpdateCheckTasks();
}

void ConsentFeature::UpdateCheckTasks() {
    if (m_gdprCheckPriorityQueue.empty()) return;
    float seconds = FrameSeconds();
    // All the checks advance each frame, not just the first, so a lower one may already be done
    // when its turn comes.
    for (const std::unique_ptr<GdprCheckTask>& task : m_gdprCheckPriorityQueue)
        task->Update(seconds);
    while (!m_gdprCheckPriorityQueue.empty()) {
        GdprCheckTask& head = *m_gdprCheckPriorityQueue.front();
        // An unfinished check holds back those behind it, even finished ones, so that a quick but
        // less preferred source cannot win.
        if (!head.IsComplete()) return;
        SpecialRegions result = head.Result();
        if (result != SpecialRegions::UNKNOWN) {
            // The result was copied out beforehand, because clearing the queue destroys the task
            // that head refers to. An empty queue also ends the checking for good.
            m_gdprCheckPriorityQueue.clear();
            SetUserSpecialRegion(result);
            return;
        }
        // UNKNOWN passes the decision to the next check within the same frame. If all of them
        // answer UNKNOWN, the queue runs empty and the recorded region stays as it was.
        m_gdprCheckPriorityQueue.pop_front();
    }
}

// ---- Record ----

const ConsentState& ConsentFeature::State() const {
    return m_saveStateContainer ? m_saveStateContainer->State() : m_unsaved;
}

ConsentState& ConsentFeature::MutableState() {
    // Without a container, changes go to m_unsaved: they hold while this object lives, and
    // WriteState does nothing.
    return m_saveStateContainer ? m_saveStateContainer->State() : m_unsaved;
}

void ConsentFeature::WriteState() {
    if (m_saveStateContainer) m_saveStateContainer->SaveState();
}

const ConsentSettings& ConsentFeature::Settings() const {
    static const ConsentSettings s_defaults;
    return m_settings ? *m_settings : s_defaults;
}

int32_t ConsentFeature::Options() const {
    return Settings().GetConsentOptions();
}

// ---- Questions ----

bool ConsentFeature::IsChildTreated() const {
    // A missing age counts as a child, so the strict treatment applies until an age is given. In
    // the GDPR region both age limits must be passed: with limits of 13 and 16, for example, a
    // player of 14 is treated as a child there and not elsewhere.
    int32_t options = Options();
    if ((options & DISABLE_ALL_CONSENT) != 0) return false;
    if ((options & AGE_GATE_ONLY_REQUIRED_IN_GDPR) != 0 && !IsUserInGDPR()) return false;
    if (!HasValidAge() || !IsOverGlobalConsentAge()) return true;
    return IsUserInGDPR() && !IsOverGDPRConsentAge();
}

bool ConsentFeature::IsPromptRequiredAgeGate() const {
    if (IsConsentDisabled() || HasValidAge()) return false;
    // With this option the age gate waits for the region: while the player is not known to be in
    // the GDPR region, no age is asked for.
    if ((Options() & AGE_GATE_ONLY_REQUIRED_IN_GDPR) != 0) return IsUserInGDPR();
    return true;
}

bool ConsentFeature::IsPromptRequired(ConsentStateType answer) const {
    // A child is not asked, since IsAllowed would refuse even a yes. As a missing age counts as a
    // child, the age gate normally has to come before this prompt.
    if (IsConsentDisabled() || answer != ConsentStateType::UNKNOWN || IsChildTreated()) return false;
    return IsUserInGDPR();
}

bool ConsentFeature::IsPromptRequiredTracking() const {
    return IsPromptRequired(CurrentTrackingState());
}

bool ConsentFeature::IsPromptRequiredTargettedAds() const {
    return IsPromptRequired(CurrentAdvertisingState());
}

bool ConsentFeature::IsAllowed(ConsentStateType answer) const {
    if (IsConsentDisabled()) return true;
    // A child's yes does not count: one given as an adult lapses when the age goes down.
    if (IsChildTreated()) return false;
    if (answer != ConsentStateType::UNKNOWN) return answer == ConsentStateType::YES;
    // With no answer given, the region decides: outside the GDPR region silence permits, inside it
    // silence refuses.
    return !IsUserInGDPR();
}

bool ConsentFeature::IsTrackingAllowed() const {
    return IsAllowed(CurrentTrackingState());
}

bool ConsentFeature::IsTargetedAdsAllowed() const {
    return IsAllowed(CurrentAdvertisingState());
}

bool ConsentFeature::IsGameServicesLoginAllowed() const {
    return IsConsentDisabled() || IsOverGlobalConsentAge();
}

// Stricter than IsGameServicesLoginAllowed: in the GDPR region that region's age limit applies, so
// a player may be allowed to sign in by choice without being signed in automatically.
bool ConsentFeature::IsAutomaticGameServicesLoginAllowed() const {
    if (IsConsentDisabled()) return true;
    return IsUserInGDPR() ? IsOverGDPRConsentAge() : IsOverGlobalConsentAge();
}

// The flags combine. While consent is enabled, a player treated as a child gets both, because
// IsAllowed refuses targeted ads to children.
ConsentFeature::AdLimitingFlags ConsentFeature::GetAdLimiting() const {
    int32_t flags = NONE;
    if (IsChildTreated()) flags |= CHILD_DIRECTED;
    if (!IsTargetedAdsAllowed()) flags |= DO_NOT_TRACK;
    return static_cast<AdLimitingFlags>(flags);
}

std::string ConsentFeature::CategoriseAge(int32_t age) {
    // The tests run upwards, so each needs only its upper bound: 16 fails the first and falls in
    // the second group, and 64 is the last age before "65+".
    if (age < 16) return "<16";
    if (age < 25) return "16-24";
    if (age < 35) return "25-34";
    if (age < 45) return "35-44";
    if (age < 55) return "45 - 54";
    if (age <= 64) return "55-64";
    return "65+";
}

// ---- Changes ----

void ConsentFeature::SetAge(int32_t age) {
    // The permissions are taken before the age changes, because they are computed from the record
    // and the old values could not be recovered afterwards.
    bool trackingWas = IsTrackingAllowed();
    bool adsWere = IsTargetedAdsAllowed();
    bool firstAge = !HasValidAge();
    MutableState().age = age;
    // The support log notes that an age was given, never which.
    Logging::LogAlways("Consent: age set");
    Features().BroadcastGameFeatureEvent(Events::OnAgeChanged, this, AgeEventArgs(age));
    WriteState();
    bool tracking = IsTrackingAllowed();
    // The first age is broadcast even when the permission stays the same, so listeners waiting for
    // an age get a definite value. Later ages are announced only when they change the outcome.
    if (firstAge || tracking != trackingWas)
        Features().BroadcastGameFeatureEvent(Events::OnTrackingAllowedChanged, this, BoolEventArgs(tracking));
    bool ads = IsTargetedAdsAllowed();
    if (firstAge || ads != adsWere)
        Features().BroadcastGameFeatureEvent(Events::OnTargettedAdsConsentChanged, this, BoolEventArgs(ads));
}

void ConsentFeature::SetConsentServerConnect(ConsentStateType state) {
    if (state == CurrentTrackingState()) return;
    MutableState().tracking = static_cast<int32_t>(state);
    WriteState();
    Logging::LogAlways(std::string("Consent: server connection ") + (state == ConsentStateType::YES ? "yes" : "no"));
    // The events carry the resulting permission, not the answer: a yes from a player treated as a
    // child is broadcast as false while consent is enabled.
    BoolEventArgs allowed(IsTrackingAllowed());
    Features().BroadcastGameFeatureEvent(Events::OnTrackingConsentChanged, this, allowed);
    Features().BroadcastGameFeatureEvent(Events::OnTrackingAllowedChanged, this, allowed);
}

void ConsentFeature::SetConsentTargettedAds(ConsentStateType state) {
    if (state == CurrentAdvertisingState()) return;
    MutableState().targettedAds = static_cast<int32_t>(state);
    WriteState();
    Features().BroadcastGameFeatureEvent(Events::OnTargettedAdsConsentChanged, this,
                                         BoolEventArgs(IsTargetedAdsAllowed()));
}

// Fills in an answer only while none is recorded, so a choice the player has made is kept. No
// event is sent, and listeners have to ask for the new state themselves.
void ConsentFeature::OverrideConsentServerConnectIfUnrequested(ConsentStateType state) {
    if (CurrentTrackingState() != ConsentStateType::UNKNOWN) return;
    MutableState().tracking = static_cast<int32_t>(state);
    WriteState();
}

void ConsentFeature::OverrideConsentTargettedAdsIfUnrequested(ConsentStateType state) {
    if (CurrentAdvertisingState() != ConsentStateType::UNKNOWN) return;
    MutableState().targettedAds = static_cast<int32_t>(state);
    WriteState();
}

void ConsentFeature::OverridAgeIfNotSet(int32_t age) {
    if (HasValidAge()) return;
    MutableState().age = age;
    WriteState();
}

void ConsentFeature::SetUserSpecialRegion(SpecialRegions region) {
    // A check that confirms the recorded region causes neither a write nor an event.
    if (region == SpecialRegion()) return;
    MutableState().specialRegions = static_cast<int32_t>(region);
    WriteState();
    Features().BroadcastGameFeatureEvent(Events::OnSpecialRegionChange, this, SpecialRegionEventArgs(region));
}

// ---- The framework's dialogs ----

std::shared_ptr<UIDialogManager::UIDialogSetupBase>
ConsentFeature::MakeAgeGateRequest(bool firstTime, UIDialogManager::ResultAction action) {
    auto setup = std::make_shared<UIDialogAgeGate::Setup>();
    setup->firstTime = firstTime;
    // The first showing and the later one from the options can use different templates, both named
    // in the settings.
    setup->customDialog = firstTime ? Settings().ageGateResourceInitial : Settings().ageGateResourceOptions;
    setup->action = std::move(action);
    return setup;
}

std::shared_ptr<UIDialogManager::UIDialogSetupBase>
ConsentFeature::MakeConsentRequest(Variations variation, UIDialogManager::ResultAction action) {
    auto setup = std::make_shared<UIDialogConsent::Setup>();
    setup->variation = variation;
    // Only COMBINED_OPTIONS takes the options template; every other variation shares the initial
    // one, and the dialog tells them apart by the variation set above.
    setup->customDialog = variation == Variations::COMBINED_OPTIONS ? Settings().consentResourceOptions
                                                                    : Settings().consentResourceInitial;
    setup->action = std::move(action);
    return setup;
}

} // namespace Tarn
