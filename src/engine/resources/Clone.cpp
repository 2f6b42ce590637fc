/*
 * Duplicates an object tree within its scene in several passes whose order matters. CopyTree first
 * creates the objects and bare components and tells the binder which copy stands for which
 * original. CloneObject then carries the fields over as JSON text, binds the links, applies
 * inactive flags and finally awakens the tree.
 */
#include "engine/resources/Clone.h"

#include "engine/base/Log.h"
#include "engine/records/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

#include <typeindex>

namespace Engine {

namespace {

struct Copied {
    const Component* original;
    Component* clone;
};

// Creates each parent before its children and keeps sibling order, which the later pairing of
// originals and copies relies on. Dead components and destroyed children are skipped. `components`
// collects the pairs whose fields still have to be copied.
Object& CopyTree(const Object& original, Object* parent, const ComponentRegistry& registry, LinkBinder& binder,
                 std::vector<Copied>& components) {
    Scene& scene = original.GetScene();
    Object& copy = scene.CreateObject(original.Name(), parent);
    binder.AddRemap(original, copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component& c = original.ComponentAt(i);
        if (!c.IsAlive()) continue;
        // typeid on the reference yields the component's actual class, not Component.
        const ComponentRegistry::Type* type = registry.Find(std::type_index(typeid(c)));
        if (!type) {
            Log::Warningf("Clone of '{}' leaves out a component of an unregistered type", original.Name());
            continue;
        }
        Component& made = copy.AttachComponent(type->factory());
        binder.AddRemap(c, made);
        components.push_back({&c, &made});
    }
    for (Object* child : original.Children())
        if (!child->IsDestroyed()) CopyTree(*child, &copy, registry, binder, components);
    return copy;
}

} // namespace

Object& CloneObject(const Object& original, Object* parent) {
    return CloneObject(original, parent, ComponentRegistry::Shared());
}

Object& CloneObject(const Object& original, Object* parent, const ComponentRegistry& registry) {
    LinkBinder binder;
    std::vector<Copied> components;
    Object& root = CopyTree(original, parent, registry, binder, components);
    // Fields are copied once every object and component exists, so links can be remapped.
    for (const Copied& c : components) {
        // The holder is set anew for each component, before its fields are read.
        binder.SetHolder(&c.clone->GetObject(), c.clone->GetObject().Name());
        std::string fields = ToJson(const_cast<Component&>(*c.original));
        ReadResult result = FromJson(fields, *c.clone, ReadMode::Lenient);
        // A failed read is logged and the clone goes on, so the caller still gets an object.
        if (!result.Ok()) Log::Errorf("Clone of '{}': {}", original.Name(), result.error);
        if (!c.original->IsEnabled()) c.clone->SetEnabled(false);
    }
    for (const std::string& e : binder.BindAll())
        Log::Errorf("Clone of '{}': {}", original.Name(), e);
    // Activity last, so an inactive copy never enables what it holds.
    std::vector<std::pair<const Object*, Object*>> pairs;
    // Walks both trees side by side. j counts live children only, matching what CopyTree created:
    // with children A, B (destroyed) and C, C pairs with copy child 1.
    auto collect = [&](auto& self, const Object& o, Object& c) -> void {
        pairs.emplace_back(&o, &c);
        size_t j = 0;
        for (Object* child : o.Children()) {
            if (child->IsDestroyed()) continue;
            self(self, *child, c.Child(j++));
        }
    };
    collect(collect, original, root);
    // Compares each object's own flag, so a child that is inactive only through its parent keeps
    // its own flag on.
    for (auto& [o, c] : pairs)
        if (!o->IsActiveSelf()) c->SetActive(false);
    root.AwakenTree();
    return root;
}

} // namespace Engine
