#pragma once
/// Tells whether an uncut cell belongs to a small clump of stray grass (at most 47 cells, 4-connected)
/// and lists that clump. Every uncut neighbour seen on the way is stamped with the tracking's next
/// pass number, whatever the outcome, so the robot mower's walk skips those cells for the rest of
/// the pass. No allocation after construction: the open list is reused and returned.

#include "engine/base/Math.h"

#include <array>
#include <span>

namespace Game {

class GrassMesh;
class MowbotTracking;

/// A found clump: the first `count` cells of `grids`, valid until the search runs again.
struct StrayGrassResult {
    int count = 0;
    std::span<const Engine::Vec2i> grids;
};

class StrayGrassSearch {
public:
    static constexpr int MAX_OPEN = 128;
    static constexpr int MAX_CLOSED = 48;

    StrayGrassResult TestForStrayGrass(Engine::Vec2i startPos, GrassMesh& grass, const MowbotTracking& visitTracking);

    void InitSearch() { m_openHead = m_openTail = 0; }
    /// False when the list is full; a cell already listed (open or closed) is not added again.
    bool AddOpen(Engine::Vec2i cell);
    /// Moves the head on; true while the new head is below MAX_CLOSED.
    bool MoveHeadToClosed();
    int OpenCount() const { return m_openTail - m_openHead; }

private:
    std::array<Engine::Vec2i, MAX_OPEN> m_openList{};
    int m_openHead = 0;
    int m_openTail = 0;
};

} // namespace Game
