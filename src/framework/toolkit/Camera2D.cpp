/*
 * Computes the view rectangle afresh from the camera and the object's local position at each call,
 * and fades background flashes back to the colour found at creation. BackgroundFlash only sets the
 * state; OnUpdate does the drawing and counts the time down.
 */
#include "framework/toolkit/Camera2D.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Tarn {

void Camera2D::OnCreate() {
    m_camera = GetObject().GetComponent<Engine::Camera>();
    m_z = GetObject().LocalPosition().z;
    if (m_camera) m_baseBgCol = m_camera->BackgroundColor();
}

void Camera2D::OnUpdate() {
    if (!m_camera) return;
    if (m_flashTicker > 0.f) {
        m_flashTicker -= GetScene().Time().DeltaTime();
        // An amount above 1 holds the full flash colour for a while: with amount 2 and time 1, the
        // fade starts at half a second. The positive ticker implies a positive flash time, so the
        // division is sound.
        float t = Engine::Clamp01(m_flashAmount * m_flashTicker / m_flashTime);
        m_camera->SetBackgroundColor(m_baseBgCol + (m_flashCol + m_baseBgCol * -1.f) * t);
    } else {
        // Written on every idle frame, so a background colour set elsewhere on the camera does not
        // last.
        m_camera->SetBackgroundColor(m_baseBgCol);
    }
}

void Camera2D::BackgroundFlash(float time, Engine::Color colour, float amount) {
    m_flashCol = colour;
    m_flashTime = time;
    m_flashAmount = amount;
    m_flashTicker = time;
}

Engine::Vec2 Camera2D::Centre() const {
    Engine::Vec3 p = GetObject().LocalPosition();
    return {p.x, p.y};
}

float Camera2D::HalfHeight() const {
    return m_camera ? m_camera->OrthographicSize() : 0.f;
}

float Camera2D::HalfWidth() const {
    // A half-height of 5 at aspect 1.6 gives a half-width of 8.
    return m_camera ? HalfHeight() * m_camera->Aspect() : 0.f;
}

bool Camera2D::InBounds2D(Engine::Vec2 p) const {
    return InBoundsPadded2D(p, 0.f);
}

bool Camera2D::InBoundsPadded2D(Engine::Vec2 p, float pad) const {
    return p.x > BoundWest() - pad && p.x < BoundEast() + pad && p.y > BoundSouth() - pad && p.y < BoundNorth() + pad;
}

bool Camera2D::InBounds2D(Engine::Vec2 p, MapDirection::Bits& bits) const {
    // Up to two bits are set, one per axis, as past a corner. A point exactly on an edge sets none
    // and counts as inside, unlike in the overload without bits.
    int b = MapDirection::NONE;
    if (p.x < BoundWest())
        b |= MapDirection::WEST;
    else if (p.x > BoundEast())
        b |= MapDirection::EAST;
    if (p.y < BoundSouth())
        b |= MapDirection::SOUTH;
    else if (p.y > BoundNorth())
        b |= MapDirection::NORTH;
    bits = static_cast<MapDirection::Bits>(b);
    return b == MapDirection::NONE;
}

Engine::Vec2 Camera2D::RandomPosOnScreen() const {
    float x = Engine::SharedRandom().Range(BoundWest(), BoundEast());
    float y = Engine::SharedRandom().Range(BoundSouth(), BoundNorth());
    return {x, y};
}

} // namespace Tarn
