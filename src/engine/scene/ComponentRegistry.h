#pragma once
/// Component types by name, for templates and for handlers named in data. The app registers every
/// type in one explicit list at start (no static initialisers), so the order is known.
///
///     registry.Add<Gate>("Gate").Method("Close", &Gate::Close);

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Handler = std::function<void(Component&)>;

    struct Type {
        std::string name;
        std::type_index type;
        Factory factory;
        std::unordered_map<std::string, Handler> methods;

        template <class T>
        Type& Method(const std::string& method, void (T::*fn)()) {
            methods[method] = [fn](Component& c) {
                if (T* t = dynamic_cast<T*>(&c)) (t->*fn)();
            };
            return *this;
        }
    };

    /// The registry templates and handlers use.
    static ComponentRegistry& Shared();

    template <class T>
    Type& Add(std::string name) {
        return AddType(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
    Type& AddType(std::string name, std::type_index type, Factory factory);

    const Type* Find(std::string_view name) const;
    const Type* Find(std::type_index type) const;
    /// The registered name of a component's type, or empty.
    std::string_view NameOf(const Component& c) const;
    /// Names in registration order.
    std::vector<std::string> Names() const;

private:
    std::vector<std::unique_ptr<Type>> m_types;
    std::unordered_map<std::string, Type*> m_byName;
    std::unordered_map<std::type_index, Type*> m_byType;
};

} // namespace Engine
