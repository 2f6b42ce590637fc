/*
 * Keeps the object tree, its activity, its transforms and the life of its components consistent
 * with each other. Changes flow downwards: activity and destruction recurse into the children and
 * run component callbacks on the way, while a transform change marks the subtree dirty and world
 * matrices are rebuilt when next read. World setters convert to local values through the parent
 * and end in the local setters. Builders call AttachComponent for the whole hierarchy first and
 * AwakenTree afterwards; AddComponent does both steps at once for a single component.
 */
#include "engine/scene/Object.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {
uint64_t s_nextInstanceId = 1;
} // namespace

Object::Object(Scene& scene, std::string name)
    : m_scene(&scene), m_name(std::move(name)), m_instanceId(s_nextInstanceId++) {}

Object::~Object() = default;

void Object::SetLayer(int layer, bool recursive) {
    m_layer = layer;
    if (!recursive) return;
    for (Object* child : m_children)
        child->SetLayer(layer, true);
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // Under an inactive parent no callback runs: the flag is kept and takes effect when the parent
    // becomes active.
    UpdateActiveInHierarchy(!m_parent || m_parent->m_activeInHierarchy);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf && !m_destroyed;
    // An unchanged result ends the descent, because the children depend on their ancestors only
    // through this one flag.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    // Loops here go by index and read the size again each pass, since callbacks may add components
    // or children and reallocate the vectors.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        c.SetLive(now && c.m_enabled && !c.m_dying && c.m_created);
    }
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->UpdateActiveInHierarchy(now);
}

void Object::Destroy() {
    if (m_destroyed) return;
    BeginDestroy();
}

void Object::DestroyImmediate() {
    Destroy();
    DetachFromParent();
}

void Object::BeginDestroy() {
    // Set before any callback runs, so a Destroy call from inside one returns at once instead of
    // starting over.
    m_destroyed = true;
    // Disable first, then destroy, component by component; this object's callbacks run while its
    // children still exist, so it can tidy them.
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->Kill();
    m_activeInHierarchy = false;
    for (size_t i = 0; i < m_children.size(); ++i) {
        Object* child = m_children[i];
        if (!child->m_destroyed) child->BeginDestroy();
    }
    ReleaseHandle();
    m_scene->OnObjectDestroyed(*this);
}

// Leaves the object in neither a child list nor the root list. SetParent has to put it into one
// again; DestroyImmediate leaves it out.
void Object::DetachFromParent() {
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
    } else {
        auto& roots = m_scene->m_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == m_parent || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return; // would make a cycle
    // World values are computed through m_parent, so they must be read before the object is
    // detached.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    else
        m_scene->m_roots.push_back(this);
    if (keepWorld) {
        if (parent) {
            Vec3 parentScale = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale
            // of 0 the 6 is kept, avoiding a division by zero.
            auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
            m_localPosition = parent->InverseTransformPoint(worldPos);
            m_localRotation = glm::inverse(parent->Rotation()) * worldRot;
            m_localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                            safeDiv(worldScale.z, parentScale.z)};
        } else {
            m_localPosition = worldPos;
            m_localRotation = worldRot;
            m_localScale = worldScale;
        }
    }
    MarkTransformDirty();
    // Runs last because it may call enable and disable callbacks, which should find the new parent
    // and placement in force.
    UpdateActiveInHierarchy(!m_parent || m_parent->m_activeInHierarchy);
}

size_t Object::SiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    // Destroyed siblings still in the list are counted. An object that is in no list gets the
    // list's size.
    return static_cast<size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(size_t index) {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts positions after the object's own removal: moving A to 1 in A, B, C gives B,
    // A, C. Larger values clamp to the end, which SetAsLastSibling relies on.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : m_children)
        if (!child->m_destroyed && child->m_name == name) return child;
    return nullptr;
}

Object* Object::FindPath(std::string_view path) const {
    const Object* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        at = step.empty() ? at : at->FindChild(step);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : m_children) {
        if (child->m_destroyed) continue;
        if (child->m_name == name) return child;
        // A child's whole subtree is searched before the next sibling, so a deep match under the
        // first child wins over a second child of that name.
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

// ---- transform ----

void Object::MarkTransformDirty() {
    // There is no early exit for an object that is already dirty: the version must rise on each
    // change, even if nobody has read the matrix in between.
    m_worldDirty = true;
    ++m_transformVersion;
    for (Object* child : m_children)
        child->MarkTransformDirty();
}

uint32_t Object::TransformVersion() const {
    return m_transformVersion;
}

void Object::SetLocalPosition(Vec3 p) {
    m_localPosition = p;
    MarkTransformDirty();
}

void Object::SetLocalRotation(Quat q) {
    m_localRotation = glm::normalize(q);
    MarkTransformDirty();
}

void Object::SetLocalScale(Vec3 s) {
    m_localScale = s;
    MarkTransformDirty();
}

const Mat4& Object::LocalToWorld() const {
    if (m_worldDirty) {
        // Scale applies first, then rotation, then translation. A child at local x 1 under an
        // unrotated parent at x 5 with scale 2 ends up at world x 7.
        Mat4 local = glm::translate(Mat4(1.f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                     glm::scale(Mat4(1.f), m_localScale);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
        m_worldDirty = false;
    }
    return m_localToWorld;
}

Mat4 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Object::Position() const {
    return Vec3(LocalToWorld()[3]);
}
Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}
Vec3 Object::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

void Object::SetPosition(Vec3 p) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

void Object::SetRotation(Quat q) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * q : q);
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.f));
}
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.f));
}
// Uses the rotation alone, so a direction keeps its length whatever the scale.
Vec3 Object::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}
Vec3 Object::InverseTransformDirection(Vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

void Object::Translate(Vec3 delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(Position() + delta);
    else
        SetLocalPosition(m_localPosition + m_localRotation * delta);
}

void Object::Rotate(Vec3 axis, float degrees, bool worldSpace) {
    // A zero axis cannot be normalized and would put NaN into the rotation.
    if (glm::dot(axis, axis) == 0.f) return;
    Quat r = glm::angleAxis(degrees * DEG_TO_RAD, glm::normalize(axis));
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(m_localRotation * r);
}

void Object::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
    if (glm::dot(axis, axis) == 0.f) return;
    Quat r = glm::angleAxis(degrees * DEG_TO_RAD, glm::normalize(axis));
    // The offset from the pivot is turned: with the pivot at the origin, 90 degrees about z takes
    // (1, 0, 0) to (0, 1, 0). SetPosition leaves the rotation alone, so the next line still reads
    // the old one.
    SetPosition(pivot + r * (Position() - pivot));
    SetRotation(r * Rotation());
}

void Object::LookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - Position();
    // Compares squared length, so targets closer than 1e-6 units give no usable direction and the
    // rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    // An `up` within about 0.8 degrees of the view line, either way, cannot fix the roll. Looking
    // along +z with the default `up` gives a dot of -1, so +y replaces it; a nearly vertical view
    // takes +x instead.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f)
        up = std::abs(dir.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    SetRotation(glm::quatLookAtLH(dir, up));
}

// ---- components ----

Component& Object::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_object = this;
    m_components.push_back(std::move(component));
    m_scene->RegisterComponent(c);
    return c;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& c = AttachComponent(std::move(component));
    // Marked before OnCreate, so an AwakenTree call from inside that callback does not create the
    // component a second time.
    c.m_created = true;
    c.OnCreate();
    // OnCreate may have destroyed the component or its object, so liveness is checked again before
    // enabling.
    if (c.IsAlive()) c.SetLive(m_activeInHierarchy && c.m_enabled && !c.m_dying);
    return c;
}

void Object::AwakenTree() {
    if (m_destroyed) return;
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        // Components that callbacks add through AddComponent during this walk are already created
        // and are passed over here.
        if (c.m_created || c.m_dying) continue;
        c.m_created = true;
        c.OnCreate();
        if (c.IsAlive()) c.SetLive(m_activeInHierarchy && c.m_enabled && !c.m_dying);
    }
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->AwakenTree();
}

} // namespace Engine
