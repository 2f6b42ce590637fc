#pragma once
/// The one explicit, ordered list of the classes the game is made of, filled by the app at start:
/// modules in load order, classes in declaration order within each. The feature manager activates,
/// initialises and updates feature modules in this order. No static initialiser adds to it.
///
///     registry.Module("framework").Add<StatsFeature>();
///     registry.Module("features").Add<AdProviderFeature>().Add<DesktopAds>();

#include "framework/core/GameFeature.h"
#include "framework/core/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Tarn {

class FeatureRegistry {
public:
    struct ClassInfo {
        std::string name;
        std::string module;
        std::type_index type;
        bool isAbstract = false;
        /// Set for feature modules: the slot (the ancestor deriving GameFeature directly).
        std::type_index slot = typeid(void);
        std::string slotName;
        /// Set for concrete feature modules.
        std::function<std::unique_ptr<GameFeature>(FeatureManager&)> create;
        /// Throws a null pointer to the class, so that "derives from" is answered by catching it.
        std::function<void()> throwPointer;

        /// Whether this class is T or derives from it.
        template <class T>
        bool Is() const {
            try {
                throwPointer();
            } catch (const T*) {
                return true;
            } catch (...) {
            }
            return false;
        }
    };

    /// Starts (or continues) the module that the next Add calls fill.
    FeatureRegistry& Module(std::string name) {
        m_currentModule = std::move(name);
        if (!HasModule(m_currentModule)) m_modules.push_back(m_currentModule);
        return *this;
    }

    template <class C>
    FeatureRegistry& Add() {
        ClassInfo info{TypeName<C>(), m_currentModule, typeid(C)};
        info.isAbstract = std::is_abstract_v<C>;
        info.throwPointer = [] { throw static_cast<const C*>(nullptr); };
        if constexpr (std::is_base_of_v<GameFeature, C>) {
            using Slot = typename C::FeatureSlot;
            static_assert(std::is_base_of_v<Slot, C> && std::is_base_of_v<GameFeature, Slot>,
                          "a feature's FeatureSlot must be its own slot base");
            info.slot = typeid(Slot);
            info.slotName = TypeName<Slot>();
            if constexpr (!std::is_abstract_v<C>)
                info.create = [](FeatureManager& fm) { return std::unique_ptr<GameFeature>(new C(fm)); };
        }
        m_classes.push_back(std::move(info));
        return *this;
    }

    const std::vector<ClassInfo>& Classes() const { return m_classes; }
    const std::vector<std::string>& Modules() const { return m_modules; }
    bool HasModule(const std::string& name) const {
        for (const std::string& m : m_modules)
            if (m == name) return true;
        return false;
    }

private:
    std::vector<ClassInfo> m_classes;
    std::vector<std::string> m_modules;
    std::string m_currentModule = "game";
};

} // namespace Tarn
