/*
 * Turns the level's events into critter setup and reveals. Building the yard fills two lists:
 * perched critters, which are seated and shown at once, and waiting ones, which stay inactive with
 * a spawn style and a threshold. SortSpawns keeps the waiting list in threshold order and caches
 * the first threshold in m_grassForNextCritter, so OnGrassCut can usually return after one
 * comparison. Hidden placements are gathered before critters are seated, because seating strikes
 * out the spots it crowds, and SetupHiddenObjects then draws from what remains.
 */
#include "game/world/critters/LevelCritters.h"

#include "framework/toolkit/RandomState.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/Level.h"
#include "game/world/critters/CritterCat.h"
#include "game/world/critters/CritterDog.h"
#include "game/world/critters/CritterHorse.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/CritterLivestock.h"
#include "game/world/critters/CritterPoultry.h"
#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/HiddenObject.h"
#include "game/world/critters/HiddenObjectPlacement.h"
#include "game/world/critters/PerchPoint.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <span>

namespace Game {

namespace {

// An item without item data counts as a butterfly, so it still gets a usable kind. The stored
// perchType is cast without a range check and must match the CritterPerches values.
CritterPerches PerchKindOf(const CatalogItemDefinition& item) {
    const CatalogItemDefinition::CustomData* data = item.GetCustomData();
    return data && data->hasItemData ? static_cast<CritterPerches>(data->perchType) : CritterPerches::butterfly;
}

} // namespace

void LevelCritters::OnCreate() {
    // The Level must sit on this same object. Without one nothing is subscribed, and the component
    // stays idle after logging the error.
    Level* level = GetLevel();
    if (!level) {
        Engine::Log::Error("LevelCritters needs a Level on its object");
        return;
    }
    level->Built().Subscribe(*this, [this] { OnLevelBuilt(); });
    level->Ended().Subscribe(*this, [this] { OnEndLevel(); });
    level->GrassCut().Subscribe(*this, [this](int, Engine::Vec3 at) { OnGrassCut(at); });
    level->ChunkCleared().Subscribe(*this, [this](Chunk& chunk) { OnChunkGrassCleared(chunk); });
}

Level* LevelCritters::GetLevel() const {
    return GetObject().GetComponent<Level>();
}

// Needs a Level, which OnLevelBuilt has checked before calling. The points are used as local
// positions under this object, so the perches follow it.
void LevelCritters::MakeGroundPerches() {
    Level* level = GetLevel();
    for (Engine::Vec2 point : level->GroundPerchPoints()) {
        Engine::Object& o = GetScene().CreateObject(GRASS_PERCH_POINT, &GetObject());
        o.SetLocalPosition(Engine::Vec3(point, 0.f));
        o.AddComponent<PerchPoint>().SetOnGround();
    }
}

void LevelCritters::OnLevelBuilt() {
    Level* level = GetLevel();
    if (!level) return;
    MakeGroundPerches();
    // The list is rebuilt from scratch, and it has to be full before CreateSessionCritters, which
    // removes the spots too close to a seated critter.
    m_hiddenPlacements.clear();
    for (HiddenObjectPlacement* p : GetObject().GetComponentsInChildren<HiddenObjectPlacement>(true))
        m_hiddenPlacements.emplace_back(*p);

    std::vector<const CatalogItemDefinition*> items;
    const CritterHost* host = CritterHost::Get();
    const CollectionManager* collection = host ? host->Collection() : nullptr;
    const InventoryLawnMower* inventory = host ? host->Inventory() : nullptr;
    // Without a host the default choice is used, and the host check inside collection and
    // inventory below keeps the item list empty in that case.
    const CritterHost::YardChoice choice = host ? host->CritterChoiceFor(*level) : CritterHost::YardChoice{};
    if (collection && inventory && choice.streetNumber >= 1 && level->CanGiveRewards()) {
        CollectionManager::YardContext yard;
        yard.size = level->Size();
        yard.crittersSpotted = choice.crittersSpotted;
        yard.streetsSinceCritter = host->GetStat(CollectionManager::STREETS_SINCE_CRITTER);
        yard.streetsSinceRareCritter = host->GetStat(CollectionManager::STREETS_SINCE_RARE_CRITTER);
        // Free perches are counted here, before any critter of this yard is seated, so the
        // collection chooses against the full set of seats.
        yard.freePerches = GetFreePerches();
        items = collection->CalcCrittersToSpawnThisLevel(*inventory, choice.doSpecialSpawn, choice.seed,
                                                         GetAvailablePerchTypes(), yard);
    }
    // Called even when no items were chosen, since it also clears both critter lists and resets
    // the next threshold.
    CreateSessionCritters(items);
    Engine::Log::Infof("Yard critters: {} chosen, {} waiting, {} seated.", items.size(),
                       m_nonPerchedCritterSpawns.size(), m_perchedCritters.size());
    // The level's seed is put in place only after the critters have been set up, and the earlier
    // state comes back right after the hidden objects, so the seed covers that one step.
    Tarn::ProcGen::RandomStateSave saved(level->Plan().levelSeed);
    SetupHiddenObjects();
    saved.RestorePrevious();
}

void LevelCritters::SortSpawns() {
    // Later code relies on this order: OnGrassCut takes the entry after the one it reveals as the
    // next threshold. Critters tied to a chunk carry NO_THRESHOLD, 2, and so sort behind those
    // drawn between 0.1 and 0.7. A stable sort leaves equal thresholds in the order they were
    // added.
    std::stable_sort(m_nonPerchedCritterSpawns.begin(), m_nonPerchedCritterSpawns.end(),
                     [](const CritterSpawn& a, const CritterSpawn& b) { return a.grassProgress < b.grassProgress; });
    // An empty list has no first threshold: nothing is waiting, so no fraction looks for one.
    m_grassForNextCritter = m_nonPerchedCritterSpawns.empty() ? 1.f : m_nonPerchedCritterSpawns.front().grassProgress;
}

void LevelCritters::CreateSessionCritters(const std::vector<const CatalogItemDefinition*>& items) {
    m_nonPerchedCritterSpawns.clear();
    m_perchedCritters.clear();
    Level* level = GetLevel();
    // A tutorial yard gets no critters. Both lists are already empty here, so nothing from an
    // earlier call remains.
    if (!level || level->IsTutorial()) {
        m_grassForNextCritter = 1.f;
        return;
    }
    // Two passes are needed because each seated critter must know which kinds still come after it.
    // For a cat, an unseated critter and a dog, the list is cat, dog: the cat is handed just the
    // dog, and the dog an empty span.
    std::vector<CritterPerches> toSeat;
    for (const CatalogItemDefinition* item : items)
        if (item && PerchPoint::IsPerchedType(PerchKindOf(*item))) toSeat.push_back(PerchKindOf(*item));
    size_t seated = 0;
    for (const CatalogItemDefinition* item : items) {
        if (!item) continue;
        const bool perched = PerchPoint::IsPerchedType(PerchKindOf(*item));
        // Counted before the span is cut, so a critter's own kind is left out of its tail. The
        // count moves on even if seating fails, which keeps it in step with the list.
        if (perched) ++seated;
        SetUpCritterSpawn(*item, false,
                          perched ? std::span<const CritterPerches>(toSeat).subspan(seated)
                                  : std::span<const CritterPerches>());
    }
    SortSpawns();
}

CritterBase* LevelCritters::SetUpCritterSpawn(const CatalogItemDefinition& item, bool lured,
                                              std::span<const CritterPerches> stillToSeat) {
    Level* level = GetLevel();
    const std::string path = CollectionManager::CritterResourcePath(item);
    // The resource check comes first, so a template is instantiated only for an item that has one.
    // A template without a CritterBase counts as missing too, and its object is destroyed below.
    Engine::Object* object = CollectionManager::HasCritterResource(&item)
                                 ? Engine::Templates::Shared().Instantiate(GetScene(), path)
                                 : nullptr;
    CritterBase* critter = object ? object->GetComponent<CritterBase>() : nullptr;
    if (!critter) {
        Engine::Log::Error("Missing Resource for critter " + item.ItemId);
        if (object) object->Destroy();
        return nullptr;
    }
    object->SetParent(&GetObject(), true);
    critter->Init(level, false);
    object->SetName(item.ItemId);
    // Critters start out inactive. A waiting one stays so until RevealCritter is called for it.
    object->SetActive(false);
    const CritterPerches kind = PerchKindOf(item);
    if (!PerchPoint::IsPerchedType(kind)) {
        CritterSpawn spawn;
        spawn.m_critter = *critter;
        SetUpCritterNonPerched(spawn, *critter);
        m_nonPerchedCritterSpawns.push_back(spawn);
        return critter;
    }
    // A lured critter is seated but not revealed yet; RevealLuredCritter does that later. On
    // failure the callee has already destroyed the object, so the pointer must not be used again.
    if (!SetUpCritterPerched(*critter, kind, !lured, stillToSeat)) return nullptr;
    const Engine::Vec2 at = critter->Position();
    // Walks backwards so that erasing an entry does not shift those still to be checked.
    for (size_t i = m_hiddenPlacements.size(); i-- > 0;) {
        HiddenObjectPlacement* p = m_hiddenPlacements[i].Get();
        if (!p) continue;
        const Engine::Vec2 d = Engine::Vec2(p->GetObject().Position()) - at;
        // Compares squared flat distances against 0.5 squared, 0.25. An offset of (0.3, 0.3) gives
        // 0.18 and clears the spot; (0.4, 0.4) gives 0.32 and keeps it. Height plays no part.
        if (glm::dot(d, d) < PLACEMENT_CLEARANCE * PLACEMENT_CLEARANCE) {
            p->GetObject().SetActive(false);
            m_hiddenPlacements.erase(m_hiddenPlacements.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return critter;
}

void LevelCritters::SetUpCritterNonPerched(CritterSpawn& spawn, CritterBase& critter) {
    Level* level = GetLevel();
    Chunk* chunk = level->Placements().GetRandomNonPrimaryChunk();
    // Each whole unit of the draw stands for one style, so with a chunk the three are equally
    // likely: 0.4 is grass, 1.4 offscreen, 2.4 chunk. Without a chunk the range shrinks to 2,
    // because the last branch dereferences it.
    const float r = Engine::SharedRandom().Range(0.f, chunk ? 3.f : 2.f);
    const Engine::Vec2 ext = level->GetLevelArea() * 0.5f;
    const Engine::Vec3 p = level->Pos();
    if (r < 1.f) {
        spawn.m_spawnStyle = CritterBase::CritterSpawnStyle::GRASS;
        const float u = Engine::SharedRandom().Value();
        const float v = Engine::SharedRandom().Value();
        critter.GetObject().SetPosition(p + Engine::Vec3(ext.x * u, ext.y * v, 0.f));
        spawn.grassProgress = Engine::SharedRandom().Range(MIN_THRESHOLD, MAX_THRESHOLD);
    } else if (r < 2.f) {
        spawn.m_spawnStyle = CritterBase::CritterSpawnStyle::OFFSCREEN;
        const float k = Engine::SharedRandom().Value() < 0.5f ? 0.f : 1.f;
        const float v = Engine::SharedRandom().Value();
        critter.GetObject().SetPosition(p + Engine::Vec3(ext.x * k, ext.y * v, 0.f));
        spawn.grassProgress = Engine::SharedRandom().Range(MIN_THRESHOLD, MAX_THRESHOLD);
    } else {
        spawn.m_spawnStyle = CritterBase::CritterSpawnStyle::CHUNK_REVIVE;
        critter.GetObject().SetPosition(chunk->GetObject().Position());
        spawn.m_spawnOnChunk = *chunk;
        // The threshold of 2 lies above a full lawn's fraction of 1, so cut grass does not bring
        // this critter out; OnChunkGrassCleared does.
        spawn.grassProgress = NO_THRESHOLD;
    }
}

// A missing host, inventory or catalog item gives false, so an unknown critter is revealed as a
// common one.
bool LevelCritters::IsRare(const CritterBase& critter) const {
    const CritterHost* host = CritterHost::Get();
    const InventoryLawnMower* inventory = host ? host->Inventory() : nullptr;
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(critter.Id()) : nullptr;
    return item && InventoryLawnMower::GetDistribution(*item) == InventoryLawnMower::ItemDistribution::RARE;
}

bool LevelCritters::SetUpCritterPerched(CritterBase& critter, CritterPerches kind, bool reveal,
                                        std::span<const CritterPerches> stillToSeat) {
    Level* level = GetLevel();
    PerchPoint* perch = PerchPoint::GetRandomPerchPointByCritter(*level, kind, stillToSeat);
    Engine::Object& object = critter.GetObject();
    // No free perch means the critter cannot stay. It is destroyed here, and false tells the
    // caller to drop its pointer.
    if (!perch) {
        Engine::Log::Error("Didnt get a perch point to spawn " + object.Name());
        object.Destroy();
        return false;
    }
    perch->OnPerch(critter, true);
    Engine::Vec3 euler = object.Euler();
    // Only the z angle comes from the perch; x and y keep the critter's own values.
    euler.z = perch->PickCatDirection();
    object.SetEuler(euler);
    if (reveal)
        critter.RevealCritter(perch->GetPosition(true), IsRare(critter), true);
    else
        object.SetPosition(perch->GetPosition(true));
    object.SetParent(&perch->GetObject(), true);
    const std::string perchName = perch->GetObject().Name();
    auto missing = [&](const char* what) {
        Engine::Log::Error(std::string("No ") + what + " poses set on perch point " + perchName);
    };
    if (auto* cat = dynamic_cast<CritterCat*>(&critter)) {
        const auto pose = static_cast<CritterCat::CatPoses>(perch->PickSupportedCatPose());
        // TOTAL is the perch's answer for no supported pose. It is logged, but the critter stays
        // seated in its current pose and is still listed below.
        if (pose == CritterCat::CatPoses::TOTAL)
            missing("cat");
        else
            cat->SetPerchPose(pose);
    } else if (auto* dog = dynamic_cast<CritterDog*>(&critter)) {
        const auto pose = static_cast<CritterDog::DogPoses>(perch->PickSupportedDogPose());
        if (pose == CritterDog::DogPoses::TOTAL) {
            missing("dog");
        } else {
            dog->SetPerchPose(pose);
            perch->SetCritterOnPerch();
        }
    } else if (auto* poultry = dynamic_cast<CritterPoultry*>(&critter)) {
        const auto pose = static_cast<CritterPoultry::Poses>(perch->PickSupportedPoultryPose());
        if (pose == CritterPoultry::Poses::TOTAL) {
            missing("poultry");
        } else {
            poultry->SetPerchPose(pose);
            perch->SetCritterOnPerch();
        }
    } else if (auto* livestock = dynamic_cast<CritterLivestock*>(&critter)) {
        const auto pose = static_cast<CritterLivestock::Poses>(perch->PickSupportedLivestockPose());
        if (pose == CritterLivestock::Poses::TOTAL) {
            missing("livestock");
        } else {
            livestock->SetPerchPose(pose);
            perch->SetCritterOnPerch();
        }
    } else if (auto* horse = dynamic_cast<CritterHorse*>(&critter)) {
        const auto pose = static_cast<CritterHorse::Poses>(perch->PickSupportedHorsePose());
        if (pose == CritterHorse::Poses::TOTAL) {
            missing("horse");
        } else {
            horse->SetPerchPose(pose);
            perch->SetCritterOnPerch();
        }
    } else {
        Engine::Log::Error("Unknown critter type trying to use ALREADY_PERCHED " + object.Name());
    }
    // Reached for an unknown critter type as well: that case is logged, yet the critter already
    // sits on the perch and counts as placed.
    m_perchedCritters.emplace_back(critter);
    return true;
}

std::vector<PerchSet> LevelCritters::GetFreePerches() const {
    std::vector<PerchSet> perches;
    const Level* level = GetLevel();
    if (!level) return perches;
    // A hidden perch takes no seated critter (the seating leaves it out), so it offers no seat here either.
    for (const PerchPoint* p : GetObject().GetComponentsInChildren<PerchPoint>(false))
        if (PerchPoint::IsFreeSeat(*p, *level) && !p->SeatedKinds().Empty()) perches.push_back(p->SeatedKinds());
    return perches;
}

PerchSet LevelCritters::GetAvailablePerchTypes() const {
    // The result is a union over the free perches. One that takes cats and another that takes cats
    // and dogs add cat and dog once each, so the set tells which kinds fit somewhere, not how many
    // seats there are.
    PerchSet set{CritterPerches::bird, CritterPerches::butterfly};
    // The loop needs the seated kinds to lie together in the enum, from cat up to TOTAL. A seated
    // kind placed before cat would be missed.
    for (PerchSet perch : GetFreePerches())
        for (int k = static_cast<int>(CritterPerches::cat); k < static_cast<int>(CritterPerches::TOTAL); ++k)
            if (perch.Contains(static_cast<CritterPerches>(k))) set.Add(static_cast<CritterPerches>(k));
    return set;
}

CritterBase* LevelCritters::ApplyCritterLureSpawn(const CatalogItemDefinition& item) {
    CritterBase* critter = SetUpCritterSpawn(item, true);
    // A waiting critter was appended at the end, so the order must be restored. Sorting moves only
    // list entries, and the critter pointer stays valid.
    SortSpawns();
    // A perched critter without a perch has just been destroyed: there is nothing to lure.
    if (!critter || critter->GetObject().IsDestroyed()) return nullptr;
    return critter;
}

void LevelCritters::RevealLuredCritter(CritterBase& critter, Engine::Vec3 position) {
    for (size_t i = 0; i < m_nonPerchedCritterSpawns.size(); ++i) {
        if (m_nonPerchedCritterSpawns[i].m_critter.Get() == &critter) {
            RevealCritter(i, position);
            return;
        }
    }
    // Not in the waiting list, so it was seated on a perch. It is revealed where it sits, and the
    // position passed in is ignored.
    critter.RevealCritter(critter.GetObject().Position(), IsRare(critter), false);
}

void LevelCritters::RevealCritter(size_t index, Engine::Vec3 position) {
    if (index >= m_nonPerchedCritterSpawns.size()) return;
    CritterSpawn& spawn = m_nonPerchedCritterSpawns[index];
    CritterBase* critter = spawn.m_critter.Get();
    if (!critter) return;
    // Marked before the item lookup, so a critter whose item cannot be found is logged once and
    // then skipped by later threshold and chunk checks.
    spawn.m_isRevealed = true;
    CritterHost* host = CritterHost::Get();
    const InventoryLawnMower* inventory = host ? host->Inventory() : nullptr;
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(critter->Id()) : nullptr;
    if (!item) {
        Engine::Log::Error("Level SpawnCritter: critter item was null.");
        return;
    }
    // A found item proves that host and inventory exist, which is why both are used unchecked from
    // here on.
    const bool rare = InventoryLawnMower::GetDistribution(*item) == InventoryLawnMower::ItemDistribution::RARE;
    critter->RevealCritter(position, rare, false);
    // A player who has found none yet is shown what to tap; a stack of one critter still counts as one.
    if (inventory->Owned().GetNumOwnedItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER, false, true) == 0)
        host->ShowCritterTutorial(critter->GetObject());
}

void LevelCritters::OnGrassCut(Engine::Vec3 cutterAt) {
    Level* level = GetLevel();
    if (!level) return;
    const float f = level->GetGrassMowedProgressFraction();
    if (!(m_grassForNextCritter < f)) return;
    for (size_t i = 0; i < m_nonPerchedCritterSpawns.size(); ++i) {
        CritterSpawn& spawn = m_nonPerchedCritterSpawns[i];
        // At most one critter is revealed per call. With thresholds 0.2 and 0.5 and a jump to 0.6,
        // this call reveals the first and sets the next threshold to 0.5, and the following cut
        // reveals the second.
        if (spawn.m_isRevealed || !(spawn.grassProgress < f)) continue;
        m_grassForNextCritter =
            i + 1 < m_nonPerchedCritterSpawns.size() ? m_nonPerchedCritterSpawns[i + 1].grassProgress : 1.f;
        switch (spawn.m_spawnStyle) {
        case CritterBase::CritterSpawnStyle::GRASS: {
            // Under the cutter, the mower's or the robot's: the critter springs up where the grass was cut.
            RevealCritter(i, {cutterAt.x, cutterAt.y, 0.f});
            break;
        }
        case CritterBase::CritterSpawnStyle::OFFSCREEN:
            // Unlike a critter in the grass, this one keeps the position it was given at setup and
            // ignores the cutter.
            if (CritterBase* critter = spawn.m_critter.Get()) RevealCritter(i, critter->GetObject().Position());
            break;
        default:
            Engine::Log::Error(std::string("Critter with spawnstyle ") +
                               CritterBase::SpawnStyleName(spawn.m_spawnStyle) + " shouldnt be spawning here!");
            break;
        }
        return;
    }
    m_grassForNextCritter = 1.f;
}

void LevelCritters::OnChunkGrassCleared(Chunk& chunk) {
    Level* level = GetLevel();
    if (!level || level->IsComplete()) return;
    for (size_t i = 0; i < m_nonPerchedCritterSpawns.size(); ++i) {
        const CritterSpawn& spawn = m_nonPerchedCritterSpawns[i];
        // The loop does not stop at a match, because several waiting critters may have drawn the
        // same chunk.
        if (!spawn.m_isRevealed && spawn.m_spawnOnChunk.Get() == &chunk) RevealCritter(i, chunk.GetObject().Position());
    }
}

void LevelCritters::OnEndLevel() {
    // Perched critters are not touched here; only waiting ones that were already revealed are
    // asked to go.
    for (const CritterSpawn& spawn : m_nonPerchedCritterSpawns)
        if (spawn.m_isRevealed)
            if (CritterBase* critter = spawn.m_critter.Get()) critter->DisappearIfUntapped();
}

void LevelCritters::SetupHiddenObjects() {
    CritterHost* host = CritterHost::Get();
    const InventoryLawnMower* inventory = host ? host->Inventory() : nullptr;
    Level* level = GetLevel();
    if (!host || !inventory || !level || !EventDefinesHiddenObject::HasStartedEvent(*host)) return;
    const auto state = EventDefinesHiddenObject::GetRewardStatus(
        *inventory, host->GetStat(EventDefinesHiddenObject::EVENT_ITEM_COUNT_OFFSET));
    // Nothing is placed once the event's items are all unlocked, or when this yard's hidden object
    // has already been spotted.
    if (state.itemsUnlockedThisEvent >= state.totalItemsThisEvent) return;
    if (host->CritterChoiceFor(*level).hiddenObjectSpotted) return;
    int k = EventDefinesHiddenObject::GetNumHiddenObjectsToSpawn(state.ProgressTotal());
    // Shuffling first makes the walk below a random pick without repeats. Spots that do not
    // support the current spawn style are passed over and do not use up the count.
    Engine::SharedRandom().Shuffle(std::span<Engine::Ref<HiddenObjectPlacement>>(m_hiddenPlacements));
    for (auto& ref : m_hiddenPlacements) {
        if (k <= 0) break;
        HiddenObjectPlacement* p = ref.Get();
        if (!p || !p->HasSupportForSpawnStyle(EventDefinesHiddenObject::SpawnStyle())) continue;
        p->Activate();
        // With three wanted and two suitable spots, k ends at 1 and one entry stays listed; with
        // enough spots it ends at 0 and the list is emptied. Clamping at zero matters because a
        // negative k would turn into a huge size when cast.
        --k;
    }
    // What stays listed is what a lured critter may still clear; never more entries than there are.
    m_hiddenPlacements.resize(std::min(m_hiddenPlacements.size(), static_cast<size_t>(std::max(k, 0))));
}

} // namespace Game
