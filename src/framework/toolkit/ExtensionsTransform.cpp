/*
 * Does the work behind the transform, renderer and sprite helpers. Position and angle setters read
 * the whole vector, replace one component and write it back in the same space. The hierarchy walks
 * recurse over Children() and pass over destroyed ones; DoOnAllTransforms visits the root first,
 * and OnAll builds on it to run a function on the renderers of a chosen type. The sprite helpers
 * change one colour channel or copy a template's look.
 */
#include "framework/toolkit/ExtensionsTransform.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Logging.h"

#include <cmath>

namespace Tarn {

namespace {
// R decides which components are touched. The list is gathered anew for each visited object, so
// several renderers on one object are all handled, and an object without any is simply passed.
template <class R, class Fn>
void OnAll(Engine::Object& me, Fn&& fn) {
    ExtensionsTransform::DoOnAllTransforms(me, [&](Engine::Object& o) {
        std::vector<R*> renderers;
        o.GetComponents(renderers);
        for (R* r : renderers)
            fn(*r);
    });
}
} // namespace

void ExtensionsTransform::SetAxis(Object& me, int axis, float v, bool local) {
    Engine::Vec3 p = local ? me.LocalPosition() : me.Position();
    p[axis] = v;
    if (local)
        me.SetLocalPosition(p);
    else
        me.SetPosition(p);
}

// All three angles are written back, not just the changed one. No wrapping is done here: adding 20
// to an angle read as 350 passes on 370.
void ExtensionsTransform::SetEulerAxis(Object& me, int axis, float degrees, bool local, bool add) {
    Engine::Vec3 e = local ? me.LocalEuler() : me.Euler();
    e[axis] = add ? e[axis] + degrees : degrees;
    if (local)
        me.SetLocalEuler(e);
    else
        me.SetEuler(e);
}

Engine::Vec2 ExtensionsTransform::Rotate(Vec2 v, float degrees) {
    // The factor is pi / 180. With 90 degrees the cosine is about 0 and the sine 1, so (1, 0)
    // becomes about (0, 1).
    float r = degrees * 0.01745329238474369f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Engine::Object* ExtensionsTransform::FindChildRecursive(const Object& me, std::string_view name) {
    for (Object* child : me.Children()) {
        // Skipping a destroyed child also skips everything below it.
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return child;
        if (Object* found = FindChildRecursive(*child, name)) return found;
    }
    return nullptr;
}

void ExtensionsTransform::FindChildrenRecursive(const Object& me, std::string_view name,
                                                std::vector<Object*>& results) {
    for (Object* child : me.Children()) {
        if (child->IsDestroyed()) continue;
        // A match does not end the descent, so a match nested inside another is added too, after
        // its ancestor. The list is appended to, not cleared.
        if (child->Name() == name) results.push_back(child);
        FindChildrenRecursive(*child, name, results);
    }
}

// The root is passed to the action without a destroyed test; only descendants are filtered.
// Inactive objects are visited as well.
void ExtensionsTransform::DoOnAllTransforms(Object& me, const std::function<void(Object&)>& action) {
    action(me);
    for (Object* child : me.Children())
        if (!child->IsDestroyed()) DoOnAllTransforms(*child, action);
}

void ExtensionsTransform::SetMaterialOnAllSpriteRenderers(Object& me, const std::shared_ptr<Engine::Material>& m) {
    OnAll<Engine::SpriteRenderer>(me, [&](Engine::SpriteRenderer& r) { r.SetSharedMaterial(m); });
}

void ExtensionsTransform::SetMaterialOnAllMeshRenderers(Object& me, const std::shared_ptr<Engine::Material>& m) {
    OnAll<Engine::MeshRenderer>(me, [&](Engine::MeshRenderer& r) { r.SetSharedMaterial(m); });
}

void ExtensionsTransform::SetMaterialsOnAllMeshRenderers(Object& me,
                                                         const std::vector<std::shared_ptr<Engine::Material>>& ms) {
    OnAll<Engine::MeshRenderer>(me, [&](Engine::MeshRenderer& r) { r.SetSharedMaterials(ms); });
}

void ExtensionsTransform::SetTextureOnAllMeshRenderers(Object& me, std::string_view textureId,
                                                       const std::shared_ptr<Engine::Texture>& texture) {
    OnAll<Engine::MeshRenderer>(me, [&](Engine::MeshRenderer& r) {
        // Only the first material slot gets the texture, and a renderer without materials is left
        // alone because slot 0 would not exist. The change goes to MaterialInstance(0), not to the
        // shared material.
        if (r.MaterialCount() > 0) r.MaterialInstance(0).SetTexture(textureId, texture);
    });
}

void ExtensionsTransform::SetSortingLayerOnAllSpriteRenderers(Object& me, std::string_view sortLayer) {
    OnAll<Engine::SpriteRenderer>(me, [&](Engine::SpriteRenderer& r) { r.SetSortingLayerName(sortLayer); });
}

void ExtensionsTransform::SetSortingLayerOnAllRenderers(Object& me, std::string_view sortLayer) {
    OnAll<Engine::Renderable>(me, [&](Engine::Renderable& r) { r.SetSortingLayerName(sortLayer); });
}

void ExtensionsSceneObject::LogMissing(const std::string& typeName) {
    Logging::LogError("Expected to find component of type " + typeName + " but found none");
}

Engine::Bounds ExtensionsSceneObject::GetBoundsOfChildren(const Engine::Object& obj) {
    Engine::Bounds box;
    for (Engine::Renderable* r : obj.GetComponentsInChildren<Engine::Renderable>())
        if (r->IsActiveAndEnabled()) box.Encapsulate(r->WorldBounds());
    // With no active renderer nothing was added to the box, so callers get a point at the object
    // instead of an empty box.
    if (box.IsEmpty()) return Engine::Bounds(obj.Position(), obj.Position());
    return box;
}

void ExtensionsSprite::SetSpecialAlpha(Engine::SpriteRenderer& sprite, float a) {
    sprite.SetColor(sprite.GetColor().WithAlpha(a));
}

// Brightness travels in the blue channel of the sprite colour; red, green and alpha are kept.
void ExtensionsSprite::SetSpecialBrightness(Engine::SpriteRenderer& sprite, float brightness) {
    Engine::Color c = sprite.GetColor();
    c.b = brightness;
    sprite.SetColor(c);
}

// The ramp value travels in the red channel, so it can be set independently of brightness and
// alpha.
void ExtensionsSprite::SetSpecialRamp(Engine::SpriteRenderer& sprite, float ramp) {
    Engine::Color c = sprite.GetColor();
    c.r = ramp;
    sprite.SetColor(c);
}

void ExtensionsSprite::SetSortingLayer(Engine::Renderable& renderer, int layer) {
    renderer.SetSortingLayerId(layer);
}

void ExtensionsSprite::ApplyTemplateSprite(Engine::SpriteRenderer& target, const Engine::SpriteRenderer* source) {
    if (!source) {
        // Only the enabled flag changes here; the target keeps its earlier sprite, material and
        // placement.
        target.SetEnabled(false);
        return;
    }
    Engine::Object& to = target.GetObject();
    const Engine::Object& from = source->GetObject();
    // Local values are copied, so both sprites coincide in the world only if their parents are
    // placed alike.
    to.SetLocalScale(from.LocalScale());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    target.SetFlipX(source->FlipX());
    target.SetFlipY(source->FlipY());
    target.SetSprite(source->GetSprite());
    target.SetSortingLayerId(source->SortingLayerId());
    target.SetSortingOrder(source->SortingOrder());
    target.SetSharedMaterial(source->SharedMaterial());
    target.SetColor(source->GetColor());
    // Enabled last, once the whole look is in place, and whatever the source's own enabled flag
    // says.
    target.SetEnabled(true);
}

} // namespace Tarn
