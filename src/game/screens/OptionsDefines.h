#pragma once
/// What each switch of the options screen is bound to. The numbers are authored in the screen's template.

#include <cstdint>

namespace Game::OptionsDefines {

enum class OptionToggle : int32_t {
    SFX = 0,
    MUSIC = 1,
    NOTIFICATIONS = 2,
    GDPR_SERVER_CONSENT = 3,
    GDPR_ADVERTISING_CONSENT = 4,
    GAME_SERVICES = 5,
    ARROWS = 6,
    ZERO_TURN = 7,
    REWARDED_OFFERS = 8
};

} // namespace Game::OptionsDefines
