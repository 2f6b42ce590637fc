/*
 * Connects the two consent switches of the options screen to the privacy feature. Both share one
 * handler class, and the option's id decides which answer a switch reads or sets. A press goes to
 * the feature's setter, while consent events make the switch read its state again, so it also
 * follows changes made elsewhere. The feature and its manager are looked up at each use and may be
 * absent.
 */
#include "features/consent/ConsentToggleHandler.h"

#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/UIOptionToggle.h"

#include <array>

namespace Tarn {

namespace {
using Events = GameFeatureEventTypes::Consent;
constexpr std::array<const char*, 4> REFRESH_EVENTS = {Events::OnAgeChanged, Events::OnTargettedAdsConsentChanged,
                                                       Events::OnTrackingConsentChanged, Events::OnSpecialRegionChange};
} // namespace

OptionDefine ConsentOptionDefines::OPTION_AD_TRACKING() {
    // The id given here is what GetOptionState and OnUIValueChanged compare later, so it must stay
    // one of the handler's constants.
    return OptionDefine::Create(ConsentFeature::ConsentToggleHandler::AD_TRACKING, ConsentFeature::TOGGLE_HANDLER_CLASS,
                                0, 1, [](const std::string&) { return true; });
}

OptionDefine ConsentOptionDefines::OPTION_SERVER_TRACKING() {
    return OptionDefine::Create(ConsentFeature::ConsentToggleHandler::SERVER_TRACKING,
                                ConsentFeature::TOGGLE_HANDLER_CLASS, 0, 1, [](const std::string&) { return true; });
}

ConsentFeature* ConsentFeature::ConsentToggleHandler::Consent() {
    return GameTarn::GetFeature<ConsentFeature>();
}

ConsentFeature::ConsentToggleHandler::~ConsentToggleHandler() {
    if (m_listening) Subscribe(false);
}

void ConsentFeature::ConsentToggleHandler::Init(const OptionDefine& option, UIOptionToggle* toggle) {
    UIOptionHandler::Init(option, toggle);
    // Init may run again for another option; the flag keeps the handler from being registered
    // twice.
    if (!m_listening) Subscribe(true);
}

void ConsentFeature::ConsentToggleHandler::Subscribe(bool listen) {
    FeatureManager* features = GameTarn::FeatureManager();
    // Without a manager the flag stays false, so a later Init tries again and the destructor has
    // nothing to undo.
    m_listening = listen && features;
    if (!features) return;
    GameFeatureEventCallback refresh = GameFeatureEventCallback::Bind(*this, &ConsentToggleHandler::OnConsentEvent);
    for (const char* event : REFRESH_EVENTS) {
        if (listen)
            features->ListenForGameFeatureEvent(event, refresh);
        else
            features->StopListeningForGameFeatureEvent(event, refresh);
    }
}

void ConsentFeature::ConsentToggleHandler::OnConsentEvent(const std::string&, const void*, const GameFeatureArgs&) {
    if (m_toggle) m_toggle->UpdateCheckState();
}

int32_t ConsentFeature::ConsentToggleHandler::GetOptionState() const {
    const ConsentFeature* consent = Consent();
    if (!consent) return 0;
    const std::string& id = m_optionBinding.Id();
    // UNKNOWN and NO both show as off, so the switch alone does not tell whether the player has
    // answered.
    if (id == AD_TRACKING) return consent->CurrentAdvertisingState() == ConsentStateType::YES ? 1 : 0;
    if (id == SERVER_TRACKING) return consent->CurrentTrackingState() == ConsentStateType::YES ? 1 : 0;
    return 0;
}

bool ConsentFeature::ConsentToggleHandler::OnUIValueChanged(int32_t value) {
    ConsentFeature* consent = Consent();
    if (!consent) return false;
    // A switch never sets UNKNOWN: 1 becomes YES, and 0 or a negative value becomes NO.
    ConsentStateType answer = value > 0 ? ConsentStateType::YES : ConsentStateType::NO;
    const std::string& id = m_optionBinding.Id();
    if (id == AD_TRACKING) {
        // Compared before the setter runs, because afterwards the stored answer may already equal
        // the new one. Going from UNKNOWN to NO counts as a change although the switch looks the
        // same.
        bool changed = consent->CurrentAdvertisingState() != answer;
        consent->SetConsentTargettedAds(answer);
        return changed;
    }
    if (id == SERVER_TRACKING) {
        bool changed = consent->CurrentTrackingState() != answer;
        consent->SetConsentServerConnect(answer);
        return changed;
    }
    return false;
}

} // namespace Tarn
