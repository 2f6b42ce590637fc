#pragma once
/// Object templates: JSON files that describe an object tree with its components and their fields.
///
///     {
///       "extends": "world/fence",                 (optional: start from another template)
///       "name": "Gate", "layer": 11, "tag": "Untagged", "active": true,
///       "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
///       "components": [ { "type": "Gate", "m_swingSeconds": 0.4, "m_blocker": "Blocker" } ],
///       "children": [ { "name": "Blocker", ... }, { "embed": "world/post", "name": "Post", "position": [1, 0, 0] } ]
///     }
///
/// Extending or embedding overlays the new fields on the base: components are matched by "type"
/// (and "id" where a type repeats), children by "name", objects merge field by field, and lists are
/// replaced whole. References and handlers (see scene/Links.h) bind once the whole instance exists;
/// then every component gets its create and enable callbacks, depth first.
/// A faulty template is an error naming the file and the place; instantiating it gives none.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class Scene;
class Resources;
class ComponentRegistry;

class Templates {
public:
    Templates(const Resources& resources, const ComponentRegistry& registry);
    ~Templates();

    /// The library the game uses, over the shared resources and component registry.
    static Templates& Shared();

    /// A new instance under `parent` (null: a root), or null if the template is missing or faulty
    /// (logged once per path).
    Object* Instantiate(Scene& scene, std::string_view path, Object* parent = nullptr);
    bool Exists(std::string_view path) const;
    /// What every component of this type in the template's tree (extends and embeds laid in) holds in this field,
    /// where it is a text, in tree order; empty for a missing or faulty template, which is reported when it is
    /// instantiated. Builds nothing, so a copy of the library over the same resources may answer on another thread.
    std::vector<std::string> FieldTexts(std::string_view path, std::string_view componentType, std::string_view field);
    /// Every error in a template, without keeping an instance; empty when it is sound.
    std::vector<std::string> Validate(std::string_view path);
    /// Forgets parsed templates, so that edited files are read again.
    void ReleaseUnused();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Engine
