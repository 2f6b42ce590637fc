#pragma once
/// Tweens of transforms, colours and values, and delayed calls. Every tween has an owner (the object
/// it moves, or the Tracked given) and dies with it without completing; cancelling by owner drops
/// completions. Tweens advance once a frame in creation order, so completions due in the same frame
/// run in the order the tweens were made.
///
///     co_await Tweens().RotateZ(*this, 0.f, 0.4f).Ease(Ease::OutBounce);
///     Tweens().Scale(panel, 1.f, 0.3f).From(Vec3(0.f)).Unscaled().OnComplete([this] { Shown(); });
///
/// Progress is eased and the value lerped without clamping, so back and elastic curves overshoot.

#include "engine/base/Color.h"
#include "engine/base/Easing.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class Component;
class FrameTime;
class TweenRunner;

/// A chainable handle to one tween; harmless once the tween is gone.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& Ease(Engine::Ease ease);
    TweenHandle& Overshoot(float overshoot);
    TweenHandle& Delay(float seconds);
    /// Ignore the time scale.
    TweenHandle& Unscaled(bool unscaled = true);
    /// There and back `cycles` times; -1 for ever.
    TweenHandle& PingPong(int cycles = 1);
    TweenHandle& OnComplete(std::function<void()> fn);
    /// Called each frame with the eased progress (0..1, beyond for overshooting curves).
    TweenHandle& OnUpdate(std::function<void(float)> fn);
    /// Start from this value instead of the current one (same shape as the tween's target value).
    TweenHandle& From(float v);
    TweenHandle& From(Vec3 v);
    TweenHandle& From(Color c);

    bool IsRunning() const;
    void Cancel();

    // Awaiting a tween waits until it completes or is cancelled.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    friend class TweenRunner;
    TweenHandle(TweenRunner* runner, uint64_t id) : m_runner(runner), m_id(id) {}
    TweenRunner* m_runner = nullptr;
    uint64_t m_id = 0;
};

class TweenRunner {
public:
    explicit TweenRunner(const FrameTime& time);
    ~TweenRunner();

    // Transforms; the object is the owner.
    TweenHandle Move(Object& o, Vec3 world, float seconds);
    TweenHandle MoveLocal(Object& o, Vec3 local, float seconds);
    /// One local axis (0 x, 1 y, 2 z).
    TweenHandle MoveLocalAxis(Object& o, int axis, float value, float seconds);
    TweenHandle MoveAxis(Object& o, int axis, float value, float seconds);
    TweenHandle Scale(Object& o, Vec3 scale, float seconds);
    TweenHandle Scale(Object& o, float uniform, float seconds) { return Scale(o, Vec3(uniform), seconds); }
    /// Local Euler angles in degrees, lerped as numbers, so 0 to 720 turns twice.
    TweenHandle RotateLocalEuler(Object& o, Vec3 degrees, float seconds);
    TweenHandle RotateZ(Object& o, float degrees, float seconds);
    /// Turns by `degrees` about a local axis from wherever it is.
    TweenHandle RotateBy(Object& o, Vec3 localAxis, float degrees, float seconds);

    TweenHandle Move(Component& c, Vec3 world, float seconds);
    TweenHandle Scale(Component& c, float uniform, float seconds);
    TweenHandle RotateZ(Component& c, float degrees, float seconds);

    // Values; `owner` bounds the tween's life.
    TweenHandle Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
    TweenHandle Value(const Tracked& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
    TweenHandle ColorTo(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);
    /// Runs `fn` after `seconds` (scaled unless Unscaled()), even while the owner object is inactive.
    TweenHandle DelayedCall(const Tracked& owner, float seconds, std::function<void()> fn);

    /// Ends every tween of this owner; with `complete`, each jumps to its end and completes.
    void Cancel(const Tracked& owner, bool complete = false);
    void CancelAll();
    bool IsTweening(const Tracked& owner) const;
    size_t Count() const;

    /// Advances every tween by this frame's time. The scene calls it after the frame routines
    /// unless advancing is manual, when whoever drives the frame calls it at its chosen point.
    void Advance();
    void SetManualAdvance(bool manual) { m_manual = manual; }
    bool IsManualAdvance() const { return m_manual; }

private:
    friend class TweenHandle;
    struct Tween;

    TweenHandle Add(HandleId owner, float seconds, std::function<Vec4()> read, std::function<void(Vec4)> apply);
    Tween* Find(uint64_t id) const;
    void Finish(Tween& t, bool complete);

    const FrameTime& m_time;
    std::vector<std::unique_ptr<Tween>> m_tweens;
    uint64_t m_nextId = 1;
    bool m_manual = false;
    int m_depth = 0;
};

} // namespace Engine
