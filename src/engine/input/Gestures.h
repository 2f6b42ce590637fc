#pragma once
/// Reading gestures off pointer movement, shared by everything that steers or taps. Swipes are
/// measured in inches so that they feel the same on every screen; taps are short presses that stay
/// within a fraction of the screen.

#include "engine/base/Math.h"

#include <optional>

namespace Engine {

enum class SwipeDirection { Right, Up, Left, Down };

struct Gestures {
    static constexpr float MIN_SWIPE_INCHES = 0.05f;
    static constexpr float MAX_TAP_SECONDS = 0.5f;
    static constexpr float TAP_RANGE_FRACTION = 0.05f;

    /// The unit direction of a movement (pixels, y up) longer than `minInches` on a screen of this
    /// density, or nothing while it is shorter (or exactly that long).
    static std::optional<Vec2> Swipe(Vec2 movementPixels, float dpi, float minInches = MIN_SWIPE_INCHES);
    /// The axis a swipe mostly follows; equal movement on both axes counts as horizontal.
    static SwipeDirection Dominant(Vec2 movement);
    /// The unit vector of a direction (y up).
    static Vec2 Vector(SwipeDirection direction);

    /// The most a tap may move: `fraction` of the shorter screen side, in pixels.
    static float TapRangePixels(Vec2i screenSize, float fraction = TAP_RANGE_FRACTION);
    /// A press is a tap when it lasted less than `maxSeconds` and moved less than `rangePixels`.
    static bool IsTap(float heldSeconds, Vec2 movementPixels, float rangePixels, float maxSeconds = MAX_TAP_SECONDS);
};

} // namespace Engine
