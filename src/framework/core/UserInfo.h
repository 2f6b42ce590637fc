#pragma once
/// The install's identity (a GUID made at the first play) and its version history: the version first
/// played, the one last played (which tells whether this run follows an update) and the newest
/// what's-new notice acknowledged.

#include "framework/core/StateSaveContainer.h"
#include "framework/core/UserInfoData.h"

#include <memory>
#include <string>

namespace Tarn {

class FeatureManager;

class UserInfo {
public:
    static constexpr int32_t NEVER_PLAYED = -1;

    explicit UserInfo(FeatureManager& featureManager);

    /// Loads the record; a first play makes the identity and raises "OnFirstPlay".
    void Init(int32_t currentVersion);
    const std::string& GetUserId() const { return State().guid; }
    int32_t GetFirstVersion() const { return State().firstPlayedVersion; }
    bool IsFirstPlay() const { return m_prevLastPlayedVersion == NEVER_PLAYED; }
    /// A first play counts as just updated too.
    bool IsVersionJustUpdated() const { return m_prevLastPlayedVersion != State().lastPlayedVersion; }
    bool ShouldShowWhatsNew(int32_t cutOff) const { return !IsFirstPlay() && State().lastViewedWhatsNew < cutOff; }
    void AcknowledgeWhatsNewShown(int32_t version);

    UserInfoData& State() const;
    /// Puts another record in its place, unwritten until the next save point.
    void ChangeUser(std::unique_ptr<UserInfoData> record);

private:
    int32_t m_prevLastPlayedVersion = NEVER_PLAYED;
    std::unique_ptr<StateSaveContainer<UserInfoData>> m_stateSaveContainer;
    FeatureManager& m_featureManager;
    mutable UserInfoData m_unsaved;
};

} // namespace Tarn
