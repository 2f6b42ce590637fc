/*
 * Counts the days on which a lawn was completed and decides which reward is due. InitSession
 * stamps the lawn's start, RegisterLawnMowed raises the count, GetRewardForThisLawn compares it
 * with the count already rewarded, and AckReward evens the two. Day changes are judged by calendar
 * date, and a lawn belongs to the day it was started. The reminders use the system clock, the
 * counting the tamper-resistant one.
 */
#include "game/economy/DailyRewardInfo.h"

#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"
#include "game/economy/OfferTime.h"

namespace Game {

namespace {
constexpr const char* TERM_NOTIFY_BODY = "GAME/NOTIFY_DAILY_REWARD_BODY";
constexpr const char* TERM_APP_NAME = "GAME/APP_NAME";
constexpr int WHOLE_DAYS_BEFORE_LONG_ABSENCE = 13;
} // namespace

void DailyRewardInfo::Init(OfferManager& parent, bool fresh) {
    m_parent = &parent;
    if (fresh) lastLawnCompleteMillis = OfferTime::ToMillis(parent.Host().NowAntiTamper());
    if (conseqDays < 0) conseqDays = 0;
    // Both counts start equal, so no reward is due until a lawn raises conseqDays.
    m_rewardedConseqDays = conseqDays;
    m_previousLawnCompleteMillis = lastLawnCompleteMillis;
    m_mowStartTime = parent.Host().NowAntiTamper();
}

bool DailyRewardInfo::CanGetDailyReward() const {
    return m_parent && m_parent->Host().CurrentStreet() > 0;
}

bool DailyRewardInfo::IsNewDay() const {
    return m_parent && IsNewDay(m_parent->Host().NowAntiTamper());
}

bool DailyRewardInfo::IsNewDay(Engine::DateTime time) const {
    if (!CanGetDailyReward()) return false;
    // Dates are compared, not elapsed hours: 23:50 followed by 00:10 is a new day.
    return time.Date() != OfferTime::FromMillis(lastLawnCompleteMillis).Date();
}

void DailyRewardInfo::InitSession() {
    if (!m_parent) return;
    m_mowStartTime = m_parent->Host().NowAntiTamper();
    if (IsNewDay(m_mowStartTime)) firstLawnOfDayMillis = OfferTime::ToMillis(m_mowStartTime);
}

void DailyRewardInfo::RegisterLawnMowed(bool wasDailyLawn) {
    if (!m_parent) return;
    // Must run before lastLawnCompleteMillis is overwritten below, as IsNewDay compares against
    // it. A second lawn on the same day therefore adds nothing.
    if (wasDailyLawn && IsNewDay(m_mowStartTime)) {
        ++conseqDays;
        OfferHost& host = m_parent->Host();
        if (static_cast<float>(conseqDays) > host.GetStat(OfferManager::STAT_BEST_STREAK))
            host.SetStat(OfferManager::STAT_BEST_STREAK, static_cast<float>(conseqDays));
    }
    // Keeps the older stamp, since the new one would make every absence look short.
    m_previousLawnCompleteMillis = lastLawnCompleteMillis;
    lastLawnCompleteMillis = OfferTime::ToMillis(m_mowStartTime);
    m_parent->Host().SubmitStreakLeaderboard();
}

DailyRewardInfo::DailyReward DailyRewardInfo::GetRewardForThisLawn() const {
    if (!CanGetDailyReward() || m_rewardedConseqDays >= conseqDays) return DailyReward::NONE;
    Engine::TimeSpan away = m_parent->Host().NowAntiTamper() - OfferTime::FromMillis(m_previousLawnCompleteMillis);
    // Tested before the week prize, so a long absence wins when both apply. Days() above 13 means
    // at least 14 whole days.
    if (away.Days() > WHOLE_DAYS_BEFORE_LONG_ABSENCE) return DailyReward::LONG_ABSENSE_REWARD;
    if (conseqDays > 0 && conseqDays % PRIZE_INTERVAL == 0) return DailyReward::WEEK_COMPLETE;
    return DailyReward::DAILY;
}

void DailyRewardInfo::AdjustStreak(int total) {
    if (total > conseqDays) conseqDays = total;
}

DailyRewardInfo::Progress DailyRewardInfo::GetProgress() const {
    // Integer division rounds down to the last mark: 7 days give mark 5 and next mark 10.
    int mark = conseqDays / PRIZE_INTERVAL * PRIZE_INTERVAL;
    return {conseqDays, mark, mark + PRIZE_INTERVAL};
}

std::optional<LocalNotice> DailyRewardInfo::GetDailyNotification() const {
    if (!CanGetDailyReward()) return std::nullopt;
    Engine::DateTime now = m_parent->Host().NowSystem();
    Engine::DateTime inAnHour = now + Engine::TimeSpan::FromHours(1);
    Engine::DateTime fireAt;
    // At 23:30 an hour ahead is already tomorrow, so the reminder goes a day after the day's first
    // lawn instead.
    if (IsNewDay(now) && inAnHour.Date() == now.Date())
        fireAt = inAnHour;
    else
        fireAt = (firstLawnOfDayMillis == 0 ? now : OfferTime::FromMillis(firstLawnOfDayMillis)) +
                 Engine::TimeSpan::FromDays(1);
    if (fireAt <= now) return std::nullopt;
    return LocalNotice{NOTIFICATION_ID_DAILY, TERM_NOTIFY_BODY, TERM_APP_NAME, fireAt};
}

std::optional<LocalNotice> DailyRewardInfo::GetAbsenceNotification() const {
    if (!CanGetDailyReward()) return std::nullopt;
    Engine::DateTime now = m_parent->Host().NowSystem();
    Engine::DateTime fireAt = (firstLawnOfDayMillis == 0 ? now : OfferTime::FromMillis(firstLawnOfDayMillis)) +
                              Engine::TimeSpan::FromDays(DAYS_ABSENCE_FOR_EXTRA_REWARD);
    // A moment already past gives no reminder.
    if (fireAt <= now) return std::nullopt;
    return LocalNotice{NOTIFICATION_ID_ABSENCE, TERM_NOTIFY_BODY, TERM_APP_NAME, fireAt};
}

} // namespace Game
