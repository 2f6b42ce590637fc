/*
 * Stateless helpers that change part of an object's placement and walk its hierarchy. The
 * single-axis setters funnel into SetAxis, SetScaleAxis and SetEulerAxis, where axis 0 is x, 1 is
 * y and 2 is z. The recursive searches take the object's children as their starting point and
 * leave out a destroyed child with its whole subtree. Component lookups come in two forms: silent
 * template walks, and variants that log an error when nothing is found.
 */
#pragma once
/// Operations on scene objects' placement and hierarchy, and on their renderers.

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
// Forward declarations are enough because these types appear here only behind references and
// pointers; code that uses their members needs the full headers.
class Material;
class Texture;
class SpriteRenderer;
class Renderable;
} // namespace Engine

namespace Tarn {

class ExtensionsTransform {
public:
    using Object = Engine::Object;
    using Vec2 = Engine::Vec2;

    // The current world z is read and written back, so moving in 2D keeps the object's depth.
    static void SetAbsolutePos2D(Object& me, Vec2 p) { me.SetPosition({p.x, p.y, me.Position().z}); }
    static void SetAbsolutePos2D(Object& me, float x, float y) { SetAbsolutePos2D(me, Vec2(x, y)); }
    // This works on the world position: under a rotated parent, changing one world axis can alter
    // several local coordinates.
    static void SetAbsolutePosX(Object& me, float v) { SetAxis(me, 0, v, false); }
    static void SetAbsolutePosY(Object& me, float v) { SetAxis(me, 1, v, false); }
    static void SetAbsolutePosZ(Object& me, float v) { SetAxis(me, 2, v, false); }
    static void SetLocalPos2D(Object& me, Vec2 p) { me.SetLocalPosition({p.x, p.y, me.LocalPosition().z}); }
    static void SetLocalPos2D(Object& me, float x, float y) { SetLocalPos2D(me, Vec2(x, y)); }
    static void SetLocalPosX(Object& me, float v) { SetAxis(me, 0, v, true); }
    static void SetLocalPosY(Object& me, float v) { SetAxis(me, 1, v, true); }
    static void SetLocalPosZ(Object& me, float v) { SetAxis(me, 2, v, true); }
    static void SetLocalScaleX(Object& me, float v) { SetScaleAxis(me, 0, v); }
    static void SetLocalScaleY(Object& me, float v) { SetScaleAxis(me, 1, v); }
    static void SetLocalScaleZ(Object& me, float v) { SetScaleAxis(me, 2, v); }
    // Keeps the z scale, while SetLocalScale below overwrites all three axes with one value.
    static void SetLocalScale2D(Object& me, Vec2 s) { me.SetLocalScale({s.x, s.y, me.LocalScale().z}); }
    static void SetLocalScale(Object& me, float all) { me.SetLocalScale(Engine::Vec3(all)); }
    // The two flags passed on are local and add. The SetLocalRot and SetAbsoluteRot setters
    // replace the angle, so calling one twice with the same value changes nothing more.
    static void SetLocalRotX(Object& me, float degrees) { SetEulerAxis(me, 0, degrees, true, false); }
    static void SetLocalRotY(Object& me, float degrees) { SetEulerAxis(me, 1, degrees, true, false); }
    static void SetLocalRotZ(Object& me, float degrees) { SetEulerAxis(me, 2, degrees, true, false); }
    static void SetAbsoluteRotX(Object& me, float degrees) { SetEulerAxis(me, 0, degrees, false, false); }
    static void SetAbsoluteRotY(Object& me, float degrees) { SetEulerAxis(me, 1, degrees, false, false); }
    static void SetAbsoluteRotZ(Object& me, float degrees) { SetEulerAxis(me, 2, degrees, false, false); }
    // Adds to the Euler angle as read back, so repeated calls accumulate: two calls with 15 turn
    // the angle by 30. The delta is in degrees per call, with no frame time applied.
    static void RotateLocalX(Object& me, float delta) { SetEulerAxis(me, 0, delta, true, true); }
    static void RotateLocalY(Object& me, float delta) { SetEulerAxis(me, 1, delta, true, true); }
    static void RotateLocalZ(Object& me, float delta) { SetEulerAxis(me, 2, delta, true, true); }
    /// Turned counter-clockwise by degrees.
    static Vec2 Rotate(Vec2 v, float degrees);
    // Copies values relative to the parent and does not reparent. Under differently placed parents
    // the two objects end up at different world placements.
    static void CopyTransform(Object& me, const Object& source) {
        me.SetLocalPosition(source.LocalPosition());
        me.SetLocalRotation(source.LocalRotation());
        me.SetLocalScale(source.LocalScale());
    }
    /// Depth first, each child tested and then searched before the next; `me` itself is not tested.
    static Object* FindChildRecursive(const Object& me, std::string_view name);
    // Collects matches by the same walk as FindChildRecursive but goes on to the end. Results are
    // appended, so clear the list first if it is reused.
    static void FindChildrenRecursive(const Object& me, std::string_view name, std::vector<Object*>& results);
    /// The first component of the kind among the descendants (not `me`), inactive ones included.
    template <class T>
    static T* GetComponentInChildrenTemplate(const Object& me) {
        for (Object* child : me.Children()) {
            if (child->IsDestroyed()) continue;
            // A child's own component wins over those deeper down, and the whole subtree of one
            // child is searched before its next sibling.
            if (T* t = child->GetComponent<T>()) return t;
            if (T* t = GetComponentInChildrenTemplate<T>(*child)) return t;
        }
        return nullptr;
    }
    // Takes at most one component per object, since GetComponent yields a single pointer, and
    // appends parents before their descendants. `me` itself is not included.
    template <class T>
    static void GetComponentsInChildrenTemplate(const Object& me, std::vector<T*>& results) {
        for (Object* child : me.Children()) {
            if (child->IsDestroyed()) continue;
            if (T* t = child->GetComponent<T>()) results.push_back(t);
            GetComponentsInChildrenTemplate<T>(*child, results);
        }
    }
    // Passes true as the second argument, which ExtensionsSceneObject::SetLayer leaves at its
    // default.
    static void SetLayerOnAllChildren(Object& me, int layerId) { me.SetLayer(layerId, true); }
    static void DoOnAllTransforms(Object& me, const std::function<void(Object&)>& action);
    static void SetMaterialOnAllSpriteRenderers(Object& me, const std::shared_ptr<Engine::Material>& material);
    static void SetMaterialOnAllMeshRenderers(Object& me, const std::shared_ptr<Engine::Material>& material);
    static void SetMaterialsOnAllMeshRenderers(Object& me,
                                               const std::vector<std::shared_ptr<Engine::Material>>& materials);
    static void SetTextureOnAllMeshRenderers(Object& me, std::string_view textureId,
                                             const std::shared_ptr<Engine::Texture>& texture);
    static void SetSortingLayerOnAllSpriteRenderers(Object& me, std::string_view sortLayer);
    static void SetSortingLayerOnAllRenderers(Object& me, std::string_view sortLayer);

private:
    // With local set the position is read and written relative to the parent, otherwise in world
    // space; both steps must use the same space or the other two axes would shift.
    static void SetAxis(Object& me, int axis, float v, bool local);
    static void SetScaleAxis(Object& me, int axis, float v) {
        Engine::Vec3 s = me.LocalScale();
        s[axis] = v;
        me.SetLocalScale(s);
    }
    // With add the degrees are summed onto the current angle, without it they replace it.
    static void SetEulerAxis(Object& me, int axis, float degrees, bool local, bool add);
};

class ExtensionsSceneObject {
public:
    static void SetLayer(Engine::Object& go, int layer) { go.SetLayer(layer); }
    /// The component, or none with the error "Expected to find component of type <T> but found none".
    template <class T>
    static T* GetComponentSafe(const Engine::Object& obj);
    // Reports a miss like GetComponentSafe, but leaves the search to the engine's
    // GetComponentInChildren instead of the template walk above.
    template <class T>
    static T* GetComponentInChildrenSafe(const Engine::Object& obj);
    /// The components of the kind on the direct children, in child order, until the array is full.
    template <class T>
    static int GetComponentsInChildrenNonAlloc(const Engine::Object& obj, std::vector<T*>& found) {
        // The vector's size is its capacity here, so the caller must size it beforehand; an empty
        // vector gives 0.
        size_t stored = 0;
        for (Engine::Object* child : obj.Children()) {
            if (stored >= found.size()) break;
            if (child->IsDestroyed()) continue;
            // Slots are filled from the front without gaps, and children lacking the component use
            // none. With 4 slots and 2 matches the result is 2, and slots 2 and 3 keep their old
            // contents.
            if (T* t = child->GetComponent<T>()) found[stored++] = t;
        }
        return static_cast<int>(stored);
    }
    /// The world box of every active renderer below the object (itself included); a zero box at its
    /// position when it has none.
    static Engine::Bounds GetBoundsOfChildren(const Engine::Object& obj);

private:
    // Not a template, so its body can stay in the source file and this header needs no logging
    // include.
    static void LogMissing(const std::string& typeName);
};

class ExtensionsSprite {
public:
    // The alpha, brightness and ramp setters each replace one channel of the sprite colour, so
    // they can be combined in any order.
    static void SetSpecialAlpha(Engine::SpriteRenderer& sprite, float a);
    static void SetSpecialBrightness(Engine::SpriteRenderer& sprite, float brightness);
    static void SetSpecialRamp(Engine::SpriteRenderer& sprite, float ramp);
    static void SetSortingLayer(Engine::Renderable& renderer, int layer);
    /// Copies the source's look and placement onto the target and enables it; no source disables it.
    static void ApplyTemplateSprite(Engine::SpriteRenderer& target, const Engine::SpriteRenderer* source);
};

} // namespace Tarn

#include "framework/core/TypeName.h"

namespace Tarn {

// The body is in the header because each caller's T must be instantiated from it.
template <class T>
T* ExtensionsSceneObject::GetComponentSafe(const Engine::Object& obj) {
    T* t = obj.GetComponent<T>();
    // The error does not stop the call: null is still returned, and callers have to test for it.
    if (!t) LogMissing(TypeName<T>());
    return t;
}

template <class T>
T* ExtensionsSceneObject::GetComponentInChildrenSafe(const Engine::Object& obj) {
    T* t = obj.GetComponentInChildren<T>();
    if (!t) LogMissing(TypeName<T>());
    return t;
}

} // namespace Tarn
