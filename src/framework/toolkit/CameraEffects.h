#pragma once
/// Small offsets for a camera or any object: a one-shot directional nudge along an authored curve, a
/// routine that shakes one object, a short zoom nudge, and perspective-camera geometry.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/records/Record.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/toolkit/Shake.h"

#include <cmath>

namespace Engine {
class Object;
}

namespace Tarn {

class CameraNudgeParams : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_magnitude", m_magnitude);
        v.Field("m_period", m_period);
        v.Field("m_curve", m_curve);
    }
    float m_magnitude = 0.f;
    float m_period = 0.f;
    Engine::AnimationCurve m_curve;
};

class CameraNudge {
public:
    /// Ignored without params; a direction of length 1e-5 or less runs with a zero offset.
    void StartNudge(Engine::Vec2 dir, const CameraNudgeParams* param, float magModifier = 1.f);
    void UpdateNudge(float dt);
    void Clear() {
        m_params = nullptr;
        m_offset = Engine::Vec2(0.f);
    }
    Engine::Vec2 Offset() const { return m_offset; }
    bool IsRunning() const { return m_params != nullptr; }

private:
    const CameraNudgeParams* m_params = nullptr;
    Engine::Vec2 m_offset{0.f};
    Engine::Vec2 m_direction{0.f};
    float m_totalTimer = 0.f;
    float m_magModifier = 1.f;
};

/// Shakes one object about where it stood when the shake began; it does not move it back at the end.
class TransformShaker {
public:
    explicit TransformShaker(Engine::Object& trans) : m_trans(&trans) {}
    /// A routine for the caller's scheduler (write parameters by value; see Routine.h).
    Engine::Routine Shake(float magnitude, float period, float time, Shake::ShakeFade fade,
                          Shake::ShakeMovement movement);

private:
    Tarn::Shake m_shake;
    Engine::Object* m_trans;
    Engine::Vec3 m_startPos{0.f};
};

/// A countdown towards a target point. Its zoom stays 1: the amount is declared and applied nowhere.
class CameraZoomNudge {
public:
    static constexpr float ZOOM_AMOUNT = 1.2f;
    static constexpr float ZOOM_TIME = 0.6f;
    void StartNudge(Engine::Vec2 target) {
        m_timer = ZOOM_TIME;
        m_target = target;
    }
    void UpdateNudge(float dt) {
        if (m_timer <= 0.f) return;
        m_timer -= dt;
        if (m_timer < 0.f) {
            m_timer = 0.f;
            m_zoom = 1.f;
        }
    }
    Engine::Vec2 Target() const { return m_target; }
    float CamSizeMult() const { return 1.f / m_zoom; }
    float Progress() const { return m_timer / ZOOM_TIME; }

private:
    float m_zoom = 1.f;
    Engine::Vec2 m_target{0.f};
    float m_timer = 0.f;
};

class CameraUtils {
public:
    static float GetVerticalFovInDegrees(float cameraDistance, float viewableHeight) {
        return 2.f * std::atan((viewableHeight / 2.f) / cameraDistance) * 57.2957763671875f;
    }
    static float GetViewableHeightFromFovInDegrees(float fovDegrees, float cameraDistance) {
        return 2.f * cameraDistance * std::tan(fovDegrees * 0.01745329238474369f / 2.f);
    }
};

} // namespace Tarn
