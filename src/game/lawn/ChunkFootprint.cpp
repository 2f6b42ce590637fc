/*
 * Holds the set of half-unit cells a chunk covers, and where the chunk's origin lies within that
 * grid. CalcGrid measures the cells from the chunk's colliders, while Fields reads and writes them
 * as rows of text; both fill the same cell list, size and offset. The getters then answer
 * placement questions for the chunk as authored or mirrored left to right, without changing the
 * stored cells.
 */
#include "game/lawn/ChunkFootprint.h"

#include "game/lawn/LawnLayers.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Engine::Vec2;
using Engine::Vec2i;

namespace {

constexpr float CELL = 0.5f;
constexpr char FILLED = '#';
constexpr char EMPTY = '.';
// Close to 1 / sqrt(2), so the diagonal probes lie about as far from the centre as the straight
// ones.
constexpr float DIAGONAL = 0.7f;

/// Rows of the footprint as text, top row first: '#' for a covered cell.
std::vector<std::string> ToRows(const std::vector<Vec2i>& cells, Vec2i size) {
    std::vector<std::string> rows(static_cast<size_t>(std::max(size.y, 0)),
                                  std::string(static_cast<size_t>(std::max(size.x, 0)), EMPTY));
    // Cells outside the size are left out rather than written past a row's end. Cell y counts
    // upward while rows run downward, so y = 0 lands in the last row.
    for (Vec2i c : cells)
        if (c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y)
            rows[static_cast<size_t>(size.y - 1 - c.y)][static_cast<size_t>(c.x)] = FILLED;
    return rows;
}

} // namespace

void ChunkFootprint::Fields(Engine::FieldVisitor& v) {
    v.Field("m_offset", m_offset);
    // The size passes through the visitor as a float vector and is converted back, which serves
    // reading and writing alike.
    Vec2 size(m_gridSize);
    v.Field("m_gridSize", size);
    m_gridSize = Vec2i(size);
    v.Field("debugColor", debugColor);
    // Cells are authored as rows of text, which reads like the footprint itself.
    std::vector<std::string> rows = ToRows(m_gridPositions, m_gridSize);
    v.Field("m_rows", rows);
    // With no rows the existing cells and size are kept.
    if (rows.empty()) return;
    m_gridPositions.clear();
    m_gridSize.y = static_cast<int>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        // The width only grows to fit the longest row, so an authored width with empty columns at
        // the right survives; the height is replaced by the row count.
        m_gridSize.x = std::max(m_gridSize.x, static_cast<int>(rows[r].size()));
        for (size_t x = 0; x < rows[r].size(); ++x)
            if (rows[r][x] == FILLED)
                m_gridPositions.emplace_back(static_cast<int>(x), static_cast<int>(rows.size() - 1 - r));
    }
}

// A bad index gives (0, 0), which can also be a real cell, so callers should keep below
// GetNumGridPositions. Flipped in a grid 6 wide, column 1 becomes column 4.
Vec2i ChunkFootprint::GetGridPosition(int index, bool flip) const {
    if (index < 0 || index >= GetNumGridPositions()) return {0, 0};
    Vec2i c = m_gridPositions[static_cast<size_t>(index)];
    if (flip) c.x = m_gridSize.x - 1 - c.x;
    return c;
}

// Mirrors the origin inside the grid: 6 cells are 3 units wide, so an x offset of 1 becomes 2.
Vec2 ChunkFootprint::GetOffset(bool flipped) const {
    if (!flipped) return m_offset;
    return {static_cast<float>(m_gridSize.x) * CELL - m_offset.x, m_offset.y};
}

// Gives the cell that anchors the chunk for a placement type. Side and corner types use the outer
// column, which is 0, or the last column when flipped; CENTER falls to the default, the middle
// cell.
Vec2i ChunkFootprint::GetPlacementOffset(ChunkPlacementType type, bool flip) const {
    const int gx = m_gridSize.x, gy = m_gridSize.y;
    const int e = flip ? gx - 1 : 0;
    switch (type) {
    case ChunkPlacementType::SIDE:
        return {e, gy / 2};
    case ChunkPlacementType::TOP:
        return {gx / 2, gy - 1};
    case ChunkPlacementType::BOTTOM:
        return {gx / 2, 0};
    case ChunkPlacementType::TOP_CORNER:
        return {e, gy - 1};
    case ChunkPlacementType::BOTTOM_CORNER:
        return {e, 0};
    default:
        return {gx / 2, gy / 2};
    }
}

// Returns false, with the cell list already emptied, when the chunk has no colliders.
bool ChunkFootprint::CalcGrid(Engine::Object& chunk, ChunkPlacementType type, bool centerHorizontally) {
    debugColor = {1.f, 1.f, 1.f, 1.f};
    m_gridPositions.clear();
    std::vector<Engine::Collider2D*> colliders = chunk.GetComponentsInChildren<Engine::Collider2D>();
    if (colliders.empty()) {
        Engine::Log::Errorf("CalcGrid: No colliders found in chunk {}", chunk.Name());
        return false;
    }
    // The chunk is moved to its parent's origin in x and y and is left there; its depth is kept.
    chunk.SetLocalPosition(Engine::Vec3(0.f, 0.f, chunk.LocalPosition().z));
    const Vec2 origin(chunk.Position());

    // Starting from zero means the box always includes the chunk's origin, even if all colliders
    // lie to one side.
    Vec2 bMin(0.f), bMax(0.f);
    for (Engine::Collider2D* c : colliders) {
        const Engine::Bounds2D b = c->Bounds();
        bMin = glm::min(bMin, b.min - origin);
        bMax = glm::max(bMax, b.max - origin);
    }
    // One spare cell on each side catches cells that are only touched by the probes.
    Vec2 gMin = bMin - Vec2(CELL), gMax = bMax + Vec2(CELL);
    // Pins the edge that lies against the yard's border to the origin, which removes the spare
    // cell there. Both boxes need it, as the offsets below are worked out from the two together.
    auto anchor = [type](Vec2& lo, Vec2& hi) {
        if (type == ChunkPlacementType::SIDE || type == ChunkPlacementType::TOP_CORNER ||
            type == ChunkPlacementType::BOTTOM_CORNER)
            lo.x = 0.f;
        if (type == ChunkPlacementType::TOP || type == ChunkPlacementType::TOP_CORNER) hi.y = 0.f;
        if (type == ChunkPlacementType::BOTTOM) lo.y = 0.f;
    };
    anchor(bMin, bMax);
    anchor(gMin, gMax);

    // A chunk larger than the maximum is cut off at the cap, and cells beyond it are never tested.
    m_gridSize.x = std::min(static_cast<int>(std::ceil((gMax.x - gMin.x) / CELL)), MAX_GRID_X);
    m_gridSize.y = std::min(static_cast<int>(std::ceil((gMax.y - gMin.y) / CELL)), MAX_GRID_Y);
    const Vec2 size = bMax - bMin;
    // Centres the collider box in the grid: a box from -1 to 1 gives 6 cells, or 3 units, and (3 -
    // 2) / 2 + 1 = 1.5, so column 0 starts at -1.5.
    const float across = (static_cast<float>(m_gridSize.x) * CELL - size.x) / 2.f - bMin.x;
    const float d = static_cast<float>(m_gridSize.y) * CELL;
    const float up = (d - size.y) / 2.f - bMin.y;
    switch (type) {
    case ChunkPlacementType::CENTER:
        m_offset = {across, up};
        break;
    case ChunkPlacementType::SIDE:
        m_offset = {0.f, up};
        break;
    case ChunkPlacementType::TOP:
        m_offset = {across, d};
        break;
    case ChunkPlacementType::BOTTOM:
        m_offset = {across, 0.f};
        break;
    case ChunkPlacementType::TOP_CORNER:
        m_offset = {0.f, d};
        break;
    case ChunkPlacementType::BOTTOM_CORNER:
        m_offset = {0.f, 0.f};
        break;
    default:
        break;
    }
    // Replaces the x offset with a whole number of units, at most 4: a left edge at -1.3 gives 2.
    if (centerHorizontally) m_offset.x = std::min(std::ceil(-bMin.x), 4.f);

    for (int j = 0; j < m_gridSize.y; ++j)
        for (int i = 0; i < m_gridSize.x; ++i) {
            // The centre of cell (i, j) in world space, with the grid's lower left corner at
            // origin - m_offset.
            const Vec2 q =
                origin - m_offset + Vec2((static_cast<float>(i) + 0.5f) * CELL, (static_cast<float>(j) + 0.5f) * CELL);
            bool covered = false;
            for (Engine::Collider2D* c : colliders) {
                // How far the probes reach depends on the collider's layer, so blockers claim
                // cells by a different margin than the rest.
                const float h = c->GetObject().Layer() == LawnLayers::BLOCKER ? PROBE_BLOCKER : PROBE_OTHER;
                const float k = DIAGONAL * h;
                const Vec2 probes[9] = {{0, 0}, {h, 0}, {0, h}, {-h, 0}, {0, -h}, {k, k}, {-k, k}, {k, -k}, {-k, -k}};
                for (Vec2 p : probes)
                    if (c->OverlapPoint(q + p)) {
                        covered = true;
                        break;
                    }
                if (covered) break;
            }
            // Cells are listed row by row from the bottom left, and GetGridPosition's index
            // follows that order; cells read from text start at the top row instead.
            if (covered) m_gridPositions.emplace_back(i, j);
        }
    return true;
}

} // namespace Game
