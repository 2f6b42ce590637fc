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
    // Each bit as its own tick box, in bit order: the kinds after CritterPerches, the poses after each species'
    // pose list.
    bool SupportsButterflies() const { return HasBit(m_critterSupport, 0); }
    void SetSupportsButterflies(bool on) { SetBit(m_critterSupport, 0, on); }
    bool SupportsBirds() const { return HasBit(m_critterSupport, 1); }
    void SetSupportsBirds(bool on) { SetBit(m_critterSupport, 1, on); }
    bool SupportsCats() const { return HasBit(m_critterSupport, 2); }
    void SetSupportsCats(bool on) { SetBit(m_critterSupport, 2, on); }
    bool SupportsDogs() const { return HasBit(m_critterSupport, 3); }
    void SetSupportsDogs(bool on) { SetBit(m_critterSupport, 3, on); }
    bool SupportsFarmPoultry() const { return HasBit(m_critterSupport, 4); }
    void SetSupportsFarmPoultry(bool on) { SetBit(m_critterSupport, 4, on); }
    bool SupportsFarmLivestock() const { return HasBit(m_critterSupport, 5); }
    void SetSupportsFarmLivestock(bool on) { SetBit(m_critterSupport, 5, on); }
    bool SupportsFarmHorses() const { return HasBit(m_critterSupport, 6); }
    void SetSupportsFarmHorses(bool on) { SetBit(m_critterSupport, 6, on); }

    bool PoseSittingUp() const { return HasBit(m_supportedCatPoses, 0); }
    void SetPoseSittingUp(bool on) { SetBit(m_supportedCatPoses, 0, on); }
    bool PoseSittingPaw() const { return HasBit(m_supportedCatPoses, 1); }
    void SetPoseSittingPaw(bool on) { SetBit(m_supportedCatPoses, 1, on); }
    bool PoseSittingTail() const { return HasBit(m_supportedCatPoses, 2); }
    void SetPoseSittingTail(bool on) { SetBit(m_supportedCatPoses, 2, on); }
    bool PoseLyingDown() const { return HasBit(m_supportedCatPoses, 3); }
    void SetPoseLyingDown(bool on) { SetBit(m_supportedCatPoses, 3, on); }
    bool PoseLyingdownUp() const { return HasBit(m_supportedCatPoses, 4); }
    void SetPoseLyingdownUp(bool on) { SetBit(m_supportedCatPoses, 4, on); }
    bool PoseBagel() const { return HasBit(m_supportedCatPoses, 5); }
    void SetPoseBagel(bool on) { SetBit(m_supportedCatPoses, 5, on); }
    bool PoseLoaf() const { return HasBit(m_supportedCatPoses, 6); }
    void SetPoseLoaf(bool on) { SetBit(m_supportedCatPoses, 6, on); }

    bool StandingBarking() const { return HasBit(m_supportedDogPoses, 0); }
    void SetStandingBarking(bool on) { SetBit(m_supportedDogPoses, 0, on); }
    bool StandingWagging() const { return HasBit(m_supportedDogPoses, 1); }
    void SetStandingWagging(bool on) { SetBit(m_supportedDogPoses, 1, on); }
    bool SittingWagging() const { return HasBit(m_supportedDogPoses, 2); }
    void SetSittingWagging(bool on) { SetBit(m_supportedDogPoses, 2, on); }
    bool LyingWagging() const { return HasBit(m_supportedDogPoses, 3); }
    void SetLyingWagging(bool on) { SetBit(m_supportedDogPoses, 3, on); }
    bool SittingBarking() const { return HasBit(m_supportedDogPoses, 4); }
    void SetSittingBarking(bool on) { SetBit(m_supportedDogPoses, 4, on); }
    bool LyingSleeping() const { return HasBit(m_supportedDogPoses, 5); }
    void SetLyingSleeping(bool on) { SetBit(m_supportedDogPoses, 5, on); }
    bool SittingdownWagging() const { return HasBit(m_supportedDogPoses, 6); }
    void SetSittingdownWagging(bool on) { SetBit(m_supportedDogPoses, 6, on); }
    bool KENNELstandingBarking() const { return HasBit(m_supportedDogPoses, 7); }
    void SetKENNELstandingBarking(bool on) { SetBit(m_supportedDogPoses, 7, on); }
    bool KENNELstandingWagging() const { return HasBit(m_supportedDogPoses, 8); }
    void SetKENNELstandingWagging(bool on) { SetBit(m_supportedDogPoses, 8, on); }
    bool KENNELsittingBarking() const { return HasBit(m_supportedDogPoses, 9); }
    void SetKENNELsittingBarking(bool on) { SetBit(m_supportedDogPoses, 9, on); }
    bool KENNELsittingWagging() const { return HasBit(m_supportedDogPoses, 10); }
    void SetKENNELsittingWagging(bool on) { SetBit(m_supportedDogPoses, 10, on); }
    bool KENNELlyingSleeping() const { return HasBit(m_supportedDogPoses, 11); }
    void SetKENNELlyingSleeping(bool on) { SetBit(m_supportedDogPoses, 11, on); }
    bool KENNELsittingdownWagging() const { return HasBit(m_supportedDogPoses, 12); }
    void SetKENNELsittingdownWagging(bool on) { SetBit(m_supportedDogPoses, 12, on); }

    bool PoultryPecking() const { return HasBit(m_supportedPoultryPoses, 0); }
    void SetPoultryPecking(bool on) { SetBit(m_supportedPoultryPoses, 0, on); }
    bool PoultryPeckingLoop() const { return HasBit(m_supportedPoultryPoses, 1); }
    void SetPoultryPeckingLoop(bool on) { SetBit(m_supportedPoultryPoses, 1, on); }
    bool PoultrySitting() const { return HasBit(m_supportedPoultryPoses, 2); }
    void SetPoultrySitting(bool on) { SetBit(m_supportedPoultryPoses, 2, on); }

    bool LivestockIdle() const { return HasBit(m_supportedLivestockPoses, 0); }
    void SetLivestockIdle(bool on) { SetBit(m_supportedLivestockPoses, 0, on); }
    bool LivestockStanding() const { return HasBit(m_supportedLivestockPoses, 1); }
    void SetLivestockStanding(bool on) { SetBit(m_supportedLivestockPoses, 1, on); }
    bool LivestockEating() const { return HasBit(m_supportedLivestockPoses, 2); }
    void SetLivestockEating(bool on) { SetBit(m_supportedLivestockPoses, 2, on); }

    bool HorseIdle() const { return HasBit(m_supportedHorsePoses, 0); }
    void SetHorseIdle(bool on) { SetBit(m_supportedHorsePoses, 0, on); }
    bool HorseStanding() const { return HasBit(m_supportedHorsePoses, 1); }
    void SetHorseStanding(bool on) { SetBit(m_supportedHorsePoses, 1, on); }
    bool HorseEating() const { return HasBit(m_supportedHorsePoses, 2); }
    void SetHorseEating(bool on) { SetBit(m_supportedHorsePoses, 2, on); }
    bool HorseBarn() const { return HasBit(m_supportedHorsePoses, 3); }
    void SetHorseBarn(bool on) { SetBit(m_supportedHorsePoses, 3, on); }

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
