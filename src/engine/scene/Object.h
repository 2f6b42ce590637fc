#pragma once
/// A scene object: a name, an active flag, a layer, a tag, a place in the tree and a transform,
/// and the components that give it behaviour. The scene owns objects; objects own their components
/// and children.
///
/// Destroy() is deferred: the object and its subtree are disabled, get their destroy callbacks and
/// are dead for every Ref at once, but the memory is freed at the end of the frame, so an object may
/// destroy itself from inside its own callbacks. Dead children stay in their parent's list until then;
/// the iteration helpers here skip them.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

class Object final : public Tracked {
public:
    ~Object() override;

    // Identity
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    /// Sets the layer of this object, and with `recursive` of its whole subtree.
    void SetLayer(int layer, bool recursive = false);
    /// A number unique to this object for the life of the process.
    uint64_t InstanceId() const { return m_instanceId; }
    Scene& GetScene() const { return *m_scene; }

    // Activity
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Enable and disable callbacks run at once for the components whose activity changes.
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyed; }

    /// Begins destruction (see above). Destroying twice is harmless.
    void Destroy();
    /// Destroys at once and leaves the parent's child list now, as clearing a whole yard needs;
    /// the memory still lives to the end of the frame.
    void DestroyImmediate();

    // Hierarchy
    Object* Parent() const { return m_parent; }
    /// Moves this object under `parent` (null: the scene root). With `keepWorld` its world placement
    /// stays the same; otherwise its local placement does.
    void SetParent(Object* parent, bool keepWorld = true);
    size_t ChildCount() const { return m_children.size(); }
    Object& Child(size_t i) const { return *m_children[i]; }
    const std::vector<Object*>& Children() const { return m_children; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    /// The first live direct child with this name.
    Object* FindChild(std::string_view name) const;
    /// A path of names below this object ("Body/Wheel_FL"); each step searches direct children.
    Object* FindPath(std::string_view path) const;
    /// The first live descendant with this name, depth first in child order.
    Object* FindDescendant(std::string_view name) const;
    bool IsChildOf(const Object& ancestor) const;

    // Transform (local)
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    /// Euler angles in degrees, applied z, x, y; read back in [0, 360).
    Vec3 LocalEuler() const { return EulerFromQuat(m_localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    // Transform (world)
    Vec3 Position() const;
    Quat Rotation() const;
    /// The world scale as far as a scale can describe it (exact without rotated non-uniform parents).
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    Vec3 Euler() const { return EulerFromQuat(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    void Translate(Vec3 delta, bool worldSpace = false);
    /// Rotates about an axis by degrees, in local or world space.
    void Rotate(Vec3 axis, float degrees, bool worldSpace = false);
    /// Rotates about a world pivot and axis, moving the position with it.
    void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
    /// Points +z at the target with +y as near `up` as possible.
    void LookAt(Vec3 target, Vec3 up = {0, 0, -1});
    /// Bumps whenever this object's world placement may have changed; physics and drawing compare it.
    uint32_t TransformVersion() const;

    // Components
    template <class T, class... A>
    T& AddComponent(A&&... args);
    /// Adds a component made elsewhere; its create and enable callbacks run at once.
    Component& AddComponent(std::unique_ptr<Component> component);
    /// For builders of whole hierarchies (templates, clones): adds a component without callbacks...
    Component& AttachComponent(std::unique_ptr<Component> component);
    /// ...and later delivers the create and enable callbacks of every component in this subtree
    /// that has not had them, depth first in child order.
    void AwakenTree();
    /// The first component of type T on this object, enabled or not; null if none or dead.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// Self first, then descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    size_t ComponentCount() const { return m_components.size(); }
    Component& ComponentAt(size_t i) const { return *m_components[i]; }

private:
    friend class Scene;
    friend class Component;
    Object(Scene& scene, std::string name);

    void UpdateActiveInHierarchy(bool parentActive);
    void BeginDestroy();
    void DetachFromParent();
    void MarkTransformDirty();
    void StartComponent(Component& c);

    template <class Fn>
    void VisitDepthFirst(bool includeInactive, Fn&& fn) const;

    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    uint64_t m_instanceId;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;

    Object* m_parent = nullptr;
    std::vector<Object*> m_children; // owned through the scene's object list

    Vec3 m_localPosition{0.f};
    Quat m_localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 m_localScale{1.f};
    mutable Mat4 m_localToWorld{1.f};
    mutable bool m_worldDirty = true;
    mutable uint32_t m_transformVersion = 1;

    std::vector<std::unique_ptr<Component>> m_components;
};

// ---- templates ----

template <class T, class... A>
T& Object::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    AddComponent(std::unique_ptr<Component>(std::move(owned)));
    return ref;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : m_components)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class Fn>
void Object::VisitDepthFirst(bool includeInactive, Fn&& fn) const {
    if (m_destroyed || (!includeInactive && !m_activeInHierarchy)) return;
    if (!fn(*this)) return;
    for (Object* child : m_children)
        child->VisitDepthFirst(includeInactive, fn);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const Object& o) {
        if (found) return false;
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitDepthFirst(includeInactive, [&](const Object& o) {
        o.GetComponents<T>(out);
        return true;
    });
    return out;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Object* o = this; o; o = o->m_parent) {
        if (o->m_destroyed || (!includeInactive && !o->m_activeInHierarchy)) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

} // namespace Engine
