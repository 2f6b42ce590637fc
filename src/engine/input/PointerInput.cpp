/*
 * Queues raw pointer and back-key events as they arrive and turns them into one steady state per
 * frame. The feeding calls track the arrival state (m_rawHeld, m_rawBackHeld) and only append to
 * m_queue; Advance() alone changes what readers see. Events that don't fit in a frame wait in
 * m_carried and go first in the next one.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>

namespace Engine {

PointerInput::PointerInput() = default;

void PointerInput::SetScreenSize(Vec2i pixels) {
    m_screenSize = pixels;
}

void PointerInput::SetDpi(float dotsPerInch) {
    // A density of zero or less is ignored and the last good value stays.
    if (dotsPerInch > 0.f) m_dpi = dotsPerInch;
}

void PointerInput::PointerDown(Vec2 pixelsFromTop) {
    // A second press without a release (a lost event) is only a move.
    m_queue.push_back({m_rawHeld ? Kind::Move : Kind::Down, pixelsFromTop});
    m_rawHeld = true;
}

void PointerInput::PointerMove(Vec2 pixelsFromTop) {
    m_queue.push_back({Kind::Move, pixelsFromTop});
}

void PointerInput::PointerUp(Vec2 pixelsFromTop) {
    m_queue.push_back({m_rawHeld ? Kind::Up : Kind::Move, pixelsFromTop});
    m_rawHeld = false;
}

void PointerInput::FingerDown(int64_t finger, Vec2 pixelsFromTop) {
    // A finger is also refused while the mouse button is down, so two sources never drive one
    // press.
    if (m_finger || m_rawHeld) return;
    m_finger = finger;
    PointerDown(pixelsFromTop);
}

void PointerInput::FingerMove(int64_t finger, Vec2 pixelsFromTop) {
    if (m_finger == finger) PointerMove(pixelsFromTop);
}

void PointerInput::FingerUp(int64_t finger, Vec2 pixelsFromTop) {
    if (m_finger != finger) return;
    m_finger.reset();
    PointerUp(pixelsFromTop);
}

void PointerInput::BackDown() {
    // Repeated downs while the key is held queue nothing.
    if (!m_rawBackHeld) m_queue.push_back({Kind::BackDown, {}});
    m_rawBackHeld = true;
}

void PointerInput::BackUp() {
    if (m_rawBackHeld) m_queue.push_back({Kind::BackUp, {}});
    m_rawBackHeld = false;
}

void PointerInput::Advance(float unscaledSeconds) {
    m_wentDown = m_wentUp = m_backWentDown = false;
    // Carried events are older than the queue, so they go first to keep arrival order.
    std::vector<Raw> pending = std::move(m_carried);
    m_carried.clear();
    pending.insert(pending.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();

    // One press or release of each kind per frame; the rest waits, in order, for the next frame.
    bool pointerChanged = false, pointerWaits = false;
    bool backChanged = false, backWaits = false;
    for (const Raw& e : pending) {
        bool isBack = e.kind == Kind::BackDown || e.kind == Kind::BackUp;
        bool& changed = isBack ? backChanged : pointerChanged;
        bool& waits = isBack ? backWaits : pointerWaits;
        // Once one event waits, later ones of its kind wait too, moves included, or they would
        // overtake it. Down, up, down arriving together show as down, up and down over three
        // frames. Pointer and back key wait independently.
        if (waits || (changed && e.kind != Kind::Move)) {
            waits = true;
            m_carried.push_back(e);
            continue;
        }
        switch (e.kind) {
        case Kind::Move:
            m_position = e.position;
            // Skips the line that sets `changed`: moves don't use up the frame's one press or
            // release.
            continue;
        case Kind::Down:
            m_held = m_wentDown = true;
            // Resetting the last frame's position keeps the jump from the previous touch out of
            // Delta().
            m_position = m_pressPosition = m_lastFramePosition = e.position;
            m_heldSeconds = 0.f;
            break;
        case Kind::Up:
            m_held = false;
            m_wentUp = true;
            m_position = e.position;
            break;
        case Kind::BackDown:
            m_backHeld = m_backWentDown = true;
            break;
        case Kind::BackUp:
            m_backHeld = false;
            break;
        }
        changed = true;
    }

    m_delta = FlipDelta(m_position - m_lastFramePosition);
    m_lastFramePosition = m_position;
    if (m_held) m_heldSeconds += unscaledSeconds;
    // Raised last, so listeners read the finished state of the frame.
    if (m_wentUp) m_fingerReleased.Invoke(Position());
}

Vec2 PointerInput::MovementSinceSnapshot() const {
    return FlipDelta(m_position - m_snapshot.value_or(m_pressPosition));
}

} // namespace Engine
