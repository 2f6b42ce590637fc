#pragma once
/// The game's keys in the stored settings. A key is the name of its enumeration member, without any
/// prefix ("PLAYER_DATA"); the numbers only order the members. Keys that no version reads any more are
/// kept so that their names stay taken.

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class GameSaveMowing {
public:
    enum class KeyInt : int32_t {
        NETWORK_TIME_OFFSET = 0,
        RATE_US_STATUS = 1,
        OPTION_ENABLED_SFX = 2,
        SESSION_COINS = 3,
        EGG_TIMER = 4,
        NOTIFICATION_STATE = 5,
        BEST_SCORE = 6,
        OPTION_ENABLED_MUSIC = 7,
        NEWS_SEQ = 8,
        OPTION_ENABLED_GAME_SERVICES = 9,
        NEXT_RATE_US_PROMPT = 10,
        EURO_USER = 11,
        AGE_CONSENT_STATE = 12,
        SERVER_CONSENT_STATE = 13,
        TARGETED_ADVERTISING_CONSENT_STATE = 14,
        GLOBAL_AGE_CONSENT_STATE = 15,
        PLAYER_AGE = 16,
        LAST_PLAYED_VERSION = 17,
    };

    enum class KeyString : int32_t {
        OWNED_ITEMS = 0,
        PLAYER_DATA = 1,
        STATS = 2,
        ONBOARDING = 3,
        STORE_OFFERS = 4,
        STORE = 5,
        CHESTS = 6,
        ITEM_UPGRADES = 7,
        DAILY_REWARD = 8,
        CLOUD_SAVE_STATE = 9,
        CENTRAL_USER_INFO = 10,
        PENDING_PURCHASES = 11,
        EVENT_CURRENT = 12,
    };

    /// The earlier versions' option encoding: anything but OFF counts as on.
    enum class GameOptionValue : int32_t { UNSET = 0, ON = 1, OFF = 2 };

    static const std::string& Key(KeyInt key);
    static const std::string& Key(KeyString key);
};

} // namespace Game
