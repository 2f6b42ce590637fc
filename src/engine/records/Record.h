#pragma once
/// A record lists its fields once, in Fields(); that one list serves saving, loading and authoring.
///
///     struct Progress : Record {
///         int32_t m_street = 0;
///         std::vector<std::string> m_names;
///         void Fields(FieldVisitor& v) override {
///             v.Field("m_street", m_street);
///             v.Field("m_names", m_names);
///         }
///     };
///
/// A derived record calls its base's Fields first, so base fields come first in the JSON.
/// Field names are the JSON names exactly. Enums are stored as integers.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class FieldVisitor;

/// A field that names something outside its record: another node of the same template instance,
/// a component on it, or a handler method. It is authored as text and bound later, when the whole
/// instance exists; records that are saved never hold one.
class LinkField {
public:
    virtual ~LinkField() = default;
    /// Takes the authored text (an empty text clears the link).
    virtual void Read(std::string_view text) = 0;
    /// The text to write back; links are not saved, so this is what was authored, if known.
    virtual std::string Write() const = 0;
};

class Record {
public:
    virtual ~Record() = default;
    virtual void Fields(FieldVisitor& v) = 0;
};

/// Type-erased access to one list field, so that visitors can walk lists of any element type.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t n) = 0;
    /// Visits element i as an unnamed field.
    virtual void VisitElement(FieldVisitor& v, size_t i) = 0;
};

/// Walks the fields of a record. Readers assign, writers read, authoring tools list.
/// An element of a list is visited with an empty name.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int32_t& value) = 0;
    virtual void Field(std::string_view name, int64_t& value) = 0;
    virtual void Field(std::string_view name, uint32_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    /// Vectors and colours are JSON arrays of numbers; a colour may also be written "#RRGGBB[AA]".
    virtual void Field(std::string_view name, Vec2& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Vec4& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, Record& nested) = 0;
    virtual void List(std::string_view name, ListAccess& list) = 0;
    /// Readers pass the authored string to LinkField::Read; writers write LinkField::Write().
    virtual void Link(std::string_view name, LinkField& link) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        using U = std::underlying_type_t<E>;
        int64_t raw = static_cast<int64_t>(static_cast<U>(value));
        Field(name, raw);
        value = static_cast<E>(static_cast<U>(raw));
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& list);
};

namespace Detail {
template <class T>
class VectorAccess final : public ListAccess {
public:
    explicit VectorAccess(std::vector<T>& v) : m_v(v) {}
    size_t Size() const override { return m_v.size(); }
    void Resize(size_t n) override { m_v.resize(n); }
    void VisitElement(FieldVisitor& v, size_t i) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = m_v[i];
            v.Field("", b);
            m_v[i] = b;
        } else {
            v.Field("", m_v[i]);
        }
    }

private:
    std::vector<T>& m_v;
};
} // namespace Detail

template <class T>
void FieldVisitor::Field(std::string_view name, std::vector<T>& list) {
    Detail::VectorAccess<T> access(list);
    List(name, access);
}

} // namespace Engine
