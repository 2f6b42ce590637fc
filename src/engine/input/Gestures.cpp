/*
 * Stateless arithmetic that classifies pointer movement as a swipe or a tap; callers supply the
 * screen's density or size.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::optional<Vec2> Gestures::Swipe(Vec2 movementPixels, float dpi, float minInches) {
    float length = glm::length(movementPixels);
    // An unknown density yields no swipe. With a non-negative threshold a zero movement also stops
    // here, which keeps the division below from dividing by zero. At 160 dpi and 0.05 inches, 9
    // pixels pass and 5 do not.
    if (dpi <= 0.f || length / dpi <= minInches) return std::nullopt;
    return movementPixels / length;
}

SwipeDirection Gestures::Dominant(Vec2 m) {
    if (std::abs(m.x) >= std::abs(m.y)) return m.x >= 0.f ? SwipeDirection::Right : SwipeDirection::Left;
    return m.y >= 0.f ? SwipeDirection::Up : SwipeDirection::Down;
}

Vec2 Gestures::Vector(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Up:
        return {0.f, 1.f};
    case SwipeDirection::Left:
        return {-1.f, 0.f};
    case SwipeDirection::Down:
        return {0.f, -1.f};
    case SwipeDirection::Right:
        break;
    }
    return {1.f, 0.f};
}

float Gestures::TapRangePixels(Vec2i screenSize, float fraction) {
    // A 1080x1920 screen with fraction 0.05 allows 54 pixels.
    return fraction * static_cast<float>(std::min(screenSize.x, screenSize.y));
}

bool Gestures::IsTap(float heldSeconds, Vec2 movementPixels, float rangePixels, float maxSeconds) {
    return heldSeconds < maxSeconds && glm::dot(movementPixels, movementPixels) < rangePixels * rangePixels;
}

} // namespace Engine
