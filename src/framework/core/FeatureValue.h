#pragma once
/// A value of any type passed through the feature manager: a shared property or a query's answer.
/// It answers "is this a T?" as a game programmer expects: exactly for values, and along the class
/// hierarchy for pointers, so a GameSave* published under "save" is also an IGameSave*.
/// An empty value stands for "nothing" (a query handler that returns nullptr gives one).

#include "framework/core/TypeName.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Tarn {

class FeatureValue {
public:
    FeatureValue() = default;
    FeatureValue(std::nullptr_t) {}
    FeatureValue(const char* text) : FeatureValue(std::string(text ? text : "")) {}

    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, FeatureValue> && !std::is_same_v<std::decay_t<T>, std::nullptr_t> &&
             !std::is_same_v<std::decay_t<T>, const char*>) FeatureValue(T value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_pointer_v<V> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<V>>>) {
            if (!value) return;
            auto* raw = const_cast<std::remove_cv_t<std::remove_pointer_t<V>>*>(value);
            m_throwPointer = [raw] { throw raw; };
        } else if constexpr (IsSharedPtr<V>::value) {
            if (!value) return;
            auto* raw = const_cast<std::remove_cv_t<typename V::element_type>*>(value.get());
            m_throwPointer = [raw] { throw raw; };
            m_owner = std::shared_ptr<const void>(value, raw);
        }
        m_value = std::move(value);
    }

    bool IsEmpty() const { return !m_value.has_value(); }

    /// The value as a T, or nothing when it is not one.
    template <class T>
    std::optional<T> As() const {
        if (!m_value.has_value()) return std::nullopt;
        if (const T* exact = std::any_cast<T>(&m_value)) return *exact;
        if constexpr (std::is_pointer_v<T>) {
            if (m_throwPointer) {
                try {
                    m_throwPointer();
                } catch (T converted) {
                    return converted;
                } catch (...) {
                }
            }
        } else if constexpr (IsSharedPtr<T>::value) {
            if (m_throwPointer) {
                try {
                    m_throwPointer();
                } catch (typename T::element_type* converted) {
                    return T(std::const_pointer_cast<void>(m_owner), converted);
                } catch (...) {
                }
            }
        }
        return std::nullopt;
    }

    /// The held type's plain name, for log lines ("null" when empty).
    std::string HeldTypeName() const { return m_value.has_value() ? ShortTypeName(m_value.type()) : "null"; }

private:
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    std::any m_value;
    // Class pointers are thrown and caught as the requested pointer type: the language's own test of
    // "derives from", which works for any pair of classes without a registry.
    std::function<void()> m_throwPointer;
    std::shared_ptr<const void> m_owner;
};

} // namespace Tarn
