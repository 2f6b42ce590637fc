/*
 * Keeps the registry of enabled perches, answers random picks from it, and looks after a single
 * perch once a critter sits there. The public pickers each hand PickMatching a condition; it
 * gathers the matches in the shared buffer and draws one, or returns null when nothing fits.
 * OnEnable, OnDisable and OnDestroy keep the registry in step with the component's life. A pick
 * reserves nothing: the perch counts as free until OnPerch records an occupant, so seat one
 * critter before picking for the next.
 */
#include "game/world/critters/PerchPoint.h"

#include "game/flow/Layers.h"
#include "game/lawn/Level.h"
#include "game/world/critters/CritterBase.h"
#include "game/world/critters/PerchSeats.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Game {

std::vector<PerchPoint*> PerchPoint::s_activePoints;
std::vector<PerchPoint*> PerchPoint::s_shuffleBuffer(PerchPoint::INITIAL_BUFFER, nullptr);

void PerchPoint::Fields(Engine::FieldVisitor& v) {
    v.Field("m_isHiddenPerch", m_isHiddenPerch);
    Engine::LinkRef(v, "m_perchParticle", m_perchParticle);
    v.Field("m_positionOffset", m_positionOffset);
    v.Field("m_size", m_size);
    v.Field("m_supportedCatPoses", m_supportedCatPoses);
    v.Field("m_supportedDogPoses", m_supportedDogPoses);
    v.Field("m_supportedPoultryPoses", m_supportedPoultryPoses);
    v.Field("m_supportedLivestockPoses", m_supportedLivestockPoses);
    v.Field("m_supportedHorsePoses", m_supportedHorsePoses);
    v.Field("m_critterSupport", m_critterSupport);
    v.Field("m_catDirection", m_catDirection);
    v.Field("m_catDirectionVariation", m_catDirectionVariation);
    v.Field("m_generateDogCollider", m_generateDogCollider);
}

void PerchPoint::SetBit(int& bits, int index, bool on) {
    const uint32_t bit = 1u << (index & 31);
    uint32_t u = static_cast<uint32_t>(bits);
    u = on ? (u | bit) : (u & ~bit);
    bits = static_cast<int>(u);
}

// Keeps the buffer larger than the registry, which lets PickMatching write without a bounds test:
// the 64th entry grows it from 64 to 128. Doubling works only because the buffer never starts
// empty.
void PerchPoint::RegisterPerchPoint(PerchPoint& perch) {
    s_activePoints.push_back(&perch);
    while (s_activePoints.size() >= s_shuffleBuffer.size())
        s_shuffleBuffer.resize(s_shuffleBuffer.size() * 2, nullptr);
}

void PerchPoint::Unregister(const PerchPoint& perch) {
    auto it = std::find(s_activePoints.begin(), s_activePoints.end(), &perch);
    if (it != s_activePoints.end()) s_activePoints.erase(it);
}

void PerchPoint::OnEnable() {
    RegisterPerchPoint(*this);
}

void PerchPoint::OnDisable() {
    Unregister(*this);
}

void PerchPoint::OnDestroy() {
    // A grass perch stands twice; whatever is left of it must not outlive the object.
    Unregister(*this);
    s_activePoints.erase(std::remove(s_activePoints.begin(), s_activePoints.end(), this), s_activePoints.end());
}

// Draws evenly over registry entries, so a perch registered twice has twice the chance. The
// condition must neither pick nor change the registry, as both lists are in use while it runs.
template <class Match>
PerchPoint* PerchPoint::PickMatching(Match&& match) {
    size_t n = 0;
    for (PerchPoint* p : s_activePoints)
        if (match(*p)) s_shuffleBuffer[n++] = p;
    if (n == 0) return nullptr;
    return s_shuffleBuffer[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(n)))];
}

namespace {

bool BelongsTo(const PerchPoint& perch, const Level& level) {
    return perch.GetObject().GetComponentInParent<Level>(true) == &level;
}

} // namespace

bool PerchPoint::IsFreeSeat(const PerchPoint& perch, const Level& level) {
    return !perch.m_isOnGround && !perch.m_isHiddenPerch && !perch.IsOccupied() && BelongsTo(perch, level);
}

PerchPoint* PerchPoint::GetRandomPerchPointByCritter(const Level& level, CritterPerches kind) {
    return PickMatching([&](const PerchPoint& p) { return p.HasSupportForCritter(kind) && IsFreeSeat(p, level); });
}

PerchPoint* PerchPoint::GetRandomPerchPointByCritter(const Level& level, CritterPerches kind,
                                                     std::span<const CritterPerches> stillToSeat) {
    if (stillToSeat.empty()) return GetRandomPerchPointByCritter(level, kind);
    // Reused like the shuffle buffer: a yard seats its critters one after another on the main thread.
    static std::vector<const PerchPoint*> seats;
    static std::vector<PerchSet> others;
    seats.clear();
    // The search drops repeated entries; a perch registered twice would otherwise count as two
    // seats in the matching below.
    for (const PerchPoint* p : s_activePoints)
        if (IsFreeSeat(*p, level) && std::find(seats.begin(), seats.end(), p) == seats.end()) seats.push_back(p);
    // Tries each candidate as if it were already taken. Seating a cat with a dog still to come, on
    // perches A {cat, dog} and B {cat}: taking A leaves only B, where no dog fits, so A is refused
    // and B is drawn.
    return PickMatching([&](const PerchPoint& candidate) {
        if (!candidate.HasSupportForCritter(kind) || !IsFreeSeat(candidate, level)) return false;
        others.clear();
        for (const PerchPoint* p : seats)
            if (p != &candidate) others.push_back(p->SeatedKinds());
        return PerchSeats::CanSeatAll(stillToSeat, others);
    });
}

PerchSet PerchPoint::SeatedKinds() const {
    PerchSet kinds;
    for (int k = static_cast<int>(CritterPerches::cat); k < static_cast<int>(CritterPerches::TOTAL); ++k)
        if (HasSupportForCritter(static_cast<CritterPerches>(k))) kinds.Add(static_cast<CritterPerches>(k));
    return kinds;
}

PerchPoint* PerchPoint::GetRandomPerchPointBySet(const Level& level, std::string_view setName) {
    const std::optional<CritterSets> set = ParseCritterSet(setName);
    if (!set) return nullptr;
    return PickMatching([&](const PerchPoint& p) {
        if (p.m_isOnGround || p.m_isHiddenPerch || p.IsOccupied() || !BelongsTo(p, level)) return false;
        if (*set == CritterSets::farm)
            return p.HasSupportForCritter(CritterPerches::farmPoultry) ||
                   p.HasSupportForCritter(CritterPerches::farmLivestock) ||
                   p.HasSupportForCritter(CritterPerches::farmHorse);
        // The cast relies on every set other than farm having the same number as its kind in
        // CritterPerches.
        return p.HasSupportForCritter(static_cast<CritterPerches>(*set));
    });
}

PerchPoint* PerchPoint::GetRandomPerchPoint(std::optional<bool> onGround, CritterSets forWho) {
    return PickMatching([&](const PerchPoint& p) {
        return (!onGround || p.m_isOnGround == *onGround) && HasBit(p.m_critterSupport, static_cast<int>(forWho));
    });
}

int PerchPoint::GetNumActivePerchPoints(std::optional<bool> onGround, std::optional<bool> hidden, CritterPerches kind) {
    int n = 0;
    for (const PerchPoint* p : s_activePoints)
        if ((!onGround || p->m_isOnGround == *onGround) && (!hidden || p->m_isHiddenPerch == *hidden) &&
            p->HasSupportForCritter(kind))
            ++n;
    return n;
}

// Counts the set bits, draws r below that count, then skips r set bits. For bits 5 and total 3 the
// set bits are 0 and 2, so r = 1 passes bit 0 and returns 2. The default dog mask has only bit 31
// set, so a dog pick on it returns 13, meaning no pose.
int PerchPoint::PickRandomBitIndex(int bits, int total) {
    if (total <= 0) return total;
    int n = 0;
    for (int i = 0; i < total; ++i)
        if (HasBit(bits, i)) ++n;
    if (n == 0) return total;
    int r = Engine::SharedRandom().Range(0, n);
    for (int i = 0; i < MAX_POSE_BITS; ++i) {
        if (!HasBit(bits, i)) continue;
        if (r == 0) return i;
        --r;
    }
    return total;
}

// The ground size of 0.05 lies under MIN_SIZE, so Size() reports 0.1 for such a perch.
void PerchPoint::SetOnGround() {
    m_isOnGround = true;
    m_size = GROUND_SIZE;
    RegisterPerchPoint(*this);
}

Engine::Vec3 PerchPoint::GetPosition(bool absolute) const {
    return absolute ? GetObject().TransformPoint(m_positionOffset) : m_positionOffset;
}

// The particle is moved to the critter even without effects, so the critter must already be in
// place. An earlier occupant is replaced without a test.
bool PerchPoint::OnPerch(CritterBase& critter, bool withEffects) {
    if (Engine::ParticleSystem* particle = m_perchParticle.Get()) {
        particle->GetObject().SetPosition(critter.GetObject().Position());
        if (withEffects) particle->Play();
    }
    m_occupant = critter;
    return m_isHiddenPerch;
}

// The perch's own turn is first brought into 0 to 360, so -90 becomes 270; a direction of 30 with
// a variation of 10 then gives 290 to 310. The sum is not wrapped again and may pass 360.
float PerchPoint::PickCatDirection() const {
    float z = Engine::EulerFromQuat(GetObject().Rotation()).z;
    z = std::fmod(z, 360.f);
    if (z < 0.f) z += 360.f;
    return z + m_catDirection + Engine::SharedRandom().Range(-m_catDirectionVariation, m_catDirectionVariation);
}

void PerchPoint::SetCritterOnPerch() {
    if (!m_generateDogCollider) return;
    Engine::Object& blocker = GetScene().CreateObject(COL_NAME, &GetObject());
    blocker.SetLocalPosition(Engine::Vec3(0.f));
    blocker.SetLayer(Layers::ToInt(Layers::LayerIds::DogBlocker));
    auto& circle = blocker.AddComponent<Engine::CircleCollider2D>();
    circle.SetOffset({m_positionOffset.x, m_positionOffset.y});
    if (Level* level = GetObject().GetComponentInParent<Level>(true)) {
        // The collider is widened to 0.75 just for the cut and set back to 0.5 below, so the order
        // of these calls matters. Outside a level nothing is cut, but the blocker still stands.
        circle.SetRadius(DOG_COLLIDER_RADIUS + DOG_GRASS_MARGIN);
        level->CutGrassMisc(circle);
    }
    circle.SetRadius(DOG_COLLIDER_RADIUS);
}

} // namespace Game
