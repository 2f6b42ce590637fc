#pragma once
/// How long the interface is still moving: every panel show and hide raises it, and the game states
/// refuse input until it has run out, so a tap never lands on a screen that is sliding away.

namespace Game {

class UITransitionClock {
public:
    /// The interface moves for at least `seconds` more (unscaled).
    static void AddTransitionTime(float seconds, double now);
    static bool IsTransitioning(double now) { return now < s_until; }
    static void Reset() { s_until = 0.0; }

private:
    static inline double s_until = 0.0;
};

} // namespace Game
