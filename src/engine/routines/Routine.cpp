/*
 * Links coroutine frames to the scheduler entry that drives them. An awaited routine shares its
 * parent's entry and becomes the leaf, the frame that gets resumed; when it ends, control passes
 * straight back to the parent. The wait types only record in the entry what to wait for, and the
 * scheduler tests that later. All of this relies on the entry pointer, which is set on a root
 * before its first resume and copied from parent to child.
 */
#include "engine/routines/Routine.h"

#include "engine/base/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameTime.h"

#include <exception>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::await_ready() const noexcept {
    return !m_handle || m_handle.promise().done;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = m_handle.promise();
    // Must be set before the child runs, since its own waits write through this pointer.
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry) child.entry->leaf = m_handle;
    return m_handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    p.done = true;
    RoutineEntry* e = p.entry;
    // In a killed entry the parent is not resumed: control goes back to the scheduler, which then
    // destroys the root and the frames nested in it.
    if (p.continuation && e && !e->killed) {
        e->leaf = p.continuation;
        return p.continuation;
    }
    if (e) e->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends, with its parents; the game goes on.
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Errorf("Routine failed: {}", ex.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
    // Set before the final suspend, so the parent does not carry on as if the child had succeeded.
    if (entry) entry->killed = true;
}

namespace {
RoutineEntry& EntryOf(Routine::Handle h) {
    return *h.promise().entry;
}
} // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry& e = EntryOf(h);
    e.leaf = h;
    e.wait = RoutineEntry::Wait::NextPass;
    // A wait begun at count 12 is due at 13, never again at 12.
    e.afterPass = e.scheduler->PassCount(e.segment);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry& e = EntryOf(h);
    e.leaf = h;
    e.wait = RoutineEntry::Wait::GameTime;
    e.until = e.scheduler->m_time.Time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry& e = EntryOf(h);
    e.leaf = h;
    e.wait = RoutineEntry::Wait::RealTime;
    e.until = e.scheduler->m_time.UnscaledTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineEntry& e = EntryOf(h);
    e.leaf = h;
    e.wait = RoutineEntry::Wait::Condition;
    e.condition = condition;
}

bool RoutineHandle::IsRunning() const {
    return m_scheduler && m_scheduler->IsRunning(m_id);
}

void RoutineHandle::Kill() {
    if (m_scheduler) m_scheduler->Kill(m_id);
    Reset();
}

void RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry& e = EntryOf(h);
    e.leaf = h;
    e.wait = RoutineEntry::Wait::Routine;
    e.waitedRoutine = m_id;
}

} // namespace Engine
