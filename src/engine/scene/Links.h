#pragma once
/// References between the parts of a template instance, authored as text and bound once the whole
/// instance exists.
///
///     Ref<Collider2D> m_blocker;          // authored "m_blocker": "Gate/Blocker"
///     AuthoredEvent m_onClick;            // authored "m_onClick": "..:HomeScreen.OnPlay" (';' between several)
///     void Fields(FieldVisitor& v) override {
///         LinkRef(v, "m_blocker", m_blocker);
///         v.Link("m_onClick", m_onClick);
///     }
///
/// A path is relative to the object that holds the component: "Child/Grandchild", ".." for the
/// parent, "/" at the start for the instance's root, "" or "." for the object itself. A component
/// Ref binds to the first component of its type on the named object. A handler is "path:Type.Method".

#include "engine/records/Record.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Collects the links read while an instance is built and binds them at the end.
/// Only one collection is open at a time (instances nest by finishing inner ones first).
class LinkBinder {
public:
    using Bind = std::function<bool(Object& holder, std::string& error)>;

    LinkBinder();
    ~LinkBinder();
    LinkBinder(const LinkBinder&) = delete;
    LinkBinder& operator=(const LinkBinder&) = delete;

    /// The open collection, or null outside instantiation.
    static LinkBinder* Current();

    /// The object whose components are being read now; links found are relative to it.
    void SetHolder(Object* holder, std::string place) {
        m_holder = holder;
        m_place = std::move(place);
    }
    void Add(std::string text, Bind bind);
    /// Binds every collected link; returns the errors ("place: message"), empty when all bound.
    std::vector<std::string> BindAll();

    /// Finds the object a path names, relative to `from`, with `root` as the instance's root.
    static Object* Resolve(Object& from, std::string_view path);

    /// Cloning writes a live link as a handle token ("#index.generation"); a token names the clone of
    /// its target when the target was cloned too, else the target itself.
    static std::string HandleToken(HandleId id);
    static bool ParseHandleToken(std::string_view text, HandleId& id);
    void AddRemap(const Tracked& original, Tracked& clone) { m_remap.push_back({original.Handle(), &clone}); }
    Tracked* Remapped(HandleId id) const;

private:
    struct Pending {
        Object* holder;
        std::string place;
        std::string text;
        Bind bind;
    };
    std::vector<Pending> m_pending;
    std::vector<std::pair<HandleId, Tracked*>> m_remap;
    Object* m_holder = nullptr;
    std::string m_place;
    LinkBinder* m_previous;
};

namespace Detail {
template <class T>
class RefLink final : public LinkField {
public:
    explicit RefLink(Ref<T>& ref) : m_ref(ref) {}
    void Read(std::string_view text) override {
        m_ref.Reset();
        LinkBinder* binder = LinkBinder::Current();
        if (text.empty() || !binder) return;
        Ref<T>* target = &m_ref;
        HandleId id;
        if (LinkBinder::ParseHandleToken(text, id)) {
            binder->Add(std::string(text), [target, id, binder](Object&, std::string&) {
                Tracked* t = binder->Remapped(id);
                *target = Ref<T>(dynamic_cast<T*>(t));
                return true;
            });
            return;
        }
        binder->Add(std::string(text), [target, path = std::string(text)](Object& holder, std::string& error) {
            Object* found = LinkBinder::Resolve(holder, path);
            if (!found) {
                error = "no object at '" + path + "'";
                return false;
            }
            if constexpr (std::is_same_v<T, Object>) {
                *target = Ref<Object>(found);
            } else {
                T* component = found->GetComponent<T>();
                if (!component) {
                    error = "'" + path + "' has no component of the referenced type";
                    return false;
                }
                *target = Ref<T>(component);
            }
            return true;
        });
    }
    std::string Write() const override { return m_ref ? LinkBinder::HandleToken(m_ref.Id()) : std::string(); }

private:
    Ref<T>& m_ref;
};
} // namespace Detail

template <class T>
void LinkRef(FieldVisitor& v, std::string_view name, Ref<T>& ref) {
    Detail::RefLink<T> link(ref);
    v.Link(name, link);
}

template <class T>
void LinkRefs(FieldVisitor& v, std::string_view name, std::vector<Ref<T>>& refs) {
    class Access final : public ListAccess {
    public:
        explicit Access(std::vector<Ref<T>>& r) : m_refs(r) {}
        size_t Size() const override { return m_refs.size(); }
        void Resize(size_t n) override { m_refs.resize(n); }
        void VisitElement(FieldVisitor& v, size_t i) override { LinkRef(v, "", m_refs[i]); }

    private:
        std::vector<Ref<T>>& m_refs;
    };
    Access access(refs);
    v.List(name, access);
}

/// A list of handler methods bound from authored data; Invoke calls those still alive, in order.
class AuthoredEvent final : public LinkField {
public:
    void Read(std::string_view text) override;
    std::string Write() const override;
    void Invoke() const;
    bool Empty() const { return m_bindings.empty(); }
    void Clear() { m_bindings.clear(); }
    /// Adds a binding from code.
    void Add(Ref<Component> target, std::function<void(Component&)> method, std::string text = {});

private:
    void ReadOne(std::string_view text);
    struct Binding {
        std::string text;
        Ref<Component> target;
        std::function<void(Component&)> method;
    };
    std::vector<Binding> m_bindings;
};

} // namespace Engine
