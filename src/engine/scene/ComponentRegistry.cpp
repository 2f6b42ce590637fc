/*
 * Stores component types in registration order, with two maps that find the same records by name
 * or by C++ type.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/base/Log.h"

namespace Engine {

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::Type& ComponentRegistry::AddType(std::string name, std::type_index type, Factory factory) {
    if (auto it = m_byName.find(name); it != m_byName.end()) {
        // Registering twice (tests, or a second app in one process) keeps the first.
        return *it->second;
    }
    // Each record has its own allocation, so the returned reference and the pointers in both maps
    // hold as the list grows.
    m_types.push_back(std::make_unique<Type>(Type{name, type, std::move(factory), {}}));
    Type* t = m_types.back().get();
    m_byName[name] = t;
    // Does not overwrite: a C++ type registered under two names is found by either, but NameOf
    // gives the first.
    m_byType.emplace(type, t);
    return *t;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

std::string_view ComponentRegistry::NameOf(const Component& c) const {
    // Component is polymorphic, so typeid gives the object's actual class, not Component.
    const Type* t = Find(std::type_index(typeid(c)));
    return t ? std::string_view(t->name) : std::string_view{};
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& t : m_types)
        names.push_back(t->name);
    return names;
}

} // namespace Engine
