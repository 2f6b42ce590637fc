#pragma once
/// Base of everything that a weak Ref<T> can point at: scene objects and components.
/// Each Tracked owns a slot in one process-wide handle table; destroying it (or marking it dead)
/// bumps the slot's generation, so every Ref to it tests false from that moment, even while the
/// memory itself lives on until the end of the frame.

#include <cstddef>
#include <cstdint>

namespace Engine {

struct HandleId {
    uint32_t index = 0; // 0 is never a live slot
    uint32_t generation = 0;
    friend constexpr bool operator==(HandleId, HandleId) = default;
};

class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    HandleId Handle() const { return m_handle; }
    /// False once destroyed, from the moment destruction began.
    bool IsAlive() const { return m_handle.index != 0; }

    /// The live Tracked behind a handle, or null.
    static Tracked* Resolve(HandleId id);
    /// How many handles are live; tests and the driver's stats read it.
    static size_t LiveCount();

protected:
    /// Ends every Ref to this object now. Called when destruction begins.
    void ReleaseHandle();

private:
    HandleId m_handle;
};

} // namespace Engine
