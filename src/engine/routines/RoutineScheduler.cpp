/*
 * Keeps an entry for each started routine and resumes its leaf once the recorded wait is over.
 * Ending takes two steps: Destroy frees the coroutine frames and marks the entry, and Compact
 * later removes marked entries, called only while no routine is being resumed. So a routine that
 * kills others does not shift the list under the pass that resumed it. A routine that is itself
 * running is only flagged as killed, and Resume ends it when control comes back.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/time/FrameTime.h"

#include <algorithm>

namespace Engine {

RoutineScheduler::RoutineScheduler(const FrameTime& time) : m_time(time) {}

RoutineScheduler::~RoutineScheduler() {
    KillAll();
}

RoutineHandle RoutineScheduler::Start(Tracked& owner, Routine routine, Segment segment) {
    if (!routine || !owner.IsAlive()) return {};
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.scheduler = this;
    e.id = m_nextId++;
    e.owner = Ref<Tracked>(owner);
    e.segment = segment;
    e.root = std::move(routine);
    // Needed before the first resume, because waits and nested routines find the entry through the
    // promise. The entry is on the heap, so its address holds when the list grows.
    e.root.m_handle.promise().entry = &e;
    e.leaf = e.root.m_handle;
    m_entries.push_back(std::move(entry));
    Resume(e);
    // The entry can still be read after its routine ended, since Resume marks it but does not
    // remove it.
    if (e.finished) return {};
    return RoutineHandle(this, e.id);
}

uint64_t RoutineScheduler::PassCount(Segment s) const {
    return s == Segment::Fixed ? m_time.FixedStepCount() : m_time.FrameCount();
}

bool RoutineScheduler::IsDue(RoutineEntry& e) const {
    switch (e.wait) {
    case RoutineEntry::Wait::None:
        return true;
    case RoutineEntry::Wait::NextPass:
        return PassCount(e.segment) > e.afterPass;
    case RoutineEntry::Wait::GameTime:
        return m_time.Time() >= e.until;
    case RoutineEntry::Wait::RealTime:
        return m_time.UnscaledTime() >= e.until;
    case RoutineEntry::Wait::Condition:
        return e.condition();
    case RoutineEntry::Wait::Routine:
        // An id that is no longer in the list counts as ended, so the waiter resumes.
        return !IsRunning(e.waitedRoutine);
    }
    return true;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    // The old wait is cleared before resuming, because the leaf records its next one during the
    // call; clearing afterwards would lose it.
    e.wait = RoutineEntry::Wait::None;
    e.condition = nullptr;
    e.running = true;
    // A counter rather than a flag, since a running routine can start another and so nest this
    // call.
    ++m_depth;
    e.leaf.resume();
    --m_depth;
    e.running = false;
    if (e.killed) e.finished = true;
    if (e.finished) Destroy(e);
}

void RoutineScheduler::Destroy(RoutineEntry& e) {
    // Marked before the frame goes, so destructors of its locals that ask about this routine find
    // it ended.
    e.finished = true;
    e.condition = nullptr;
    // Destroying the root frame destroys the nested routines it holds, with their locals.
    Routine dying = std::move(e.root);
    m_dirty = true;
}

void RoutineScheduler::RunSegment(Segment segment) {
    // Routines started during this pass are resumed from the next one.
    size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *m_entries[i];
        if (e.finished || e.segment != segment || e.running) continue;
        if (!e.owner) {
            // The owner is gone, so the routine ends without being resumed.
            Destroy(e);
            continue;
        }
        if (IsDue(e)) Resume(e);
    }
    if (m_depth == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!m_dirty) return;
    std::erase_if(m_entries, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->running; });
    m_dirty = false;
}

RoutineEntry* RoutineScheduler::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    // Entries stay in start order, so ids are sorted.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const std::unique_ptr<RoutineEntry>& e, uint64_t v) { return e->id < v; });
    // The search lands on the first id not below the wanted one: with 1, 3 and 5 listed, looking
    // for 4 lands on 5 and gives null.
    return it != m_entries.end() && (*it)->id == id ? it->get() : nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    RoutineEntry* e = Find(id);
    return e && !e->finished && !e->killed;
}

void RoutineScheduler::Kill(uint64_t id) {
    RoutineEntry* e = Find(id);
    if (!e || e->finished) return;
    if (e->running) {
        // It is killing itself (or a routine it is nested in): it ends at its next wait.
        e->killed = true;
        return;
    }
    Destroy(*e);
    if (m_depth == 0) Compact();
}

void RoutineScheduler::KillAllOf(const Tracked& owner) {
    HandleId id = owner.Handle();
    for (auto& e : m_entries) {
        if (e->finished || e->owner.Id() != id) continue;
        if (e->running)
            e->killed = true;
        else
            Destroy(*e);
    }
    if (m_depth == 0) Compact();
}

void RoutineScheduler::KillAll() {
    for (auto& e : m_entries) {
        if (e->finished) continue;
        if (e->running)
            e->killed = true;
        else
            Destroy(*e);
    }
    if (m_depth == 0) Compact();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->finished && !e->killed; }));
}

} // namespace Engine
