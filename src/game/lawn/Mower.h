#pragma once
/// The player's ride-on mower. It always drives along one of the four axes; a swipe sets the next axis and the
/// mower swings onto it in a short arc about a pivot beside it. It slows in thick grass, cuts the yard through the
/// game each frame, sprays clippings, bumps and grinds against props, and at the end of a yard drives out along
/// the exit path to the road. It is built from six exchangeable parts (body, cutter, seat, steering, wheels and
/// the rider's hat), rumbles, steers its wheels, spins its cutter and putters, and carries the rider, the speed
/// boost and the robot mower when there are any.
///
/// The game calls UpdateMower each frame and MowerUpdateFixed each physics step (neither while it is paused).
/// Control and turning live in MowerControl.cpp, driving and cutting in MowerMotion.cpp, parts in
/// MowerParts.cpp, the small motions and the engine's sound in MowerAnimation.cpp.

#include "engine/audio/Voice.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class Collider2D;
class MeshRenderer;
class Object;
class Rigidbody2D;
struct Contact2D;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class CritterBase;
class Destructible;
class MowBot;
class MowerHost;
class MowerSpray;
class NosFlames;
class Rider;

class Mower : public Engine::Component {
public:
    enum class ControlStateType {
        PAUSED = 0,
        PAUSED_WAITING_FOR_INPUT = 1,
        PLAYER_CONTROL = 2,
        LEAVING_LEVEL = 3,
        NO_INPUT = 4,
        NORTH = 5,
        EAST = 6,
        SOUTH = 7,
        WEST = 8,
    };
    enum class MowerDirection { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3, NONE = 4 };
    /// The unit step on the lawn of a direction (EAST for NONE).
    static Engine::Vec2 UnitOf(MowerDirection d) {
        switch (d) {
        case MowerDirection::NORTH:
            return {0.f, 1.f};
        case MowerDirection::SOUTH:
            return {0.f, -1.f};
        case MowerDirection::WEST:
            return {-1.f, 0.f};
        default:
            return {1.f, 0.f};
        }
    }
    /// LEFT turns counter-clockwise, RIGHT clockwise.
    enum class ForceTurnType { NONE = 0, LEFT = 1, RIGHT = 2 };
    enum class MowerTurn { LEFT = 0, RIGHT = 1 };
    enum class MowerPartId { body = 0, cutter = 1, seat = 2, steering = 3, wheels = 4, hat = 5, TOTAL = 6 };
    enum class MowerSpeed { SLOW = 0, NORMAL = 1, FAST = 2, TOTAL = 3 };
    enum class MowerLeavingState { NONE = 0, HEADING_DOWN = 1, HEADING_RIGHT = 2, COMPLETED = 3 };
    enum class SpecialMode { GAME = 0, RENDER_ONLY = 1 };
    enum class SteeringSide { LEFT = 0, RIGHT = 1 };

    static constexpr int PART_COUNT = static_cast<int>(MowerPartId::TOTAL);

    // Steering
    static constexpr float MIN_SWIPE_INCHES = 0.05f;
    static constexpr float UTURN_MINIMUM_SWIPE = 30.f;
    static constexpr float UTURN_SWIPE_ANGLE = 140.f;
    static constexpr float RETARGET_FLIP_ANGLE = 150.f;
    static constexpr float ZERO_TURN_RADIUS = 0.15f;
    static constexpr float TURN_RADIUS = 0.33f;
    static constexpr float ARROW_FADE_PER_FRAME = 0.96f;

    // Driving
    static constexpr float SLOW_SPEED = 0.8f;
    static constexpr float NORMAL_SPEED = 1.f;
    static constexpr float FAST_SPEED = 1.2f;
    static constexpr float SPEED_UP_DAMP = 0.95f;
    static constexpr float SLOW_DOWN_DAMP = 0.8f;
    static constexpr float NOS_SPEED = 2.f;
    static constexpr float NOS_MAX_SPEED = 1.2f;
    static constexpr float FULL_SLOWDOWN_VOLUME = 30.f;
    static constexpr float SOFT_START_RATE = 2.f;
    static constexpr float COAST_DECAY = 0.9f;
    static constexpr float CUT_VOLUME_DECAY = 0.9f;
    static constexpr float GRASS_CLIPPING_MIN = 40.f;
    static constexpr float GRASS_CLIPPING_MAX = 100.f;
    static constexpr float GROUND_SPRAY_SHARE = 0.4f;
    static constexpr float CLIPPINGS_PER_CELL = 0.25f;
    static constexpr float CLIPPINGS_FALL_RATE = 10.f;
    static constexpr float GRIND_TIME = 0.2f;
    static constexpr float IMPACT_MIN_SPEED = 1.f;
    static constexpr float IMPACT_FULL_SPEED = 3.f;
    static constexpr float IMPACT_MAX_VOLUME = 0.1f;
    static constexpr float EFFECT_HEIGHT = -0.6f;
    static constexpr float PARK_X = -100.f;
    static constexpr const char* TUTORIAL_COLLIDERS_NAME = "tutorialBlocker";

    // Parts
    static constexpr const char* MODEL_ATTACH_POINT_PREFIX = "attach_";
    static constexpr const char* MODEL_ATTACH_POINT_REAR_WHEELS = "attach_wheelsRear";
    static constexpr const char* MODEL_VIEW_POINT_PREFIX = "view_";
    static constexpr const char* MOWER_PART_NAME_RENDER = "render";
    static constexpr float FRONT_WHEEL_PIVOT_OFFSET = 0.35f;
    static constexpr float EQUIP_ANIM_BOUNCE = 0.4f;
    static constexpr float EQUIP_ANIM_SECONDS = 0.6f;
    static constexpr float WHEEL_EQUIP_ANIM_SECONDS = 0.5f;
    static constexpr float CUTTER_EQUIP_SPIN = 1080.f;
    static constexpr float RENDER_FIELD_OF_VIEW = 20.f;
    static constexpr float RENDER_CAMERA_DISTANCE = 2.f;
    /// A part's picture leaves this much room around it, and never comes closer than this.
    static constexpr float RENDER_FILL_MARGIN = 1.15f;
    static constexpr float RENDER_MIN_DISTANCE = 0.8f;
    static constexpr const char* RENDER_AIM_NAME = "aim";

    // Animation and sound
    static constexpr float MAX_WHEEL_ANGLE = 30.f;
    static constexpr float WHEEL_STEER_RATE = 300.f;
    static constexpr float MIN_CUTTER_SPEED = 180.f;
    static constexpr float CUTTER_SPEED_PER_UNIT = 720.f;
    static constexpr float CUTTER_SPIN_UP = 0.1f;
    static constexpr float WHEEL_ROLL_PER_UNIT = 110.f;
    static constexpr float FRONT_WHEEL_ROLL = 2.7f;
    static constexpr float STEERING_WHEEL_TURN = 1.5f;
    static constexpr float ENGINE_START_SECONDS = 1.f;
    static constexpr float ENGINE_POP_LEAD = 0.1f;
    static constexpr float ENGINE_POP_JITTER = 0.02f;
    static constexpr const char* ENGINE_POP = "enginePop";

    // Boost and robot
    static constexpr const char* NOS_FLAMES_TEMPLATE = "NosFlames/nosFlames";
    static constexpr const char* MOWBOT_TEMPLATE = "Mowbot/mowbot";

    Mower();
    ~Mower() override;

    void Fields(Engine::FieldVisitor& v) override;

    // ---- the game's loop ----
    /// One-time set-up at load.
    void Init(MowerHost& host);
    /// Readies the mower for the next lawn.
    void InitSession();
    void UpdateMower();
    void MowerUpdateFixed();

    // ---- control and turning ----
    void SetControlState(ControlStateType state);
    ControlStateType GetControlState() const { return m_controlState; }
    void PauseMowing(bool pause);
    void TurnToward(MowerDirection direction);
    void Turn(MowerTurn turn);
    void SetDirectionImmidiate(MowerDirection direction);
    void SetRotation(float degrees);
    void ForceTurnDirection(ForceTurnType side) { m_forceTurn = side; }
    ForceTurnType GetForceTurn() const { return m_forceTurn; }
    void SetZeroTurn(bool on);
    float GetTurnRadius() const;
    /// The way it heads, or turns to while a turn is pending.
    MowerDirection GetCurrentDirection() const;
    bool IsTurning() const;
    bool IsPlayerInControl() const { return m_controlState == ControlStateType::PLAYER_CONTROL; }
    bool PlayerHasNoInput() const { return m_controlState == ControlStateType::NO_INPUT; }
    bool HasControlVector() const;
    /// Blocks swipes until the finger is lifted (a tap on a critter must not steer).
    void CancelDrag();
    void SetArrowEnabled(bool enabled) { m_arrowEnabled = enabled; }
    bool IsArrowEnabled() const { return m_arrowEnabled; }
    void SetMoveVector(Engine::Vec2 move) { m_moveVector = move; }
    Engine::Vec2 MoveVector() const { return m_moveVector; }
    Engine::Vec2 TargetVector() const { return m_primaryTargetVector; }
    float AngleToTarget() const { return m_angleToTarget; }
    float ArrowAlpha() const { return m_arrowAlpha; }
    /// A swipe in pixels (y up), as the pointer reports it: what UpdateInput hands on once it is long enough.
    void AttemptTurn(Engine::Vec2 swipe);

    // ---- driving ----
    void StartMower();
    void StopForHomeState();
    void StopForAdvertisingBanner();
    void ImmediateStop() { m_velocity = Engine::Vec2(0.f); }
    void SetupMowerSpeed();
    float GetMowerSpeed() const;
    void SetPosition(float x, float y);
    Engine::Vec2 Pos() const;
    /// Where the grass parts before the mower.
    Engine::Vec3 GetPushPos() const;
    void Translate(Engine::Vec2 delta);
    void WorldShift(Engine::Vec3 shift);
    void MoveToNextLawn();
    bool IsLeaveLevelComplete() const { return m_mowerLeavingState == MowerLeavingState::COMPLETED; }
    MowerLeavingState LeavingState() const { return m_mowerLeavingState; }
    void PoseForYardAdmire(bool pose) { m_pauseLeavingLevel = pose; }
    bool IsPausedToAdmireLevel() const { return m_pauseLeavingLevel; }
    /// The clippings take the yard's two grass colours (the robot mower's too); kept for a robot made later.
    void SetClippings(Engine::Color colorA, Engine::Color colorB);
    /// The grass colours of the last SetClippings; none before the first yard.
    std::optional<std::pair<Engine::Color, Engine::Color>> ClippingsColors() const { return m_clippingsColors; }
    void StartSession();
    void OnLevelComplete();
    void InGameQuitToTitle();
    void SetLookAtTarget(Engine::Object* target, bool force);
    bool IsForwardMovementAllowed() const { return m_allowForwardMovement; }
    float CurrentSpeed() const { return m_currentSpeed; }
    float SoftenedSpeed() const { return m_softenedSpeed; }
    float ActualSpeed() const { return m_actualSpeed; }
    float MaxSpeed() const { return m_maxSpeed; }
    float MinSpeed() const { return m_minSpeed; }
    float TurningSpeed() const { return m_turningSpeed; }
    float ClippingsRate() const { return m_clippingsRate; }
    float GrassVolumeCut() const { return m_grassVolumeCut; }
    /// Adds cut grass as a frame's cutting does (the game's own cut goes through CutGrass).
    void AddCut(int cells, float volume);
    Engine::Collider2D* Cutter() const;
    Engine::Collider2D* Blocker() const;
    Engine::Rigidbody2D* Body() const;
    MowerHost* Host() const { return m_host; }

    // ---- parts ----
    void InitStructure();
    void SetMowerPart(MowerPartId part, std::string path, bool animate);
    /// "Body/Classic" for an id "body.classic"; throws for an id that is not two words around one '.'.
    static std::string GetMowerPartDir(std::string_view itemId);
    /// "Body/Render/body.render" for the body, and likewise for each part.
    static std::string GetMowerPartPathRender(MowerPartId part);
    static const char* PartName(MowerPartId part);
    void SetPartForRender(MowerPartId part);
    /// Fits a catalogue mower part in its slot; items of other classes are ignored. A hat without a model
    /// takes the hat off.
    void ApplyItem(const CatalogItemDefinition& item, bool animate);
    /// The part kind named by a mower part's data; TOTAL when it has none or names no kind.
    static MowerPartId GetPartId(const CatalogItemDefinition& item);
    static MowerPartId ParsePartId(std::string_view name);
    static std::string GetMowerPartPath(MowerPartId part, const CatalogItemDefinition& item);
    void InitEquippedItems();
    /// Replaces the pet critter that follows the mower with one of that item (none: no pet).
    void SetActiveCritter(const CatalogItemDefinition* item);
    CritterBase* GetCritterFollowing() const;
    /// A pet on foot cannot keep up with the drive between yards: one left far behind comes to the mower's
    /// side, out of its way.
    void BringPetAlong();
    static constexpr float PET_LEASH = 4.f;
    static constexpr Engine::Vec2 PET_CATCH_UP_OFFSET{-1.1f, -0.7f};
    void InitForRender();
    void PositionCameraForPartRender(MowerPartId part, Engine::Camera& camera);
    Engine::Object* GetSteeringOffset(SteeringSide side) const;
    Engine::Object* GetAttachment(MowerPartId part) const;
    Engine::Object* GetRiderAttachBody() const { return m_riderBody.Get(); }
    Engine::Vec3 FrontWheelPosition() const;
    Engine::Vec3 RearWheelPosition() const;
    float CutterSpeed() const { return m_cutterSpeed; }
    float CutterSpeedMult() const { return m_cutterSpeedMult; }
    SpecialMode GetSpecialMode() const { return m_specialMode; }

    // ---- boost, robot, rider ----
    void ActivateNos();
    void DeactivateNos();
    NosFlames* GetNosFlames() const { return m_nosFlames.get(); }
    void CreateMowBot();
    void DeactivateMowbot();
    void PositionMowBot();
    MowBot* GetMowBot() const;
    void SetRider(int character);
    Rider* GetRider() const;

    // ---- animation and sound ----
    void StartEngine();
    bool IsEngineOn() const { return m_engineOn; }
    void ResetWheels();
    float RumbleAmount() const { return m_rumbleAmount; }
    float WheelSteerAngle() const;

private:
    // MowerControl.cpp
    void UpdateInput();
    void UpdateWaitForStartingInput(Engine::Vec2 swipe);
    void UpdateNormalControls(Engine::Vec2 swipe);
    void UpdateForcedDirection(Engine::Vec2 swipe, MowerDirection direction);
    void UpdateRotation();
    void OnFingerUp();
    void SetArrow(float angle);
    void UpdateArrow();
    void SetArrowAlpha(float alpha);
    Engine::MeshRenderer* ArrowRenderer() const;
    void BuildArrow();
    void SetRiderMowing(bool mowing);
    void SetBlockerEnabled(bool enabled);
    float HeadingDegrees() const;

    // MowerMotion.cpp
    void UpdatePosition(float dt);
    void UpdateCutting(float dt);
    void UpdateClippings(float dt);
    void OnCollisionEnter(const Engine::Contact2D& contact);
    void OnCollisionStay(const Engine::Contact2D& contact);
    void OnTriggerEnter(const Engine::Contact2D& contact);
    void OnTriggerStay(const Engine::Contact2D& contact);
    /// A prop the mower drove into breaks with its own effect and sound.
    void BreakProp(Destructible& prop);
    void Bump(const Engine::Contact2D& contact, bool grind);
    void FindLevelPath();
    Engine::Routine CoFindPathOutOfLevel(std::vector<Engine::Vec2> waypoints);
    void UpdateLeavingLevel();
    void PlaySound(std::string_view group, float volume);

    // MowerParts.cpp
    void SetPartWheels(const std::string& path, bool animate);
    void ApplyWheelOffsets(Engine::Object* fitted);
    void ClearChildren(Engine::Object& point);

    // MowerAnimation.cpp
    void UpdateRumble(float dt);
    void UpdateWheels(float dt);
    void UpdateCutter(float dt);
    void UpdateSound(float dt);

    MowerHost* m_host = nullptr; // the game root, which outlives the mower

    // Authored on the template.
    float m_maxSpeedDefault = 3.2f;
    float m_minSpeedDefault = 1.7f;
    float m_turnSpeedDefault = 130.f;
    float m_rumbleAmplitude = 0.03f;
    float m_engineDelayMin = 0.06f;
    float m_engineDelayMax = 0.16f;
    float m_engineMagMin = 0.5f;
    float m_engineMagMax = 3.2f;
    float m_clippingHit = 0.03f;
    std::string m_structureTemplate;
    std::string m_riderTemplate;
    Engine::Ref<Engine::Collider2D> m_cutter;
    Engine::Ref<Engine::Collider2D> m_blocker;
    Engine::Ref<Engine::Object> m_leftTurnTransform;
    Engine::Ref<Engine::Object> m_rightTurnTransform;
    Engine::Ref<Engine::Object> m_pushPos;
    Engine::Ref<Engine::Object> m_riderAttach;
    Engine::Ref<Engine::Object> m_arrow;
    Engine::Ref<MowerSpray> m_clippingsAir;
    Engine::Ref<MowerSpray> m_clippingsGround;

    Engine::Ref<Engine::Rigidbody2D> m_rigidbody;

    // Control
    ControlStateType m_controlState = ControlStateType::LEAVING_LEVEL;
    Engine::Vec2 m_moveVector{0.f, 1.f};
    Engine::Vec2 m_primaryTargetVector{0.f};
    ForceTurnType m_forceTurn = ForceTurnType::NONE;
    float m_angleToTarget = 0.f;
    bool m_allowInput = true;
    bool m_setArrow = false;
    bool m_arrowEnabled = true;
    Engine::Vec2 m_controlVector{0.f};
    float m_arrowAlpha = 0.f;

    // Motion
    float m_maxSpeed = 3.2f;
    float m_minSpeed = 1.7f;
    float m_turningSpeed = 130.f;
    float m_currentSpeed = 0.f;
    float m_softAccel = 0.f;
    Engine::Vec2 m_velocity{0.f};
    float m_actualSpeed = 0.f;
    float m_softenedSpeed = 0.f;
    Engine::Vec2 m_prevPos{0.f};
    bool m_allowForwardMovement = false;
    float m_grassVolumeCut = 0.f;
    float m_clippingsRate = 0.f;
    std::optional<std::pair<Engine::Color, Engine::Color>> m_clippingsColors;
    float m_grindTimer = 0.f;
    MowerLeavingState m_mowerLeavingState = MowerLeavingState::NONE;
    bool m_allowTransitionPause = false;
    bool m_pauseLeavingLevel = false;
    Engine::RoutineHandle m_leavingRoutine;

    // Parts
    Engine::Ref<Engine::Object> m_structure;
    Engine::Vec3 m_frontWheelPos{0.f};
    Engine::Vec3 m_rearWheelPos{0.f};
    std::array<Engine::Ref<Engine::Object>, PART_COUNT> m_attachments;
    Engine::Ref<Engine::Object> m_frontWheelLeftAttach;
    Engine::Ref<Engine::Object> m_frontWheelRightAttach;
    Engine::Ref<Engine::Object> m_rearWheelsAttach;
    Engine::Ref<Engine::Object> m_rumbleTransform;
    Engine::Ref<Engine::Object> m_cutterTransform;
    Engine::Ref<Engine::Object> m_rumbleSeatTransform;
    Engine::Ref<Engine::Object> m_steering;
    Engine::Quat m_steeringRotation{1.f, 0.f, 0.f, 0.f};
    Engine::Ref<Engine::Object> m_frontLeftWheel;
    Engine::Ref<Engine::Object> m_frontRightWheel;
    Engine::Ref<Engine::Object> m_rearLeftWheel;
    Engine::Ref<Engine::Object> m_rearRightWheel;
    float m_cutterSpeed = 0.f;
    float m_cutterSpeedMult = 0.f;
    SpecialMode m_specialMode = SpecialMode::GAME;
    bool m_structureBuilt = false;

    // Boost, robot, rider
    std::unique_ptr<NosFlames> m_nosFlames;
    Engine::Ref<MowBot> m_mowbot;
    Engine::Ref<Rider> m_rider;
    Engine::Ref<CritterBase> m_critterFollowing;
    Engine::Ref<Engine::Object> m_riderBody;

    // Animation and sound
    int m_rumbleCount = 0;
    float m_rumbleAmount = 0.f;
    bool m_engineOn = false;
    double m_enginePopTimer = 0.0;
    float m_enginePopDelay = 0.1f;
    float m_enginePopVol = 0.f;
    float m_enginePopPitch = 1.f;
    Engine::Voice m_cutterLoop;
};

} // namespace Game
