#pragma once
/// One-call tweens for the interface. Each starts at once, in game time, and hands back the tween so
/// the caller can chain its curve, delay, completion, loops or unscaled time. Every tween belongs to
/// the object it moves (for a graphic: the graphic's object), so cancelling that object's tweens ends
/// it. Colour and alpha tweens write the whole value on every frame: a colour set by anyone else while
/// one runs is overwritten.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tweens/Tweens.h"

namespace Engine {
class Object;
class Graphic;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Tarn {

class TweenExtensions {
public:
    static constexpr float WOBBLE_SECONDS = 0.5f;
    static constexpr float WOBBLE_START_SCALE = 1.2f;

    static Engine::TweenHandle TweenMove(Engine::Object& object, Engine::Vec3 position, float seconds);
    static Engine::TweenHandle TweenMoveLocal(Engine::Object& object, Engine::Vec3 position, float seconds);
    static Engine::TweenHandle TweenScale(Engine::Object& object, Engine::Vec3 scale, float seconds);
    static Engine::TweenHandle TweenRotate(Engine::Object& object, Engine::Vec3 degrees, float seconds);
    static Engine::TweenHandle TweenRotateZ(Engine::Object& object, float degrees, float seconds);
    /// A rect's anchored position (its place among its anchors).
    static Engine::TweenHandle TweenAnchoredPosition(Engine::RectTransform& rect, Engine::Vec2 position, float seconds);
    static Engine::TweenHandle TweenSize(Engine::RectTransform& rect, Engine::Vec2 size, float seconds);
    /// From `from` to `to`, whatever the graphic shows when it starts.
    static Engine::TweenHandle TweenColor(Engine::Graphic& graphic, Engine::Color from, Engine::Color to,
                                          float seconds);
    /// From the graphic's alpha now; the colour channels are left alone.
    static Engine::TweenHandle TweenAlpha(Engine::Graphic& graphic, float alpha, float seconds);
    static Engine::TweenHandle TweenAlpha(Engine::Graphic& graphic, float from, float to, float seconds);
    static Engine::TweenHandle TweenAlphaCanvas(Engine::CanvasGroup& group, float alpha, float seconds);
    /// Jumps to 1.2 x its scale now and springs back to it (elastic, with this overshoot).
    static Engine::TweenHandle ScaleWobbleSimple(Engine::Object& object, float overshoot);
    /// A squash and stretch that keeps the area, over the duration, ending at (1, 1).
    static Engine::TweenHandle TweenWobble(Engine::Object& object, float seconds);

    static void Cancel(Engine::Object& object, bool complete = false);

    /// A jump: up fast to `height` in the first fifth, then bouncing down to 0.
    static float BounceOffset(float height, float progress);
    /// The squash of TweenWobble at a progress, on a base scale: (x / e, y x e).
    static Engine::Vec2 ScaleWobble(Engine::Vec2 baseScale, float progress);

private:
    static float WobbleFactor(float progress);
};

} // namespace Tarn
