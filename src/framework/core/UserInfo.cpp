/*
 * Keeps the install's identity record and remembers which version ran before this one. Init loads
 * the record, tells a first play by an empty guid, and only then stamps the current version.
 */
#include "framework/core/UserInfo.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"

namespace Tarn {

UserInfo::UserInfo(FeatureManager& featureManager)
    : m_stateSaveContainer(StateSaveContainer<UserInfoData>::CreateWithKey(UserInfoData::SAVE_KEY, featureManager)),
      m_featureManager(featureManager) {}

UserInfoData& UserInfo::State() const {
    return m_stateSaveContainer ? m_stateSaveContainer->State() : m_unsaved;
}

void UserInfo::Init(int32_t currentVersion) {
    if (m_stateSaveContainer) m_stateSaveContainer->LoadState();
    if (State().guid.empty()) {
        State().InitFirstPlay(currentVersion);
        // Set before the broadcast, so listeners already see IsFirstPlay as true.
        m_prevLastPlayedVersion = NEVER_PLAYED;
        m_featureManager.BroadcastGameFeatureEvent(GameFeatureEventTypes::OnFirstPlay, this);
    } else {
        // Must be read before the update below overwrites it, or IsVersionJustUpdated could not
        // detect an update.
        m_prevLastPlayedVersion = State().lastPlayedVersion;
    }
    State().UpdateLastPlayedVersion(currentVersion);
}

void UserInfo::AcknowledgeWhatsNewShown(int32_t version) {
    State().UpdateWhatsNewShown(version);
    if (m_stateSaveContainer) m_stateSaveContainer->SaveState();
}

void UserInfo::ChangeUser(std::unique_ptr<UserInfoData> record) {
    // Without a container the record is discarded and m_unsaved stays.
    if (m_stateSaveContainer) m_stateSaveContainer->ReplaceState(std::move(record));
}

} // namespace Tarn
