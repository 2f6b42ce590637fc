/*
 * Drives one ad format through its states. Begin resolves the configuration and enters the first
 * state, Update ticks the current state and PerformAction hands it the requests. State changes go
 * through EnterState, which sets the old state aside, starts the new one and announces the change
 * through the provider. Readiness and showing are derived from the current state, not stored
 * separately.
 */
#include "features/ads/AdSpace.h"

#include "features/ads/AdMobConfig.h"
#include "features/ads/AdProviderFeature.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

#include <fmt/format.h>

namespace Tarn {

AdSpace::AdSpace(AdProviderFeature& provider) : m_provider(provider) {}

AdSpace::~AdSpace() {
    // Only the bus subscriptions can outlive the space; the format's own listeners end with it.
    if (m_currentFlowState) {
        // OnExit is not used here: the derived format is already destroyed, so its overrides can
        // no longer be reached from this destructor.
        m_currentFlowState->MarkExited();
        m_currentFlowState->Unsubscribe();
    }
}

void AdSpace::Begin() {
    LoadConfig();
    if (IsEnabled()) GoToState<AdNotReadyState>();
}

void AdSpace::LoadConfig() {
    m_config = m_provider.GetAdSpaceConfig(AdType());
    if (!m_config)
        Logging::LogError(fmt::format(
            "Add space {0} supported but no config found, did you forget to add it to {1} config? (if it's intended "
            "to be disabled, adding it to the config and unticking enable will remove this error)",
            ToString(AdType()), AdMobConfig::RESOURCE_PATH));
}

std::string AdSpace::UnitId() const {
    return m_config ? m_config->GetAdUnitId(m_provider.IsChildDirected()) : std::string();
}

// Worked out afresh on each call, because the unit id depends on the child-directed flag at that
// moment. A space can therefore stop being enabled while it still holds a state, and IsReadyToShow
// then answers false even in READY.
bool AdSpace::IsEnabled() const {
    return m_config && m_config->isEnabled && !UnitId().empty();
}

AdSpace::AdStateType AdSpace::CurrentState() const {
    return m_currentFlowState ? m_currentFlowState->StateType() : AdStateType::NONE;
}

bool AdSpace::IsReadyToShow() const {
    return IsEnabled() && CurrentState() == AdStateType::READY;
}

bool AdSpace::IsGameReadyForAd() const {
    return m_provider.CheckOfferReadyCustom(AdType());
}

bool AdSpace::HasActiveOffer() const {
    return m_provider.IsOfferTypeEnabled(AdType());
}

bool AdSpace::IsShowing() const {
    AdStateType state = CurrentState();
    return state == AdStateType::OPENING || state == AdStateType::SHOWING;
}

void AdSpace::Update() {
    // Cleared before the state runs, so a state that leaves itself during this update survives
    // until the next one.
    m_leftStates.clear();
    if (m_currentFlowState) m_currentFlowState->Update(m_provider.ScaledDeltaTime());
}

Engine::DateTime AdSpace::Now() const {
    return m_provider.NowSystem();
}

void AdSpace::Prepare() {
    m_timeAdvertLastLoaded = Now();
}

void AdSpace::Show() {
    m_timeAdvertLastShown = Now();
}

bool AdSpace::HasAdPrepareExcededDuration(float seconds) const {
    // Time counts from the last Prepare: 12 seconds after it, a limit of 10 gives true and 15
    // gives false. Without any Prepare the limit counts as exceeded.
    if (!m_timeAdvertLastLoaded) return true;
    return (Now() - *m_timeAdvertLastLoaded).TotalSeconds() >= seconds;
}

float AdSpace::GetTimeUntilAdvertTimesOut() const {
    if (const auto* timed = dynamic_cast<const AdTimoutStateBase*>(m_currentFlowState.get()))
        return timed->TimeRemainingBeforeTimeout();
    // Negative means that no time-out is running, because the current state has none or there is
    // no state.
    return -1.f;
}

void AdSpace::Close() {
    PerformAction(ActionType::COMPLETE_AD);
}

void AdSpace::Complete() {
    // An advert that never played is a failure, whatever its format; the game then goes on as it would
    // without one.
    SendCompleteEvent(m_showFailed ? AdShowResult::AD_FAILED : AdShowResult::AD_COMPLETED);
    GoToState<AdNotReadyState>();
}

bool AdSpace::PerformAction(ActionType action) {
    return m_currentFlowState && m_currentFlowState->ProcessAction(action);
}

void AdSpace::SendCompleteEvent(AdShowResult result) {
    m_provider.TriggerAdCompleteEvent(AdType(), result);
}

void AdSpace::TriggerAdEvent(const std::string& eventType) {
    m_provider.TriggerCustomAdEvent(*this, eventType);
}

void AdSpace::EnterState(std::unique_ptr<AdFlowState> state) {
    AdFlowState* entered = state.get();
    if (m_currentFlowState) {
        m_currentFlowState->MarkExited();
        m_currentFlowState->OnExit();
        m_leftStates.push_back(std::move(m_currentFlowState));
    }
    m_currentFlowState = std::move(state);
    // Reset before OnEnter, so that a failure noted while opening is kept until Complete reads it.
    if (entered->StateType() == AdStateType::OPENING) m_showFailed = false;
    // OnEnter may itself change state. The nested call then moves this state to m_leftStates,
    // which keeps the raw pointer valid, and its announcement goes out before the one below.
    entered->OnEnter();
    TriggerAdEvent(GameFeatureEventTypes::Ads::OnAdStateChanged);
}

} // namespace Tarn
