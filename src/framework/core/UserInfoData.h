/*
 * Holds the saved identity and version numbers, with the small rules for changing them. An empty
 * guid means no first play has happened yet; InitFirstPlay ends that state.
 */
#pragma once
/// The install's identity and version history, saved under "userInfo".

#include "framework/core/Guids.h"
#include "framework/core/StateSaveBase.h"

#include <algorithm>
#include <string>

namespace Tarn {

class UserInfoData : public StateSaveBase {
public:
    static constexpr const char* SAVE_KEY = "userInfo";

    UserInfoData() = default;
    /// For old cloud records that carry only an id.
    explicit UserInfoData(std::string id) : guid(std::move(id)) {}

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("guid", guid);
        v.Field("firstPlayedVersion", firstPlayedVersion);
        v.Field("lastPlayedVersion", lastPlayedVersion);
        v.Field("lastViewedWhatsNew", lastViewedWhatsNew);
    }

    void InitFirstPlay(int32_t currentVersion) {
        guid = NewGuidText();
        firstPlayedVersion = currentVersion;
        // A new player starts with the current notices counted as seen.
        lastViewedWhatsNew = currentVersion;
    }
    void UpdateLastPlayedVersion(int32_t v) { lastPlayedVersion = v; }
    // Never goes down: with 12 stored, passing 10 leaves 12.
    void UpdateWhatsNewShown(int32_t v) { lastViewedWhatsNew = std::max(v, lastViewedWhatsNew); }
    // Stopping at 0 keeps the value clear of UserInfo's NEVER_PLAYED, which is -1.
    void DecrementLastPlayedVersion() { lastPlayedVersion = std::max(lastPlayedVersion - 1, 0); }

    std::string guid;
    int32_t firstPlayedVersion = 0;
    int32_t lastPlayedVersion = 0;
    int32_t lastViewedWhatsNew = 0;
};

} // namespace Tarn
