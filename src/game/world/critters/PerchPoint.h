#pragma once
/// A spot in a yard where a critter can sit: a bench, a kennel, a barn or a fence post placed in a chunk, or
/// a square of grass added by the level. A perch says which kinds of critter it takes and, for cats, dogs and
/// farm animals, which poses fit it, and remembers its occupant. Every enabled perch stands in one registry
/// (main thread only) from which the level seats its critters and birds choose where to land. Candidates are
/// gathered in a reused buffer, so a pick allocates nothing.

#include "game/world/critters/CritterBase.h"
#include "game/world/critters/CritterKinds.h"
#include "game/world/critters/PerchSet.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CritterBase;
class Level;

class PerchPoint : public Engine::Component {
public:
    static constexpr const char* COL_NAME = "dogCollider";
    static constexpr float MIN_SIZE = 0.1f;
    static constexpr float GROUND_SIZE = 0.05f;
    static constexpr float DOG_COLLIDER_RADIUS = 0.5f;
    /// The grass under a seated dog's blocker and this far beyond it is cut as the dog sits down: the mower can
    /// reach none of it, and a lawn with blades left there could never be finished.
    static constexpr float DOG_GRASS_MARGIN = 0.25f;
    static constexpr size_t INITIAL_BUFFER = 64;
    static constexpr int CAT_POSE_COUNT = 7;
    static constexpr int DOG_POSE_COUNT = 13;
    static constexpr int POULTRY_POSE_COUNT = 3;
    static constexpr int LIVESTOCK_POSE_COUNT = 3;
    static constexpr int HORSE_POSE_COUNT = 4;
    /// The walk of a pick covers these bit indices, which hold every pose count in use.
    static constexpr int MAX_POSE_BITS = 13;

    // ---- the registry ----
    /// Cats, dogs and farm animals sit on one perch from the start; butterflies and birds move about.
    static bool IsPerchedType(CritterPerches kind) {
        return static_cast<int>(kind) > static_cast<int>(CritterPerches::bird);
    }
    /// A free, visible, raised perch of that level that takes the kind.
    static PerchPoint* GetRandomPerchPointByCritter(const Level& level, CritterPerches kind);
    /// As above, leaving out any perch whose loss would leave one of the critters still to be seated without
    /// a place: random seating must not spend a perch that only a later critter can use.
    static PerchPoint* GetRandomPerchPointByCritter(const Level& level, CritterPerches kind,
                                                    std::span<const CritterPerches> stillToSeat);
    /// A registered perch of that ground flag (any when not given) that takes the set's kind; occupancy,
    /// hidden flag and level are not looked at.
    static PerchPoint* GetRandomPerchPoint(std::optional<bool> onGround, CritterSets forWho);
    static int GetNumActivePerchPoints(std::optional<bool> onGround, std::optional<bool> hidden, CritterPerches kind);
    /// As by critter, for a set by name; "farm" takes any of the three farm kinds.
    static PerchPoint* GetRandomPerchPointBySet(const Level& level, std::string_view setName);
    /// Appends without a duplicate test.
    static void RegisterPerchPoint(PerchPoint& perch);
    static size_t RegistryCount() { return s_activePoints.size(); }
    static size_t ShuffleBufferSize() { return s_shuffleBuffer.size(); }
    /// The r-th set bit below `total` for a random r, or `total` when none is set.
    static int PickRandomBitIndex(int bits, int total);

    // ---- one perch ----
    float Size() const { return m_size > MIN_SIZE ? m_size : MIN_SIZE; }
    void SetSize(float size) { m_size = size; }
    CritterBase* Occupant() const { return m_occupant.Get(); }
    bool IsOccupied() const { return static_cast<bool>(m_occupant); }
    void ClearOccupant() { m_occupant = {}; }
    bool IsOnGround() const { return m_isOnGround; }
    bool IsHiddenPerch() const { return m_isHiddenPerch; }
    bool HasSupportForCritter(CritterPerches kind) const { return HasBit(m_critterSupport, static_cast<int>(kind)); }
    /// The seated kinds (cats, dogs, farm animals) this perch takes.
    PerchSet SeatedKinds() const;
    /// A raised, visible, unoccupied perch of that level: one that could seat a critter now.
    static bool IsFreeSeat(const PerchPoint& perch, const Level& level);
    /// Marks a grass perch made by the level, and registers it (again).
    void SetOnGround();
    /// The seat: the offset, in world space when `absolute`.
    Engine::Vec3 GetPosition(bool absolute) const;
    /// Takes the critter as occupant; true when the perch hides what sits on it.
    bool OnPerch(CritterBase& critter, bool withEffects);
    float PickCatDirection() const;
    int PickSupportedCatPose() const { return PickRandomBitIndex(m_supportedCatPoses, CAT_POSE_COUNT); }
    int PickSupportedDogPose() const { return PickRandomBitIndex(m_supportedDogPoses, DOG_POSE_COUNT); }
    int PickSupportedPoultryPose() const { return PickRandomBitIndex(m_supportedPoultryPoses, POULTRY_POSE_COUNT); }
    int PickSupportedLivestockPose() const {
        return PickRandomBitIndex(m_supportedLivestockPoses, LIVESTOCK_POSE_COUNT);
    }
    int PickSupportedHorsePose() const { return PickRandomBitIndex(m_supportedHorsePoses, HORSE_POSE_COUNT); }
    /// Blocks the mower around a seated dog or farm animal when the perch asks for it.
    void SetCritterOnPerch();

    // Bit sets, as the authoring tick boxes read them.
    int CritterSupport() const { return m_critterSupport; }
    void SetCritterSupport(CritterPerches kind, bool on) { SetBit(m_critterSupport, static_cast<int>(kind), on); }
    void SetCritterSupportBits(int bits) { m_critterSupport = bits; }
    void SetCatPoses(int bits) { m_supportedCatPoses = bits; }
    void SetDogPoses(int bits) { m_supportedDogPoses = bits; }
    void SetPoultryPoses(int bits) { m_supportedPoultryPoses = bits; }
    void SetLivestockPoses(int bits) { m_supportedLivestockPoses = bits; }
    void SetHorsePoses(int bits) { m_supportedHorsePoses = bits; }
    void SetHiddenPerch(bool hidden) { m_isHiddenPerch = hidden; }
    void SetPositionOffset(Engine::Vec3 offset) { m_positionOffset = offset; }
    void SetGenerateDogCollider(bool generate) { m_generateDogCollider = generate; }
    void SetCatDirection(float degrees, float variation) {
        m_catDirection = degrees;
        m_catDirectionVariation = variation;
    }
    bool SupportsButterflies() const { return HasSupportForCritter(CritterPerches::butterfly); }
    bool SupportsBirds() const { return HasSupportForCritter(CritterPerches::bird); }
    bool SupportsCats() const { return HasSupportForCritter(CritterPerches::cat); }
    bool SupportsDogs() const { return HasSupportForCritter(CritterPerches::dog); }
    bool SupportsFarmPoultry() const { return HasSupportForCritter(CritterPerches::farmPoultry); }
    bool SupportsFarmLivestock() const { return HasSupportForCritter(CritterPerches::farmLivestock); }
    bool SupportsFarmHorses() const { return HasSupportForCritter(CritterPerches::farmHorse); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool HasBit(int bits, int index) { return ((static_cast<uint32_t>(bits) >> (index & 31)) & 1u) != 0; }
    static void SetBit(int& bits, int index, bool on);
    template <class Match>
    static PerchPoint* PickMatching(Match&& match);
    static void Unregister(const PerchPoint& perch);

    static std::vector<PerchPoint*> s_activePoints;
    static std::vector<PerchPoint*> s_shuffleBuffer;

    bool m_isHiddenPerch = false;
    Engine::Ref<Engine::ParticleSystem> m_perchParticle;
    Engine::Vec3 m_positionOffset{0.f};
    float m_size = 0.f;
    int m_supportedCatPoses = 2147483647;
    int m_supportedDogPoses = static_cast<int>(0x80000000u);
    int m_supportedPoultryPoses = 7;
    int m_supportedLivestockPoses = 7;
    int m_supportedHorsePoses = 0;
    int m_critterSupport = 7;
    float m_catDirection = 0.f;
    float m_catDirectionVariation = 0.f;
    bool m_generateDogCollider = false;
    bool m_isOnGround = false;
    Engine::Ref<CritterBase> m_occupant;
};

} // namespace Game
