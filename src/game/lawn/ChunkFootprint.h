#pragma once
/// The placement cells a chunk covers on the yard's half-unit grid, authored with each chunk
/// template: the grid size, the cells relative to the footprint's lower-left cell, and the chunk's
/// origin measured from that corner. Side and corner chunks are authored for the left edge and
/// mirrored for the right.

#include "game/lawn/ChunkPlacementType.h"

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Game {

class ChunkFootprint : public Engine::Record {
public:
    static constexpr int MAX_GRID_X = 16;
    static constexpr int MAX_GRID_Y = 30;
    /// How far a probe reaches from a cell's centre: further round blockers, so the mower keeps
    /// clear of them.
    static constexpr float PROBE_BLOCKER = 0.75f;
    static constexpr float PROBE_OTHER = 0.25f;

    bool HasFootprint() const { return !m_gridPositions.empty(); }
    int GetNumGridPositions() const { return static_cast<int>(m_gridPositions.size()); }
    /// The cell, mirrored to (gx - 1 - x, y) when flipped; (0, 0) for an index out of range.
    Engine::Vec2i GetGridPosition(int index, bool flip) const;
    /// The chunk origin from the footprint's corner, mirrored when flipped.
    Engine::Vec2 GetOffset(bool flipped) const;
    /// The footprint cell that lands on the candidate cell, by placement type.
    Engine::Vec2i GetPlacementOffset(ChunkPlacementType type, bool flip) const;
    Engine::Vec2i GridSize() const { return m_gridSize; }

    /// Derives the footprint from a chunk's colliders (an authoring step: the footprint tool and
    /// tests call it). False, logged, when the chunk has no colliders.
    bool CalcGrid(Engine::Object& chunk, ChunkPlacementType type, bool centerHorizontally);

    void Fields(Engine::FieldVisitor& v) override;

    Engine::Vec2 m_offset{0.f};
    Engine::Vec2i m_gridSize{0, 0};
    Engine::Color debugColor{1.f, 1.f, 1.f, 1.f};
    std::vector<Engine::Vec2i> m_gridPositions;
};

} // namespace Game
