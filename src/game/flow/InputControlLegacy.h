#pragma once
/// Turns the primary pointer into the game's pointer events: press, release, drag, tap, and presses or
/// taps that land on tappable objects of the world (layer Tappable). Critter markers and hidden objects
/// listen for presses on tappables, the equip screen and the tutorial for drags. Steering the mower reads
/// the pointer on its own and does not go through here.
///
/// A tap is a press shorter than 0.5 s that moved less than 5% of the shorter screen side; both limits
/// are strict. Events are raised synchronously from Update, in the order: down on tappables, down; or
/// dragged; or tapped, tapped on tappables, up.

#include "engine/base/Math.h"
#include "engine/physics/RayCast3D.h"
#include "engine/scene/Event.h"

#include <vector>

namespace Engine {
class Camera;
class PointerInput;
class Scene;
} // namespace Engine

namespace Game {

class InputControlLegacy {
public:
    static constexpr float MIN_TAP_TIME = 0.5f;
    static constexpr float MIN_TAP_RANGE = 0.05f;
    static constexpr size_t MAX_HITS = 10;
    static constexpr float RAY_DISTANCE = 100.f;

    InputControlLegacy();

    /// The shorter side of this screen sets the tap range; it is not measured again later.
    void SetMinTapRange(float fraction, Engine::Vec2i screenSize);
    void SetMinTapTime(float seconds) { m_minTapTime = seconds; }
    /// Once per frame; `camera` casts the tappable rays (none: no tappable events).
    void Update(const Engine::PointerInput& pointer, const Engine::Scene& scene, const Engine::Camera* camera,
                float unscaledDelta);
    bool IsInputOverUI(const Engine::PointerInput& pointer) const;

    Engine::Event<Engine::Vec2>& OnTapped() { return m_onTapped; }
    Engine::Event<Engine::Vec2>& OnUp() { return m_onUp; }
    Engine::Event<Engine::Vec2>& OnDown() { return m_onDown; }
    /// (hit count, hits); the hits are valid during the call only.
    Engine::Event<int, const std::vector<Engine::RayHit3D>&>& OnDownTappable() { return m_onDownTappable; }
    Engine::Event<int, const std::vector<Engine::RayHit3D>&>& OnTappedTappable() { return m_onTappedTappable; }
    /// (delta, previous position), each frame the pointer stays down after its press frame.
    Engine::Event<Engine::Vec2, Engine::Vec2>& OnDragged() { return m_onDragged; }

private:
    int CastTappable(const Engine::Scene& scene, const Engine::Camera* camera, Engine::Vec2 screen);

    Engine::Vec2 m_posDown{0.f};
    Engine::Vec2 m_posLast{0.f};
    float m_timeDown = 0.f;
    float m_minTapTime = MIN_TAP_TIME;
    float m_minTapRange = MIN_TAP_RANGE;
    float m_minTapRangeRawSqr = 0.f;
    bool m_wasHeld = false;
    std::vector<Engine::RayHit3D> m_rayCastHits;

    Engine::Event<Engine::Vec2> m_onTapped;
    Engine::Event<Engine::Vec2> m_onUp;
    Engine::Event<Engine::Vec2> m_onDown;
    Engine::Event<int, const std::vector<Engine::RayHit3D>&> m_onDownTappable;
    Engine::Event<int, const std::vector<Engine::RayHit3D>&> m_onTappedTappable;
    Engine::Event<Engine::Vec2, Engine::Vec2> m_onDragged;
};

} // namespace Game
