/*
 * Turns a settings key into its stored name by using the enumeration's number as an index into a
 * fixed table.
 */
#include "game/flow/GameSaveMowing.h"

#include <array>

namespace Game {

namespace {

// Must keep KeyInt's order: EGG_TIMER is 4 and so stands fifth. A swapped entry would make two
// settings trade their stored values.
const std::array<std::string, 18> INT_KEYS{
    "NETWORK_TIME_OFFSET",
    "RATE_US_STATUS",
    "OPTION_ENABLED_SFX",
    "SESSION_COINS",
    "EGG_TIMER",
    "NOTIFICATION_STATE",
    "BEST_SCORE",
    "OPTION_ENABLED_MUSIC",
    "NEWS_SEQ",
    "OPTION_ENABLED_GAME_SERVICES",
    "NEXT_RATE_US_PROMPT",
    "EURO_USER",
    "AGE_CONSENT_STATE",
    "SERVER_CONSENT_STATE",
    "TARGETED_ADVERTISING_CONSENT_STATE",
    "GLOBAL_AGE_CONSENT_STATE",
    "PLAYER_AGE",
    "LAST_PLAYED_VERSION",
};

const std::array<std::string, 13> STRING_KEYS{
    "OWNED_ITEMS",   "PLAYER_DATA",   "STATS",        "ONBOARDING",       "STORE_OFFERS",      "STORE",
    "CHESTS",        "ITEM_UPGRADES", "DAILY_REWARD", "CLOUD_SAVE_STATE", "CENTRAL_USER_INFO", "PENDING_PURCHASES",
    "EVENT_CURRENT",
};

} // namespace

// A number outside the table, cast into the enumeration, makes at() throw std::out_of_range.
const std::string& GameSaveMowing::Key(KeyInt key) {
    return INT_KEYS.at(static_cast<size_t>(key));
}

const std::string& GameSaveMowing::Key(KeyString key) {
    return STRING_KEYS.at(static_cast<size_t>(key));
}

} // namespace Game
