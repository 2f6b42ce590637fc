/*
 * Decides whether a configured sale is running and which product it touches, and tracks whether
 * its opening prompt is still due. Init has to hand over the manager first, since the clock, the
 * game version, the inventory and the stored sale state are all reached through it; without it no
 * sale counts as active. OnAfterNewDataApplied compares the table's hash with the stored one and
 * raises needsStartPrompt, which NeedsSaleStartPrompt reads and RegisterStartPromptShown clears.
 */
#include "game/economy/IapSalesConfig.h"

#include "framework/core/Logging.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"

namespace Game {

namespace {
constexpr const char* STAT_INTERSTITIALS_SEEN = "numInterstitialsSeen";
constexpr int MIN_STREET_FOR_START_PROMPT = 2;
} // namespace

void IapSalesConfig::Fields(Engine::FieldVisitor& v) {
    v.Field("sales", sales);
    v.Field("commenceTimestamp", commenceTimestamp);
    v.Field("expiryTimestamp", expiryTimestamp);
    v.Field("minVersion", minVersion);
}

void IapSalesConfig::Init(OfferManager& parent) {
    m_parent = &parent;
    if (!sales.empty()) {
        Tarn::Logging::LogError("Offermanager - Found sales in default Sales Config. Should be empty.");
        sales.clear();
    }
}

int64_t IapSalesConfig::NowUtcMillis() const {
    return m_parent ? m_parent->Host().NowAntiTamperUtc().ToUnixMilliseconds() : 0;
}

bool IapSalesConfig::IsSalesActive() const {
    if (sales.empty() || !m_parent) return false;
    if (m_parent->Host().GameVersion() < minVersion) return false;
    int64_t now = NowUtcMillis();
    // The start is exclusive, and a timestamp of 0 means the sale has no start limit.
    if (commenceTimestamp != 0 && now <= commenceTimestamp) return false;
    // "Above 0 minutes": the last part-minute no longer counts as a running sale.
    constexpr int64_t MILLIS_PER_MINUTE = 60'000;
    // Integer division drops the part-minute: 119,999 ms left gives 1 and the sale runs, 59,999 ms
    // gives 0 and it is over.
    return expiryTimestamp == 0 || (expiryTimestamp - now) / MILLIS_PER_MINUTE > 0;
}

int64_t IapSalesConfig::GetTimeToExpiryMillis() const {
    int64_t left = expiryTimestamp - NowUtcMillis();
    return left > 0 ? left : 0;
}

// The result points into `sales`, so it must not be kept across a change of that list.
const IapSalesConfig::IAPSale* IapSalesConfig::GetActiveIapSale(const std::string& productId) const {
    if (!IsSalesActive()) return nullptr;
    for (const IAPSale& sale : sales)
        if (sale.targetItem == productId) return &sale;
    return nullptr;
}

const std::string* IapSalesConfig::GetFirstTargetItem() const {
    return sales.empty() ? nullptr : &sales.front().targetItem;
}

bool IapSalesConfig::IsNoAdsSaleActive() const {
    // Only the first sale is looked at; a no-ads product further down the list does not count.
    const std::string* first = GetFirstTargetItem();
    return IsSalesActive() && first && InventoryLawnMower::IsNoAdsPurchase(*first);
}

bool IapSalesConfig::NeedsSaleStartPrompt() const {
    return m_parent && m_parent->Host().CurrentStreet() > MIN_STREET_FOR_START_PROMPT && IsSalesActive() &&
           m_parent->Specials().Sales().needsStartPrompt;
}

// Changes the flag in memory only, with no Save call here.
void IapSalesConfig::RegisterStartPromptShown() {
    if (m_parent) m_parent->Specials().Sales().needsStartPrompt = false;
}

bool IapSalesConfig::Validate() {
    const InventoryLawnMower* inventory = m_parent ? &m_parent->Inventory() : nullptr;
    for (const IAPSale& sale : sales) {
        bool knownTarget = inventory && inventory->HasItem(sale.targetItem);
        // A product cannot stand in for itself. An empty replacement is allowed, because the sale
        // may instead improve the reward, which is tested below.
        bool goodReplacement = sale.replaceWith != sale.targetItem &&
                               (sale.replaceWith.empty() || (inventory && inventory->HasItem(sale.replaceWith)));
        if (!knownTarget || !goodReplacement) {
            Tarn::Logging::LogError("Error with Target or Replace Item");
            return false;
        }
        // Without a replacement the sale must give more than usual: 1.5 passes, 1.0 is refused.
        // Writing the test as a negated "greater than" refuses a NaN as well.
        if (sale.replaceWith.empty() && !(sale.rewardModifier > 1.f)) return false;
    }
    // The order of the two ends matters only when both are set.
    return commenceTimestamp == 0 || expiryTimestamp == 0 || commenceTimestamp < expiryTimestamp;
}

void IapSalesConfig::OnAfterNewDataApplied() {
    if (!m_parent || !m_parent->IsInited()) {
        Tarn::Logging::LogError("Error : Specials not initialised yet, fix this!");
        return;
    }
    StoreSpecials::RemoteSales& state = m_parent->Specials().Sales();
    // A table already handled leaves the state alone, so a prompt that was shown is not raised
    // again for the same data.
    if (GetHash() == state.lastNoAdsSaleHash) return;
    state.lastNoAdsSaleHash = GetHash();
    if (IsSalesActive()) {
        state.numInterstitialsAtStartOfSale = static_cast<int32_t>(m_parent->Host().GetStat(STAT_INTERSTITIALS_SEEN));
        state.needsStartPrompt = true;
    }
    m_parent->Save();
}

} // namespace Game
