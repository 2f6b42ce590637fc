#pragma once
/// The game's settings asset ("gameSettings"): version, version text, build number, what's-new cut-off,
/// the game's id and its links, and a block per platform of which only "android" is read.

#include "framework/core/SettingsAsset.h"

#include <string>

namespace Tarn {

class GameSettings : public SettingsAsset {
public:
    static constexpr const char* RESOURCE_PATH = "gameSettings";

    struct PlatformSettings : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_appId", m_appId);
            v.Field("m_directStoreLink", m_directStoreLink);
            v.Field("m_cloudSaveHelpLink", m_cloudSaveHelpLink);
        }
        const std::string& AppId() const { return m_appId; }
        const std::string& CloudSaveHelpLink() const { return m_cloudSaveHelpLink; }
        /// Authored only; the game never changes it.
        void SetCloudSaveHelpLink(const std::string&) {}

        std::string m_appId;
        std::string m_directStoreLink;
        std::string m_cloudSaveHelpLink;
    };

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_version", m_version);
        v.Field("m_versionString", m_versionString);
        v.Field("m_buildNumber", m_buildNumber);
        v.Field("m_whatsNewCutoffVersion", m_whatsNewCutoffVersion);
        v.Field("m_gameId", m_gameId);
        v.Field("m_gameLink", m_gameLink);
        v.Field("m_supportUrl", m_supportUrl);
        v.Field("m_privacyUrl", m_privacyUrl);
        v.Field("m_feedbackUrl", m_feedbackUrl);
        v.Field("m_feedbackEmail", m_feedbackEmail);
        v.Field("android", android);
        v.Field("ios", ios);
        v.Field("other", other);
    }

    const std::string& GameId() const { return m_gameId; }
    const std::string& GameLink() const { return m_gameLink; }
    const std::string& SupportUrl() const { return m_supportUrl; }
    const std::string& PrivacyUrl() const { return m_privacyUrl; }
    const std::string& FeedbackUrl() const { return m_feedbackUrl; }
    const std::string& FeedbackEmail() const { return m_feedbackEmail; }
    int32_t WhatsNewCutoffVersion() const { return m_whatsNewCutoffVersion; }
    int32_t Version() const { return m_version; }
    const std::string& VersionString() const { return m_versionString; }
    int32_t Build() const { return m_buildNumber; }
    const std::string& AppId() const { return android.AppId(); }
    const std::string& CloudSaveHelpLink() const { return android.CloudSaveHelpLink(); }
    const PlatformSettings& GetPlatformSettings() const { return android; }
    /// An authoring hint: a cut-off below the version shows the notice to nobody new.
    bool EditorShowVersionCutoffWarning() const { return m_whatsNewCutoffVersion < m_version; }

    int32_t m_version = 0;
    std::string m_versionString = "0.0.1";
    int32_t m_buildNumber = 0;
    int32_t m_whatsNewCutoffVersion = 0;
    std::string m_gameId;
    std::string m_gameLink;
    std::string m_supportUrl;
    // The maker's own pages are authored in the asset; as shipped, nothing leaves the machine.
    std::string m_privacyUrl;
    std::string m_feedbackUrl;
    std::string m_feedbackEmail;
    PlatformSettings android;
    PlatformSettings ios;
    PlatformSettings other;
};

} // namespace Tarn
