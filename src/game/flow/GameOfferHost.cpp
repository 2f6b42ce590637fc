/*
 * Answers the questions of the offers and the game-server client from the running game, its
 * inventory and its features. Where the inventory or the player data is not there yet, the answers
 * that need them fall back to 0, false, null or an empty JSON object. Changes flow the other way:
 * a completed interstitial raises a statistic, and a gift is granted through the inventory and
 * then saved.
 */
#include "game/flow/GameOfferHost.h"

#include "engine/records/Json.h"
#include "features/ads/AdOfferTypes.h"
#include "features/ads/AdProviderFeature.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/StringTable.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateMowing.h"
#include "game/flow/OnboardingManager.h"

#include <algorithm>

namespace Game {

namespace {
// Points that IsOnboardingConditionMet can also judge by the number of finished yards alone.
constexpr const char* ONBOARDING_ADS_REWARDED = "readyForAdsRewarded";
constexpr const char* ONBOARDING_ADS = "readyForAds";
} // namespace

GameOfferHost::GameOfferHost(Game& game) : m_game(game) {}

GameOfferHost::~GameOfferHost() {
    if (m_features)
        m_features->StopListeningForGameFeatureEvent(
            Tarn::GameFeatureEventTypes::Ads::OnAdComplete,
            Tarn::GameFeatureEventCallback::Bind(*this, &GameOfferHost::OnAdComplete));
}

void GameOfferHost::ListenForAdverts(Tarn::FeatureManager& features) {
    m_features = &features;
    features.ListenForGameFeatureEvent(Tarn::GameFeatureEventTypes::Ads::OnAdComplete,
                                       Tarn::GameFeatureEventCallback::Bind(*this, &GameOfferHost::OnAdComplete));
}

void GameOfferHost::OnAdComplete(const std::string&, const void*, const Tarn::GameFeatureArgs& args) {
    // The pointer is null when the event carried arguments of another type. Only a completed
    // interstitial counts, so a rewarded advert or one that ended in another way leaves the
    // statistic alone.
    const auto* offer = args.GetArgsAsValidType<Tarn::AdOfferArgs>();
    if (!offer || offer->adOfferType != Tarn::AdOfferTypes::INTERSTITIAL) return;
    if (offer->showResult != Tarn::AdShowResult::AD_COMPLETED) return;
    AdjustStat(STAT_INTERSTITIALS_SEEN, 1.f);
}

Engine::DateTime GameOfferHost::NowAntiTamper() const {
    return Game::TimeManager()->NowAntiTamper();
}

// Adds the gap between the corrected and the device's local time to the device's UTC: with UTC
// 10:00, local 12:00 and corrected local 12:05, the result is 10:05.
Engine::DateTime GameOfferHost::NowAntiTamperUtc() const {
    const Tarn::TimeManager* time = Game::TimeManager();
    // The network correction is the same in either zone.
    return time->NowUtc() + (time->NowAntiTamper() - time->NowSystem());
}

Engine::DateTime GameOfferHost::NowSystem() const {
    return Game::TimeManager()->NowSystem();
}

float GameOfferHost::GetStat(const std::string& key) const {
    return m_game.GetStat(key);
}

void GameOfferHost::SetStat(const std::string& key, float value) {
    m_game.SetStat(key, value);
}

bool GameOfferHost::HasOnboardingTriggered(const std::string& point) const {
    const OnboardingManager* onboarding = Game::Onboarding();
    // HasPoint is asked first, so a point that is not registered counts as not triggered.
    return onboarding && onboarding->HasPoint(point) && onboarding->HasTriggered(point);
}

// Two routes lead to yes: a registered point whose own condition holds, or, for the two advert
// points, enough finished yards. A no from the onboarding manager is therefore not final for those
// two. With the default thresholds of 7 and 12, a player with 8 finished yards meets
// "readyForAdsRewarded" but not "readyForAds".
bool GameOfferHost::IsOnboardingConditionMet(const std::string& point) const {
    if (!m_game.HasPlayerData()) return false;
    // The van's points are the game's own; the advert thresholds also stand when those are not registered.
    if (const OnboardingManager* onboarding = Game::Onboarding(); onboarding && onboarding->HasPoint(point))
        if (onboarding->IsConditionMet(point)) return true;
    const int yards = m_game.GetPlayerData().numLevelsCompleted;
    const GameFlowTesting* flow = Game::FlowTesting();
    if (point == ONBOARDING_ADS_REWARDED) return flow && yards >= flow->MinYardsForRewardedAdsStart();
    if (point == ONBOARDING_ADS) return flow && yards >= flow->MinYardsForAdsStart();
    return false;
}

int GameOfferHost::CurrentStreet() const {
    return m_game.CurrentStreet();
}

int GameOfferHost::GameVersion() const {
    return m_game.Version();
}

int GameOfferHost::PlayerSeed() const {
    return m_game.HasPlayerData() ? m_game.GetPlayerData().PlayerSeed() : 0;
}

// Catalogue order settles which critter comes when several fit. With perches 2 and 5 free, a
// critter for perch 2 that is already unlocked is passed over, and the first locked one for either
// perch is returned.
const CatalogItemDefinition* GameOfferHost::GetLuredCritterItem(const std::vector<int>& availablePerches) const {
    const InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory || availablePerches.empty()) return nullptr;
    // A lure brings the first critter not yet found that can sit on one of the coming yard's perches.
    for (const CatalogItemDefinition* critter :
         inventory->GetCatalogItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER)) {
        if (inventory->IsUnlocked(critter->ItemId)) continue;
        const auto* data = critter->GetCustomData();
        if (!data) continue;
        if (std::find(availablePerches.begin(), availablePerches.end(), data->perchType) != availablePerches.end())
            return critter;
    }
    return nullptr;
}

bool GameOfferHost::IsRewardedChestHurryReady() const {
    auto* ads = Game::GetFeature<Tarn::AdProviderFeature>();
    if (!ads || !ads->IsInit()) return false;
    // The slot names the advert type it wants, and that same type must be ready; a slot that is
    // due with no such advert loaded gives false.
    auto [due, type] = ads->Offers().IsOfferDue(CHEST_HURRY_SLOT);
    return due && ads->IsReadyToShow(type);
}

void GameOfferHost::SubmitStreakLeaderboard() {
    // Does nothing until SetStreakListener has been called.
    if (m_onStreak) m_onStreak();
}

bool GameOfferHost::IsMowing() const {
    return m_game.CurrentStateId() == GameStateMowing::ID;
}

std::optional<std::string> GameOfferHost::ItemDisplayName(const std::string& itemId) const {
    const InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(itemId) : nullptr;
    if (!item) return std::nullopt;
    return Tarn::StringTable::Localise(item->DisplayName());
}

bool GameOfferHost::IsKnownCurrency(const std::string& code) const {
    const InventoryLawnMower* inventory = Game::Inventory();
    // Tests for a wallet, not for money in it: a currency with a balance of 0 is still known as
    // long as it has an entry.
    return inventory && inventory->CurrencyBalances().count(code) > 0;
}

// Grants the gift's currencies, then its bundled items, and the item itself only when it carries
// neither. A gift holding 50 coins and two items gives just those; a plain mower part is awarded
// once. Bundled ids that the catalogue lacks are passed over and the rest is still given.
void GameOfferHost::AwardGift(const std::string& itemJson) {
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) return;
    CatalogItemDefinition gift;
    // Nothing has been granted at this point, so an unreadable gift leaves the inventory as it
    // was. The log takes at most 200 characters of it.
    if (!Engine::FromJson(itemJson, gift, Engine::ReadMode::Lenient)) {
        Tarn::Logging::LogError("Gift: not a catalogue item: " + itemJson.substr(0, 200));
        return;
    }
    gift.ParseCustomData();
    // Owned records link to the catalogue's own entries, never to the gift, which goes with this call.
    for (const auto& amount : gift.CatalogItemBundleInfo.BundledCurrencyAmounts)
        inventory->ModifyCurrency(amount.code, amount.amount);
    const auto& bundled = gift.CatalogItemBundleInfo.BundledItems;
    // The index ties each bundled id to its amount, so an id that is passed over must still use up
    // its place.
    for (size_t i = 0; i < bundled.size(); ++i)
        if (const CatalogItemDefinition* inner = inventory->GetCatalogItemById(bundled[i]))
            inventory->AwardItem(*inner, gift.GetItemAmount(i));
    const CatalogItemDefinition* own = inventory->GetCatalogItemById(gift.ItemId);
    // A bundle is only a wrapper and is not awarded itself, even when it is empty.
    if (own && own->ItemClass != InventoryLawnMower::ITEM_CLASS_BUNDLE && bundled.empty() &&
        gift.CatalogItemBundleInfo.BundledCurrencyAmounts.empty())
        inventory->AwardItem(*own, 1);
    // Saved once, after every part of the gift is in the inventory.
    m_game.SaveGame(true);
}

int GameOfferHost::CoinBalance() const {
    const InventoryLawnMower* inventory = Game::Inventory();
    return inventory ? inventory->TotalCash() : 0;
}

std::string GameOfferHost::OwnedItemsJson() const {
    InventoryLawnMower* inventory = Game::Inventory();
    // An empty object keeps the answer valid JSON while there is no inventory.
    return inventory ? Engine::ToJson(inventory->Owned()) : std::string("{}");
}

std::string GameOfferHost::PlayerDataJson() const {
    return m_game.HasPlayerData() ? Engine::ToJson(m_game.GetPlayerData()) : std::string("{}");
}

} // namespace Game
