#pragma once
/// The economy's numbers: coins for critters and for parts already owned, the spacing of repeated parts
/// in chests, the rank-up prize, chest unlock times, the daily-reward prize lists and the coins for a
/// rewarded advert. Authored with the inventory; the remote key "economy" may overwrite any field while
/// the game runs (a named list replaces the old one whole).

#include "features/remoteconfig/RemoteConfigData.h"

#include <string>
#include <vector>

namespace Game {

class EconomyData : public Tarn::RemoteConfigData {
public:
    static constexpr const char* REMOTE_CONFIG_KEY_ECONOMY = "economy";

    struct ChestTimingRecord : Engine::Record {
        std::string id;
        int32_t secs = 0;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("id", id);
            v.Field("secs", secs);
        }
    };
    struct DailyRewards : Engine::Record {
        std::vector<int32_t> m_dailyRewards;
        std::vector<int32_t> m_dailyRewardsWeek;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_dailyRewards", m_dailyRewards);
            v.Field("m_dailyRewardsWeek", m_dailyRewardsWeek);
        }
    };

    int RankUpPrize() const { return m_rankUpPrize; }
    /// The first timing record's seconds; 0 (a chest that opens at once) when the id has none.
    int GetChestOpenTime(const std::string& itemId) const;
    /// Indexed by distribution, clamped to the list: high distributions use the last entry.
    int GetPrizeForCritter(int distribution, bool discovered) const;
    int GetPartResale(int distribution) const;
    /// The largest gap between new parts of a rarity for the share owned: 0 up to the rarity's maximum.
    int GetDuplicateMaxInterval(int distribution, float fractionOwned) const;
    int GetNoDuplicateMowerPartCount(int distribution) const;

    void Fields(Engine::FieldVisitor& v) override;

    std::vector<int32_t> m_prizeForCritterDiscovery;
    std::vector<int32_t> m_prizeForCritterSpotted;
    std::vector<int32_t> m_partResale;
    int32_t m_noDuplicatesNormal = 12;
    int32_t m_noDuplicatesRare = 8;
    int32_t m_noDuplicatesEpic = 4;
    int32_t m_dupIntMaxNormal = 6;
    int32_t m_dupIntMaxRare = 3;
    int32_t m_dupIntMaxEpic = 0;
    int32_t m_rankUpPrize = 1000;
    std::vector<ChestTimingRecord> m_chestTiming;
    DailyRewards m_dailyRewards;
    int32_t adRewardGems = 50;

protected:
    std::string RemoteConfigKey() const override { return REMOTE_CONFIG_KEY_ECONOMY; }
};

} // namespace Game
