#pragma once
/// Routines: C++20 coroutines that read top to bottom.
///
///     Routine Gate::CoSwingShut() {
///         m_blocker->SetEnabled(true);
///         co_await WaitSeconds(m_swingSeconds);
///         co_await CoLatch();              // a nested routine: runs now, resumes us when it ends
///     }
///     m_swing = StartRoutine(CoSwingShut());
///
/// Starting a routine runs it at once to its first wait; one that finishes there gives an empty
/// handle. A routine belongs to an owner (a component) and dies with it; its frame, with every local,
/// is destroyed when it ends, is killed or its owner goes. Waits hold no progress of their own, so one
/// wait value may be shared.
///
/// Write coroutine parameters by value, never make a capturing lambda a coroutine, and build braced
/// temporaries on their own line before a co_await (GCC 12 mishandles them).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class RoutineScheduler;
struct RoutineEntry;

/// Which pass of the frame resumes a routine.
enum class Segment { Frame, LateFrame, Fixed };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine runs it as a child of the current one.
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation; // the parent awaiting this one, if any
        bool done = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

/// A weak handle to a running routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Ends the routine (and its nested ones); harmless when it has already ended.
    void Kill();
    void Reset() { m_scheduler = nullptr, m_id = 0; }

    // Awaiting a handle waits until that routine ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, uint64_t id) : m_scheduler(s), m_id(id) {}
    RoutineScheduler* m_scheduler = nullptr;
    uint64_t m_id = 0;
};

/// Resumes in the next pass of the routine's segment.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes once this many scaled (game) seconds have passed.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes once this many unscaled seconds have passed, whatever the time scale.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the first pass in which the condition holds; tested at once, so a condition that
/// already holds does not wait.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}

} // namespace Engine
