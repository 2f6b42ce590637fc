#pragma once
/// The scene: owns every object, runs one frame at a time, and holds the services that live as long
/// as it does (time, routines, systems).
///
/// One Tick is one logic frame:
///   physics steps due (component OnFixedUpdate, fixed routines, systems' FixedStep)
///   OnStart of components that have not started
///   OnUpdate, frame routines, tweens (unless advanced by hand), systems' Update
///   OnLateUpdate, late routines, systems' EndFrame
///   objects destroyed this frame are freed
/// Components added during a pass join from the next pass.

#include "engine/scene/Object.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/FrameTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class RoutineScheduler;
class TweenRunner;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new empty object, active, under `parent` (null: a root).
    Object& CreateObject(std::string name, Object* parent = nullptr);

    /// Runs one logic frame of `seconds` unscaled time (normally FrameTime::TICK_SECONDS).
    void Tick(float seconds = FrameTime::TICK_SECONDS);
    /// Focus changes reach every live component; the caller stops ticking while unfocused.
    void SetFocus(bool focused);
    /// The quit callbacks, then every routine stops.
    void Quit();
    /// Destroys every object now (at the end of the scene's life, or to load another).
    void Clear();

    FrameTime& Time() { return m_time; }
    const FrameTime& Time() const { return m_time; }
    RoutineScheduler& Routines() { return *m_routines; }
    TweenRunner& Tweens() { return *m_tweens; }

    /// Roots in creation order (dead ones skipped by the finders).
    const std::vector<Object*>& Roots() const { return m_roots; }
    /// A root by name, or a path from a root ("Game/Camera").
    Object* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;

    template <class S, class... A>
    S& AddSystem(A&&... args);
    template <class S>
    S* GetSystem() const;

    /// Live objects (not counting those freed at the end of this frame).
    size_t ObjectCount() const { return m_objects.size() - m_deadCount; }

private:
    friend class Object;
    friend class Component;

    void RegisterComponent(Component& c);
    void OnObjectDestroyed(Object& o);
    void FreeDead();
    void FixedSteps();
    template <class Fn>
    void ForEachLive(Fn&& fn);

    FrameTime m_time;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<TweenRunner> m_tweens;
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<Object*> m_roots;
    std::vector<Component*> m_components; // every component, in the order added; nulls are compacted
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> m_systems;
    size_t m_deadCount = 0;
    bool m_hasDeadComponents = false;
    bool m_clearing = false;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (Object* root : m_roots)
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class S, class... A>
S& Scene::AddSystem(A&&... args) {
    auto system = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *system;
    m_systems.emplace_back(std::type_index(typeid(S)), std::move(system));
    return ref;
}

template <class S>
S* Scene::GetSystem() const {
    for (const auto& [type, system] : m_systems)
        if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
    return nullptr;
}

} // namespace Engine
