/*
 * Expands each gesture into queued frames of one event each, and Feed() plays back one frame per
 * call. The separate frames let PointerInput show each press and release without carrying events
 * over.
 */
#include "engine/input/PointerScript.h"

#include "engine/input/PointerInput.h"

#include <algorithm>

namespace Engine {

void PointerScript::Tap(Vec2 pixelsFromTop) {
    AddFrame(Kind::Down, pixelsFromTop);
    AddFrame(Kind::Up, pixelsFromTop);
}

void PointerScript::Drag(Vec2 from, Vec2 to, int frames) {
    // At least one move is needed, as the count is a divisor below. Dragging from 0 to 100 in 4
    // frames moves to 25, 50, 75 and 100, and takes 6 frames with the press and release.
    frames = std::max(frames, 1);
    AddFrame(Kind::Down, from);
    for (int i = 1; i <= frames; ++i)
        AddFrame(Kind::Move, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    AddFrame(Kind::Up, to);
}

void PointerScript::Swipe(SwipeDirection direction, Vec2i screenSize, int frames) {
    Vec2 centre = Vec2(screenSize) * 0.5f;
    // On a 1080x1920 screen this is 216 pixels.
    float reach = SWIPE_SCREEN_FRACTION * static_cast<float>(std::min(screenSize.x, screenSize.y));
    Vec2 up = Gestures::Vector(direction);
    Drag(centre, centre + Vec2(up.x, -up.y) * reach, frames); // rows count downwards
}

void PointerScript::Back() {
    AddFrame(Kind::BackDown);
    AddFrame(Kind::BackUp);
}

void PointerScript::Feed(PointerInput& input) {
    // An idle script feeds nothing, so calling this each frame is harmless.
    if (m_frames.empty()) return;
    for (const Step& step : m_frames.front()) {
        switch (step.kind) {
        case Kind::Down:
            input.PointerDown(step.position);
            break;
        case Kind::Move:
            input.PointerMove(step.position);
            break;
        case Kind::Up:
            input.PointerUp(step.position);
            break;
        case Kind::BackDown:
            input.BackDown();
            break;
        case Kind::BackUp:
            input.BackUp();
            break;
        }
    }
    m_frames.pop_front();
}

} // namespace Engine
