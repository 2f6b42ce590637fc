#pragma once
/// An event whose every subscription has an owner and ends with it.
///
///     collider.Entered().Subscribe(*this, [this](const Contact2D& c) { OnHit(c); });
///
/// Delivery is synchronous, in subscription order, over a copy of the list: a handler may subscribe,
/// unsubscribe or destroy anything, itself included. Subscribers whose owner is gone are skipped
/// and dropped.

#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id that Unsubscribe(id) takes; most owners never need it.
    uint64_t Subscribe(const Tracked& owner, Handler handler) {
        uint64_t id = ++m_nextId;
        m_entries.push_back({id, owner.Handle(), std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Unsubscribe(uint64_t id) {
        std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
    }
    /// Ends every subscription of this owner.
    void Unsubscribe(const Tracked& owner) {
        HandleId h = owner.Handle();
        std::erase_if(m_entries, [h](const Entry& e) { return e.owner == h; });
    }
    void Clear() { m_entries.clear(); }

    void Invoke(Args... args) {
        if (m_entries.empty()) return;
        std::vector<Entry> copy = m_entries;
        bool anyDead = false;
        for (const Entry& e : copy) {
            if (!Tracked::Resolve(e.owner)) {
                anyDead = true;
                continue;
            }
            // Skip subscriptions removed by an earlier handler of this same delivery.
            if (!Contains(e.id)) continue;
            (*e.handler)(args...);
        }
        if (anyDead) std::erase_if(m_entries, [](const Entry& e) { return !Tracked::Resolve(e.owner); });
    }

    bool HasSubscribers() const {
        for (const Entry& e : m_entries)
            if (Tracked::Resolve(e.owner)) return true;
        return false;
    }

private:
    struct Entry {
        uint64_t id;
        HandleId owner;
        std::shared_ptr<Handler> handler;
    };
    bool Contains(uint64_t id) const {
        for (const Entry& e : m_entries)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 0;
};

} // namespace Engine
