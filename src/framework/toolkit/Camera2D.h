#pragma once
/// An orthographic 2D camera's view: its bounds (half-height the orthographic size, half-width that
/// times the aspect, centred on the camera's local position), strict containment tests, a random
/// point in view, and flashes of the background colour.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "framework/toolkit/MapDirection.h"

namespace Engine {
class Camera;
}

namespace Tarn {

class Camera2D final : public Engine::Component {
public:
    void BackgroundFlash(float time, Engine::Color colour, float amount);
    bool InBounds2D(Engine::Vec2 p) const;
    bool InBoundsPadded2D(Engine::Vec2 p, float margin) const;
    bool InBounds2D(Engine::Vec2 p, MapDirection::Bits& violatingDir) const;
    float BoundEast() const { return Centre().x + HalfWidth(); }
    float BoundWest() const { return Centre().x - HalfWidth(); }
    float BoundSouth() const { return Centre().y - HalfHeight(); }
    float BoundNorth() const { return Centre().y + HalfHeight(); }
    float Width() const { return 2.f * HalfWidth(); }
    float Height() const { return 2.f * HalfHeight(); }
    Engine::Vec2 RandomPosOnScreen() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Vec2 Centre() const;
    float HalfHeight() const;
    float HalfWidth() const;

    Engine::Camera* m_camera = nullptr;
    float m_z = 0.f;
    Engine::Color m_baseBgCol;
    Engine::Color m_flashCol;
    float m_flashTime = 0.f;
    float m_flashAmount = 0.f;
    float m_flashTicker = 0.f;
};

} // namespace Tarn
