/*
 * Runs tweens as entries in one list, each lerping a Vec4 from a start to an end value and handing
 * it to a callback. The factory methods wrap their target in read and apply callbacks and pass
 * them to Add(); Advance() then moves each entry's clock, applies the eased value and ends it
 * through Finish(). Ended entries are only flagged, and the outermost Advance() erases them.
 * Handles hold an id, not a pointer, and look the tween up on each call, so the list must stay
 * sorted by id.
 */
#include "engine/tweens/Tweens.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameTime.h"

#include <algorithm>

namespace Engine {

struct TweenRunner::Tween {
    uint64_t id = 0;
    HandleId owner;
    float duration = 0.f;
    float elapsed = 0.f; // negative while delayed
    Engine::Ease ease = Engine::Ease::Linear;
    float overshoot = 1.f;
    bool unscaled = false;
    // 0 runs one way only.
    int cycles = 0; // ping-pong cycles left; -1 for ever
    bool backwards = false;
    bool started = false;
    bool fromSet = false;
    // Find() treats a done tween as gone, though it stays in the list until Advance() sweeps it
    // out.
    bool done = false;
    Vec4 from{0.f}, to{0.f};
    // Empty for value tweens and delayed calls, which have no current value to read.
    std::function<Vec4()> read;
    std::function<void(Vec4)> apply;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
};

TweenRunner::TweenRunner(const FrameTime& time) : m_time(time) {}
TweenRunner::~TweenRunner() = default;

TweenHandle TweenRunner::Add(HandleId owner, float seconds, std::function<Vec4()> read,
                             std::function<void(Vec4)> apply) {
    auto t = std::make_unique<Tween>();
    // Ids only grow and new tweens go to the back, which keeps the list sorted for the binary
    // search in Find().
    t->id = m_nextId++;
    t->owner = owner;
    t->duration = std::max(seconds, 0.f);
    t->read = std::move(read);
    t->apply = std::move(apply);
    m_tweens.push_back(std::move(t));
    return TweenHandle(this, m_tweens.back()->id);
}

namespace {
Vec4 V(Vec3 v) {
    return Vec4(v, 0.f);
}
Vec3 V3(Vec4 v) {
    return Vec3(v);
}
} // namespace

TweenHandle TweenRunner::Move(Object& o, Vec3 world, float seconds) {
    Ref<Object> ref(o);
    auto h = Add(
        o.Handle(), seconds, [ref] { return V(ref->Position()); }, [ref](Vec4 v) { ref->SetPosition(V3(v)); });
    // Find() can't return null here, as Add() has just appended this tween and nothing has ended
    // it.
    Find(h.m_id)->to = V(world);
    return h;
}

TweenHandle TweenRunner::MoveLocal(Object& o, Vec3 local, float seconds) {
    Ref<Object> ref(o);
    auto h = Add(
        o.Handle(), seconds, [ref] { return V(ref->LocalPosition()); },
        [ref](Vec4 v) { ref->SetLocalPosition(V3(v)); });
    Find(h.m_id)->to = V(local);
    return h;
}

TweenHandle TweenRunner::MoveLocalAxis(Object& o, int axis, float value, float seconds) {
    Ref<Object> ref(o);
    // An axis outside 0 to 2 is pulled to the nearest one, so the index below stays within the
    // Vec3.
    axis = std::clamp(axis, 0, 2);
    auto h = Add(
        o.Handle(), seconds, [ref, axis] { return Vec4(ref->LocalPosition()[axis]); },
        [ref, axis](Vec4 v) {
            // The position is read afresh at each step and one component replaced, so tweens on
            // other axes can run at the same time.
            Vec3 p = ref->LocalPosition();
            p[axis] = v.x;
            ref->SetLocalPosition(p);
        });
    Find(h.m_id)->to = Vec4(value);
    return h;
}

TweenHandle TweenRunner::MoveAxis(Object& o, int axis, float value, float seconds) {
    Ref<Object> ref(o);
    axis = std::clamp(axis, 0, 2);
    auto h = Add(
        o.Handle(), seconds, [ref, axis] { return Vec4(ref->Position()[axis]); },
        [ref, axis](Vec4 v) {
            Vec3 p = ref->Position();
            p[axis] = v.x;
            ref->SetPosition(p);
        });
    Find(h.m_id)->to = Vec4(value);
    return h;
}

TweenHandle TweenRunner::Scale(Object& o, Vec3 scale, float seconds) {
    Ref<Object> ref(o);
    auto h = Add(
        o.Handle(), seconds, [ref] { return V(ref->LocalScale()); }, [ref](Vec4 v) { ref->SetLocalScale(V3(v)); });
    Find(h.m_id)->to = V(scale);
    return h;
}

TweenHandle TweenRunner::RotateLocalEuler(Object& o, Vec3 degrees, float seconds) {
    Ref<Object> ref(o);
    auto h = Add(
        o.Handle(), seconds, [ref] { return V(ref->LocalEuler()); }, [ref](Vec4 v) { ref->SetLocalEuler(V3(v)); });
    Find(h.m_id)->to = V(degrees);
    return h;
}

TweenHandle TweenRunner::RotateZ(Object& o, float degrees, float seconds) {
    Ref<Object> ref(o);
    // Only z moves; x and y are read at the start and held.
    auto held = std::make_shared<Vec3>(0.f);
    // The two callbacks share one heap value: read fills in the angles, apply takes x and y from
    // it.
    auto h = Add(
        o.Handle(), seconds,
        [ref, held] {
            *held = ref->LocalEuler();
            return Vec4(held->z);
        },
        [ref, held](Vec4 v) {
            ref->SetLocalEuler({held->x, held->y, v.x});
        });
    Find(h.m_id)->to = Vec4(degrees);
    return h;
}

TweenHandle TweenRunner::RotateBy(Object& o, Vec3 localAxis, float degrees, float seconds) {
    Ref<Object> ref(o);
    // A zero axis can't be normalised (it would divide by zero), so z stands in for it.
    if (glm::dot(localAxis, localAxis) == 0.f) localAxis = {0, 0, 1};
    Vec3 axis = glm::normalize(localAxis);
    auto start = std::make_shared<Quat>(1.f, 0.f, 0.f, 0.f);
    // The tweened value is the angle, from 0 to `degrees`, and each step turns the stored start
    // rotation by it. Rounding thus doesn't build up from frame to frame, and 720 degrees makes
    // two full turns. Multiplying on the right makes the axis local.
    auto h = Add(
        o.Handle(), seconds,
        [ref, start] {
            *start = ref->LocalRotation();
            return Vec4(0.f);
        },
        [ref, start, axis](Vec4 v) { ref->SetLocalRotation(*start * glm::angleAxis(v.x * DEG_TO_RAD, axis)); });
    Tween* t = Find(h.m_id);
    t->to = Vec4(degrees);
    return h;
}

TweenHandle TweenRunner::Move(Component& c, Vec3 world, float seconds) {
    return Move(c.GetObject(), world, seconds);
}
TweenHandle TweenRunner::Scale(Component& c, float uniform, float seconds) {
    return Scale(c.GetObject(), uniform, seconds);
}
TweenHandle TweenRunner::RotateZ(Component& c, float degrees, float seconds) {
    return RotateZ(c.GetObject(), degrees, seconds);
}

TweenHandle TweenRunner::Value(const Tracked& owner, float from, float to, float seconds,
                               std::function<void(float)> apply) {
    // No read callback: the start is given, and fromSet below records that. A single float fills
    // the whole Vec4, and only x is used.
    auto h = Add(owner.Handle(), seconds, nullptr, [apply = std::move(apply)](Vec4 v) { apply(v.x); });
    Tween* t = Find(h.m_id);
    t->from = Vec4(from);
    t->to = Vec4(to);
    t->fromSet = true;
    return h;
}

TweenHandle TweenRunner::Value(const Tracked& owner, Vec3 from, Vec3 to, float seconds,
                               std::function<void(Vec3)> apply) {
    auto h = Add(owner.Handle(), seconds, nullptr, [apply = std::move(apply)](Vec4 v) { apply(V3(v)); });
    Tween* t = Find(h.m_id);
    t->from = V(from);
    t->to = V(to);
    t->fromSet = true;
    return h;
}

TweenHandle TweenRunner::ColorTo(const Tracked& owner, Color from, Color to, float seconds,
                                 std::function<void(Color)> apply) {
    auto h =
        Add(owner.Handle(), seconds, nullptr, [apply = std::move(apply)](Vec4 v) { apply(Color(v.x, v.y, v.z, v.w)); });
    Tween* t = Find(h.m_id);
    t->from = Vec4(from.r, from.g, from.b, from.a);
    t->to = Vec4(to.r, to.g, to.b, to.a);
    t->fromSet = true;
    return h;
}

// A tween of zero length with nothing to apply, whose clock starts below zero. With 0.5 seconds
// and frames of 0.2 it goes -0.5, -0.3, -0.1, 0.1, and `fn` runs on the third frame. With 0
// seconds it runs on the next Advance().
TweenHandle TweenRunner::DelayedCall(const Tracked& owner, float seconds, std::function<void()> fn) {
    auto h = Add(owner.Handle(), 0.f, nullptr, nullptr);
    Tween* t = Find(h.m_id);
    t->elapsed = -std::max(seconds, 0.f);
    t->fromSet = true;
    t->onComplete = std::move(fn);
    return h;
}

TweenRunner::Tween* TweenRunner::Find(uint64_t id) const {
    auto it = std::lower_bound(m_tweens.begin(), m_tweens.end(), id,
                               [](const std::unique_ptr<Tween>& t, uint64_t v) { return t->id < v; });
    return it != m_tweens.end() && (*it)->id == id && !(*it)->done ? it->get() : nullptr;
}

// Ends a tween once. With `complete` it lands exactly on the end of the current leg, which is
// `from` on the way back; otherwise the value stays where it was and onComplete is not called.
void TweenRunner::Finish(Tween& t, bool complete) {
    if (t.done) return;
    // Set before the callbacks, so one that cancels its own tween or owner gets back here and
    // returns at once.
    t.done = true;
    if (complete) {
        if (t.apply) t.apply(t.backwards ? t.from : t.to);
        if (t.onComplete) {
            // Moved to a local so that its captures are released after the call, not when the
            // tween is erased.
            auto fn = std::move(t.onComplete);
            fn();
        }
    }
}

void TweenRunner::Advance() {
    // A callback may call Advance() again. Only the outermost pass erases, since an inner erase
    // would shift the indices and free tweens the outer loop still uses.
    ++m_depth;
    // Tweens added by callbacks during this pass lie beyond the count and wait for the next one.
    size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Refers to the heap object, so it stays valid if a callback adds a tween and the vector
        // reallocates.
        Tween& t = *m_tweens[i];
        if (t.done) continue;
        // Checked before the callbacks, which reach into the owner's object.
        if (!Tracked::Resolve(t.owner)) {
            t.done = true;
            continue;
        }
        t.elapsed += t.unscaled ? m_time.UnscaledDeltaTime() : m_time.DeltaTime();
        if (t.elapsed < 0.f) continue;
        if (!t.started) {
            t.started = true;
            // Read on the first frame after the delay, not at creation, so a delayed tween starts
            // from wherever earlier ones have left the value.
            if (!t.fromSet && t.read) t.from = t.read();
        }
        float progress = t.duration > 0.f ? t.elapsed / t.duration : 1.f;
        if (progress < 1.f) {
            // The way back runs the same curve in reverse: a quarter into the return leg evaluates
            // it at 0.75.
            float e = Evaluate(t.ease, t.backwards ? 1.f - progress : progress, t.overshoot);
            if (t.apply) t.apply(t.from + (t.to - t.from) * e);
            if (t.onUpdate) t.onUpdate(e);
            continue;
        }
        // An end is reached.
        if (t.cycles != 0) {
            // A cycle counts when the return leg ends. With 1, the forward end flips direction and
            // the return end drops the count to 0 and finishes below. -1 is not decremented, so it
            // runs until cancelled or its owner is gone.
            if (t.backwards && t.cycles > 0) --t.cycles;
            if (t.cycles != 0 || !t.backwards) {
                // The excess carries into the next leg, so long loops keep time: 1.1 of a 1 second
                // leg starts the next at 0.1.
                t.elapsed -= t.duration;
                t.backwards = !t.backwards;
                if (t.apply) t.apply(t.backwards ? t.to : t.from);
                if (t.onUpdate) t.onUpdate(t.backwards ? 1.f : 0.f);
                continue;
            }
        }
        // Called before Finish() applies the end value. If the callback cancels the tween,
        // Finish() does nothing.
        if (t.onUpdate) t.onUpdate(t.backwards ? 0.f : 1.f);
        Finish(t, true);
    }
    --m_depth;
    if (m_depth == 0) std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& t) { return t->done; });
}

// Goes by index up to a fixed count, because completions may add tweens; those new ones are not
// cancelled.
void TweenRunner::Cancel(const Tracked& owner, bool complete) {
    HandleId id = owner.Handle();
    size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i)
        if (m_tweens[i]->owner == id) Finish(*m_tweens[i], complete);
}

// Flags only: no end values are applied and no completions run.
void TweenRunner::CancelAll() {
    for (auto& t : m_tweens)
        t->done = true;
}

bool TweenRunner::IsTweening(const Tracked& owner) const {
    HandleId id = owner.Handle();
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [id](const std::unique_ptr<Tween>& t) { return !t->done && t->owner == id; });
}

size_t TweenRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const std::unique_ptr<Tween>& t) { return !t->done; }));
}

// ---- handle ----

#define GS_TWEEN_SET(stmt)                                                                                             \
    if (m_runner)                                                                                                      \
        if (TweenRunner::Tween* t = m_runner->Find(m_id)) {                                                            \
            stmt;                                                                                                      \
        }                                                                                                              \
    return *this

// Like the other setters, does nothing once the tween has ended or on a default handle, and
// returns the handle for chaining.
TweenHandle& TweenHandle::Ease(Engine::Ease ease) {
    GS_TWEEN_SET(t->ease = ease);
}
TweenHandle& TweenHandle::Overshoot(float overshoot) {
    GS_TWEEN_SET(t->overshoot = overshoot);
}
// Delays add up: 0.2 then 0.3 waits 0.5 seconds. Negative ones count as 0.
TweenHandle& TweenHandle::Delay(float seconds) {
    GS_TWEEN_SET(t->elapsed -= std::max(seconds, 0.f));
}
TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    GS_TWEEN_SET(t->unscaled = unscaled);
}
TweenHandle& TweenHandle::PingPong(int cycles) {
    GS_TWEEN_SET(t->cycles = cycles);
}
// Replaces any earlier callback, including the function given to DelayedCall().
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    GS_TWEEN_SET(t->onComplete = std::move(fn));
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    GS_TWEEN_SET(t->onUpdate = std::move(fn));
}
// Stored, not applied: the target keeps its current value until the delay is over.
TweenHandle& TweenHandle::From(float v) {
    GS_TWEEN_SET(t->from = Vec4(v); t->fromSet = true);
}
TweenHandle& TweenHandle::From(Vec3 v) {
    GS_TWEEN_SET(t->from = Vec4(v, 0.f); t->fromSet = true);
}
TweenHandle& TweenHandle::From(Color c) {
    GS_TWEEN_SET(t->from = Vec4(c.r, c.g, c.b, c.a); t->fromSet = true);
}

#undef GS_TWEEN_SET

bool TweenHandle::IsRunning() const {
    // True during the delay as well.
    return m_runner && m_runner->Find(m_id) != nullptr;
}

void TweenHandle::Cancel() {
    if (!m_runner) return;
    if (TweenRunner::Tween* t = m_runner->Find(m_id)) m_runner->Finish(*t, false);
}

void TweenHandle::await_suspend(Routine::Handle h) const {
    // The condition holds its own copy of the handle and asks it until the tween is gone, so
    // completion and cancelling both end the wait.
    TweenHandle self = *this;
    WaitUntil([self] { return !self.IsRunning(); }).await_suspend(h);
}

} // namespace Engine
