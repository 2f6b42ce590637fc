#pragma once
/// The options screen: the player's switches (sound, music, reminders, turn arrows, zero-turn steering,
/// rewarded offers), the mower's speed, the language, credits, support, cloud save, leaderboards, the
/// restore of purchases, privacy and our social pages, with the build's version at the foot. It is made
/// when the home screen hands over to it and destroyed once it has hidden, so it reads every stored
/// option afresh each time it opens. Rows that a missing service cannot serve stay hidden.

#include "engine/scene/Ref.h"
#include "game/lawn/Mower.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class UIButtonMowing;
class UIOptionsToggle;

class UIOptions : public UIPanel {
public:
    static constexpr const char* VER = "Ver: ";
    static constexpr const char* SKU = "G";
    static constexpr const char* OPEN_SOUND = "openOptions";
    static constexpr const char* SPEED_TERM_PREFIX = "GAME/MOWER_SPEED_";
    static constexpr const char* PRIVACY_TERM = "GAME/PRIVACY";
    static constexpr const char* AGE_GATE_DIALOG = "dialogAgeGateScreenOptionsMenu";
    static constexpr const char* CONSENT_DIALOG = "dialogFeatureConsentOptionsMenu";
    static constexpr const char* CONSENT_TITLE = "GAME/GDPR_OPTIONS_TITLE";
    static constexpr const char* IOS_SKU = "ios";

    void Init() override;
    float ShowPanel(bool animate = true) override;

    void SetUpToggles();
    void SetMowerSpeedButton(Mower::MowerSpeed speed);
    /// Labels set by code follow a change of language: the speed's and the privacy button's.
    void RefreshLabels();
    /// The label of a speed ("GAME/MOWER_SPEED_" and its name, localised).
    static std::string MowerSpeedText(Mower::MowerSpeed speed);
    static Mower::MowerSpeed NextSpeed(Mower::MowerSpeed speed);
    /// "Ver: " + the build's version id + " G".
    static std::string VersionText();

    void OnTapDone();
    void OnTapMowerSpeed();
    void OnTapCredits();
    void OnTapGameServices();
    void OnTapCloud();
    void OnTapRestorePurchases();
    void OnProductRestored(bool result);
    void OnTapPrivacy();
    void OnTapSupport();
    void OnTapLanguage();
    void OnTapFacebook();
    void OnTapInstagram();

    const std::vector<Engine::Ref<UIOptionsToggle>>& Toggles() const { return m_toggles; }
    /// The build's store, for the restore row; the game's own unless a test says otherwise.
    void SetStoreSku(std::string sku) { m_storeSku = std::move(sku); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void Wire(const Engine::Ref<UIButtonMowing>& button, void (UIOptions::*handler)());
    static Mower::MowerSpeed StoredSpeed();

    Engine::Ref<Engine::Object> m_versionNumber;
    Engine::Ref<Engine::Object> m_notificationsToggleContainer;
    Engine::Ref<Engine::Object> m_rewardedToggleContainer;
    Engine::Ref<Engine::Object> m_iosIapRestorePurchasesButton;
    Engine::Ref<Engine::Object> m_cloudButton;
    Engine::Ref<Engine::Object> m_facebookButton;
    Engine::Ref<Engine::Object> m_instagramButton;
    Engine::Ref<Engine::Object> m_supportButton;
    Engine::Ref<Engine::Object> m_privacyButtonText;
    Engine::Ref<Engine::Object> m_mowerSpeedText;
    Engine::Ref<Engine::UIImage> m_mowerSpeedImage;
    std::vector<std::string> m_mowerSpeedSprites;

    Engine::Ref<UIButtonMowing> m_doneButton;
    Engine::Ref<UIButtonMowing> m_speedButton;
    Engine::Ref<UIButtonMowing> m_creditsButton;
    Engine::Ref<UIButtonMowing> m_gameServicesButton;
    Engine::Ref<UIButtonMowing> m_languageButton;
    Engine::Ref<UIButtonMowing> m_privacyButton;
    /// Our account names on the two social apps.
    std::string m_facebookAccount;
    std::string m_instagramAccount;
    std::string m_storeSku;

    std::vector<Engine::Ref<UIOptionsToggle>> m_toggles;
};

} // namespace Game
