/*
 * Compares the pointer with its state at the previous update and raises the matching events. The
 * press position, the time held and m_wasHeld carry a press along until its release decides
 * whether it was a tap. CastTappable refills a single hit buffer that the tappable events pass on
 * by reference.
 */
#include "game/flow/InputControlLegacy.h"

#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/flow/Layers.h"

#include <algorithm>

namespace Game {

InputControlLegacy::InputControlLegacy() {
    m_rayCastHits.reserve(MAX_HITS);
    SetMinTapRange(MIN_TAP_RANGE, Engine::Screen::Size());
}

// Kept squared so that Update needs no square root: 0.05 of a 1080 by 1920 screen is 54 pixels,
// stored as 2916.
void InputControlLegacy::SetMinTapRange(float fraction, Engine::Vec2i screenSize) {
    m_minTapRange = fraction;
    float side = fraction * static_cast<float>(std::min(screenSize.x, screenSize.y));
    m_minTapRangeRawSqr = side * side;
}

int InputControlLegacy::CastTappable(const Engine::Scene& scene, const Engine::Camera* camera, Engine::Vec2 screen) {
    m_rayCastHits.clear();
    if (!camera) return 0;
    m_rayCastHits = Engine::RayCast3D(scene, camera->ScreenPointToRay(screen),
                                      Layers::GetMask(Layers::LayerIds::Tappable), MAX_HITS, RAY_DISTANCE);
    return static_cast<int>(m_rayCastHits.size());
}

void InputControlLegacy::Update(const Engine::PointerInput& pointer, const Engine::Scene& scene,
                                const Engine::Camera* camera, float unscaledDelta) {
    const Engine::Vec2 position = pointer.Position();
    if (pointer.IsHeld()) {
        // The second test starts a fresh press when the pointer is already held but its press edge
        // was not seen here.
        if (pointer.WentDown() || !m_wasHeld) {
            m_timeDown = 0.f;
            m_posDown = position;
            m_posLast = m_posDown;
            if (int hits = CastTappable(scene, camera, position)) m_onDownTappable.Invoke(hits, m_rayCastHits);
            m_onDown.Invoke(m_posDown);
        } else {
            m_onDragged.Invoke(position - m_posLast, m_posLast);
        }
        m_posLast = position;
        m_timeDown += unscaledDelta;
        m_wasHeld = true;
        return;
    }
    if (!m_wasHeld) return;
    m_wasHeld = false;
    Engine::Vec2 moved = position - m_posDown;
    // Only the press and release points are compared, so a finger that wanders off and returns in
    // time still taps.
    if (m_timeDown < m_minTapTime && moved.x * moved.x + moved.y * moved.y < m_minTapRangeRawSqr) {
        m_onTapped.Invoke(m_posLast);
        if (int hits = CastTappable(scene, camera, position)) m_onTappedTappable.Invoke(hits, m_rayCastHits);
    }
    m_onUp.Invoke(m_posLast);
}

bool InputControlLegacy::IsInputOverUI(const Engine::PointerInput& pointer) const {
    return pointer.IsOverInterface();
}

} // namespace Game
