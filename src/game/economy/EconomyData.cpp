/*
 * Turns the economy tables into single numbers for callers that hold a distribution code, an item
 * id or a share owned. Fields binds the members to their serialized names, and the getters read
 * whatever the members hold at the time of the call and cache nothing, so an overwritten table
 * counts from the next call on. An empty prize or resale list is logged and gives 0.
 */
#include "game/economy/EconomyData.h"

#include "framework/core/Logging.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int NORMAL = 0;
constexpr int RARE = 1;
constexpr int EPIC = 2;

// The list must not be empty: its upper bound would be -1, below the lower bound, which std::clamp
// does not allow, so callers test for that first. With three entries, index 7 reads entry 2 and
// index -1 reads entry 0.
int Clamped(const std::vector<int32_t>& list, int index) {
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

void EconomyData::Fields(Engine::FieldVisitor& v) {
    v.Field("m_prizeForCritterDiscovery", m_prizeForCritterDiscovery);
    v.Field("m_prizeForCritterSpotted", m_prizeForCritterSpotted);
    v.Field("m_partResale", m_partResale);
    v.Field("m_noDuplicatesNormal", m_noDuplicatesNormal);
    v.Field("m_noDuplicatesRare", m_noDuplicatesRare);
    v.Field("m_noDuplicatesEpic", m_noDuplicatesEpic);
    v.Field("m_dupIntMaxNormal", m_dupIntMaxNormal);
    v.Field("m_dupIntMaxRare", m_dupIntMaxRare);
    v.Field("m_dupIntMaxEpic", m_dupIntMaxEpic);
    v.Field("m_rankUpPrize", m_rankUpPrize);
    v.Field("m_chestTiming", m_chestTiming);
    v.Field("m_dailyRewards", m_dailyRewards);
    v.Field("adRewardGems", adRewardGems);
}

int EconomyData::GetChestOpenTime(const std::string& itemId) const {
    // A negative time in the data counts as 0.
    for (const ChestTimingRecord& record : m_chestTiming)
        if (record.id == itemId) return std::max(record.secs, 0);
    return 0;
}

int EconomyData::GetPrizeForCritter(int distribution, bool discovered) const {
    const std::vector<int32_t>& prizes = discovered ? m_prizeForCritterDiscovery : m_prizeForCritterSpotted;
    if (prizes.empty()) {
        Tarn::Logging::LogError("EconomyData m_prizeForCritters not defined");
        return 0;
    }
    return Clamped(prizes, distribution);
}

int EconomyData::GetPartResale(int distribution) const {
    if (m_partResale.empty()) {
        Tarn::Logging::LogError("EconomyData m_partResale not defined");
        return 0;
    }
    return Clamped(m_partResale, distribution);
}

int EconomyData::GetDuplicateMaxInterval(int distribution, float fractionOwned) const {
    int maximum = distribution == NORMAL ? m_dupIntMaxNormal
                  : distribution == RARE ? m_dupIntMaxRare
                  : distribution == EPIC ? m_dupIntMaxEpic
                                         : 0;
    // The share is clamped before the product, so the result stays within 0 and the maximum. The
    // cast drops the fraction: a maximum of 6 at a share of 0.45 is 2.7 and gives 2.
    float share = std::clamp(fractionOwned, 0.f, 1.f);
    return static_cast<int>(static_cast<float>(maximum) * share);
}

int EconomyData::GetNoDuplicateMowerPartCount(int distribution) const {
    return distribution == NORMAL ? m_noDuplicatesNormal
           : distribution == RARE ? m_noDuplicatesRare
           : distribution == EPIC ? m_noDuplicatesEpic
                                  : 0;
}

} // namespace Game
