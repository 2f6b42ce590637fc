/*
 * Answers the robot's questions from a yard's grass mesh, and gives no cell, no clump, the origin
 * or "not uncut" once the mesh reference is empty.
 */
#include "game/lawn/MowBotLawnGrass.h"

#include "game/lawn/GrassMesh.h"

namespace Game {

MowBotLawnGrass::MowBotLawnGrass(GrassMesh& grass) : m_grass(grass) {
    m_tracking.Init(grass);
}

std::optional<Engine::Vec2i> MowBotLawnGrass::NextCell() {
    return m_grass ? m_tracking.GetNextPos() : std::nullopt;
}

std::span<const Engine::Vec2i> MowBotLawnGrass::FindClump(Engine::Vec2i cell) {
    GrassMesh* grass = m_grass.Get();
    if (!grass) return {};
    StrayGrassResult clump = m_search.TestForStrayGrass(cell, *grass, m_tracking);
    // Just the first count entries belong to the clump; a count of zero gives the empty span that
    // means "no clump".
    return clump.grids.first(static_cast<size_t>(clump.count));
}

Engine::Vec2 MowBotLawnGrass::CellToWorld(Engine::Vec2i cell) const {
    GrassMesh* grass = m_grass.Get();
    return grass ? grass->GridPosToWorld(cell) : Engine::Vec2(0.f);
}

bool MowBotLawnGrass::IsUncut(Engine::Vec2i cell) const {
    GrassMesh* grass = m_grass.Get();
    return grass && grass->IsUncutGrassAtGrid(cell);
}

} // namespace Game
