/*
 * Registers one callback per reminder with the notification feature and turns the offers' answers
 * into phone notices. Registration works nothing out: each callback asks the offer manager afresh
 * when it runs, then ToInfo measures the wait and localises the texts.
 */
#include "game/flow/GameNotices.h"

#include "features/notifications/NotificationFeature.h"
#include "framework/ui/StringTable.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"

namespace Game {

void GameNotices::Register(Tarn::NotificationFeature& feature, OfferManager& offers) {
    OfferManager* manager = &offers;
    auto add = [&](int id, bool onSystemClock, auto notice) {
        if (feature.HasNotificationId(id)) return;
        // The callback outlives this call, so it holds copies of the pointer and the notice
        // function, not references to locals.
        feature.RegisterNotification(id, PRIORITY, [manager, onSystemClock, notice] {
            return ToInfo(notice(*manager), onSystemClock, manager->Host());
        });
    };
    // The daily reward counts days on the device's own clock; the chests and the shop on the trusted one.
    add(CHESTS_ID, false, [](OfferManager& m) { return m.Chests().GetNotification(); });
    add(ITEM_UPGRADES_ID, false, [](OfferManager& m) { return m.ItemUpgrades1().GetNotification(); });
    add(DAILY_REWARD_ID, true, [](OfferManager& m) { return m.DailyRewards().GetDailyNotification(); });
    add(LONG_ABSENCE_ID, true, [](OfferManager& m) { return m.DailyRewards().GetAbsenceNotification(); });
    add(SHOP_REFRESH_ID, false, [](OfferManager& m) { return m.Specials().GetStoreNotification(); });
}

std::optional<Tarn::NotificationInfo> GameNotices::ToInfo(const std::optional<LocalNotice>& notice, bool onSystemClock,
                                                          const OfferHost& host) {
    if (!notice) return std::nullopt;
    // The notice's time must come from the same clock, or the wait is off by the difference
    // between the two.
    const Engine::DateTime now = onSystemClock ? host.NowSystem() : host.NowAntiTamper();
    const Engine::TimeSpan wait = notice->fireAt - now;
    // A notice due at 10:00 is dropped at 10:05; one due this very moment has a wait of 0 and is
    // kept.
    if (wait.Ticks() < 0) return std::nullopt;
    Tarn::NotificationInfo info;
    info.body = Tarn::StringTable::Localise(notice->bodyTerm);
    info.action = Tarn::StringTable::Localise(notice->titleTerm);
    info.timeTillFire = wait;
    return info;
}

} // namespace Game
