/*
 * Fills a yard with chunks by marking their footprints on a grid of cells and instantiating their
 * templates under the level object. PlaceChunks resets the grid, tries the primary chunk first,
 * then adds the tutorial flowers or random decorations, and initialises them all at the end. Each
 * grid cell holds -1 when free or an index into m_placementList, so grid and list must be changed
 * together. The later queries read that state: cell lookups, random empty squares, the house
 * position and the mower's way out, though the last tests physics blockers and not the marked
 * cells.
 */
#include "game/lawn/ChunkPlacements.h"

#include "game/lawn/Chunk.h"
#include "game/lawn/ChunkSizeSet.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/PathFindingAStar.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

namespace Game {

using Engine::Vec2;
using Engine::Vec2i;

namespace {

// Turns a primary's distribution into the single bit that a decoration's canAppearIn mask must
// contain. Distribution 3 gives 1 << 2 = 4, so a mask of 5 passes and a mask of 3 does not.
int AvailabilityBit(int distribution) {
    // A decoration as primary allows no decorations at all.
    return distribution >= 1 ? 1 << (distribution - 1) : 0;
}

} // namespace

// Reads a template's placement data by instantiating it once in the scene, copying what is needed
// and destroying the probe. Results are kept per path for the whole run, failures included, so a
// bad template is not instantiated here again. Map entries stay put when others are added, so the
// returned pointers remain valid.
const ChunkPlacements::TemplateInfo* ChunkPlacements::GetTemplateInfo(Engine::Scene& scene, std::string_view path) {
    static std::map<std::string, std::optional<TemplateInfo>, std::less<>> s_infos;
    if (auto it = s_infos.find(path); it != s_infos.end()) return it->second ? &*it->second : nullptr;
    std::optional<TemplateInfo> info;
    if (Engine::Object* probe = Engine::Templates::Shared().Instantiate(scene, path)) {
        if (const Chunk* chunk = probe->GetComponent<Chunk>()) {
            info = TemplateInfo{std::string(path),           chunk->Placement(),
                                chunk->CenterHorizontally(), static_cast<int>(chunk->Distibution()),
                                chunk->YardRestriction(),    chunk->FootPrint()};
        } else {
            Engine::Log::Errorf("Chunk template '{}' has no Chunk", path);
        }
        probe->DestroyImmediate();
    }
    auto [it, added] = s_infos.emplace(std::string(path), std::move(info));
    return it->second ? &*it->second : nullptr;
}

// Marks each cell free and shuffles the column and row numbers separately. GetRandomGrid and
// GetRandomEmptyGridSquares walk these two permutations, so they meet each column and row once
// before repeating.
void ChunkPlacements::ResetGrid(Vec2i gridSize, Engine::Random& r) {
    m_gridSize = gridSize;
    m_grid.assign(static_cast<size_t>(std::max(gridSize.x * gridSize.y, 0)), -1);
    m_xShuffle.resize(static_cast<size_t>(std::max(gridSize.x, 0)));
    m_yShuffle.resize(static_cast<size_t>(std::max(gridSize.y, 0)));
    for (size_t i = 0; i < m_xShuffle.size(); ++i)
        m_xShuffle[i] = static_cast<int>(i);
    for (size_t i = 0; i < m_yShuffle.size(); ++i)
        m_yShuffle[i] = static_cast<int>(i);
    r.Shuffle(std::span<int>(m_xShuffle));
    r.Shuffle(std::span<int>(m_yShuffle));
}

// Returns the number of attempts used, or 0 without a scene or a usable primary template. The
// order of draws from `r` decides the layout, so moving a draw changes the yard that a given
// random state produces.
int ChunkPlacements::PlaceChunks(const PlaceRequest& request, Engine::Random& r) {
    m_allNonPrimaryChunks.clear();
    m_parentTransform = request.level;
    ResetGrid(request.gridSize, r);
    // Decorating stops once no more than this many cells are free, so the density varies from yard
    // to yard.
    const int maxFree = static_cast<int>(r.Value() * MAX_FREE_DECO_FRACTION * static_cast<float>(m_gridSize.x) *
                                         static_cast<float>(m_gridSize.y));
    ClearLevel();
    Engine::Scene* scene = request.level ? &request.level->GetScene() : nullptr;
    if (!scene) return 0;

    const TemplateInfo* primary = request.primaryTemplate ? GetTemplateInfo(*scene, *request.primaryTemplate) : nullptr;
    int count = 0;
    if (primary) {
        // The attempt number picks the candidate cell, so each retry looks at another place in the
        // shuffles. `count` carries on from here into the decoration loop.
        for (int a = 0; a <= PRIMARY_ATTEMPTS - 1; ++a) {
            count = a + 1;
            if (Chunk* placed = TryPlace(*primary, a, r, true)) {
                m_primaryChunk = placed;
                break;
            }
            if (a == PRIMARY_ATTEMPTS - 1)
                Engine::Log::Errorf("Couldnt place primary Chunk {}\n Please check size.", primary->path);
        }
    }

    if (request.isTutorial) {
        if (Chunk* flowers = InstantiateAt(TUTORIAL_FLOWERS, TUTORIAL_FLOWERS_POS, false))
            m_allNonPrimaryChunks.emplace_back(flowers);
    } else if (request.decorations && primary) {
        const int allowed = AvailabilityBit(primary->distribution);
        // A pass counts as an attempt even when the picked decoration is not allowed or does not
        // fit, which bounds the loop on a yard where nothing more can go in.
        while (request.decorations->GetCountAvailable(request.size) > 0 && count < MAX_ATTEMPTS &&
               CountFreeGrids() > maxFree) {
            auto path = request.decorations->PickRandom(r, request.size);
            const TemplateInfo* deco = path ? GetTemplateInfo(*scene, *path) : nullptr;
            if (deco && (deco->canAppearIn & allowed) != 0) {
                if (Chunk* placed = TryPlace(*deco, count, r, false)) m_allNonPrimaryChunks.emplace_back(placed);
            }
            if (count >= MAX_ATTEMPTS - 1) break;
            ++count;
        }
    }

    // Runs after all placing, when m_primaryChunk is settled. Entries without a live chunk are
    // passed over.
    for (const Engine::Ref<Chunk>& ref : m_placementList)
        if (Chunk* chunk = ref.Get())
            chunk->Init(request.lightColor, request.darkColor, chunk == m_primaryChunk.Get(), r, request.derelict);
    return primary ? count : 0;
}

// Picks a candidate cell, reserves the footprint there and only then instantiates the chunk. Null
// means that the footprint did not fit or the template gave no chunk.
Chunk* ChunkPlacements::TryPlace(const TemplateInfo& info, int attempt, Engine::Random& r, bool isPrimary) {
    bool flip = false;
    Vec2i cell = GetRandomGrid(attempt, info.placement, r, info.centerHorizontally, flip);
    // A centred chunk keeps the drawn row but not the column: a grid 17 wide gives column 8.
    if (info.centerHorizontally) cell.x = static_cast<int>(static_cast<float>(m_gridSize.x) * 0.5f);
    // From here on `cell` is the footprint's lower-left corner. With candidate (0, 5) and a
    // placement offset of (0, 2), the corner is (0, 3).
    cell -= info.footprint.GetPlacementOffset(info.placement, flip);
    // The index the chunk will get when InstantiateAt appends it, so it has to be read before
    // that.
    const int owner = static_cast<int>(m_placementList.size());
    if (!TryPlaceItem(info.footprint, info.placement, info.centerHorizontally, cell, flip, isPrimary, owner))
        return nullptr;
    Chunk* chunk = InstantiateAndPlace(info, cell, flip);
    if (!chunk) {
        // The cells stay marked so that the grid and the list agree on numbering; nothing is there to draw.
        m_placementList.emplace_back();
    }
    return chunk;
}

// Gives the candidate cell for an attempt and whether to mirror the chunk. Side and corner chunks
// go to the left edge, or mirrored to the right one; for the other types the flip only mirrors the
// chunk. Centred chunks are not flipped and draw nothing from `r`.
Vec2i ChunkPlacements::GetRandomGrid(int attempt, ChunkPlacementType type, Engine::Random& r, bool centred,
                                     bool& flip) const {
    int x0 = 0;
    flip = false;
    if (!centred) {
        if (r.Value() < 0.5f) {
            x0 = m_gridSize.x - 1;
            flip = true;
        }
    }
    // Column and row advance together and wrap separately. On a 16 by 30 grid the pairs repeat
    // after 240 attempts, the least common multiple, so not every cell becomes a candidate.
    const int sx = m_xShuffle[static_cast<size_t>(attempt % m_gridSize.x)];
    const int sy = m_yShuffle[static_cast<size_t>(attempt % m_gridSize.y)];
    switch (type) {
    case ChunkPlacementType::PLACEHOLDER:
    case ChunkPlacementType::CENTER:
        return {sx, sy};
    case ChunkPlacementType::SIDE:
        return {x0, sy};
    case ChunkPlacementType::TOP:
        return {sx, m_gridSize.y - 1};
    case ChunkPlacementType::BOTTOM:
        return {sx, 0};
    case ChunkPlacementType::TOP_CORNER:
        return {x0, m_gridSize.y - 1};
    case ChunkPlacementType::BOTTOM_CORNER:
        return {x0, 0};
    }
    throw std::invalid_argument("Unhandled placement type");
}

// Checks the whole footprint before marking any of it, so a refused chunk leaves the grid as it
// was.
bool ChunkPlacements::TryPlaceItem(const ChunkFootprint& footprint, ChunkPlacementType type, bool centred, Vec2i cell,
                                   bool flip, bool isPrimary, int owner) {
    if (!footprint.HasFootprint()) {
        Engine::Log::Error("ChunkPlacement.TryPlaceItem chunk has no footprint");
        return false;
    }
    // These chunks may overhang the left and right edges of the grid, and centred ones also skip
    // the free column at each side.
    const bool ignoreSideBuffer =
        centred || (isPrimary && (type == ChunkPlacementType::SIDE || type == ChunkPlacementType::TOP_CORNER ||
                                  type == ChunkPlacementType::BOTTOM_CORNER));
    const int gx = m_gridSize.x, gy = m_gridSize.y;
    for (int k = 0; k < footprint.GetNumGridPositions(); ++k) {
        const Vec2i p = cell + footprint.GetGridPosition(k, flip);
        if (IsGridOccupied(p, ignoreSideBuffer)) return false;
        // Keeps a border one cell wide: on a 16 by 30 grid, rows 1 to 28 and columns 1 to 14 pass.
        // Which of the two applies depends on the edge the type is meant to touch.
        const bool rowsOk = p.y >= 1 && p.y <= gy - 2;
        const bool columnsOk = p.x >= 1 && p.x <= gx - 2;
        switch (type) {
        case ChunkPlacementType::CENTER:
            if (!rowsOk || (!ignoreSideBuffer && !columnsOk)) return false;
            break;
        case ChunkPlacementType::SIDE:
            if (!rowsOk) return false;
            break;
        case ChunkPlacementType::TOP:
        case ChunkPlacementType::BOTTOM:
            if (!ignoreSideBuffer && !columnsOk) return false;
            break;
        default:
            break;
        }
    }
    for (int k = 0; k < footprint.GetNumGridPositions(); ++k) {
        const Vec2i p = cell + footprint.GetGridPosition(k, flip);
        // Overhanging cells were accepted above but have no entry in the grid.
        if (IsInBounds(p)) m_grid[static_cast<size_t>(CellIndex(p))] = owner;
    }
    return true;
}

// Cells outside the grid count as occupied, except those directly left or right of it when the
// flag is set. On a 16 by 30 grid with the flag, (-1, 5) is free but (-1, 30) is not.
bool ChunkPlacements::IsGridOccupied(Vec2i cell, bool ignoreHorizontalOutOfBounds) const {
    if (!IsInBounds(cell)) {
        const bool besideTheGrid = cell.y >= 0 && cell.y < m_gridSize.y;
        return !(ignoreHorizontalOutOfBounds && besideTheGrid);
    }
    return m_grid[static_cast<size_t>(CellIndex(cell))] >= 0;
}

bool ChunkPlacements::IsInBounds(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < m_gridSize.x && cell.y < m_gridSize.y;
}

// Null for a cell that is outside, free, or reserved by a placement that has no live chunk.
Chunk* ChunkPlacements::ChunkAt(Vec2i cell) const {
    if (!IsInBounds(cell)) return nullptr;
    const int owner = m_grid[static_cast<size_t>(CellIndex(cell))];
    return owner >= 0 && owner < static_cast<int>(m_placementList.size())
               ? m_placementList[static_cast<size_t>(owner)].Get()
               : nullptr;
}

Chunk* ChunkPlacements::InstantiateAndPlace(const TemplateInfo& info, Vec2i cell, bool flip) {
    // Relative to the level object, since InstantiateAt sets a local position.
    const Vec2 position = Vec2(cell) * GRID_SIZE + info.footprint.GetOffset(flip);
    return InstantiateAt(info.path, position, flip);
}

// Creates a chunk under the level and appends it to the placement list, without touching the grid.
// The tutorial flowers come straight here and so mark no cells. On failure nothing is appended,
// and TryPlace adds the empty entry itself.
Chunk* ChunkPlacements::InstantiateAt(const std::string& path, Vec2 position, bool flip) {
    Engine::Object* level = m_parentTransform.Get();
    if (!level) return nullptr;
    Engine::Object* object = Engine::Templates::Shared().Instantiate(level->GetScene(), path, level);
    Chunk* chunk = object ? object->GetComponent<Chunk>() : nullptr;
    if (!chunk) {
        if (object) {
            Engine::Log::Errorf("Chunk template '{}' has no Chunk", path);
            object->DestroyImmediate();
        }
        return nullptr;
    }
    // The template's own z is kept; only x and y come from the grid.
    object->SetLocalPosition(Engine::Vec3(position, object->LocalPosition().z));
    chunk->SetFlipped(flip);
    m_placementList.emplace_back(chunk);
    return chunk;
}

void ChunkPlacements::InitGrass() {
    for (const Engine::Ref<Chunk>& ref : m_placementList)
        if (Chunk* chunk = ref.Get()) chunk->InitGrass();
}

// Destroys the placed chunks and frees their cells in one go, because an owner number left in the
// grid would point into the emptied list.
void ChunkPlacements::ClearLevel() {
    std::fill(m_grid.begin(), m_grid.end(), -1);
    for (const Engine::Ref<Chunk>& ref : m_placementList)
        if (Chunk* chunk = ref.Get()) chunk->GetObject().DestroyImmediate();
    m_placementList.clear();
    m_allNonPrimaryChunks.clear();
    m_primaryChunk.Reset();
}

int ChunkPlacements::CountFreeGrids() const {
    int free = 0;
    for (int owner : m_grid)
        if (owner < 0) ++free;
    return free;
}

// Returns exactly n cells, or none for a negative n; those that could not be found stay (0, 0).
// With columns shuffled to 2, 0, 1 and rows to 1, 2, 0 on an empty grid, the first two are (2, 1)
// and (0, 2). If (2, 1) is taken, (2, 2) is tried next.
std::vector<Vec2i> ChunkPlacements::GetRandomEmptyGridSquares(int n) const {
    std::vector<Vec2i> result(static_cast<size_t>(std::max(n, 0)), Vec2i(0, 0));
    int found = 0;
    size_t i = 0, j = 0;
    while (found < n && i < m_xShuffle.size() && !m_yShuffle.empty()) {
        const Vec2i cell(m_xShuffle[i], m_yShuffle[j]);
        if (!IsGridOccupied(cell, false)) {
            result[static_cast<size_t>(found++)] = cell;
            // The next one is looked for in another column.
            ++i;
            ++j;
        } else {
            ++j;
        }
        // The rows are used up, so the search goes on in a later column from the first shuffled
        // row.
        if (j >= m_yShuffle.size()) {
            ++i;
            j = 0;
        }
    }
    return result;
}

// Chunks destroyed since placing are dropped before the draw, so the index can only land on a live
// one. Null when none is left.
Chunk* ChunkPlacements::GetRandomNonPrimaryChunk() const {
    std::vector<Chunk*> live;
    for (const Engine::Ref<Chunk>& ref : m_allNonPrimaryChunks)
        if (Chunk* c = ref.Get()) live.push_back(c);
    if (live.empty()) return nullptr;
    return live[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(live.size())))];
}

// The first live chunk that is not a decoration decides. Without a bubble object the level centre
// stands in, and a yard with only decorations gives no position.
std::optional<Vec2> ChunkPlacements::GetHousePos(Vec2 levelCenter) const {
    for (const Engine::Ref<Chunk>& ref : m_placementList) {
        const Chunk* chunk = ref.Get();
        if (!chunk || chunk->IsDecoration()) continue;
        if (const Engine::Object* bubble = chunk->BubblePos()) return Vec2(bubble->Position());
        Engine::Log::Infof("Must assign bubble pos for chunk {}", chunk->GetObject().Name());
        return levelCenter;
    }
    return std::nullopt;
}

// Only the level's position is applied, not its rotation or scale. Without a level the grid starts
// at the world origin.
Vec2 ChunkPlacements::GridToWorld(Vec2i cell) const {
    const Engine::Object* level = m_parentTransform.Get();
    const Vec2 origin = level ? Vec2(level->Position()) : Vec2(0.f);
    return origin + Vec2(cell) * GRID_SIZE;
}

Vec2i ChunkPlacements::WorldToGrid(Vec2 point) const {
    const Engine::Object* level = m_parentTransform.Get();
    const Vec2 d = (point - (level ? Vec2(level->Position()) : Vec2(0.f))) / GRID_SIZE;
    // The cast cuts towards zero: 3.9 becomes 3, and -0.4 becomes 0. Points further out give cells
    // outside the grid, which CalcExitPath clamps.
    return {static_cast<int>(d.x), static_cast<int>(d.y)};
}

// World points from `start` to the middle of the bottom row, for example cell (8, 0) on a grid 16
// wide. Cells are open when no blocker collider lies within EXIT_CLEARANCE; without a physics
// world all are. If the search finds nothing, the path holds at most the first step to an open
// cell.
std::vector<Vec2> ChunkPlacements::CalcExitPath(Vec2 start) const {
    std::vector<Vec2> path;
    const Engine::Object* level = m_parentTransform.Get();
    if (!level || m_gridSize.x <= 0 || m_gridSize.y <= 0) return path;
    Engine::PhysicsWorld2D* physics = level->GetScene().GetSystem<Engine::PhysicsWorld2D>();
    const Vec2i from = glm::clamp(WorldToGrid(start), Vec2i(0), m_gridSize - 1);
    const Vec2i exit(m_gridSize.x / 2, 0);
    auto traversable = [&](Vec2i cell) {
        return !physics ||
               !physics->OverlapCircle(GridToWorld(cell), EXIT_CLEARANCE, Engine::LayerMask(LawnLayers::BLOCKER));
    };
    // Steps along the axes to the exit: from (3, 4) to (8, 0) it is 5 + 4 = 9.
    auto heuristic = [&](Vec2i cell) {
        return static_cast<float>(std::abs(cell.x - exit.x) + std::abs(cell.y - exit.y));
    };
    // A mower pressed into a corner by a prop stands where no open cell touches its own: it first drives to the
    // nearest open cell, from which the way out is searched.
    const Vec2i searchFrom = NearestOpenCell(from, traversable);
    if (searchFrom != from) path.push_back(GridToWorld(searchFrom));
    PathFindingAStar search;
    const auto& nodes = search.RunSearch(searchFrom, exit, m_gridSize, traversable, heuristic);
    if (nodes.empty()) return path;
    std::vector<Vec2> route;
    // Follows the parents back from the last node, so the points come out exit first and are
    // reversed below. The search's own start has no parent and is left out.
    for (const PathFindingAStar::Node* n = nodes.back().get(); n && n->m_parent; n = n->m_parent)
        route.push_back(GridToWorld(n->m_pos));
    path.insert(path.end(), route.rbegin(), route.rend());
    return path;
}

// Returns `from` itself when one of its four neighbours is open, whether or not `from` is, and
// also when no open cell exists at all.
Vec2i ChunkPlacements::NearestOpenCell(Vec2i from, const std::function<bool(Vec2i)>& traversable) const {
    auto inside = [this](Vec2i c) { return c.x >= 0 && c.y >= 0 && c.x < m_gridSize.x && c.y < m_gridSize.y; };
    for (Vec2i d : {Vec2i(1, 0), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(0, -1)})
        if (inside(from + d) && traversable(from + d)) return from;
    // Rings of growing size; within one ring the nearest cell wins.
    const int most = std::max(m_gridSize.x, m_gridSize.y);
    // No cell inside the grid is further away than `most` - 1 in either axis, so these rings cover
    // it all.
    for (int r = 1; r < most; ++r) {
        std::optional<Vec2i> best;
        int bestDistance = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const Vec2i c = from + Vec2i(dx, dy);
                // Only the ring's edge is tested, as the inner cells belonged to smaller rings. A
                // nearer ring wins over true distance: offset (3, 3), squared distance 18, is
                // taken before (4, 0) with 16.
                if (std::max(std::abs(dx), std::abs(dy)) != r || !inside(c) || !traversable(c)) continue;
                const int distance = dx * dx + dy * dy;
                if (!best || distance < bestDistance) {
                    best = c;
                    bestDistance = distance;
                }
            }
        if (best) return *best;
    }
    return from;
}

} // namespace Game
