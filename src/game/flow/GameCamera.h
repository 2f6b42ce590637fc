#pragma once
/// The game's one camera rig: this object's transform is the rig, the engine camera is its child (the
/// child's local z is the dolly distance, its local y rotation the dolly angle). The game states move it
/// between five framings with timed blends: LEVEL (a top view of the yard while mowing, orthographic),
/// HOME (a tilted view of the yard on the home screen), EQUIP (closer, for the equip screen), TRACK
/// (the home framing following the mower along the street) and VAN (the van stop). It also fits the
/// picture to every phone shape: a 3:4 area on wide screens, the full width on tall ones.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/toolkit/CameraEffects.h"
#include "framework/toolkit/Shake.h"

#include <functional>

namespace Engine {
class Image;
}

namespace Game {

class GameCamera : public Engine::Component {
public:
    enum class CameraMode : int32_t { NONE = 0, LEVEL = 1, HOME = 2, EQUIP = 3, TRACK = 4, VAN = 5 };

    /// What the framings need of the yard in play: its box and its scale (the lawn's width).
    struct LevelFrame {
        Engine::Vec3 center{0.f};
        Engine::Vec3 extents{0.f};
        float levelScale = 0.f;
    };

    static constexpr Engine::Vec3 HOME_POS{0.f, 3.1f, -1.2f};
    static constexpr Engine::Vec3 VAN_POS{-5.89f, 7.68f, 1.5f};
    static constexpr Engine::Vec3 VAN_ROT{-79.3f, -15.f, 13.f};
    static constexpr float HOME_ANGLE = -80.f;
    static constexpr float HOME_DOLLY = -16.5f;
    static constexpr float HOME_ZOOM = 38.f;
    static constexpr float VAN_DOLLY_ANGLE = 12.1f;
    static constexpr float MAX_WIDE_ASPECT = 1.3333334f;
    static constexpr float MAX_TALL_ASPECT = 2.165333f;
    static constexpr float REFERENCE_ASPECT = 1.7777778f;
    /// The tallness of most phones (1080 x 1920 once fitted), which the level offset is tuned for.
    static constexpr float TYPICAL_TALLNESS = 1.218f;
    static constexpr float LEVEL_FOLLOW = 0.08f;
    static constexpr float LEVEL_BOX_SCALE = 0.9f;
    static constexpr float LEVEL_BOX_GROW = 1.55f;
    static constexpr float LEVEL_DOLLY = -10.f;
    static constexpr float LEVEL_ANGLE = -30.f;
    static constexpr float EQUIP_DOLLY = -12.f;
    static constexpr float DISCOVERY_ORTHO_SIZE = 3.f;

    /// Fits the camera's picture to the screen; once the screen is known.
    void Init();
    /// A blend to a framing; start it on the game root. A time of 0 or less switches at once.
    Engine::Routine SetMode(CameraMode mode, float time);
    /// The critter-discovery zoom onto a point, or back to the level framing without one.
    void SetLevelZoom(const Engine::Object* focus, float transTime);
    /// The end of a zoom back: the level's own size again, and the level framing follows once more.
    void SetEndTransition();
    /// A shake and a nudge of the camera on its rig; both run in real time and add up.
    void DoCameraShake(float magnitude, float period, float time, Tarn::Shake::ShakeFade fade,
                       Tarn::Shake::ShakeMovement movement);
    void DoCameraNudge(Engine::Vec2 direction, const Tarn::CameraNudgeParams* params, float magnitude);
    void WorldShift(Engine::Vec3 shift);

    void SetLevelFrame(const LevelFrame& frame) { m_level = frame; }
    void SetTrackTarget(Engine::Object* target) { m_trackTarget = target; }

    Engine::Vec3 GetPos() const;
    void SetPos(float x, float y, float z);
    Engine::Camera* Camera() const { return m_camera.Get(); }
    float Tallness() const { return m_tallnessFactor; }
    CameraMode Mode() const { return m_mode; }
    Engine::Vec2 GetSize() const;
    /// The area of GetSize centred on the rig.
    Engine::Rect GetRect() const;
    /// Damps the rig toward a point of the lawn's plane (z 0); `lerp` is the share of the way still left after
    /// each sixtieth of a second.
    void LerpTowards(Engine::Vec2 position, float lerp);
    void SetOrthoSize(float size);
    float GetOrthoSize() const;
    /// The rig's tilt, and all three of its angles, each in [-180, 180).
    float GetAngle() const;
    Engine::Vec3 GetVector3Angle() const;
    float GetDollyAngle() const;
    float GetLevelCameraZoom() const;
    bool IsOnScreen(Engine::Vec3 world) const;
    Engine::Vec2 MouseToWorld(Engine::Vec2 screen) const;
    Engine::Vec3 GetInGameOffset() const;
    float GetDolly() const;
    void TransitionBackgroundColor(Engine::Color color);
    void SetBackgroundColor(Engine::Color color);
    /// The square picture of the dressed mower, handed over once a frame has been drawn.
    void TakeEquipScreenie(std::function<void(const Engine::Image&)> onComplete);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Pose {
        Engine::Vec3 position{0.f};
        Engine::Vec3 angles{0.f};
        float dolly = 0.f;
        float dollyAngle = 0.f;
    };
    struct ModeView {
        Pose pose;
        float fieldOfView = 0.f;
        bool orthographic = false;
        bool tracking = false; // follows the track target along the road
    };
    Pose CurrentPose() const;
    ModeView ViewFor(CameraMode mode, const Pose& from, float fieldOfView);
    static Pose BlendPose(const Pose& start, const Pose& target, float p);
    void ApplyPose(const Pose& pose);
    Engine::Mat4 ProjectionFor(bool orthographic, float orthoSize, float fieldOfView) const;
    float HomeFieldOfView() const;

    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::Object> m_trackTarget;
    LevelFrame m_level;
    float m_levelOrthoSize = 5.f;
    CameraMode m_mode = CameraMode::NONE;
    float m_tallnessFactor = 1.f;
    Engine::Vec3 m_cameraCenter{0.f};
    Engine::Vec3 m_boundsCenter{0.f};
    Engine::Vec3 m_boundsExtents{0.f};
    bool m_zooming = false;
    float m_aspect = 9.f / 16.f;
    Engine::Rect m_screenRect{0.f, 0.f, 0.f, 0.f};
    Tarn::Shake m_shake;
    Tarn::CameraNudge m_nudge;
};

} // namespace Game
