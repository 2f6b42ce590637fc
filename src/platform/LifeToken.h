#pragma once
/// Lets an object hand callbacks to a service that may answer after the object is gone: a guarded
/// callback does nothing once its token has been destroyed. Owned by value; never copied.
///
///     m_store->Purchase(id, m_life.Guard([this](bool ok) { OnBought(ok); }));

#include <functional>
#include <memory>
#include <utility>

namespace Platform {

class LifeToken {
public:
    LifeToken() : m_alive(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    template <class... A, class F>
    std::function<void(A...)> GuardAs(F fn) const {
        std::weak_ptr<char> alive = m_alive;
        return [alive, fn = std::move(fn)](A... args) {
            if (alive.lock()) fn(std::forward<A>(args)...);
        };
    }
    /// A guarded callable taking no arguments.
    std::function<void()> Guard(std::function<void()> fn) const { return GuardAs<>(std::move(fn)); }

private:
    std::shared_ptr<char> m_alive;
};

} // namespace Platform
