/*
 * Starts tweens on the runner of the scene that the object belongs to, and computes the curves for
 * bounces and wobbles. Moves, scales and rotations go straight to the runner, while anchored
 * position, size, colour and alpha are written by callbacks that hold a Ref, since the target may
 * be destroyed before the tween ends. The curve functions at the end keep no state: they turn a
 * progress from 0 to 1 into an offset or a scale, and TweenWobble feeds them frame by frame.
 */
#include "framework/ui/TweenExtensions.h"

#include "engine/base/Easing.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tarn {

namespace {

constexpr float WOBBLE_FROM = 1.3f;
constexpr float WOBBLE_MIN = 0.7f;
constexpr float WOBBLE_MAX = 1.5f;
constexpr float BOUNCE_RISE = 0.2f;

Engine::TweenRunner& TweensOf(const Engine::Object& object) {
    return object.GetScene().Tweens();
}

} // namespace

Engine::TweenHandle TweenExtensions::TweenMove(Engine::Object& object, Engine::Vec3 position, float seconds) {
    return TweensOf(object).Move(object, position, seconds);
}

Engine::TweenHandle TweenExtensions::TweenMoveLocal(Engine::Object& object, Engine::Vec3 position, float seconds) {
    return TweensOf(object).MoveLocal(object, position, seconds);
}

Engine::TweenHandle TweenExtensions::TweenScale(Engine::Object& object, Engine::Vec3 scale, float seconds) {
    return TweensOf(object).Scale(object, scale, seconds);
}

Engine::TweenHandle TweenExtensions::TweenRotate(Engine::Object& object, Engine::Vec3 degrees, float seconds) {
    return TweensOf(object).RotateLocalEuler(object, degrees, seconds);
}

Engine::TweenHandle TweenExtensions::TweenRotateZ(Engine::Object& object, float degrees, float seconds) {
    return TweensOf(object).RotateZ(object, degrees, seconds);
}

Engine::TweenHandle TweenExtensions::TweenAnchoredPosition(Engine::RectTransform& rect, Engine::Vec2 position,
                                                           float seconds) {
    Engine::Ref<Engine::RectTransform> target(&rect);
    // The start is read once, at the call, so the tween runs from where the rect is now.
    Engine::Vec2 from = rect.AnchoredPosition();
    return TweensOf(rect.GetObject())
        .Value(rect.GetObject(), Engine::Vec3(from, 0.f), Engine::Vec3(position, 0.f), seconds,
               [target](Engine::Vec3 v) {
                   if (target) target->SetAnchoredPosition(Engine::Vec2(v));
               });
}

Engine::TweenHandle TweenExtensions::TweenSize(Engine::RectTransform& rect, Engine::Vec2 size, float seconds) {
    Engine::Ref<Engine::RectTransform> target(&rect);
    Engine::Vec2 from = rect.SizeDelta();
    return TweensOf(rect.GetObject())
        .Value(rect.GetObject(), Engine::Vec3(from, 0.f), Engine::Vec3(size, 0.f), seconds, [target](Engine::Vec3 v) {
            if (target) target->SetSizeDelta(Engine::Vec2(v));
        });
}

// Unlike the tweens that read their start from the target, this one needs both colours from the
// caller.
Engine::TweenHandle TweenExtensions::TweenColor(Engine::Graphic& graphic, Engine::Color from, Engine::Color to,
                                                float seconds) {
    Engine::Ref<Engine::Graphic> target(&graphic);
    return TweensOf(graphic.GetObject()).ColorTo(graphic.GetObject(), from, to, seconds, [target](Engine::Color c) {
        if (target) target->SetColor(c);
    });
}

Engine::TweenHandle TweenExtensions::TweenAlpha(Engine::Graphic& graphic, float alpha, float seconds) {
    // Starts from the graphic's present alpha, so a fade begun halfway through another does not
    // jump.
    return TweenAlpha(graphic, graphic.Alpha(), alpha, seconds);
}

Engine::TweenHandle TweenExtensions::TweenAlpha(Engine::Graphic& graphic, float from, float to, float seconds) {
    Engine::Ref<Engine::Graphic> target(&graphic);
    return TweensOf(graphic.GetObject()).Value(graphic.GetObject(), from, to, seconds, [target](float a) {
        if (target) target->SetAlpha(a);
    });
}

Engine::TweenHandle TweenExtensions::TweenAlphaCanvas(Engine::CanvasGroup& group, float alpha, float seconds) {
    Engine::Ref<Engine::CanvasGroup> target(&group);
    // The group's alpha at the time of the call is the starting value.
    return TweensOf(group.GetObject()).Value(group.GetObject(), group.Alpha(), alpha, seconds, [target](float a) {
        if (target) target->SetAlpha(a);
    });
}

Engine::TweenHandle TweenExtensions::ScaleWobbleSimple(Engine::Object& object, float overshoot) {
    // The present scale is where the wobble comes to rest, so call this while the object has its
    // normal size; during another scale tween it would settle on a passing one.
    Engine::Vec3 scale = object.LocalScale();
    return TweensOf(object)
        .Scale(object, scale, WOBBLE_SECONDS)
        .Ease(Engine::Ease::OutElastic)
        .From(scale * WOBBLE_START_SCALE)
        .Overshoot(overshoot);
}

Engine::TweenHandle TweenExtensions::TweenWobble(Engine::Object& object, float seconds) {
    Engine::Ref<Engine::Object> target(&object);
    return TweensOf(object).Value(object, 0.f, 1.f, seconds, [target](float progress) {
        if (!target) return;
        // Only z is taken from the object. The x and y scales are worked out around 1, so a
        // different resting scale in x or y is replaced.
        Engine::Vec3 scale = target->LocalScale();
        // The end is set to exactly 1 instead of relying on the elastic curve to land there.
        Engine::Vec2 squash = progress >= 1.f ? Engine::Vec2(1.f) : ScaleWobble(Engine::Vec2(1.f), progress);
        target->SetLocalScale({squash.x, squash.y, scale.z});
    });
}

void TweenExtensions::Cancel(Engine::Object& object, bool complete) {
    TweensOf(object).Cancel(object, complete);
}

float TweenExtensions::BounceOffset(float height, float progress) {
    // The first fifth of the progress is the rise: 0.1 is halfway through it, and at 0.2 the full
    // height is reached.
    if (progress < BOUNCE_RISE) return height * Engine::Easing::OutExpo(progress / BOUNCE_RISE);
    // The rest is stretched to its own 0 to 1 range: progress 0.6 gives 0.4 / 0.8 = 0.5. The
    // bounce then brings the offset from the height down to 0.
    float fall = (progress - BOUNCE_RISE) / (1.f - BOUNCE_RISE);
    return height + (0.f - height) * Engine::Easing::OutBounce(fall);
}

float TweenExtensions::WobbleFactor(float progress) {
    // Runs from 1.3 at the start to 1 at the end. Where the elastic curve overshoots to 1.2, the
    // factor dips to 1.3 - 0.3 * 1.2 = 0.94.
    float e = WOBBLE_FROM + (1.f - WOBBLE_FROM) * Engine::Easing::OutElastic(progress, 1.f);
    // The lower bound also keeps the factor above zero, which ScaleWobble needs because it divides
    // by it.
    return std::clamp(e, WOBBLE_MIN, WOBBLE_MAX);
}

Engine::Vec2 TweenExtensions::ScaleWobble(Engine::Vec2 baseScale, float progress) {
    float e = WobbleFactor(progress);
    // Width shrinks as height grows, so the area stays the same: a factor of 1.25 turns 1 by 1
    // into 0.8 by 1.25.
    return {baseScale.x / e, baseScale.y * e};
}

} // namespace Tarn
