#pragma once
/// The robot mower's cyclic walk over a lawn's uncut cells. It records every cell that was uncut
/// when tracking began, in a shuffled order, and hands them out one per call, pass after pass.
/// Cells that have been cut leave the walk lazily, swapped out on their next visit, so the records
/// are never rebuilt.

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class GrassMesh;

class MowbotTracking {
public:
    struct GrassRecord {
        uint8_t x = 0;
        uint8_t y = 0;
    };

    /// Records every uncut cell of the full grid, row by row, and shuffles them (engine generator).
    void Init(GrassMesh& grass);
    /// The next cell to visit, or none this call: no live record left, the record's cell has been
    /// cut (it is dropped), or a clump search already took the cell in during this pass.
    std::optional<Engine::Vec2i> GetNextPos();

    /// The number of the current pass over the records, from 0.
    uint16_t ScanIndex() const { return m_scanIndex; }
    int UncutCount() const { return m_uncutGrassNum; }
    GrassMesh* Grass() const { return m_grassMesh; }

private:
    std::vector<GrassRecord> m_grass;
    int m_uncutGrassNum = 0;
    int m_cursorIndex = 0;
    uint16_t m_scanIndex = 0;
    GrassMesh* m_grassMesh = nullptr;
};

} // namespace Game
