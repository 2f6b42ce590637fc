#pragma once
/// A field authored as one of a fixed set of names ("cone", "InOutSine") instead of a number.
///
///     constexpr NamedValue<Shape> SHAPE_NAMES[] = {{"point", Shape::Point}, {"cone", Shape::Cone}};
///     void Fields(FieldVisitor& v) override { ChoiceField(v, "kind", m_kind, SHAPE_NAMES); }
///
/// Inside a template an unknown name is an authoring error naming the file and the place (reported
/// when the instance's links bind, so the instance is not made); elsewhere it is logged and the field
/// keeps its value. Written back as its name.

#include "engine/base/Log.h"
#include "engine/records/Record.h"
#include "engine/scene/Links.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

template <class E>
struct NamedValue {
    std::string_view name;
    E value;
};

template <class E>
class NamedChoice final : public LinkField {
public:
    NamedChoice(E& value, std::span<const NamedValue<E>> names) : m_value(value), m_names(names) {}

    void Read(std::string_view text) override {
        for (const NamedValue<E>& n : m_names)
            if (n.name == text) {
                m_value = n.value;
                return;
            }
        std::string error = "unknown value '" + std::string(text) + "'; expected " + Expected();
        if (LinkBinder* binder = LinkBinder::Current())
            binder->Add(std::string(text), [error](Object&, std::string& out) {
                out = error;
                return false;
            });
        else
            Log::Error(error);
    }

    std::string Write() const override {
        for (const NamedValue<E>& n : m_names)
            if (n.value == m_value) return std::string(n.name);
        return {};
    }

private:
    std::string Expected() const {
        std::string list;
        for (const NamedValue<E>& n : m_names)
            list += (list.empty() ? "" : ", ") + std::string(n.name);
        return list;
    }

    E& m_value;
    std::span<const NamedValue<E>> m_names;
};

template <class E, size_t N>
void ChoiceField(FieldVisitor& v, std::string_view name, E& value, const NamedValue<E> (&names)[N]) {
    NamedChoice<E> choice(value, std::span<const NamedValue<E>>(names, N));
    v.Link(name, choice);
}

/// The name a table gives a value, or empty.
template <class E, size_t N>
std::string_view NameOf(E value, const NamedValue<E> (&names)[N]) {
    for (const NamedValue<E>& n : names)
        if (n.value == value) return n.name;
    return {};
}

/// Looks a name up in a table; false when it is not there.
template <class E, size_t N>
bool FindNamed(std::string_view name, const NamedValue<E> (&names)[N], E& out) {
    for (const NamedValue<E>& n : names)
        if (n.name == name) {
            out = n.value;
            return true;
        }
    return false;
}

} // namespace Engine
