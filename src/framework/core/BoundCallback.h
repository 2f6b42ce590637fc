#pragma once
/// A callable with an identity, so that a subscriber can later be removed by handing in an equal
/// callback. Two callbacks are equal when they have the same target and the same function: a method
/// bound to the same object, or copies of one callback made from a lambda.
///
///     auto cb = GameFeatureEventCallback::Bind(*this, &Chest::OnGameSaved);
///     features.ListenForGameFeatureEvent("OnGameSaved", cb);
///     ...
///     features.StopListeningForGameFeatureEvent("OnGameSaved", GameFeatureEventCallback::Bind(*this,
///     &Chest::OnGameSaved));

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace Tarn {

template <class Sig>
class BoundCallback;

template <class R, class... A>
class BoundCallback<R(A...)> {
public:
    BoundCallback() = default;

    /// A callback from any callable; it is equal only to its own copies. `target` is what
    /// immediate-notify providers report as the sender.
    BoundCallback(const void* target, std::function<R(A...)> fn) : m_target(target), m_fn(std::move(fn)) {
        static std::atomic<uint64_t> s_nextId{1};
        uint64_t id = s_nextId++;
        m_kind = Kind::Unique;
        std::memcpy(m_key.data(), &id, sizeof(id));
    }

    /// A method of `target`; equal to every other binding of the same method to the same object.
    template <class T>
    static BoundCallback Bind(T& target, R (T::*method)(A...)) {
        static_assert(sizeof(method) <= KEY_BYTES);
        BoundCallback cb;
        cb.m_target = &target;
        cb.m_kind = Kind::Method;
        std::memcpy(cb.m_key.data(), &method, sizeof(method));
        T* object = &target;
        cb.m_fn = [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); };
        return cb;
    }

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    R operator()(A... args) const { return m_fn(std::forward<A>(args)...); }
    const void* Target() const { return m_target; }

    friend bool operator==(const BoundCallback& a, const BoundCallback& b) {
        return a.m_kind == b.m_kind && a.m_target == b.m_target && a.m_key == b.m_key;
    }

private:
    static constexpr size_t KEY_BYTES = 2 * sizeof(void*);
    enum class Kind : uint8_t { None, Unique, Method };

    const void* m_target = nullptr;
    Kind m_kind = Kind::None;
    std::array<unsigned char, KEY_BYTES> m_key{};
    std::function<R(A...)> m_fn;
};

} // namespace Tarn
