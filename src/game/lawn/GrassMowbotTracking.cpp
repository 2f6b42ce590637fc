/*
 * Keeps the uncut cells in a shuffled array whose first m_uncutGrassNum records are live;
 * GetNextPos steps a cursor through that front part and tests each cell against the mesh again.
 */
#include "game/lawn/GrassMowbotTracking.h"

#include "game/lawn/GrassMesh.h"

#include "engine/base/Random.h"

#include <span>

namespace Game {

void MowbotTracking::Init(GrassMesh& grass) {
    m_grassMesh = &grass;
    m_grass.clear();
    const Engine::Vec2i size = grass.MaxSize();
    // Coordinates are stored as bytes, so neither side of the grid may exceed 256.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (grass.IsUncutGrassAtGrid({x, y})) m_grass.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
    Engine::SharedRandom().Shuffle(std::span<GrassRecord>(m_grass));
    m_uncutGrassNum = static_cast<int>(m_grass.size());
    m_cursorIndex = 0;
}

std::optional<Engine::Vec2i> MowbotTracking::GetNextPos() {
    if (m_uncutGrassNum <= 0 || !m_grassMesh) return std::nullopt;
    // The live count shrinks under the cursor as records drop out, so the cursor can pass it.
    if (++m_cursorIndex >= m_uncutGrassNum) {
        m_cursorIndex = 0;
        ++m_scanIndex;
    }
    GrassRecord& record = m_grass[static_cast<size_t>(m_cursorIndex)];
    const Engine::Vec2i cell(record.x, record.y);
    if (!m_grassMesh->IsUncutGrassAtGrid(cell)) {
        // The record swapped in waits for the next pass, since the cursor moves on before reading.
        std::swap(record, m_grass[static_cast<size_t>(m_uncutGrassNum - 1)]);
        --m_uncutGrassNum;
        return std::nullopt;
    }
    // After pass 0, a cell whose scan index is above the current pass is skipped.
    if (m_scanIndex == 0 || m_scanIndex >= m_grassMesh->GetScanIndexAtGrid(cell)) return cell;
    return std::nullopt;
}

} // namespace Game
