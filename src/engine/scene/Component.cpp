/*
 * Turns changes of the enabled flag, the object's activity and destruction into paired enable and
 * disable callbacks, and passes routine calls to the scene's scheduler with this component as
 * owner.
 */
#include "engine/scene/Component.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

Scene& Component::GetScene() const {
    return m_object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag is stored.
    if (m_created) SetLive(enabled && !m_dying && m_object->IsActiveInHierarchy());
}

bool Component::IsActiveAndEnabled() const {
    return m_live;
}

void Component::SetLive(bool live) {
    if (live == m_live) return;
    // Updated before the callback, so a callback asking for the same state again does not recurse.
    m_live = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

void Component::Destroy() {
    if (m_dying) return;
    Kill();
}

void Component::Kill() {
    if (m_dying) return;
    SetLive(false);
    m_dying = true;
    if (m_created) OnDestroy();
    // Comes after the callbacks, to catch routines started in OnDisable, and before the handle is
    // released, since owners are matched by it.
    GetScene().Routines().KillAllOf(*this);
    ReleaseHandle();
    GetScene().m_hasDeadComponents = true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine(std::move(routine), Segment::Frame);
}

RoutineHandle Component::StartRoutine(Routine routine, Segment segment) {
    if (m_dying) return {};
    return GetScene().Routines().Start(*this, std::move(routine), segment);
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Kill();
}

TweenRunner& Component::Tweens() const {
    return GetScene().Tweens();
}

void Component::StopAllRoutines() {
    GetScene().Routines().KillAllOf(*this);
}

} // namespace Engine
