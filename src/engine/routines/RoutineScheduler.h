#pragma once
/// Runs the routines of one scene, in the order they were started, each in its segment.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class FrameTime;

struct RoutineEntry {
    enum class Wait { None, NextPass, GameTime, RealTime, Condition, Routine };

    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> leaf; // the innermost routine, which resumes
    Ref<Tracked> owner;
    Segment segment = Segment::Frame;
    Wait wait = Wait::None;
    uint64_t afterPass = 0; // resumes in a pass with a greater frame (or step) count
    double until = 0.0;
    std::function<bool()> condition;
    uint64_t waitedRoutine = 0;
    bool running = false;
    bool finished = false;
    bool killed = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time);
    ~RoutineScheduler();

    /// Runs `routine` to its first wait. An empty handle if it finished there (or was empty).
    RoutineHandle Start(Tracked& owner, Routine routine, Segment segment = Segment::Frame);
    /// Resumes every routine of this segment whose wait is over.
    void RunSegment(Segment segment);

    bool IsRunning(uint64_t id) const;
    void Kill(uint64_t id);
    void KillAllOf(const Tracked& owner);
    void KillAll();
    size_t Count() const;

private:
    friend struct NextFrame;
    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    friend struct WaitUntil;
    friend class RoutineHandle;
    friend class Routine;

    RoutineEntry* Find(uint64_t id) const;
    bool IsDue(RoutineEntry& e) const;
    uint64_t PassCount(Segment s) const;
    void Destroy(RoutineEntry& e);
    void Resume(RoutineEntry& e);
    void Compact();

    const FrameTime& m_time;
    std::vector<std::unique_ptr<RoutineEntry>> m_entries;
    uint64_t m_nextId = 1;
    bool m_dirty = false;
    int m_depth = 0;
};

} // namespace Engine
