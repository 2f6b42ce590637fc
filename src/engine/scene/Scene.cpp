/*
 * Runs the scene's frame and decides when destroyed objects are really freed. Tick advances the
 * clock, then takes components, routines, tweens and systems through their phases, with FixedSteps
 * first and FreeDead last. An object destroyed in between is only counted, and its memory stays
 * until FreeDead has compacted the lists. The component passes share ForEachLive, which skips
 * whatever is no longer live.
 */
#include "engine/scene/Scene.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>

namespace Engine {

namespace {
// A slow frame must not make physics spiral: past this many steps in one frame, time is dropped.
constexpr int MAX_FIXED_STEPS_PER_TICK = 8;
} // namespace

Scene::Scene()
    : m_routines(std::make_unique<RoutineScheduler>(m_time)), m_tweens(std::make_unique<TweenRunner>(m_time)) {}

Scene::~Scene() {
    // The systems must still exist here, because FreeDead tells them of the objects it frees.
    Clear();
    m_routines->KillAll();
    m_tweens->CancelAll();
    m_systems.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& o = *owned;
    m_objects.push_back(std::move(owned));
    // A parent already destroyed counts as none, so the new object becomes a root instead of a
    // child of something about to be freed.
    if (parent && !parent->IsDestroyed()) {
        o.m_parent = parent;
        parent->m_children.push_back(&o);
        o.m_activeInHierarchy = parent->m_activeInHierarchy;
    } else {
        m_roots.push_back(&o);
    }
    return o;
}

void Scene::RegisterComponent(Component& c) {
    m_components.push_back(&c);
}

void Scene::OnObjectDestroyed(Object&) {
    ++m_deadCount;
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
    // The count is taken once, so components that callbacks append wait for the next pass;
    // indexing survives the reallocation an append may cause.
    size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_live) fn(*c);
    }
}

void Scene::FixedSteps() {
    float step = m_time.m_fixedDeltaTime;
    if (step <= 0.f) return;
    // Unspent time carries over: with a step of 0.02 and a delta of 0.05, two steps run and 0.01
    // stays for the next frame.
    m_time.m_fixedAccumulator += m_time.m_deltaTime;
    int steps = 0;
    while (m_time.m_fixedAccumulator >= step && steps < MAX_FIXED_STEPS_PER_TICK) {
        m_time.m_fixedAccumulator -= step;
        m_time.m_fixedTime += step;
        ++m_time.m_fixedStepCount;
        ++steps;
        m_time.m_inFixedStep = true;
        ForEachLive([](Component& c) {
            if (!c.m_started) {
                c.m_started = true;
                c.OnStart();
            }
            if (c.m_live) c.OnFixedUpdate();
        });
        m_routines->RunSegment(Segment::Fixed);
        for (auto& [type, system] : m_systems)
            system->FixedStep(step);
        m_time.m_inFixedStep = false;
    }
    // At the cap the whole remainder goes: from an empty accumulator, a delta of 0.5 with a step
    // of 0.02 runs 8 steps, 0.16 in all, and drops 0.34.
    if (steps == MAX_FIXED_STEPS_PER_TICK) m_time.m_fixedAccumulator = 0.0;
}

void Scene::Tick(float seconds) {
    m_time.m_unscaledDeltaTime = seconds;
    m_time.m_deltaTime = seconds * m_time.m_timeScale;
    m_time.m_time += m_time.m_deltaTime;
    m_time.m_unscaledTime += seconds;
    ++m_time.m_frameCount;

    FixedSteps();

    ForEachLive([](Component& c) {
        if (!c.m_started) {
            c.m_started = true;
            c.OnStart();
        }
    });
    ForEachLive([](Component& c) { c.OnUpdate(); });
    m_routines->RunSegment(Segment::Frame);
    if (!m_tweens->IsManualAdvance()) m_tweens->Advance();
    for (auto& [type, system] : m_systems)
        system->Update();

    ForEachLive([](Component& c) {
        // A component added during the updates has had no OnStart yet, so it waits for the next
        // frame.
        if (c.m_started) c.OnLateUpdate();
    });
    m_routines->RunSegment(Segment::LateFrame);
    for (auto& [type, system] : m_systems)
        system->EndFrame();

    FreeDead();
}

void Scene::SetFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnFocus(focused); });
}

void Scene::Quit() {
    ForEachLive([](Component& c) { c.OnQuit(); });
    m_routines->KillAll();
}

void Scene::Clear() {
    if (m_clearing) return;
    m_clearing = true;
    // Loops over a copy, since a destroy callback that creates a root would grow m_roots under the
    // loop.
    std::vector<Object*> roots = m_roots;
    for (Object* root : roots)
        root->Destroy();
    FreeDead();
    m_clearing = false;
}

void Scene::FreeDead() {
    // m_components holds raw pointers to components the objects own, so it is purged before any of
    // them is deleted.
    if (m_hasDeadComponents || m_deadCount > 0) {
        // Drop dead components from the update list and from their objects.
        std::erase_if(m_components, [](Component* c) { return !c || c->m_dying || c->m_object->m_destroyed; });
        for (auto& o : m_objects) {
            if (o->m_destroyed) continue;
            std::erase_if(o->m_components, [](const std::unique_ptr<Component>& c) { return c->m_dying; });
        }
        m_hasDeadComponents = false;
    }
    if (m_deadCount == 0) return;
    for (auto& o : m_objects) {
        if (!o->m_destroyed) continue;
        // Only the top of a dead subtree is detached: if A and its child B both died, A leaves its
        // living parent and B stays linked to A.
        if (!o->m_parent || !o->m_parent->m_destroyed) o->DetachFromParent();
    }
    std::vector<std::unique_ptr<Object>> dead;
    auto split = std::stable_partition(m_objects.begin(), m_objects.end(),
                                       [](const std::unique_ptr<Object>& o) { return !o->m_destroyed; });
    dead.assign(std::make_move_iterator(split), std::make_move_iterator(m_objects.end()));
    m_objects.erase(split, m_objects.end());
    m_deadCount = 0;
    for (auto& o : dead)
        for (auto& [type, system] : m_systems)
            system->OnObjectFreed(*o);
    // Freed last, so a dying object's callbacks could still reach its children above.
    dead.clear();
}

Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Object* root : m_roots) {
        // Roots may share a name: when the rest of the path is not found under one, the next match
        // is tried.
        if (root->IsDestroyed() || root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* found = root->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace Engine
