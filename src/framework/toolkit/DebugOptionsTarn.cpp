/*
 * Hands the debug switches to a field visitor, each under a string equal to its member's name. The
 * asset's own Fields names the groups, and each group's Fields names the switches inside it. The
 * strings are what the visitor sees, so a renamed member keeps its old key until the string is
 * changed too, and a member without a line in Fields stays unknown to the visitor. Apart from
 * that, one method wipes the save and another gives out a shared store group.
 */
#include "framework/toolkit/DebugOptionsTarn.h"

#include "framework/core/GameSave.h"

namespace Tarn {

void DebugOptionsTarn::AdManagerOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("UseDebugAdIds", UseDebugAdIds);
    v.Field("SpeedUpAdOffers", SpeedUpAdOffers);
    v.Field("PlacementToTest", PlacementToTest);
    v.Field("NumAdsToRun", NumAdsToRun);
    v.Field("m_noInterstitials", m_noInterstitials);
    v.Field("m_staticInterstitialIsShortTimer", m_staticInterstitialIsShortTimer);
    v.Field("m_forceInterstitialNoFill", m_forceInterstitialNoFill);
    v.Field("m_disableIntestitial", m_disableIntestitial);
    v.Field("m_forceBannerNoFill", m_forceBannerNoFill);
    v.Field("m_disableBanner", m_disableBanner);
    v.Field("m_forceRewardedNoFill", m_forceRewardedNoFill);
    v.Field("m_disableRewardedVideo", m_disableRewardedVideo);
    v.Field("m_forceRewardedInterstitialNoFill", m_forceRewardedInterstitialNoFill);
    v.Field("m_disableRewardedInterstitial", m_disableRewardedInterstitial);
    v.Field("m_forceHouseAds", m_forceHouseAds);
    v.Field("m_additionalTestDevices", m_additionalTestDevices);
}

void DebugOptionsTarn::CloudSaveOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("DisableCloudSave", DisableCloudSave);
    v.Field("CloudSaveForceWarning", CloudSaveForceWarning);
    v.Field("CloudSavePreventClientReady", CloudSavePreventClientReady);
    v.Field("UseStagingServer", UseStagingServer);
}

void DebugOptionsTarn::ConsentOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("ForcePromptAgeGate", ForcePromptAgeGate);
    v.Field("ForcePromptTracking", ForcePromptTracking);
    v.Field("ForcePromptTargettedAds", ForcePromptTargettedAds);
    v.Field("ForceSpecialRegion", ForceSpecialRegion);
}

void DebugOptionsTarn::DynamicLinkOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("m_dynamicLinkType", m_dynamicLinkType);
    v.Field("m_correctTestEventId", m_correctTestEventId);
    v.Field("m_wrongTestEventId", m_wrongTestEventId);
}

void DebugOptionsTarn::LeagueOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("m_debugEvent", m_debugEvent);
    v.Field("MakeImmediatelyAvailable", MakeImmediatelyAvailable);
    v.Field("m_server", m_server);
    v.Field("m_manualIpTarget", m_manualIpTarget);
    v.Field("m_clearServerTokenOnPlay", m_clearServerTokenOnPlay);
    v.Field("RequestTimeout", RequestTimeout);
    v.Field("FastLeagues", FastLeagues);
    v.Field("SimulateOpponentPlay", SimulateOpponentPlay);
}

// FLY_SPEED and m_clearingSave have no key here: the first is a compile-time constant, the second
// run-time state.
void DebugOptionsTarn::CoreOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("Fly", Fly);
    v.Field("FreeStuff", FreeStuff);
    v.Field("SpeedOverride", SpeedOverride);
    v.Field("m_fastForwarding", m_fastForwarding);
    v.Field("m_flySpeed", m_flySpeed);
    v.Field("m_dontSave", m_dontSave);
    v.Field("AlwaysShowWhatsNew", AlwaysShowWhatsNew);
    v.Field("StartupLanguage", StartupLanguage);
    v.Field("m_disableLogging", m_disableLogging);
    v.Field("m_screenshotMode", m_screenshotMode);
    v.Field("UseLiveServer", UseLiveServer);
    v.Field("ForceFailedFetch", ForceFailedFetch);
}

void DebugOptionsTarn::CoreOptions::ClearSave(GameSave& save) {
    save.ClearSave();
    // Private and reset by no method, so the block on saving lasts as long as this object. It is
    // set after the call, so while save.ClearSave() runs PreventSave still gives its earlier
    // answer.
    m_clearingSave = true;
}

void DebugOptionsTarn::StoreOptions::Fields(Engine::FieldVisitor& v) {
    v.Field("m_debugStore", m_debugStore);
    v.Field("PreventConnection", PreventConnection);
    v.Field("RandomlyFail", RandomlyFail);
    v.Field("m_forceMissingItemPC", m_forceMissingItemPC);
    v.Field("TestItem", TestItem);
    v.Field("LoadTimeMin", LoadTimeMin);
    v.Field("LoadTimeMax", LoadTimeMax);
    v.Field("BuyTimeMin", BuyTimeMin);
    v.Field("BuyTimeMax", BuyTimeMax);
    v.Field("RestorePurchaseDelay", RestorePurchaseDelay);
    v.Field("DefautlDummyPrice", DefautlDummyPrice);
    v.Field("TestCurrencyCode", TestCurrencyCode);
}

// m_dialog is the one group not passed on: it is no Engine::Record and has no Fields. A new group
// needs a line here as well as its member.
void DebugOptionsTarn::Fields(Engine::FieldVisitor& v) {
    v.Field("m_ads", m_ads);
    v.Field("m_rating", m_rating);
    v.Field("m_cloudSave", m_cloudSave);
    v.Field("m_consent", m_consent);
    v.Field("m_dynamicLinks", m_dynamicLinks);
    v.Field("m_gameServices", m_gameServices);
    v.Field("m_leagues", m_leagues);
    v.Field("m_notifications", m_notifications);
    v.Field("m_onboarding", m_onboarding);
    v.Field("m_core", m_core);
    v.Field("m_testControl", m_testControl);
    v.Field("m_store", m_store);
    v.Field("m_remoteConfig", m_remoteConfig);
    v.Field("m_sound", m_sound);
    v.Field("m_time", m_time);
}

DebugOptionsTarn::StoreOptions& DebugOptionsTarn::Iap() {
    // Built on the first call and kept until the program ends, so every caller shares one object.
    // It is separate from m_store: a change made through the returned reference does not reach the
    // asset, and loading the asset does not change it.
    static StoreOptions s_iap;
    return s_iap;
}

} // namespace Tarn
