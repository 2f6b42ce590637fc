#pragma once
/// A named state of an interface element ("SHOWN", "PRESSED" ...). States are compared by name; the
/// name's hash is worked out once and kept, so comparing is cheap. A state may also be none (an
/// element that was never given one): two nones are equal, and a none differs from every state.

#include "engine/base/TextHash.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Tarn {

class UIElementState {
public:
    /// None.
    UIElementState() = default;
    UIElementState(std::string key) : m_key(std::move(key)), m_present(true) {}
    UIElementState(const char* key) : UIElementState(std::string(key)) {}
    static UIElementState Create(std::string key) { return UIElementState(std::move(key)); }
    /// A key as authored: an empty one is none.
    static UIElementState FromAuthored(std::string key) {
        return key.empty() ? UIElementState() : UIElementState(std::move(key));
    }

    bool IsNone() const { return !m_present; }
    explicit operator bool() const { return m_present; }
    const std::string& Name() const { return m_key; }
    operator const std::string&() const { return m_key; }
    /// The key's hash; 0 for none or an empty key.
    int32_t GetHashCode() const {
        if (m_hash == 0 && !m_key.empty()) m_hash = static_cast<int32_t>(Engine::TextHash32(m_key));
        return m_hash;
    }

    friend bool operator==(const UIElementState& a, const UIElementState& b) {
        if (a.m_present != b.m_present) return false;
        return !a.m_present || (a.GetHashCode() == b.GetHashCode() && a.m_key == b.m_key);
    }

private:
    std::string m_key;
    mutable int32_t m_hash = 0;
    bool m_present = false;
};

/// The states the framework itself sets.
struct UIElementStateDefines {
    static const UIElementState& PRESSED() { return Get("PRESSED"); }
    static const UIElementState& RELEASED() { return Get("RELEASED"); }
    static const UIElementState& SHOWN() { return Get("SHOWN"); }
    static const UIElementState& HIDDEN() { return Get("HIDDEN"); }
    static const UIElementState& ENABLED() { return Get("ENABLED"); }
    static const UIElementState& SELECTED() { return Get("SELECTED"); }
    static const UIElementState& DISABLED() { return Get("DISABLED"); }
    static const UIElementState& NON_INTERACTIVE() { return Get("NON_INTERACTIVE"); }

private:
    static const UIElementState& Get(const char* key);
};

} // namespace Tarn

template <>
struct std::hash<Tarn::UIElementState> {
    size_t operator()(const Tarn::UIElementState& s) const { return static_cast<uint32_t>(s.GetHashCode()); }
};
