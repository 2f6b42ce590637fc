#pragma once
/// The robot mower: a little flying mower that hovers beside the player's mower and, while the player mows, darts
/// off to small clumps of stray grass the player missed, snips them and comes back. A battery light shows the
/// gadget's time left; when it is used up the robot shakes, rises, flips and crashes in a puff. At most one, held
/// by the mower, which drives its frame and physics updates and moves it with the world.

#include "engine/audio/Voice.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lawn/MowBotGrass.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Collider2D;
class Material;
class MeshRenderer;
class Object;
} // namespace Engine

namespace Game {

class Mower;
class MowerSpray;

class MowBot : public Engine::Component {
public:
    enum class BotState { FollowingMower = 0, CuttingGrass = 1, SelfDestruct = 2, Destroyed = 3 };

    /// One flight: from an origin to a point, or to a moving object plus an offset.
    struct Move {
        Engine::Vec3 m_moveOrigin{0.f};
        Engine::Vec3 m_moveTarget{0.f};
        float m_moveSpeed = 0.f;
        float m_moveProg = 1.f;
        std::function<void()> m_onComplete;
        Engine::Ref<Engine::Object> m_targetTransform;
        Engine::Vec3 m_targetOffset{0.f};

        bool IsActive() const { return m_moveProg < 1.f && m_moveSpeed > 0.f; }
        void CancelMove() { m_moveProg = 1.f; }
        /// Advances the flight and returns where it is now: a half-cosine ease across the lawn, and a climb that
        /// eases out (or a descent that eases in).
        Engine::Vec3 Update(float dt);
    };

    static constexpr float GRASS_CLIPPING_MIN = 20.f;
    static constexpr float GRASS_CLIPPING_MAX = 60.f;
    static constexpr float CLIPPINGS_PER_CELL = 0.5f;
    static constexpr float CLIPPINGS_FALL_RATE = 5.f;
    static constexpr Engine::Vec3 FOLLOW_OFFSET{-0.5f, 0.f, -2.5f};
    static constexpr Engine::Vec3 GAME_UP{0.f, 0.f, -1.f};
    static constexpr float TWO_PI = 6.2831855f;
    static constexpr float FLIGHT_SPEED = 3.f;
    static constexpr float DROP_IN_HEIGHT = -5.f;
    static constexpr float HOVER_HEIGHT = -3.f;
    static constexpr float SNIP_HEIGHT = -0.4f;
    static constexpr float FLIGHT_FOLLOW = 0.2f;
    static constexpr float HOVER_FOLLOW = 0.1f;
    static constexpr float TURN_FOLLOW = 0.1f;
    static constexpr float MAX_NOSE_SPEED = 5.f;
    static constexpr float NOSE_DIP = 0.6f;
    static constexpr int SEARCH_BUDGET = 199;
    static constexpr int EMPTY_CLUMP_COST = 50;
    static constexpr float LEAVE_TO_PLAYER_SQR = 1.5f;
    static constexpr float CHIRP_MIN = 6.f;
    static constexpr float CHIRP_MAX = 10.f;

    MowBot();
    ~MowBot() override;

    void Fields(Engine::FieldVisitor& v) override;

    void Init(Mower& mower);
    void UpdateMowbot();
    void UpdateMowbotFixed();
    void StartSession();
    /// Takes this lawn's grass to search; a second call logs an error and starts over.
    void InitTracking(std::unique_ptr<MowBotGrass> grass);
    void OnCompleteLevel();
    void InGameQuitToTitle();
    void EndMowing();
    void SetClippings(Engine::Color colorA, Engine::Color colorB);
    void SetBatteryLevel(float level);
    float BatteryLevel() const { return m_batteryLevel; }
    void SetPosition(float x, float y);
    /// The world moved: so do the robot and the point it hovers about.
    void WorldShift(Engine::Vec3 shift);
    void WorldShiftBasePos(Engine::Vec3 shift) { m_basePosition += shift; }
    void ToFollowMower();
    void SelfDestructMowbot();
    void DoMoveToTarget(Engine::Vec3 point, std::function<void()> onArrive);
    void DoMoveToTarget(Engine::Object& target, Engine::Vec3 offset, std::function<void()> onArrive);

    float ClippingsRate() const { return m_clippingsRate; }
    BotState State() const { return m_state; }
    const Move& CurrentMove() const { return m_currentMove; }
    Engine::Vec3 BasePosition() const { return m_basePosition; }
    float LastDirection() const { return m_lastDirection; }
    Engine::Color BatteryLightColor() const { return m_lightColor; }
    Engine::Object& Body() const;
    int ClumpCellsLeft() const { return static_cast<int>(m_strayGrass.size()); }

private:
    void UpdateMove(float dt);
    void SearchGrassClumps();
    bool HeadToNextGrass();
    bool IsNextGrassOk() const;
    void UpdateBatteryLight();
    void PlayChirp();
    void DrawChirpInterval();
    void PlaySound(const char* group);
    Engine::Routine CoSelfDestruct();

    Engine::Ref<MowerSpray> m_clippingsAir;
    Engine::Ref<MowerSpray> m_deathElectricity;
    /// The part that banks and turns; the robot's own object only moves, so its snipper stays flat on the lawn.
    Engine::Ref<Engine::Object> m_body;

    Engine::Ref<Mower> m_targetMower;
    BotState m_state = BotState::FollowingMower;
    Engine::Ref<Engine::Collider2D> m_grassSnipperCollider;
    Engine::Ref<Engine::MeshRenderer> m_batteryLight;
    float m_clippingsRate = 0.f;
    Engine::Voice m_cutterLoop;
    Move m_currentMove;
    float m_soundInterval = 0.f;
    float m_timeSinceSound = 0.f;
    bool m_canPlaySoundTowardGrass = true;
    Engine::Vec3 m_basePosition{0.f};
    float m_batteryLevel = 1.f;
    Engine::Color m_lightColor{0.f, 1.f, 0.f, 1.f};
    std::unique_ptr<MowBotGrass> m_grass;
    float m_lastDirection = 0.f;
    std::vector<Engine::Vec2i> m_strayGrass;
};

} // namespace Game
