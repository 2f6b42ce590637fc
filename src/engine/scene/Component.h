#pragma once
/// Behaviour attached to an Object. The engine calls, in this order over a component's life:
///   OnCreate            once, when it is added (for a template instance: after every field and
///                       reference of the whole instance has been set)
///   OnEnable            when it becomes enabled in an active object (also right after OnCreate)
///   OnStart             once, before its first OnUpdate (or OnFixedUpdate), in the next tick
///   OnFixedUpdate       each physics step; OnUpdate each frame; OnLateUpdate after every OnUpdate
///   OnFocus(bool), OnQuit
///   OnDisable           when it stops being enabled and active, and before OnDestroy
///   OnDestroy           once
/// Only components that are enabled on active objects get the per-frame calls.
///
/// A component's fields are listed once in Fields(), which templates and the inspector-like tools use.

#include "engine/records/Record.h"
#include "engine/scene/Tracked.h"

#include <string_view>

namespace Engine {

class Object;
class Scene;
class Routine;
class RoutineHandle;
class TweenRunner;
enum class Segment;

class Component : public Tracked, public Record {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *m_object; }
    Scene& GetScene() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    /// Removes this component at the end of the frame (callbacks at once).
    void Destroy();

    /// Starts a routine owned by this component: it runs now to its first wait, and dies with the
    /// component. One that finishes at once gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(Routine routine, Segment segment);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    /// The scene's tweens.
    TweenRunner& Tweens() const;

    void Fields(FieldVisitor&) override {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    void SetLive(bool live);
    void Kill();

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_live = false; // enable callbacks delivered and not yet disabled
    bool m_started = false;
    bool m_created = false;
    bool m_dying = false;
};

} // namespace Engine
