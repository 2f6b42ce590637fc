/*
 * Hands out slots in one shared table and tells whether a handle still names a living object by
 * comparing the handle's generation with the slot's.
 */
#include "engine/scene/Tracked.h"

#include <vector>

namespace Engine {

namespace {
struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};
struct HandleTable {
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
};
// Scene objects are made and destroyed on the main thread only, so the table needs no lock.
HandleTable& Table() {
    static HandleTable t;
    return t;
}
} // namespace

Tracked::Tracked() {
    HandleTable& t = Table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].target = this;
    m_handle = {index, t.slots[index].generation};
    ++t.live;
}

Tracked::~Tracked() {
    ReleaseHandle();
}

void Tracked::ReleaseHandle() {
    // A second call does nothing, so the destructor may follow an early release; freeing a slot
    // twice would hand it to two objects.
    if (m_handle.index == 0) return;
    HandleTable& t = Table();
    Slot& s = t.slots[m_handle.index];
    s.target = nullptr;
    ++s.generation;
    t.free.push_back(m_handle.index);
    --t.live;
    m_handle = {};
}

Tracked* Tracked::Resolve(HandleId id) {
    const HandleTable& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    // If slot 3 is released at generation 1 and reused, the new object holds {3, 2} and the old
    // {3, 1} gives null.
    return s.generation == id.generation ? s.target : nullptr;
}

size_t Tracked::LiveCount() {
    return Table().live;
}

} // namespace Engine
