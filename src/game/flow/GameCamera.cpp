/*
 * Moves a two-part camera rig: the object this component sits on carries position and tilt, while
 * the camera below it carries the dolly distance, the dolly angle and the shake offset. Init fits
 * the viewport and derives the tallness factor, from which ViewFor works out where each mode puts
 * the camera. SetMode is a routine that blends pose and projection towards that view and records
 * the new mode only at the end. From then on OnUpdate follows the track target or draws the rig
 * back to the level's centre. The bounds and camera centre set by ViewFor are shared with
 * OnUpdate, the zoom and WorldShift, so they have to move together with the world.
 */
#include "game/flow/GameCamera.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Easing.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/ExtensionsVector.h"
#include "game/flow/Layers.h"
#include "game/screens/renders/ScreenieCam.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game {

namespace {

using Engine::Vec3;

/// The value's place in [inMin, inMax], clamped, carried onto [outMin, outMax].
float Map(float value, float inMin, float inMax, float outMin, float outMax) {
    // An empty input range yields outMin instead of dividing by zero. The output range may run
    // downwards: 0.875 in [0.75, 1] carried onto [0.2, 0] gives 0.1.
    float t = inMax == inMin ? 0.f : std::clamp((value - inMin) / (inMax - inMin), 0.f, 1.f);
    return outMin + (outMax - outMin) * t;
}

float Wrap180(float degrees) {
    // Gives a signed angle, so that a blend between two angles goes the short way past zero: 350
    // becomes -10, and 180 becomes -180.
    float d = Engine::WrapDegrees360(degrees);
    return d >= 180.f ? d - 360.f : d;
}

Vec3 Wrap180(Vec3 degrees) {
    return {Wrap180(degrees.x), Wrap180(degrees.y), Wrap180(degrees.z)};
}

float EaseInOutCubic(float from, float to, float p) {
    return from + (to - from) * Engine::Easing::InOutCubic(std::clamp(p, 0.f, 1.f));
}

float LerpHalfCos(float from, float to, float p) {
    // Half a cosine wave, slow at both ends: p 0.25 gives about 0.15, p 0.5 gives 0.5.
    float t = (1.f - std::cos(std::clamp(p, 0.f, 1.f) * 3.14159265f)) * 0.5f;
    return from + (to - from) * t;
}

// Blends element by element, which lets a perspective matrix turn gradually into an orthographic
// one, something the camera's own settings can't express.
Engine::Mat4 LerpMatrix(const Engine::Mat4& a, const Engine::Mat4& b, float t) {
    Engine::Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[c][r] = a[c][r] + (b[c][r] - a[c][r]) * t;
    return out;
}

} // namespace

void GameCamera::Fields(Engine::FieldVisitor& v) {
    v.Field("m_levelOrthoSize", m_levelOrthoSize);
}

void GameCamera::OnCreate() {
    Engine::Vec2i screen = Engine::Screen::Size();
    // A screen with no height yet keeps the aspect the member already holds.
    m_aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : m_aspect;
    m_camera = GetObject().GetComponentInChildren<Engine::Camera>(true);
    if (!m_camera) {
        // The rig lives on without a camera, so the methods that can be called from outside test
        // m_camera before using it.
        Tarn::Logging::LogError("GameCamera: the rig has no camera among its children");
        return;
    }
    // Promotion clips and item photographs draw on their own layers for their own cameras; the world's camera
    // leaves them out.
    m_camera->SetCullingMask(
        ~((1u << Engine::ClipPlayer::DEFAULT_LAYER) | (1u << static_cast<int>(Layers::LayerIds::RenderOnly))));
}

void GameCamera::Init() {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const float r = height / width;
    Engine::Rect pixels{0.f, 0.f, width, height};
    if (r < MAX_WIDE_ASPECT) {
        // A screen too wide for its height gets a centred column of full height, leaving bars at
        // the left and right.
        float w = height / MAX_WIDE_ASPECT;
        pixels = {(width - w) * 0.5f, 0.f, w, height};
    } else if (r < MAX_TALL_ASPECT) {
        float h = width * MAX_TALL_ASPECT;
        pixels = {0.f, (height - h) * 0.5f, width, h};
    }
    if (m_camera)
        m_camera->SetViewport({pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height});
    // Measured on the fitted viewport, not the whole screen: 1 is the reference shape, and larger
    // values are taller.
    m_tallnessFactor = pixels.height / pixels.width / REFERENCE_ASPECT;
    m_boundsCenter = m_boundsExtents = Vec3(0.f);
    m_screenRect = {0.f, 0.f, width, height};
    m_zooming = false;
}

// Reads back the same parts that ApplyPose writes, with signed angles, so the result can serve as
// the start of a blend.
GameCamera::Pose GameCamera::CurrentPose() const {
    Pose pose;
    pose.position = GetObject().LocalPosition();
    pose.angles = Wrap180(GetObject().LocalEuler());
    if (m_camera) {
        pose.dolly = m_camera->GetObject().LocalPosition().z;
        pose.dollyAngle = Wrap180(m_camera->GetObject().LocalEuler().y);
    }
    return pose;
}

void GameCamera::ApplyPose(const Pose& pose) {
    GetObject().SetLocalPosition(pose.position);
    GetObject().SetLocalEuler(pose.angles);
    if (!m_camera) return;
    Engine::Object& cam = m_camera->GetObject();
    // Only the depth and the y angle belong to the pose. The camera's local x and y hold the shake
    // and nudge offset, which OnUpdate writes.
    Vec3 local = cam.LocalPosition();
    cam.SetLocalPosition({local.x, local.y, pose.dolly});
    Vec3 euler = Wrap180(cam.LocalEuler());
    cam.SetLocalEuler({euler.x, pose.dollyAngle, euler.z});
}

// Works out a projection by trying the settings on the live camera and then putting everything
// back. Needs m_camera to be set; SetMode checks it first.
Engine::Mat4 GameCamera::ProjectionFor(bool orthographic, float orthoSize, float fieldOfView) const {
    Engine::Camera& cam = *m_camera;
    bool wasOrtho = cam.IsOrthographic();
    float wasSize = cam.OrthographicSize(), wasFov = cam.FieldOfView();
    cam.SetOrthographic(orthographic);
    cam.SetOrthographicSize(orthoSize);
    cam.SetFieldOfView(fieldOfView);
    bool custom = cam.HasCustomProjection();
    Engine::Mat4 current = cam.ProjectionMatrix();
    // A custom matrix would hide the trial settings, so it is dropped for the reading and restored
    // afterwards. This matters when a mode change starts while another blend's matrix is still in
    // place.
    cam.ResetProjectionMatrix();
    Engine::Mat4 projection = cam.ProjectionMatrix();
    if (custom) cam.SetProjectionMatrix(current);
    cam.SetOrthographic(wasOrtho);
    cam.SetOrthographicSize(wasSize);
    cam.SetFieldOfView(wasFov);
    return projection;
}

float GameCamera::HomeFieldOfView() const {
    float t = m_tallnessFactor;
    // Above the reference shape the angle widens at half the rate: tallness 1.2 gives 1.1 times
    // HOME_ZOOM, while 0.8 gives 0.8 times.
    return HOME_ZOOM * (t > 1.f ? 1.f + (t - 1.f) * 0.5f : t);
}

Engine::Routine GameCamera::SetMode(CameraMode mode, float time) {
    if (!m_camera) co_return;
    Engine::Camera& cam = *m_camera;
    // The starting projection and pose have to be read before anything below changes the camera.
    const Engine::Mat4 startProjection = cam.ProjectionMatrix();
    const Pose start = CurrentPose();
    // Taken before ViewFor, which replaces it for the level mode; the other modes end with the
    // size the camera had.
    m_levelOrthoSize = cam.OrthographicSize();
    const bool fromOrtho = cam.IsOrthographic();
    Tarn::Logging::LogAlways(fmt::format("Tallness Factor: {}", m_tallnessFactor));
    ModeView view = ViewFor(mode, start, cam.FieldOfView());
    const bool toOrtho = view.orthographic;
    if (!toOrtho) cam.SetFieldOfView(view.fieldOfView);
    const Engine::Mat4 targetProjection = ProjectionFor(toOrtho, m_levelOrthoSize, view.fieldOfView);
    cam.SetOrthographic(toOrtho);

    if (time > 0.f) {
        // With no mode set, OnUpdate leaves the rig's position alone and doesn't pull against the
        // blend. A time of 0 skips the blend and lands on the view at once.
        m_mode = CameraMode::NONE;
        float p = 0.f;
        while (p <= 1.f) {
            // The target may move during the blend, so the end position is taken afresh on each
            // pass, within the same bounds that OnUpdate uses later.
            if (view.tracking && m_trackTarget) {
                float lo = m_boundsCenter.x - m_boundsExtents.x, hi = m_boundsCenter.x + m_boundsExtents.x;
                view.pose.position.x = std::clamp(m_trackTarget->Position().x, lo, hi);
            }
            ApplyPose(BlendPose(start, view.pose, p));
            // Blending between the two kinds of projection is fast at the perspective end, so it looks even.
            float f = p;
            if (fromOrtho && !toOrtho) f = Engine::Easing::InExpo(p);
            if (!fromOrtho && toOrtho) f = Engine::Easing::OutExpo(p);
            cam.SetProjectionMatrix(LerpMatrix(startProjection, targetProjection, f));
            co_await Engine::NextFrame{};
            p += GetScene().Time().DeltaTime() / time;
        }
    }
    // The blended matrix must go, or the camera would ignore its own size and field of view from
    // here on. The exact pose is then applied, since the loop ends without drawing p at exactly 1.
    cam.ResetProjectionMatrix();
    cam.SetOrthographicSize(m_levelOrthoSize);
    ApplyPose(view.pose);
    m_mode = mode;
}

// Where a mode puts the camera, for this screen's tallness; the level and tracking modes also set the bounds that
// the camera keeps to afterwards.
GameCamera::ModeView GameCamera::ViewFor(CameraMode mode, const Pose& from, float fieldOfView) {
    // Starts from the pose and field of view passed in, so whatever a mode doesn't set carries
    // over. Views are perspective unless the mode says otherwise.
    ModeView view{from, fieldOfView, false, false};
    Pose& target = view.pose;
    const float t = m_tallnessFactor;
    const float levelScale = m_level.levelScale;
    switch (mode) {
    case CameraMode::LEVEL: {
        m_boundsCenter = m_level.center;
        // Extents are half sizes, so adding half of LEVEL_BOX_GROW makes the whole box larger by
        // the full amount.
        m_boundsExtents = m_level.extents * LEVEL_BOX_SCALE + Vec3(LEVEL_BOX_GROW * 0.5f);
        m_cameraCenter = m_boundsCenter + GetInGameOffset();
        target.position = m_cameraCenter;
        target.angles = {LEVEL_ANGLE, 0.f, 0.f};
        target.dolly = LEVEL_DOLLY;
        // The size is half the visible height. A taller viewport needs more of it to keep the same
        // width in view: extents of 5 at tallness 1.2 give 6. SetMode builds its target projection
        // from this value.
        m_levelOrthoSize = m_boundsExtents.y * std::max(t, 1.f);
        view.orthographic = true;
        break;
    }
    case CameraMode::HOME:
    case CameraMode::TRACK:
        // Squat screens move the rig along z and tilt it towards -84 degrees: tallness 0.9 adds
        // 0.08 to z, and from 1 upwards nothing is added.
        target.position = HOME_POS + Vec3(levelScale * 0.5f, 0.f, Map(t, 0.75f, 1.f, 0.2f, 0.f));
        target.angles = {Map(t, 0.75f, 1.f, -84.f, HOME_ANGLE), 0.f, 0.f};
        target.dolly = HOME_DOLLY;
        view.fieldOfView = HomeFieldOfView();
        if (mode == CameraMode::TRACK) {
            target.dollyAngle = 0.f;
            float x = GetObject().Position().x;
            // The range starts at the rig's present x and reaches 100 units to the right: from x
            // 10 it spans 10 to 110, so tracking never goes left of where it began.
            m_boundsCenter = {x + 50.f, 0.f, 0.f};
            m_boundsExtents = {50.f, 100.f, 100.f};
            view.tracking = true;
        }
        break;
    case CameraMode::EQUIP: {
        // Two slopes that meet at 0.6 for tallness 1, falling to 0.17 at 0.75 and to 0.35 at 1.28;
        // beyond those ends the value holds.
        float z = t >= 1.f ? Map(t, 1.f, 1.28f, 0.6f, 0.35f) : Map(t, 0.75f, 1.f, 0.17f, 0.6f);
        target.position = {HOME_POS.x + levelScale * 0.5f, HOME_POS.y, z};
        target.angles = {Map(t, 0.75f, 1.f, -84.f, HOME_ANGLE), 0.f, 0.f};
        target.dolly = EQUIP_DOLLY;
        view.fieldOfView = HOME_ZOOM * ((t - 1.f) * 0.3f + 1.1f);
        break;
    }
    case CameraMode::VAN:
        target.position = VAN_POS;
        target.angles = VAN_ROT;
        target.dolly = HOME_DOLLY;
        target.dollyAngle = VAN_DOLLY_ANGLE;
        break;
    case CameraMode::NONE:
        break;
    }
    return view;
}

GameCamera::Pose GameCamera::BlendPose(const Pose& start, const Pose& target, float p) {
    Pose pose;
    // Angles are blended axis by axis without wrapping, which relies on both poses holding signed
    // angles.
    for (int i = 0; i < 3; ++i)
        pose.angles[i] = EaseInOutCubic(start.angles[i], target.angles[i], p);
    float e = std::clamp(Engine::Easing::InOutCubic(p), 0.f, 1.f);
    pose.position = start.position + (target.position - start.position) * e;
    pose.dolly = LerpHalfCos(start.dolly, target.dolly, p);
    pose.dollyAngle = LerpHalfCos(start.dollyAngle, target.dollyAngle, p);
    return pose;
}

void GameCamera::OnUpdate() {
    if (m_mode == CameraMode::TRACK && m_trackTarget) {
        Vec3 p = GetObject().LocalPosition();
        float lo = m_boundsCenter.x - m_boundsExtents.x, hi = m_boundsCenter.x + m_boundsExtents.x;
        p.x = std::clamp(m_trackTarget->Position().x, lo, hi);
        GetObject().SetLocalPosition(p);
    } else if (m_mode == CameraMode::LEVEL && !m_zooming) {
        Vec3 p = GetObject().LocalPosition();
        // Covers a fixed share of the remaining gap on each update, so a rig moved elsewhere
        // drifts back to the level's centre. A zoom suspends this, or it would fight the move
        // tween.
        GetObject().SetLocalPosition(p + (m_cameraCenter - p) * LEVEL_FOLLOW);
    }
    if (!m_camera) return;
    // Unscaled time lets shakes and nudges play out even while game time is slowed or stopped.
    const float unscaled = GetScene().Time().UnscaledDeltaTime();
    m_shake.UpdateShake(unscaled);
    m_nudge.UpdateNudge(unscaled);
    const Engine::Vec2 offset = m_shake.Offset() + m_nudge.Offset();
    Engine::Object& cam = m_camera->GetObject();
    // The offset is written to the camera and not the rig, and replaces last frame's instead of
    // adding to it, so it never builds up. The z kept here is the dolly.
    cam.SetLocalPosition({offset.x, offset.y, cam.LocalPosition().z});
}

void GameCamera::DoCameraShake(float magnitude, float period, float time, Tarn::Shake::ShakeFade fade,
                               Tarn::Shake::ShakeMovement movement) {
    m_shake.StartShake(magnitude, period, time, fade, movement);
}

void GameCamera::DoCameraNudge(Engine::Vec2 direction, const Tarn::CameraNudgeParams* params, float magnitude) {
    m_nudge.StartNudge(direction, params, magnitude);
}

void GameCamera::SetLevelZoom(const Engine::Object* focus, float transTime) {
    if (!m_camera) return;
    // Stops a size tween still running from an earlier zoom, so that two don't write the size at
    // once.
    Tweens().Cancel(m_camera->GetObject());
    // Stays set after zooming in on a focus, which holds the view there; a later call with no
    // focus zooms back out and clears it.
    m_zooming = true;
    Engine::Vec2 centre{m_cameraCenter.x, m_cameraCenter.y};
    float size = m_levelOrthoSize;
    if (focus) {
        Vec3 f = focus->Position();
        // The rig travels in the z 0 plane, so the focus's own z is turned into a shift in y: y 3
        // with z -2 centres on 4.
        centre = {f.x, f.y - 0.5f * f.z};
        size = DISCOVERY_ORTHO_SIZE;
    } else {
        // Runs after the same unscaled time as the tweens below, then sets the exact size and
        // hands the rig back to OnUpdate.
        Tweens().DelayedCall(*this, transTime, [this] { SetEndTransition(); }).Unscaled();
    }
    Engine::Camera* cam = m_camera.Get();
    Tweens()
        .Value(cam->GetObject(), cam->OrthographicSize(), size, transTime,
               [cam](float s) { cam->SetOrthographicSize(s); })
        .Ease(Engine::Ease::InOutCubic)
        .Unscaled();
    Tweens().Move(GetObject(), {centre.x, centre.y, 0.f}, transTime).Ease(Engine::Ease::InOutCubic).Unscaled();
}

void GameCamera::SetEndTransition() {
    if (m_camera) m_camera->SetOrthographicSize(m_levelOrthoSize);
    m_zooming = false;
}

void GameCamera::WorldShift(Vec3 shift) {
    GetObject().SetPosition(GetObject().Position() + shift);
    // Without these two shifts OnUpdate would drag the rig back to where the level used to be, or
    // clamp tracking to the old range.
    m_cameraCenter += shift;
    m_boundsCenter += shift;
}

Vec3 GameCamera::GetPos() const {
    return GetObject().Position();
}

void GameCamera::SetPos(float x, float y, float z) {
    GetObject().SetLocalPosition({x, y, z});
}

Engine::Vec2 GameCamera::GetSize() const {
    float size = m_camera ? m_camera->OrthographicSize() : m_levelOrthoSize;
    float aspect = m_camera ? m_camera->Aspect() : m_aspect;
    // The orthographic size is half the height: size 8 at aspect 0.5 gives 8 wide by 16 high.
    return {size * aspect * 2.f, size * 2.f};
}

Engine::Rect GameCamera::GetRect() const {
    const Engine::Vec2 size = GetSize();
    const Vec3 rig = GetPos();
    // Centred on the rig, so shake and nudge don't move the rectangle.
    return {rig.x - size.x * 0.5f, rig.y - size.y * 0.5f, size.x, size.y};
}

void GameCamera::LerpTowards(Engine::Vec2 position, float lerp) {
    const Vec3 p = GetObject().Position();
    const Engine::Vec2 damped =
        Tarn::ExtensionsVector::DampToTarget(Engine::Vec2{p.x, p.y}, position, lerp, GetScene().Time().DeltaTime());
    // Puts the rig back on the z 0 plane whatever its depth was.
    GetObject().SetPosition({damped.x, damped.y, 0.f});
}

void GameCamera::SetOrthoSize(float size) {
    if (m_camera) m_camera->SetOrthographicSize(size);
}

float GameCamera::GetOrthoSize() const {
    return m_camera ? m_camera->OrthographicSize() : m_levelOrthoSize;
}

float GameCamera::GetAngle() const {
    return Wrap180(GetObject().LocalEuler().x);
}

Vec3 GameCamera::GetVector3Angle() const {
    return Wrap180(GetObject().LocalEuler());
}

float GameCamera::GetDollyAngle() const {
    return m_camera ? Wrap180(m_camera->GetObject().LocalEuler().y) : 0.f;
}

float GameCamera::GetLevelCameraZoom() const {
    // The half height at which a 9:16 view is levelScale plus 0.5 wide: a scale of 8.5 gives 8,
    // which shows 16 by 9.
    return (m_level.levelScale + 0.5f) * 16.f / 9.f * 0.5f;
}

bool GameCamera::IsOnScreen(Vec3 world) const {
    if (!m_camera) return false;
    Vec3 screen = m_camera->WorldToScreenPoint(world);
    // A point behind the camera can still project to coordinates within the screen, so depth is
    // tested first.
    if (screen.z <= 0.f) return false;
    // A tenth of the screen's width is added on all four sides, 100 pixels for a width of 1000, so
    // things just past the edge still count.
    float margin = m_screenRect.width * 0.1f;
    Engine::Rect grown{m_screenRect.x - margin, m_screenRect.y - margin, m_screenRect.width + 2.f * margin,
                       m_screenRect.height + 2.f * margin};
    return grown.Contains({screen.x, screen.y});
}

Engine::Vec2 GameCamera::MouseToWorld(Engine::Vec2 screen) const {
    if (!m_camera) return {0.f, 0.f};
    Engine::Ray ray = m_camera->ScreenPointToRay(screen);
    // The lawn lies at z 0.
    if (std::abs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y};
    // Distance along the ray to the lawn: an origin at z -10 with a direction z of 0.5 gives 20. A
    // ray parallel to the lawn has no such point and has already returned its origin.
    float d = -ray.origin.z / ray.direction.z;
    Vec3 p = ray.At(d);
    return {p.x, p.y};
}

Vec3 GameCamera::GetInGameOffset() const {
    // Lowers the camera by 0.2, and by up to a tenth of the level's scale more on tall screens:
    // scale 10 gives -0.2 at tallness 1 and -1.2 at TYPICAL_TALLNESS.
    return {0.f, -Map(m_tallnessFactor, 1.f, TYPICAL_TALLNESS, 0.f, m_level.levelScale * 0.1f) - 0.2f, 0.f};
}

float GameCamera::GetDolly() const {
    return m_camera ? m_camera->GetObject().LocalPosition().z : 0.f;
}

void GameCamera::TransitionBackgroundColor(Engine::Color color) {
    if (!m_camera) return;
    Engine::Camera* cam = m_camera.Get();
    Tweens().ColorTo(*this, cam->BackgroundColor(), color, 1.f, [cam](Engine::Color c) { cam->SetBackgroundColor(c); });
}

void GameCamera::SetBackgroundColor(Engine::Color color) {
    if (m_camera) m_camera->SetBackgroundColor(color);
}

void GameCamera::TakeEquipScreenie(std::function<void(const Engine::Image&)> onComplete) {
    Engine::Camera* camera = m_camera.Get();
    // Without a camera the callback is never called, so a caller must not depend on hearing back.
    if (!camera) return;
    ScreenieCam* screenie = camera->GetObject().GetComponent<ScreenieCam>();
    // The helper is added and initialised on the first picture and reused for later ones.
    if (!screenie) {
        screenie = &camera->GetObject().AddComponent<ScreenieCam>();
        screenie->Init(*camera);
    }
    screenie->TakeEquipScreenie(std::move(onComplete));
}

} // namespace Game
