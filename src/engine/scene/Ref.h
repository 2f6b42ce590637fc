#pragma once
/// A weak, generation-checked handle. It tests false once its target's destruction has begun,
/// so anything that outlives a call holds a Ref, never a raw pointer.

#include "engine/scene/Tracked.h"

#include <type_traits>

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(target ? target->Handle() : HandleId{}) {}
    Ref(T& target) : m_id(target.Handle()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : m_id(other.Id()) {}

    /// The target, or null when it is gone.
    T* Get() const { return static_cast<T*>(Tracked::Resolve(m_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { m_id = {}; }

    HandleId Id() const { return m_id; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }

    /// A Ref to the same target as a narrower type, or an empty one if it is not a T.
    template <class U>
    static Ref Cast(const Ref<U>& other) {
        return Ref(dynamic_cast<T*>(other.Get()));
    }

private:
    HandleId m_id;
};

} // namespace Engine
