/*
 * Turns JSON templates into live object trees. Resolve loads a file, overlays it on what it
 * extends, expands its embeds and caches the finished JSON. Build then creates objects and
 * components from that JSON, while a LinkBinder gathers links to bind once the whole tree exists.
 * Instantiate and Validate share these steps and differ in what they do with errors: the first
 * logs them and discards the tree, the second returns them. FieldTexts stops at the resolved JSON
 * and builds nothing.
 */
#include "engine/resources/Templates.h"

#include "engine/base/Log.h"
#include "engine/records/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <set>
#include <unordered_map>

namespace Engine {

using Json = nlohmann::ordered_json;

namespace {

constexpr int MAX_DEPTH = 16; // of extends and embeds, to stop cycles

// Build reports any other key as an error, so a new node field must be added here as well as read
// there.
const std::set<std::string> NODE_KEYS = {"name",  "active",     "layer",    "tag",   "position", "rotation",
                                         "scale", "components", "children", "embed", "extends"};

/// Overlays `over` onto `base` as the header describes.
void Merge(Json& base, const Json& over);

// Matches items by `key`, plus "#" and the id when there is one. An override of type "Sprite" with
// id "b" has the key "Sprite#b" and changes only that entry, not a plain "Sprite" or "Sprite#a".
// The first match is merged in place, so the base order holds. Items without a match, or with
// neither key nor id, are appended.
void MergeList(Json& base, const Json& over, const char* key) {
    auto keyOf = [key](const Json& j) -> std::string {
        if (!j.is_object()) return {};
        std::string k = j.value(key, std::string());
        if (j.contains("id") && j["id"].is_string()) k += "#" + j["id"].get<std::string>();
        return k;
    };
    // Merge passes base[k], which is null when the base had no such list; this makes it an array
    // to append to.
    if (!base.is_array()) base = Json::array();
    for (const Json& item : over) {
        std::string k = keyOf(item);
        bool merged = false;
        if (!k.empty())
            for (Json& existing : base)
                if (keyOf(existing) == k) {
                    Merge(existing, item);
                    merged = true;
                    break;
                }
        if (!merged) base.push_back(item);
    }
}

// Overlays recursively. Objects merge key by key, "components" and "children" merge by item, and
// everything else is replaced whole. Laying {"layer": 2} over {"layer": 1, "tag": "a"} gives layer
// 2 and keeps the tag, while a "position" list replaces all three numbers.
void Merge(Json& base, const Json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& k = it.key();
        if (k == "components" && it->is_array())
            MergeList(base[k], *it, "type");
        else if (k == "children" && it->is_array())
            MergeList(base[k], *it, "name");
        else if (it->is_object() && base.contains(k) && base[k].is_object())
            Merge(base[k], *it);
        else
            base[k] = *it;
    }
}

// `out` may be partly overwritten when this returns false, so use it only after true.
bool ReadVec3(const Json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

} // namespace

// Keeps references to the resources and the registry, so both must outlive it. `cache` holds fully
// resolved templates, and `reported` the paths whose errors have been logged.
struct Templates::Impl {
    const Resources& resources;
    const ComponentRegistry& registry;
    std::unordered_map<std::string, std::shared_ptr<const Json>> cache;
    std::set<std::string> reported;

    Impl(const Resources& r, const ComponentRegistry& c) : resources(r), registry(c) {}

    std::string FileOf(const std::string& path) const {
        auto f = resources.Find(path, ".json");
        return f ? f->string() : path + ".json";
    }

    /// The template with every extends and embed resolved.
    std::shared_ptr<const Json> Resolve(const std::string& path, std::vector<std::string>& errors, int depth = 0) {
        // Only successes are cached, so a template that failed is read again on the next request.
        if (auto it = cache.find(path); it != cache.end()) return it->second;
        // A template enters the cache only once finished, so one that extends itself keeps
        // recursing until this stops it. Depths 0 to 16 are allowed; a longer chain without a
        // cycle is refused too.
        if (depth > MAX_DEPTH) {
            errors.push_back(path + ": templates extend or embed each other in a cycle");
            return nullptr;
        }
        auto text = resources.LoadText(path, ".json");
        if (!text) {
            errors.push_back("no template '" + path + "'");
            return nullptr;
        }
        // The false argument turns parse exceptions off; bad text comes back as a discarded value.
        Json j = Json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            errors.push_back(FileOf(path) + ": not a JSON object");
            return nullptr;
        }
        if (j.contains("extends")) {
            if (!j["extends"].is_string()) {
                errors.push_back(FileOf(path) + ": /extends must be a template path");
                return nullptr;
            }
            auto base = Resolve(j["extends"].get<std::string>(), errors, depth + 1);
            if (!base) return nullptr;
            // The cached base is shared and const, so the overlay goes onto a copy. "extends" is
            // erased first, or the merge would carry it into the result.
            Json merged = *base;
            j.erase("extends");
            Merge(merged, j);
            j = std::move(merged);
        }
        // Runs after the merge. The base's own embeds were expanded when it was resolved, so an
        // extending template can override objects inside them by name.
        if (!ResolveEmbeds(j, FileOf(path), "", errors, depth)) return nullptr;
        auto resolved = std::make_shared<const Json>(std::move(j));
        // Callers hold their own shared_ptr, so clearing the cache does not pull the JSON from
        // under them.
        cache[path] = resolved;
        return resolved;
    }

    // Replaces embedding children in place and stops at the first error. `place` grows into a path
    // such as "/children/0/children/2" for the messages. A child that is not an object passes
    // through here and is reported by Build.
    bool ResolveEmbeds(Json& node, const std::string& file, const std::string& place, std::vector<std::string>& errors,
                       int depth) {
        if (!node.contains("children")) return true;
        Json& children = node["children"];
        if (!children.is_array()) {
            errors.push_back(file + ": " + place + "/children must be a list");
            return false;
        }
        for (size_t i = 0; i < children.size(); ++i) {
            Json& child = children[i];
            std::string at = place + "/children/" + std::to_string(i);
            if (child.is_object() && child.contains("embed")) {
                if (!child["embed"].is_string()) {
                    errors.push_back(file + ": " + at + "/embed must be a template path");
                    return false;
                }
                auto embedded = Resolve(child["embed"].get<std::string>(), errors, depth + 1);
                if (!embedded) return false;
                // The keys written beside "embed" act as overrides: {"embed": "Ui/Button", "name":
                // "Ok"} yields the whole Ui/Button tree with its root named Ok.
                Json merged = *embedded;
                Json over = child;
                over.erase("embed");
                Merge(merged, over);
                child = std::move(merged);
                // The override may bring embeds of its own among the children it adds.
                if (!ResolveEmbeds(child, file, at, errors, depth + 1)) return false;
            } else if (!ResolveEmbeds(child, file, at, errors, depth)) {
                return false;
            }
        }
        return true;
    }

    // Records errors and carries on, so one run can report several. It returns null only when the
    // node itself is not an object, which means a non-null result may still be incomplete: callers
    // must check `errors` and destroy the tree.
    Object* Build(Scene& scene, const Json& node, Object* parent, const std::string& file, const std::string& place,
                  LinkBinder& binder, std::vector<std::string>& errors) {
        if (!node.is_object()) {
            errors.push_back(file + ": " + place + " must be an object");
            return nullptr;
        }
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!NODE_KEYS.count(it.key())) errors.push_back(file + ": " + place + "/" + it.key() + ": unknown field");
        Object& o = scene.CreateObject(node.value("name", std::string("Object")), parent);
        if (node.contains("tag") && node["tag"].is_string()) o.SetTag(node["tag"].get<std::string>());
        if (node.contains("layer")) {
            if (node["layer"].is_number_integer())
                o.SetLayer(node["layer"].get<int>());
            else
                errors.push_back(file + ": " + place + "/layer must be a whole number");
        }
        Vec3 v;
        // Pairs each key with its setter, so all three share one check. "rotation" goes through
        // SetLocalEuler and is therefore written as three angles.
        struct {
            const char* key;
            void (Object::*set)(Vec3);
        } placement[] = {{"position", &Object::SetLocalPosition},
                         {"rotation", &Object::SetLocalEuler},
                         {"scale", &Object::SetLocalScale}};
        for (const auto& p : placement) {
            if (!node.contains(p.key)) continue;
            if (ReadVec3(node[p.key], v))
                (o.*p.set)(v);
            else
                errors.push_back(file + ": " + place + "/" + p.key + " must be three numbers");
        }
        if (node.contains("components")) {
            const Json& list = node["components"];
            for (size_t i = 0; i < list.size(); ++i)
                AddComponent(o, list[i], file, place + "/components/" + std::to_string(i), binder, errors);
        }
        if (node.contains("children")) {
            const Json& list = node["children"];
            // The returned child is not needed, since a failure is already in `errors`.
            for (size_t i = 0; i < list.size(); ++i)
                Build(scene, list[i], &o, file, place + "/children/" + std::to_string(i), binder, errors);
        }
        // Last, so that an inactive subtree's components are never enabled while it is built.
        if (node.contains("active") && node["active"].is_boolean()) o.SetActive(node["active"].get<bool>());
        return &o;
    }

    void AddComponent(Object& o, const Json& authored, const std::string& file, const std::string& place,
                      LinkBinder& binder, std::vector<std::string>& errors) {
        if (!authored.is_object() || !authored.contains("type") || !authored["type"].is_string()) {
            errors.push_back(file + ": " + place + " needs a \"type\"");
            return;
        }
        std::string typeName = authored["type"].get<std::string>();
        const ComponentRegistry::Type* type = registry.Find(typeName);
        if (!type) {
            errors.push_back(file + ": " + place + "/type: unknown component '" + typeName + "'");
            return;
        }
        // Attached before its fields are read. If the read fails the component stays on the
        // object, and goes when the caller destroys the tree.
        Component& c = o.AttachComponent(type->factory());
        Json fields = authored;
        // The read is strict, so keys that belong to the template format are taken out first. "id"
        // serves only to tell components apart in MergeList.
        fields.erase("type");
        fields.erase("id");
        bool enabled = true;
        if (fields.contains("enabled")) {
            enabled = fields["enabled"].is_boolean() ? fields["enabled"].get<bool>() : true;
            fields.erase("enabled");
        }
        // Set before the read, so the binder has this object and place when the component's fields
        // come in.
        binder.SetHolder(&o, file + ": " + place);
        ReadResult result = FromJson(fields.dump(), c, ReadMode::Strict);
        if (!result.Ok()) errors.push_back(file + ": " + place + result.error);
        if (!enabled) c.SetEnabled(false);
    }
};

Templates::Templates(const Resources& resources, const ComponentRegistry& registry)
    : m_impl(std::make_unique<Impl>(resources, registry)) {}

// Defined here, where Impl is a complete type that can be deleted.
Templates::~Templates() = default;

Templates& Templates::Shared() {
    // Resources::Shared() is constructed first as an argument, so at exit it is destroyed after
    // this object.
    static Templates t(Resources::Shared(), ComponentRegistry::Shared());
    return t;
}

// Tells only that the file is there; it may still fail to resolve or build.
bool Templates::Exists(std::string_view path) const {
    return m_impl->resources.Exists(path, ".json");
}

// All or nothing: the caller gets a tree without errors, or null with the partial tree removed
// from the scene.
Object* Templates::Instantiate(Scene& scene, std::string_view path, Object* parent) {
    std::string key(path);
    std::vector<std::string> errors;
    auto resolved = m_impl->Resolve(key, errors);
    Object* root = nullptr;
    if (resolved) {
        LinkBinder binder;
        root = m_impl->Build(scene, *resolved, parent, m_impl->FileOf(key), "", binder, errors);
        // Links are bound only for a clean build, as a tree with errors is discarded anyway.
        if (root && errors.empty())
            for (std::string& e : binder.BindAll())
                errors.push_back(std::move(e));
    }
    if (!errors.empty()) {
        // insert().second is true only the first time, so a template requested every frame logs
        // its errors once, until ReleaseUnused().
        if (m_impl->reported.insert(key).second)
            for (const std::string& e : errors)
                Log::Error(e);
        if (root) root->DestroyImmediate();
        return nullptr;
    }
    // root cannot be null here, because Build adds an error whenever it returns null. Waking comes
    // last, so a discarded tree is never awakened.
    root->AwakenTree();
    return root;
}

namespace {

// Lists a node's own matches before those of its children, in template order. Values that are not
// strings are skipped.
void CollectFieldTexts(const Json& node, std::string_view type, std::string_view field, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const Json& c : *components) {
            if (!c.is_object()) continue;
            auto t = c.find("type");
            auto f = c.find(field);
            if (t != c.end() && t->is_string() && t->get_ref<const std::string&>() == type && f != c.end() &&
                f->is_string())
                out.push_back(f->get<std::string>());
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children)
            CollectFieldTexts(child, type, field, out);
}

} // namespace

std::vector<std::string> Templates::FieldTexts(std::string_view path, std::string_view componentType,
                                               std::string_view field) {
    std::vector<std::string> errors;
    std::vector<std::string> texts;
    // Resolve errors are dropped here, so a template that does not resolve looks the same as one
    // without matches: an empty list.
    if (auto resolved = m_impl->Resolve(std::string(path), errors))
        CollectFieldTexts(*resolved, componentType, field, texts);
    return texts;
}

// Does a full build in a scene of its own, without awakening the tree or logging. `reported` is
// untouched, so a later Instantiate still logs the same errors.
std::vector<std::string> Templates::Validate(std::string_view path) {
    std::string key(path);
    std::vector<std::string> errors;
    auto resolved = m_impl->Resolve(key, errors);
    if (!resolved) return errors;
    Scene scratch;
    LinkBinder binder;
    Object* root = m_impl->Build(scratch, *resolved, nullptr, m_impl->FileOf(key), "", binder, errors);
    // Bound even after build errors, unlike in Instantiate, so the caller sees link problems in
    // the same pass.
    for (std::string& e : binder.BindAll())
        errors.push_back(std::move(e));
    if (root) root->DestroyImmediate();
    return errors;
}

// After this, templates are read from disk again and their errors are logged anew.
void Templates::ReleaseUnused() {
    m_impl->cache.clear();
    m_impl->reported.clear();
}

} // namespace Engine
