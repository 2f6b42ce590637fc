/*
 * Turns links written as text into live references in two steps. While an instance is built, each
 * link is queued in the open LinkBinder with the object that holds it; BindAll later walks the
 * paths, once the objects they name exist. AuthoredEvent keeps its text at once and gets target
 * and method during BindAll, so an event read with no binder open can be written back but calls
 * nothing.
 */
#include "engine/scene/Links.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

namespace {
LinkBinder* s_current = nullptr;

Object& InstanceRoot(Object& o) {
    Object* at = &o;
    while (at->Parent())
        at = at->Parent();
    return *at;
}
} // namespace

// Binders form a stack through m_previous, so they must be destroyed in the reverse order of their
// creation for Current to stay right.
LinkBinder::LinkBinder() : m_previous(s_current) {
    s_current = this;
}
LinkBinder::~LinkBinder() {
    s_current = m_previous;
}
LinkBinder* LinkBinder::Current() {
    return s_current;
}

void LinkBinder::Add(std::string text, Bind bind) {
    if (!m_holder) return;
    m_pending.push_back({m_holder, m_place, std::move(text), std::move(bind)});
}

std::vector<std::string> LinkBinder::BindAll() {
    std::vector<std::string> errors;
    // A failed bind is recorded and the rest still run. A bind must not call Add on this binder,
    // as growing m_pending would invalidate this loop.
    for (Pending& p : m_pending) {
        std::string error;
        if (!p.bind(*p.holder, error)) errors.push_back(p.place + ": " + error);
    }
    m_pending.clear();
    return errors;
}

Object* LinkBinder::Resolve(Object& from, std::string_view path) {
    Object* at = &from;
    if (!path.empty() && path[0] == '/') {
        at = &InstanceRoot(from);
        path.remove_prefix(1);
    }
    // Empty and "." steps stay put, so "A//B" equals "A/B"; ".." above the topmost object gives
    // null and ends the walk.
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        if (step == "..")
            at = at->Parent();
        else if (!step.empty() && step != ".")
            at = at->FindChild(step);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::string LinkBinder::HandleToken(HandleId id) {
    return "#" + std::to_string(id.index) + "." + std::to_string(id.generation);
}

bool LinkBinder::ParseHandleToken(std::string_view text, HandleId& id) {
    if (text.size() < 4 || text[0] != '#') return false;
    size_t dot = text.find('.');
    if (dot == std::string_view::npos) return false;
    auto number = [](std::string_view digits, uint32_t& out) {
        // UINT32_MAX has ten digits, and ten digits cannot overflow the 64-bit sum, so the range
        // check below sees the true value.
        if (digits.empty() || digits.size() > 10) return false;
        uint64_t v = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + static_cast<uint64_t>(c - '0');
        }
        if (v > UINT32_MAX) return false;
        out = static_cast<uint32_t>(v);
        return true;
    };
    // For "#12.3" the dot is at 3, giving index 12 and generation 3. On failure `id` may be half
    // written.
    return number(text.substr(1, dot - 1), id.index) && number(text.substr(dot + 1), id.generation);
}

Tracked* LinkBinder::Remapped(HandleId id) const {
    for (const auto& [original, clone] : m_remap)
        if (original == id) return clone;
    return Tracked::Resolve(id);
}

void AuthoredEvent::Read(std::string_view text) {
    // Several handlers are separated by ';'.
    while (!text.empty()) {
        size_t semi = text.find(';');
        std::string_view one = text.substr(0, semi);
        if (!one.empty()) ReadOne(one);
        if (semi == std::string_view::npos) break;
        text.remove_prefix(semi + 1);
    }
}

void AuthoredEvent::ReadOne(std::string_view text) {
    std::string entry(text);
    m_bindings.push_back({entry, {}, {}});
    LinkBinder* binder = LinkBinder::Current();
    if (!binder) return;
    size_t index = m_bindings.size() - 1;
    // Keeps an index, not a pointer to the binding, because later handlers may reallocate
    // m_bindings. The event must stay at its address, uncleared, until BindAll has run.
    binder->Add(entry, [this, index, entry](Object& holder, std::string& error) {
        // Searched from the end because the path may itself contain dots: "..:HomeScreen.OnPlay"
        // splits at 2 and 13 into "..", "HomeScreen" and "OnPlay".
        size_t colon = entry.rfind(':');
        size_t dot = entry.rfind('.');
        if (colon == std::string::npos || dot == std::string::npos || dot < colon) {
            error = "handler '" + entry + "' is not 'path:Type.Method'";
            return false;
        }
        std::string path = entry.substr(0, colon);
        std::string typeName = entry.substr(colon + 1, dot - colon - 1);
        std::string methodName = entry.substr(dot + 1);
        Object* target = LinkBinder::Resolve(holder, path);
        if (!target) {
            error = "no object at '" + path + "'";
            return false;
        }
        const ComponentRegistry::Type* type = ComponentRegistry::Shared().Find(typeName);
        if (!type) {
            error = "unknown component type '" + typeName + "'";
            return false;
        }
        auto method = type->methods.find(methodName);
        if (method == type->methods.end()) {
            error = "'" + typeName + "' has no handler '" + methodName + "'";
            return false;
        }
        Component* component = nullptr;
        for (size_t i = 0; i < target->ComponentCount() && !component; ++i) {
            Component& candidate = target->ComponentAt(i);
            // Exact type match: a component derived from the named type is passed over.
            if (std::type_index(typeid(candidate)) == type->type) component = &candidate;
        }
        if (!component) {
            error = "'" + path + "' has no " + typeName;
            return false;
        }
        m_bindings[index].target = Ref<Component>(component);
        m_bindings[index].method = method->second;
        return true;
    });
}

std::string AuthoredEvent::Write() const {
    std::string out;
    for (const Binding& b : m_bindings) {
        if (!out.empty()) out += ';';
        out += b.text;
    }
    return out;
}

void AuthoredEvent::Add(Ref<Component> target, std::function<void(Component&)> method, std::string text) {
    m_bindings.push_back({std::move(text), target, std::move(method)});
}

void AuthoredEvent::Invoke() const {
    // Copied: a handler may clear or rebind this event.
    std::vector<Binding> bindings = m_bindings;
    // The target is looked up just before its call, so one destroyed by an earlier handler is
    // skipped, as is a binding that never got its method.
    for (const Binding& b : bindings)
        if (Component* c = b.target.Get(); c && b.method) b.method(*c);
}

} // namespace Engine
