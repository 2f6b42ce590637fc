/*
 * Chooses critters by filtering catalogue or owned items and drawing one of the matches from the
 * shared generator. CalcCrittersToSpawnThisLevel seeds the generator, draws a count, asks
 * GetSpecialCritterSpawn for at most one critter and tops up through GetRandomUnlockedCritter. One
 * PerchSeats passes through these steps, so a later choice sees the seats already taken. The
 * generator's earlier state is put back at the end, but inside the call the order of draws decides
 * what a seed yields. The rest looks up collection pages, template paths and the shared untapped
 * material.
 */
#include "game/world/critters/CollectionManager.h"

#include "framework/toolkit/ExtensionsFloat.h"
#include "framework/toolkit/ExtensionsInt.h"
#include "framework/toolkit/RandomState.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/world/critters/PerchSeats.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

constexpr int LARGE_COUNT = 3;
constexpr int MEDIUM_COUNT = 2;
constexpr int SMALL_COUNT = 1;
// The opening rule still applies with this many sets opened; the third opened set ends it.
constexpr int OPENING_MAX_OPENED = 2;

// The defaults stand for an item without item data: no set, and a dist equal to neither
// DIST_NORMAL nor DIST_RARE, so filters for those two pass over it.
struct CritterData {
    int32_t dist = CollectionManager::DIST_ANY;
    std::string set;
    CritterPerches perch = CritterPerches::TOTAL;
};

CritterData DataOf(const CatalogItemDefinition& item) {
    CritterData d;
    if (const CatalogItemDefinition::CustomData* c = item.GetCustomData(); c && c->hasItemData) {
        d.dist = c->dist;
        d.set = c->set;
        d.perch = static_cast<CritterPerches>(c->perchType);
    }
    return d;
}

// DIST_ANY is a wildcard on the wanted side only: an item whose own dist is DIST_ANY doesn't match
// a request for DIST_NORMAL.
bool DistMatches(int32_t want, int32_t have) {
    return want == CollectionManager::DIST_ANY || want == have;
}

const std::vector<const CatalogItemDefinition*>& Critters(const InventoryLawnMower& inventory) {
    return inventory.GetCatalogItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER);
}

// Draws one of the catalogue critters that aren't excluded and pass `match`; with no match it
// returns null and takes no draw. Ownership isn't looked at here, so a caller that wants locked
// critters tests for it in `match`.
template <class Match>
const CatalogItemDefinition* PickCatalogue(const InventoryLawnMower& inventory, Match&& match) {
    // A reused scratch list: picks happen several times while a yard is built.
    static std::vector<const CatalogItemDefinition*> s_scratch;
    s_scratch.clear();
    for (const CatalogItemDefinition* item : Critters(inventory))
        if (item && !item->exclude && match(*item)) s_scratch.push_back(item);
    if (s_scratch.empty()) return nullptr;
    // Range leaves out its upper bound, so the index runs from 0 to size - 1.
    return s_scratch[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(s_scratch.size())))];
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

void CollectionManager::CollectionDefinition::Fields(Engine::FieldVisitor& v) {
    v.Field("collection", collection);
    v.Field("pageBorderColor", pageBorderColor);
    v.Field("pageBackingColor", pageBackingColor);
    v.Field("textColor", textColor);
    v.Field("buttonColor", buttonColor);
    v.Field("useItemSorting", useItemSorting);
}

// Filled on the first call and then kept, so a later change of `collection` doesn't reach the
// name.
const std::string& CollectionManager::CollectionDefinition::SetName() const {
    if (m_setName.empty()) m_setName = "CRITTERS/" + Upper(collection);
    return m_setName;
}

// For the id "stats" this gives "CRITTERS/STATS_PLURAL".
const std::string& CollectionManager::CollectionDefinition::SetNamePlural() const {
    if (m_setNamePlural.empty()) m_setNamePlural = SetName() + "_PLURAL";
    return m_setNamePlural;
}

void CollectionManager::Fields(Engine::FieldVisitor& v) {
    v.Field("m_collections", m_collections);
    v.Field("m_mysteryIcon", m_mysteryIcon);
    v.Field("m_untappedColor", m_untappedColor);
}

// Works on a copy, so m_untappedColor doesn't tint everything drawn with the default sprite
// material. Callers all get the same object; one that needs its own tint must copy it first, as
// CritterBase::Init does.
std::shared_ptr<Engine::Material> CollectionManager::GetUntappedMaterial() const {
    if (!m_untappedMaterial) {
        m_untappedMaterial = std::make_shared<Engine::Material>(*Engine::SpriteRenderer::DefaultMaterial());
        m_untappedMaterial->SetColor("_Color", m_untappedColor);
    }
    return m_untappedMaterial;
}

// The pointer leads into m_collections, so it holds only while that list is unchanged. With
// duplicate ids the first entry wins.
const CollectionManager::CollectionDefinition* CollectionManager::GetCollectionDefinition(const std::string& id) const {
    for (const CollectionDefinition& d : m_collections)
        if (d.collection == id) return &d;
    Engine::Log::Error("Collection Definition " + id + " not found");
    return nullptr;
}

// Only the first letter is raised: set "butterfly" and item "blue" give "Butterfly/blue". An empty
// set id leaves a path that starts with "/".
std::string CollectionManager::CritterResourcePath(const CatalogItemDefinition& item) {
    std::string set = InventoryLawnMower::GetSetId(item);
    if (!set.empty()) set[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(set[0])));
    return set + "/" + item.ItemId;
}

bool CollectionManager::HasCritterResource(const CatalogItemDefinition* item) {
    if (!item) return false;
    if (Engine::Templates::Shared().Exists(CritterResourcePath(*item))) return true;
    Engine::Log::Error("Level: Didnt find resoruce for " + item->ItemId);
    return false;
}

// Half the time the size gives its fixed count, otherwise a draw with the upper bound left out: 1
// to 3 for large and medium, 0 to 2 for small. A large yard so gets three critters about two times
// in three, 50% plus a third of the other 50%.
int CollectionManager::CritterCountForSize(LevelSize size) {
    switch (size) {
    case LevelSize::LARGE:
        return Tarn::ExtensionsInt::PercentChance(50) ? LARGE_COUNT : Engine::SharedRandom().Range(1, 4);
    case LevelSize::MEDIUM:
        return Tarn::ExtensionsInt::PercentChance(50) ? MEDIUM_COUNT : Engine::SharedRandom().Range(1, 4);
    case LevelSize::SMALL:
        return Tarn::ExtensionsInt::PercentChance(50) ? SMALL_COUNT : Engine::SharedRandom().Range(0, 3);
    default:
        return 0;
    }
}

// One unlocked DIST_NORMAL critter opens a set; owning only a rare one leaves it unopened. The
// result follows the enum's order, which GetSpecialCritterSpawn relies on when it takes the front
// entry as the next set to open.
std::vector<CritterSets> CollectionManager::UnopenedSets(const InventoryLawnMower& inventory) {
    std::vector<CritterSets> unopened;
    for (int s = 0; s < static_cast<int>(CritterSets::TOTAL); ++s) {
        const std::string name = CritterSetName(static_cast<CritterSets>(s));
        int owned = 0;
        for (const CatalogItemDefinition* item : Critters(inventory)) {
            const CritterData d = DataOf(*item);
            if (d.set == name && d.dist == DIST_NORMAL && inventory.IsUnlocked(item->ItemId)) ++owned;
        }
        if (owned <= 0) unopened.push_back(static_cast<CritterSets>(s));
    }
    return unopened;
}

std::vector<const CatalogItemDefinition*>
CollectionManager::CalcCrittersToSpawnThisLevel(const InventoryLawnMower& inventory, bool doSpecialSpawn, int seed,
                                                PerchSet availablePerches, const YardContext& yard) const {
    // From here to RestorePrevious the draws depend on the seed alone; each way out restores the
    // earlier state so that other users of the generator aren't affected.
    Tarn::ProcGen::RandomStateSave saved(seed);
    std::vector<const CatalogItemDefinition*> result;
    if (yard.crittersSpotted || availablePerches.Empty()) {
        saved.RestorePrevious();
        return result;
    }
    const int count = CritterCountForSize(yard.size);
    const std::vector<CritterSets> unopened = UnopenedSets(inventory);
    // Every seated critter chosen must find a perch when the yard seats them, or it is lost with an error.
    PerchSeats seats(yard.freePerches);
    // Taking the seat together with adding the critter keeps `seats` in step with `result`; the
    // Fits tests of later picks depend on it.
    auto choose = [&](const CatalogItemDefinition& item) {
        seats.Take(DataOf(item).perch);
        result.push_back(&item);
    };
    // The special critter goes first, so the fill can't take its seat. It counts towards `count`,
    // yet it comes even when `count` is 0: a small yard that drew 0 can still hold one critter.
    if (doSpecialSpawn)
        if (const CatalogItemDefinition* special =
                GetSpecialCritterSpawn(inventory, availablePerches, unopened, yard, seats))
            choose(*special);
    // Any available farm perch narrows the fill to farm kinds; the other perches are used only
    // when there is none. A yard offering farmHorse and a non-farm perch is filled with farmHorse
    // critters alone.
    PerchSet fill;
    for (CritterPerches farm : {CritterPerches::farmLivestock, CritterPerches::farmHorse, CritterPerches::farmPoultry})
        if (availablePerches.Contains(farm)) fill.Add(farm);
    if (fill.Empty()) fill = availablePerches;
    while (static_cast<int>(result.size()) < count) {
        const CatalogItemDefinition* c = GetRandomUnlockedCritter(inventory, DIST_NORMAL, fill, &seats);
        // Nothing fits any more, and seats are only taken in this loop, so another try would fail
        // too. The yard then gets fewer than `count`.
        if (!c) break;
        choose(*c);
    }
    saved.RestorePrevious();
    return result;
}

// The rules run in order of priority, and the first that finds a critter wins: opening a set, farm
// perches, a locked rare, a locked normal, then a small chance of an owned rare. A rule that
// applies but finds nothing that fits falls through to the next. Null means no special critter.
const CatalogItemDefinition* CollectionManager::GetSpecialCritterSpawn(const InventoryLawnMower& inventory,
                                                                       PerchSet perches,
                                                                       const std::vector<CritterSets>& unopened,
                                                                       const YardContext& yard,
                                                                       const PerchSeats& seats) const {
    const int opened = static_cast<int>(CritterSets::TOTAL) - static_cast<int>(unopened.size());
    if (opened <= OPENING_MAX_OPENED && !unopened.empty()) {
        const CritterSets set = unopened.front();
        const std::string name = CritterSetName(set);
        // Butterflies come in catalogue order, the first that fits, without a draw, so the seed
        // has no say here. Other sets draw among their matches.
        if (set == CritterSets::butterfly) {
            for (const CatalogItemDefinition* item : Critters(inventory)) {
                const CritterData d = DataOf(*item);
                if (!item->exclude && d.set == name && d.dist == DIST_NORMAL && seats.Fits(d.perch)) return item;
            }
        } else if (const CatalogItemDefinition* pick = PickCatalogue(inventory, [&](const CatalogItemDefinition& i) {
                       const CritterData d = DataOf(i);
                       return d.set == name && d.dist == DIST_NORMAL && seats.Fits(d.perch);
                   })) {
            return pick;
        }
    }
    // Draws from the whole catalogue, so the farm critter may be locked or already owned.
    if (perches.ContainsAnyFarm())
        if (const CatalogItemDefinition* pick = PickCatalogue(inventory, [&](const CatalogItemDefinition& i) {
                const CritterData d = DataOf(i);
                return d.dist == DIST_NORMAL && IsFarmPerch(d.perch) && perches.Contains(d.perch) &&
                       seats.Fits(d.perch);
            }))
            return pick;
    // The comparison is strict: with a threshold of 5, a count of exactly 5 isn't enough. Rare is
    // tested before normal, so it wins when both are due.
    if (yard.streetsSinceRareCritter > static_cast<float>(GetNumStreetsForCritter(inventory, DIST_RARE)))
        if (const CatalogItemDefinition* pick = GetRandomLockedCritter(inventory, DIST_RARE, perches, &seats))
            return pick;
    if (yard.streetsSinceCritter > static_cast<float>(GetNumStreetsForCritter(inventory, DIST_NORMAL)))
        if (const CatalogItemDefinition* pick = GetRandomLockedCritter(inventory, DIST_NORMAL, perches, &seats))
            return pick;
    if (Tarn::ExtensionsFloat::FractionChance(CHANCE_UNLOCKED_RARE))
        return GetRandomUnlockedCritter(inventory, DIST_RARE, perches, &seats);
    return nullptr;
}

// The wait grows with the share of that distribution already owned. With 3 of 12 normal critters
// owned, f is 0.25 and 1 + 0.25 * 10 = 3.5 is cut to 3; with half the rare ones, 5 + 0.5 * 27 =
// 18.5 is cut to 18.
int CollectionManager::GetNumStreetsForCritter(const InventoryLawnMower& inventory, int32_t distribution) {
    int owned = 0;
    int total = 0;
    for (const CatalogItemDefinition* item : Critters(inventory)) {
        if (DataOf(*item).dist != distribution) continue;
        ++total;
        if (inventory.IsUnlocked(item->ItemId)) ++owned;
    }
    // An empty distribution would divide by zero; it gets 0 and so the minimum wait.
    const float f = total > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(total), 0.f, 1.f) : 0.f;
    if (distribution == DIST_RARE)
        return static_cast<int>(STREETS_PER_RARE_CRITTER_MIN +
                                f * (STREETS_PER_RARE_CRITTER_MAX - STREETS_PER_RARE_CRITTER_MIN));
    return static_cast<int>(STREETS_PER_CRITTER_MIN + f * (STREETS_PER_CRITTER_MAX - STREETS_PER_CRITTER_MIN));
}

const CatalogItemDefinition* CollectionManager::GetRandomLockedCritter(const InventoryLawnMower& inventory,
                                                                       int32_t dist, PerchSet perches,
                                                                       const PerchSeats* seats) {
    return PickCatalogue(inventory, [&](const CatalogItemDefinition& i) {
        const CritterData d = DataOf(i);
        return DistMatches(dist, d.dist) && perches.Contains(d.perch) && !inventory.IsUnlocked(i.ItemId) &&
               (!seats || seats->Fits(d.perch));
    });
}

// Draws from the owned items instead of the catalogue, and doesn't look at `exclude`. Unlike the
// locked pick it compares `dist` exactly, so DIST_ANY is no wildcard here.
const CatalogItemDefinition* CollectionManager::GetRandomUnlockedCritter(const InventoryLawnMower& inventory,
                                                                         int32_t dist, PerchSet perches,
                                                                         const PerchSeats* seats) {
    static std::vector<const CatalogItemDefinition*> s_scratch;
    s_scratch.clear();
    for (const OwnedItem* owned : inventory.Owned().GetOwnedItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER)) {
        const CatalogItemDefinition* item = owned ? owned->CatalogItem() : nullptr;
        if (!item) continue;
        const CritterData d = DataOf(*item);
        if (d.dist == dist && perches.Contains(d.perch) && (!seats || seats->Fits(d.perch))) s_scratch.push_back(item);
    }
    if (s_scratch.empty()) return nullptr;
    return s_scratch[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(s_scratch.size())))];
}

// Any distribution will do, but the critter must be locked, so null comes back once no locked
// critter suits the perches. No seats are passed: whether others have taken the perch isn't
// considered.
const CatalogItemDefinition* CollectionManager::GetLuredCritterItem(const InventoryLawnMower& inventory,
                                                                    PerchSet perches, int levelSeed) const {
    Tarn::ProcGen::RandomStateSave saved(levelSeed);
    const CatalogItemDefinition* pick = GetRandomLockedCritter(inventory, DIST_ANY, perches);
    saved.RestorePrevious();
    return pick;
}

} // namespace Game
