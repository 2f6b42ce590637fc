#pragma once
/// Finding classes at run time, over the app's FeatureRegistry (C++ has no reflection of its own).
/// Walks modules in load order and classes in declaration order; that order decides the order in which
/// feature modules are activated.

#include "framework/core/FeatureRegistry.h"
#include "framework/core/Logging.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn {

class ReflectionUtils {
public:
    using ClassInfo = FeatureRegistry::ClassInfo;

    static constexpr const char* GAME_MODULE = "game";
    static constexpr const char* GAME_EDITOR_MODULE = "editor";

    static const ClassInfo* FindTypeInGameAssembly(const FeatureRegistry& r, std::string_view typeName) {
        return FindTypeInAssembly(r, GAME_MODULE, typeName);
    }
    static const ClassInfo* FindTypeInGameEditorAssembly(const FeatureRegistry& r, std::string_view typeName) {
        return FindTypeInAssembly(r, GAME_EDITOR_MODULE, typeName);
    }
    /// None when no module has that name; else the module's class of that name, or none.
    static const ClassInfo* FindTypeInAssembly(const FeatureRegistry& r, std::string_view module,
                                               std::string_view typeName) {
        if (!GetAssemblyByName(r, module)) return nullptr;
        for (const ClassInfo& c : r.Classes())
            if (c.module == module && c.name == typeName) return &c;
        return nullptr;
    }
    static bool GetAssemblyByName(const FeatureRegistry& r, std::string_view name) {
        return r.HasModule(std::string(name));
    }

    /// Every concrete class deriving from T (T itself excluded), in discovery order.
    template <class T>
    static std::vector<const ClassInfo*> GetAllConcreteDerivedTypes(const FeatureRegistry& r) {
        std::vector<const ClassInfo*> found;
        try {
            Walk(r, [&](const ClassInfo& c) {
                if (!c.isAbstract && c.type != typeid(T) && c.Is<T>()) found.push_back(&c);
            });
        } catch (const std::exception& ex) {
            Logging::LogError(std::string("ReflectionUtils: failed to GetAllConcreteDerivedTypes. ") + ex.what());
        }
        return found;
    }

    /// Every class assignable to T, T itself and abstract classes included.
    template <class T>
    static std::vector<const ClassInfo*> GetTypesWithInterface(const FeatureRegistry& r) {
        std::vector<const ClassInfo*> found;
        Walk(r, [&](const ClassInfo& c) {
            if (c.Is<T>()) found.push_back(&c);
        });
        return found;
    }

private:
    template <class Fn>
    static void Walk(const FeatureRegistry& r, Fn&& fn) {
        for (const std::string& module : r.Modules())
            for (const ClassInfo& c : r.Classes())
                if (c.module == module) fn(c);
    }
};

} // namespace Tarn
