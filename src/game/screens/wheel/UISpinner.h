#pragma once
/// The bonus wheel itself: coin wedges on a turning disc, a ring of pegs on its rim, and a flipper at the
/// top that the pegs knock aside. A spin starts four turns away from a stopping angle chosen inside the
/// winning wedge; the wheel races, slows, and from the last few degrees on the pegs and the flipper act as a
/// ratchet, so it rocks to rest in the peg gap that holds the stopping angle. Jackpot wedges are one peg gap
/// wide and the rest share the rim evenly, in whole gaps, so that gap always lies inside the winning wedge.
///
/// The physics steps once a frame in degrees per frame, scaled to the frame time; a frame that took no
/// time is skipped. A prize set the wheel cannot lay out is refused with an error and leaves it as it was.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/StreetCompletePrizes.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class UISpinnerWedge;

class UISpinner : public Engine::Component {
public:
    enum class SpinnerState { IDLE = 0, FAST = 1, SLOW = 2, COMPLETE = 3 };

    static constexpr int MAX_PEGS = 50;
    static constexpr int MAX_WEDGES = 9;
    static constexpr int MIN_PRIZES = 2;
    static constexpr int MAX_ROTATIONS = 4;
    /// Pegs between the ordinary wedges, by their count (1 to 8), chosen so each takes whole peg gaps.
    static constexpr std::array<int, 8> PEGS_FOR_OTHERS{40, 40, 42, 40, 40, 42, 42, 40};
    /// Degrees per frame a racing wheel adds on top of its crawl, at four turns from the stop.
    static constexpr float FAST_RANGE = 588.f;
    static constexpr float FAST_CRAWL = 12.f;
    /// Degrees left at which the racing wheel hands over to the pegs.
    static constexpr float SLOW_AT = 12.f;
    static constexpr float MIN_SLOW_SPEED = 0.1f;
    static constexpr float FREE_DAMPING = 0.98f;
    /// The pegs push harder once the wheel has passed its stop, so it settles rather than creeping on.
    static constexpr float PAST_TARGET_SPRING = 1.2f;
    static constexpr float REST_MARGIN = 0.01f;
    /// Degrees per frame below which a wheel past its stop counts as at rest.
    static constexpr float REST_SPEED = 0.002f;
    /// Degrees a second above which the flipper is held out by the racing pegs.
    static constexpr float FLIPPER_RACING_SPEED = 120.f;
    static constexpr float FLIPPER_HELD_BELOW = 5.f;
    static constexpr float FLIPPER_SPEED_OFFSET = 2.f;
    static constexpr float FLIPPER_MAX_PUSH = 40.f;
    /// Bands of a wedge's span where the stop lands: a quarter near each edge, half in the middle.
    static constexpr float EDGE_CHANCE = 0.25f;
    static constexpr float EDGE_NEAR = 0.001f;
    static constexpr float EDGE_FAR = 0.1f;
    static constexpr const char* PEG_SOUND = "spinnerPeg";
    static constexpr float PEG_SOUND_VOLUME = 0.6f;

    /// The pegs and wedges, made once from their templates.
    void Init();
    /// Lays the wheel out for these prizes with the stop inside wedge `winningIndex`; false when refused.
    bool InitSession(const StreetCompletePrizes& basicPrizes, int winningIndex);
    Engine::Routine DoSpinSequence(StreetCompletePrizes upgradedPrizes);
    void UpgradePrize(int number, const UISpinnerPrizeDefinition& prize);
    Engine::Color GetSpokeColor(int i) const;
    Engine::Vec2 GetWedgeIconPos(int number) const;

    /// One step of the spin over `dt` seconds; what each frame runs.
    void Step(float dt);
    /// Starts a spin without the award; what DoSpinSequence does first.
    void StartSpin();

    SpinnerState State() const { return m_state; }
    int NumPegs() const { return m_numPegs; }
    int NumWedges() const { return m_numWedges; }
    float PegGap() const { return m_pegGap; }
    float CurrentRot() const { return m_currentRot; }
    float TargetRot() const { return m_targetRot; }
    float RotateSpeed() const { return m_rotateSpeed; }
    float FlipperAngle() const;
    /// The wedge under the flipper at the wheel's present angle, or -1 before a layout.
    int WedgeUnderFlipper() const;
    UISpinnerWedge* Wedge(int i) const;
    const std::vector<Engine::Ref<Engine::UIImage>>& Pegs() const { return m_pegs; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void PlacePegs(int count);
    void PlaceWedges(const std::vector<UISpinnerPrizeDefinition>& prizes, float otherSpan);
    void AimAt(float winStart, float winSpan);
    void DressWedges(const std::vector<UISpinnerPrizeDefinition>& prizes);
    static float Wrap360(float degrees);
    void TurnWheel();
    void StepFlipper(float dt, float offset);

    // ---- authored tuning ----
    float m_spinSpeed = 10.f;
    float m_pegSpringForce = 40.f;
    float m_pegWidth = 2.f;
    float m_flipperWidth = 2.f;
    float m_flipperReturnSpeed = 0.8f;
    float m_flipperRange = 30.f;
    // ---- authored objects ----
    Engine::Ref<Engine::Object> m_rotator;
    Engine::Ref<Engine::Object> m_flipper;
    std::string m_peg;
    std::string m_wedge;
    Engine::Ref<Engine::Object> m_pegHolder;

    std::vector<Engine::Ref<Engine::UIImage>> m_pegs;
    std::vector<Engine::Ref<UISpinnerWedge>> m_wedges;
    std::vector<float> m_wedgeStarts;
    float m_rotateSpeed = 0.f;
    float m_pegGap = 0.f;
    float m_pegHalfGap = 0.f;
    float m_halfWiggleRoom = 0.f;
    int m_numPegs = 0;
    int m_numWedges = 0;
    int m_maxRotations = MAX_ROTATIONS;
    float m_currentRot = 0.f;
    float m_targetRot = 0.f;
    float m_pegPos = 0.f;
    float m_distanceFromTargetToNextPeg = 0.f;
    SpinnerState m_state = SpinnerState::IDLE;
    bool m_flipperTouching = false;
};

} // namespace Game
