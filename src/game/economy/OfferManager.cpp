/*
 * Loads the time-driven offer records from the game save, ties each to this manager and writes
 * them back together. Init must run before the record accessors are used, since the records do not
 * exist until then. After that a tick each second lets the shop specials roll over, and the
 * records reach the clock, statistics and inventory through the manager.
 */
#include "game/economy/OfferManager.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/GameSave.h"
#include "framework/core/TimeManager.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"

namespace Game {

namespace {
constexpr const char* ONBOARDING_ADS_REWARDED = "readyForAdsRewarded";

// The flag reports whether the key held no text, so a stored record that cannot be read does not
// count as fresh.
template <class T>
std::unique_ptr<T> Load(Tarn::GameSave& save, const char* key, bool& fresh) {
    std::string text = save.GetStringValue(key);
    auto record = Tarn::GameSave::LoadJsonOrNew<T>(text);
    fresh = text.empty();
    return record;
}
} // namespace

OfferManager::OfferManager() = default;
OfferManager::~OfferManager() = default;

void OfferManager::Fields(Engine::FieldVisitor& v) {
    v.Field("m_onboardingChests", m_onboardingChests);
    v.Field("m_chestOrder", m_chestOrder);
    v.Field("m_initialPrizeSets", m_initialPrizeSets);
    v.Field("m_initialPrizeClasses", m_initialPrizeClasses);
    v.Field("m_salesConfigData", m_salesConfigData);
}

void OfferManager::Init(OfferHost& host, InventoryLawnMower& inventory, Tarn::GameSave& save,
                        Tarn::FeatureManager* features, Tarn::TimeManager* time) {
    m_host = &host;
    m_inventory = &inventory;
    m_save = &save;
    m_salesConfigData.Init(*this);
    bool fresh = false;
    // Each record is loaded before its own initialisation, and a save in between writes only the loaded ones.
    m_storeSpecials = Load<StoreSpecials>(save, KEY_STORE_OFFERS, fresh);
    m_storeSpecials->Init(*this);
    // Held in a local until its Init returns, so a Save made during that Init finds the member
    // still null and leaves the stored chests alone. The daily reward is handled the same way.
    auto chests = Load<ChestsInfo>(save, KEY_CHESTS, fresh);
    chests->Init(*this);
    m_chests = std::move(chests);
    m_itemUpgrades = Load<ItemUpgrades>(save, KEY_ITEM_UPGRADES, fresh);
    m_itemUpgrades->Init(*this);
    auto daily = Load<DailyRewardInfo>(save, KEY_DAILY_REWARD, fresh);
    daily->Init(*this, fresh);
    m_dailyReward = std::move(daily);
    m_vanOffers.Init(*this, features);
    // Registered after the records are in place, so a tick finds them all loaded.
    if (time) time->RegisterOnSecond(*this, [this] { Tick(); });
    if (features) m_salesConfigData.InitRemoteConfig(*features);
}

// A record not yet loaded is skipped, which keeps its stored text from being overwritten.
void OfferManager::Save() {
    if (!m_save) return;
    if (m_storeSpecials) m_save->SetJsonStringValue(KEY_STORE_OFFERS, *m_storeSpecials);
    if (m_chests) m_save->SetJsonStringValue(KEY_CHESTS, *m_chests);
    if (m_itemUpgrades) m_save->SetJsonStringValue(KEY_ITEM_UPGRADES, *m_itemUpgrades);
    if (m_dailyReward) m_save->SetJsonStringValue(KEY_DAILY_REWARD, *m_dailyReward);
}

void OfferManager::Tick() {
    if (!m_storeSpecials || !m_storeSpecials->UpdateRollover()) return;
    // Listeners run before the save, so changes they make to these records are written too.
    m_onStoreSpecialsUpdated.Invoke();
    Save();
}

// Copies field by field into the existing record, so references from Chests() stay valid, then
// runs its Init again on the new values. This method does not call Save itself.
void OfferManager::MergeFromCloud(const ChestsInfo& chests) {
    if (!m_chests) return;
    m_chests->chestsHeld = chests.chestsHeld;
    m_chests->chestAcks = chests.chestAcks;
    m_chests->dupCommons = chests.dupCommons;
    m_chests->dupRares = chests.dupRares;
    m_chests->dupEpics = chests.dupEpics;
    m_chests->hatchingSlot = chests.hatchingSlot;
    m_chests->hatchingStart = chests.hatchingStart;
    m_chests->Init(*this);
}

void OfferManager::GiftAdjustStreak(int total) {
    if (!m_dailyReward) return;
    m_dailyReward->AdjustStreak(total);
    int days = m_dailyReward->GetConsequtiveDays();
    // The best streak only rises: 9 days against a best of 7 stores 9, while 5 days changes
    // nothing.
    if (static_cast<float>(days) > m_host->GetStat(STAT_BEST_STREAK))
        m_host->SetStat(STAT_BEST_STREAK, static_cast<float>(days));
}

// The index starts at 0, and a negative one or one past the authored list means nothing is forced.
int OfferManager::GetForcedPrizeClass(int partsWon) const {
    if (partsWon < 0 || partsWon >= static_cast<int>(m_initialPrizeClasses.size())) return NO_FORCED_PART;
    return m_initialPrizeClasses[static_cast<size_t>(partsWon)];
}

// The price limit and the host are checked first, so the host is asked only about a hurry cheap
// enough for an advert.
bool OfferManager::IsRewardedAdChestHurryAvailable(int requiredPrice) const {
    if (requiredPrice > ChestsInfo::REWARDED_HURRY_MAX_PRICE || !m_host) return false;
    return m_host->IsOnboardingConditionMet(ONBOARDING_ADS_REWARDED) && m_host->IsRewardedChestHurryReady();
}

} // namespace Game
