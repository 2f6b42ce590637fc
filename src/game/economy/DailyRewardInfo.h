#pragma once
/// The daily reward ("DAILY_REWARD"): the first lawn completed on a calendar day counts that day, the
/// count never falls, and every fifth counted day brings the week prizes, as does a return after a long
/// absence. It also gives the two reminders. The count already rewarded lives only while the game runs,
/// so a reward left uncollected when the game ended is not offered again.

#include "engine/records/Record.h"
#include "engine/time/DateTime.h"
#include "game/economy/LocalNotice.h"

#include <optional>

namespace Game {

class OfferManager;

class DailyRewardInfo : public Engine::Record {
public:
    enum class DailyReward : int32_t { NONE = 0, DAILY = 1, WEEK_COMPLETE = 2, LONG_ABSENSE_REWARD = 3 };
    struct Progress {
        int days = 0;
        int lastMark = 0;
        int nextMark = 0;
    };

    static constexpr int PRIZE_INTERVAL = 5;
    static constexpr int DAYS_ABSENCE_FOR_EXTRA_REWARD = 14;
    static constexpr int NOTIFICATION_ID_DAILY = 4;
    static constexpr int NOTIFICATION_ID_ABSENCE = 5;

    /// `fresh`: no record was stored, so the last completion is taken as now.
    void Init(OfferManager& parent, bool fresh);

    bool CanGetDailyReward() const;
    bool IsNewDay() const;
    bool IsNewDay(Engine::DateTime time) const;
    /// A lawn starts.
    void InitSession();
    /// A lawn that can give rewards is complete; `wasDailyLawn` is IsNewDay as it stood at its start.
    void RegisterLawnMowed(bool wasDailyLawn);
    DailyReward GetRewardForThisLawn() const;
    void AckReward() { m_rewardedConseqDays = conseqDays; }
    int GetConsequtiveDays() const { return conseqDays; }
    int RewardedConseqDays() const { return m_rewardedConseqDays; }
    /// Raises the count (never lowers it); the day's reward becomes due again.
    void AdjustStreak(int total);
    Progress GetProgress() const;

    std::optional<LocalNotice> GetDailyNotification() const;
    std::optional<LocalNotice> GetAbsenceNotification() const;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("firstLawnOfDayMillis", firstLawnOfDayMillis);
        v.Field("lastLawnCompleteMillis", lastLawnCompleteMillis);
        v.Field("conseqDays", conseqDays);
    }

    int64_t firstLawnOfDayMillis = 0;
    int64_t lastLawnCompleteMillis = 0;
    int32_t conseqDays = 0;

private:
    OfferManager* m_parent = nullptr;
    int m_rewardedConseqDays = 0;
    Engine::DateTime m_mowStartTime;
    /// The completion before the one just registered: the long absence is measured from it.
    int64_t m_previousLawnCompleteMillis = 0;
};

} // namespace Game
