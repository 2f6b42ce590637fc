#pragma once
/// Scripted pointer gestures for the driver: taps, drags, swipes and the back key as sequences of raw
/// events spread over logic frames, fed into PointerInput through the same calls as the window's
/// events. Gestures queue one after another.
///
///     script.Swipe(SwipeDirection::Up, input.ScreenSize());
///     each frame: script.Feed(input); input.Advance();

#include "engine/base/Math.h"
#include "engine/input/Gestures.h"

#include <deque>
#include <vector>

namespace Engine {

class PointerInput;

class PointerScript {
public:
    static constexpr int DRAG_FRAMES = 12;
    static constexpr int SWIPE_FRAMES = 6;
    /// A scripted swipe crosses this share of the shorter screen side: far past any swipe threshold.
    static constexpr float SWIPE_SCREEN_FRACTION = 0.2f;

    /// Down and up at one point (pixels from the top left) in consecutive frames.
    void Tap(Vec2 pixelsFromTop);
    /// Down at `from`, moving evenly to `to` over `frames` frames, up the frame after.
    void Drag(Vec2 from, Vec2 to, int frames = DRAG_FRAMES);
    /// A quick drag from the screen's centre in that direction.
    void Swipe(SwipeDirection direction, Vec2i screenSize, int frames = SWIPE_FRAMES);
    /// The back key down, then up the next frame.
    void Back();

    /// Feeds this frame's events; call once per frame before PointerInput::Advance.
    void Feed(PointerInput& input);
    bool IsIdle() const { return m_frames.empty(); }
    size_t FramesLeft() const { return m_frames.size(); }
    void Clear() { m_frames.clear(); }

private:
    enum class Kind { Down, Move, Up, BackDown, BackUp };
    struct Step {
        Kind kind;
        Vec2 position;
    };
    void AddFrame(Kind kind, Vec2 position = Vec2(0.f)) { m_frames.push_back({{kind, position}}); }

    std::deque<std::vector<Step>> m_frames;
};

} // namespace Engine
