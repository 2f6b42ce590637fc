#include "game/lawn/GrassStraySearch.h"

#include "game/lawn/GrassMesh.h"
#include "game/lawn/GrassMowbotTracking.h"

#include <algorithm>

namespace Game {

namespace {
constexpr Engine::Vec2i DIRECTIONS[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // east, north, west, south
/// The last open slot is kept free: an add past it fails the search.
constexpr int LAST_TAIL = StrayGrassSearch::MAX_OPEN - 2;
} // namespace

bool StrayGrassSearch::AddOpen(Engine::Vec2i cell) {
    const auto begin = m_openList.begin();
    if (std::find(begin, begin + m_openTail, cell) != begin + m_openTail) return true;
    if (m_openTail > LAST_TAIL) return false;
    m_openList[static_cast<size_t>(m_openTail++)] = cell;
    return true;
}

bool StrayGrassSearch::MoveHeadToClosed() {
    ++m_openHead;
    return m_openHead < MAX_CLOSED;
}

StrayGrassResult StrayGrassSearch::TestForStrayGrass(Engine::Vec2i startPos, GrassMesh& grass,
                                                     const MowbotTracking& visitTracking) {
    InitSearch();
    if (!grass.IsUncutGrassAtGrid(startPos)) return {};
    AddOpen(startPos);
    const auto stamp = static_cast<uint16_t>(visitTracking.ScanIndex() + 1);
    while (OpenCount() >= 1) {
        const Engine::Vec2i at = m_openList[static_cast<size_t>(m_openHead)];
        for (Engine::Vec2i d : DIRECTIONS) {
            const Engine::Vec2i n = at + d;
            if (!grass.IsUncutGrassAtGrid(n)) continue;
            grass.SetGrassScanIndex(n, stamp);
            if (!AddOpen(n)) return {};
        }
        // A clump that reaches the closed limit is a lawn, not a stray tuft, even if that was all of it.
        if (!MoveHeadToClosed()) return {};
    }
    return {m_openHead, std::span<const Engine::Vec2i>(m_openList.data(), static_cast<size_t>(m_openHead))};
}

} // namespace Game
