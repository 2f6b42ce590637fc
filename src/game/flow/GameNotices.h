#pragma once
/// Hands the offers' reminders to the notification feature: a chest unlocked or waiting, an item
/// upgrade, the daily reward, the reward after a long absence, and the shop's fresh offers. Each is
/// asked for when the player leaves the game and given in the player's language.

#include <optional>

namespace Tarn {
class NotificationFeature;
struct NotificationInfo;
} // namespace Tarn

namespace Game {

class OfferHost;
class OfferManager;
struct LocalNotice;

class GameNotices final {
public:
    static constexpr int SHOP_REFRESH_ID = 1;
    static constexpr int CHESTS_ID = 2;
    static constexpr int ITEM_UPGRADES_ID = 3;
    static constexpr int DAILY_REWARD_ID = 4;
    static constexpr int LONG_ABSENCE_ID = 5;
    static constexpr int PRIORITY = 1;

    /// Both must outlive the feature's registrations (the game's whole run).
    static void Register(Tarn::NotificationFeature& feature, OfferManager& offers);
    /// A reminder as the phone takes it: texts localised, due in the time left on `now`'s clock;
    /// nothing for none or for one already past.
    static std::optional<Tarn::NotificationInfo> ToInfo(const std::optional<LocalNotice>& notice, bool onSystemClock,
                                                        const OfferHost& host);
};

} // namespace Game
