#pragma once
/// The framework's pointer-input object: the events and tap thresholds of the game's pointer input,
/// with a per-frame step that raises nothing (the game's own input drives the game).

#include "engine/base/Math.h"
#include "engine/physics/RayCast3D.h"
#include "engine/scene/Event.h"

#include <vector>

namespace Engine {
class PointerInput;
class Scene;
} // namespace Engine

namespace Tarn {

class InputControl {
public:
    static constexpr float DEFAULT_MIN_TAP_TIME = 0.5f;
    static constexpr float DEFAULT_MIN_TAP_RANGE = 0.05f;

    Engine::Event<Engine::Vec2> OnTapped, OnUp, OnDown;
    Engine::Event<Engine::Vec2, Engine::Vec2> OnDragged;
    /// A press or tap with what it hit in the world: the number of hits and the hits.
    Engine::Event<int, const std::vector<Engine::RayHit3D>&> OnDownTappable, OnTappedTappable;

    /// Stores the share and the squared range in pixels on a screen of that size.
    void SetMinTapRange(float range, Engine::Vec2 screenPixels) {
        m_minTapRange = range;
        float pixels = range * (screenPixels.x < screenPixels.y ? screenPixels.x : screenPixels.y);
        m_minTapRangeRawSqr = pixels * pixels;
    }
    void SetMinTapTime(float time) { m_minTapTime = time; }
    void Update() {}
    /// Whether the pointer is over the interface: as the event system reports it, or else by casting
    /// a ray into every canvas at the pointer's position.
    bool IsInputOverUI(const Engine::PointerInput& pointer, const Engine::Scene& scene) const;
    float MinTapTime() const { return m_minTapTime; }
    float MinTapRangeRawSqr() const { return m_minTapRangeRawSqr; }

private:
    Engine::Vec2 m_posDown{0.f}, m_posLast{0.f};
    float m_timeDown = 0.f;
    float m_minTapTime = DEFAULT_MIN_TAP_TIME;
    float m_minTapRange = DEFAULT_MIN_TAP_RANGE;
    float m_minTapRangeRawSqr = 0.f;
};

} // namespace Tarn
