#pragma once
/// Keys of the shared properties the root publishes for the feature modules.

namespace Tarn {

struct SharedFeatureKeys {
    static constexpr const char* GAME_SAVE = "save";               // GameSave*
    static constexpr const char* USER_INFO = "userInfo";           // UserInfo*
    static constexpr const char* GAME_VERSION = "gameVersion";     // int
    static constexpr const char* TIME_MANAGER = "timeManager";     // ITimeManager*
    static constexpr const char* PLAYER_OPTIONS = "playerOptions"; // PlayerOptions*
    static constexpr const char* LEAGUE_TITLE_CONFIG = "leagueTitleConfig";
};

} // namespace Tarn
