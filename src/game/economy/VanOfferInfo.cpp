/*
 * Decides whether the van comes and what it sells. Two saved countdowns, one for consumables and
 * one for specials, drop with each SelectVanOffers call once the van is introduced; the one that
 * runs out picks the kind of offer. WillVanAppear reads the same countdowns without changing them,
 * so it has to be asked before SelectVanOffers moves them on. The offers are pointers to catalogue
 * items or to priced copies owned here, and those copies last only until the next SelectVanOffers
 * call. Init must come first, as it sets the parent and loads the state.
 */
#include "game/economy/VanOfferInfo.h"

#include "engine/base/Random.h"
#include "framework/core/Logging.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferHost.h"
#include "game/economy/OfferManager.h"

#include <algorithm>
#include <map>

namespace Game {

namespace {
using Types = VanOfferInfo::VanOfferTypes;
using Dist = InventoryLawnMower::ItemDistribution;
constexpr const char* PART = InventoryLawnMower::ITEM_CLASS_MOWER_PART;

const char* TypeName(Types type) {
    switch (type) {
    case Types::NONE:
        return "NONE";
    case Types::CONSUMABLES:
        return "CONSUMABLES";
    case Types::NO_ADS_SPECIAL:
        return "NO_ADS_SPECIAL";
    case Types::GEM_PACKS:
        return "GEM_PACKS";
    case Types::MOWER_PARTS:
        return "MOWER_PARTS";
    default:
        return "TOTAL";
    }
}
} // namespace

VanOfferInfo::VanOfferInfo() = default;
VanOfferInfo::~VanOfferInfo() = default;

void VanOfferInfo::Init(OfferManager& parent, Tarn::FeatureManager* features) {
    m_parent = &parent;
    if (features) m_container = Tarn::StateSaveContainer<VanOfferState>::CreateWithKey(SAVE_KEY, *features);
    if (m_container) m_container->LoadState();
}

VanOfferInfo::VanOfferState& VanOfferInfo::State() {
    // Without a container the countdowns live in a plain member: they work the same but are not
    // stored.
    return m_container ? m_container->State() : m_unsaved;
}

bool VanOfferInfo::IsIntroduced() const {
    const OfferHost& host = m_parent->Host();
    // Meeting the condition is enough, so the van can be due before its introduction has been
    // triggered.
    return host.HasOnboardingTriggered(ONBOARDING_VAN_INTRO) || host.IsOnboardingConditionMet(ONBOARDING_VAN_INTRO);
}

bool VanOfferInfo::WillVanAppear() const {
    if (!m_parent || !IsIntroduced()) return false;
    const VanOfferState& state = const_cast<VanOfferInfo*>(this)->State();
    // This only says that a countdown has run out; SelectVanOffers can still end with NONE if
    // there is nothing to sell.
    return state.consumableCountdown <= 0 || state.specialCountdown <= 0;
}

VanOfferInfo::VanOfferSelection VanOfferInfo::SelectVanOffers(const std::vector<int>& availablePerches) {
    VanOfferSelection selection;
    // Before the introduction the countdowns stand still, as this returns ahead of the decrements.
    if (!m_parent || !IsIntroduced()) return selection;
    // Pointers to priced copies from earlier calls end here, so callers must have dropped them by
    // now.
    m_pricedCopies.clear();
    VanOfferState& state = State();
    // Consumables go first when both are due. The special countdown then falls below zero, stays
    // due and gets its turn on a later call.
    if (state.consumableCountdown <= 0) {
        state.consumableCountdown = OfferManager::STREETS_PER_CONSUMABLES_VAN;
        selection.type = Types::CONSUMABLES;
    } else if (state.specialCountdown <= 0) {
        state.specialCountdown = OfferManager::STREETS_PER_SPECIALS_VAN;
        // The turn is used up whatever ChooseSpecial answers: the countdown is already reset and
        // the cycle position moves on even for NONE.
        selection.type = ChooseSpecial(state.specialOfferCount);
        ++state.specialOfferCount;
    }
    // A countdown that was just reset is lowered in the same call, so a value of N brings the next
    // turn N calls later: 3 is left at 2, then 1, then 0, and the third call after the reset finds
    // it due.
    --state.consumableCountdown;
    --state.specialCountdown;

    InventoryLawnMower& inventory = m_parent->Inventory();
    switch (selection.type) {
    case Types::CONSUMABLES:
        selection.offers = ConsumableOffers(availablePerches);
        break;
    case Types::NO_ADS_SPECIAL:
        if (const CatalogItemDefinition* item = inventory.GetNoAdsItemSpecial()) selection.offers.push_back(item);
        break;
    case Types::GEM_PACKS:
        for (const auto& pack : inventory.IapVanSpecialItems())
            if (const CatalogItemDefinition* item = inventory.GetCatalogItemById(pack.ItemId()))
                selection.offers.push_back(item);
        break;
    case Types::MOWER_PARTS:
        if (const CatalogItemDefinition* part = MowerPartOffer())
            selection.offers.push_back(part);
        else
            selection.type = Types::NONE;
        break;
    default:
        break;
    }
    // A special with nothing to show would park an empty van.
    if (selection.offers.empty()) selection.type = Types::NONE;
    return selection;
}

Types VanOfferInfo::ChooseSpecial(int position) const {
    const InventoryLawnMower& inventory = m_parent->Inventory();
    for (int i = 0; i < static_cast<int>(OFFER_CYCLE.size()); ++i) {
        // The search starts at the given position, wraps round and looks at each entry once. In a
        // cycle of three, position 4 tries entries 1, 2 and 0. The first type whose condition
        // holds wins.
        Types type = OFFER_CYCLE[static_cast<size_t>((position + i) % static_cast<int>(OFFER_CYCLE.size()))];
        if (type == Types::GEM_PACKS && inventory.TotalCash() < OfferManager::MAX_GEMS_FOR_GEM_OFFER) return type;
        if (type == Types::NO_ADS_SPECIAL && !inventory.HasPurchasedNoAds() &&
            m_parent->Host().GetStat(STAT_YARDS_TOTAL) > static_cast<float>(OfferManager::YARDS_FOR_NOADS_SPECIAL))
            return type;
        // MOWER_PARTS is kept in the cycle for its turn, but never chosen: event parts are won, not sold.
    }
    return Types::NONE;
}

const CatalogItemDefinition* VanOfferInfo::PricedCopy(const CatalogItemDefinition& item, int coins) {
    // The catalogue item is shared, so the price is changed on a copy. Each copy has its own
    // allocation, so pointers handed out earlier stay valid while the list grows.
    auto copy = std::make_unique<CatalogItemDefinition>(item);
    copy->SetSoftCurrencyPrice(coins);
    m_pricedCopies.push_back(std::move(copy));
    return m_pricedCopies.back().get();
}

std::vector<const CatalogItemDefinition*> VanOfferInfo::ConsumableOffers(const std::vector<int>& availablePerches) {
    InventoryLawnMower& inventory = m_parent->Inventory();
    std::vector<const CatalogItemDefinition*> offers;
    if (const CatalogItemDefinition* nos = inventory.GetCatalogItemById(InventoryLawnMower::ITEM_ID_NOS_BUNDLE))
        offers.push_back(m_parent->Host().HasOnboardingTriggered(ONBOARDING_VAN_ITEM) ? nos : PricedCopy(*nos, 0));
    if (const CatalogItemDefinition* mowbot = inventory.GetCatalogItemById(InventoryLawnMower::ITEM_ID_MOWBOT_BUNDLE))
        offers.push_back(mowbot);
    // The lure is offered only when the host finds a critter item for the free perches.
    if (m_parent->Host().GetLuredCritterItem(availablePerches))
        if (const CatalogItemDefinition* lure = inventory.GetCatalogItemById(InventoryLawnMower::ITEM_ID_CRITTER_LURE))
            offers.push_back(lure);
    return offers;
}

const CatalogItemDefinition* VanOfferInfo::MowerPartOffer() const {
    const InventoryLawnMower& inventory = m_parent->Inventory();
    std::map<int, EventPartSelectionInfo> groups;
    for (const CatalogItemDefinition* part : inventory.GetCatalogItemsByClass(PART)) {
        Dist dist = InventoryLawnMower::GetDistribution(*part);
        if (!InventoryLawnMower::IsEventDistribution(dist)) continue;
        EventPartSelectionInfo& group = groups[static_cast<int>(dist)];
        // A group exists only once a part has been counted, so its total is at least 1 and the
        // percentage below never divides by zero.
        ++group.total;
        if (inventory.IsUnlocked(part->ItemId))
            ++group.owned;
        else
            group.unownedItems.push_back(part);
    }
    std::vector<EventPartSelectionInfo> open;
    for (auto& [dist, group] : groups)
        if (!group.unownedItems.empty()) open.push_back(group);
    if (open.empty()) return nullptr;
    // Shuffling before a stable sort puts groups with equal percentages in random order. The sort
    // places the most complete group first: 3 of 4 owned gives 75 and goes ahead of 1 of 2 with
    // 50.
    Engine::SharedRandom().Shuffle(std::span<EventPartSelectionInfo>(open));
    std::stable_sort(open.begin(), open.end(), [](const EventPartSelectionInfo& a, const EventPartSelectionInfo& b) {
        return a.owned * 100 / a.total > b.owned * 100 / b.total;
    });
    std::vector<const CatalogItemDefinition*> pool = open[0].unownedItems;
    // The draw covers the missing parts of the two leading groups together, so the group that
    // lacks more parts is the likelier source.
    if (open.size() > 1) pool.insert(pool.end(), open[1].unownedItems.begin(), open[1].unownedItems.end());
    return pool[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(pool.size())))];
}

// Builds the offers of one given type without touching the countdowns. Priced copies made here
// join those already held and last until the next SelectVanOffers call.
std::vector<const CatalogItemDefinition*> VanOfferInfo::SelectVanSpecialOffer(VanOfferTypes type) {
    std::vector<const CatalogItemDefinition*> offers;
    if (!m_parent) return offers;
    InventoryLawnMower& inventory = m_parent->Inventory();
    switch (type) {
    case Types::MOWER_PARTS:
        for (const CatalogItemDefinition* part : inventory.GetCatalogItemsByClass(PART)) {
            if (!InventoryLawnMower::IsEventDistribution(InventoryLawnMower::GetDistribution(*part))) continue;
            if (inventory.IsUnlocked(part->ItemId)) continue;
            // Parts without a coin price get the special price on a copy; the others are offered
            // at their own price.
            offers.push_back(part->SoftCurrencyPrice() <= 0 ? PricedCopy(*part, SPECIAL_PART_PRICE) : part);
        }
        break;
    case Types::GEM_PACKS:
        for (const auto& pack : inventory.IapVanSpecialItems())
            if (const CatalogItemDefinition* item = inventory.GetCatalogItemById(pack.ItemId())) offers.push_back(item);
        break;
    case Types::NO_ADS_SPECIAL:
        if (const CatalogItemDefinition* item = inventory.GetNoAdsItemSpecial()) offers.push_back(item);
        break;
    // NONE, CONSUMABLES and TOTAL end up here and give an empty list.
    default:
        Tarn::Logging::LogError(std::string("Invalid param for SelectVanSpecialOffer ") + TypeName(type));
    }
    return offers;
}

} // namespace Game
