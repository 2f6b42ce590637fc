/*
 * Searches a grid by moving nodes from an open list to a closed one, cheapest combined cost first,
 * until a neighbour of the expanded node is the destination. Nodes live on the heap and refer to
 * their parents by raw pointer, so both lists must stay alive as long as a caller walks the path.
 * Both searches that succeed and those that fail return one of these member lists.
 */
#include "game/lawn/PathFindingAStar.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Game {

using Engine::Vec2i;

namespace {
constexpr Vec2i DIRECTIONS[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // east, north, west, south

int DirectionOf(Vec2i step) {
    if (step.x > 0) return 0;
    if (step.y > 0) return 1;
    if (step.x < 0) return 2;
    return 3;
}
} // namespace

PathFindingAStar::Node* PathFindingAStar::FindIn(std::vector<std::unique_ptr<Node>>& list, Vec2i pos) const {
    for (auto& n : list)
        if (n->m_pos == pos) return n.get();
    return nullptr;
}

// The returned reference is to a member, so it and the nodes' parent links last only as long as
// this instance.
const std::vector<std::unique_ptr<PathFindingAStar::Node>>&
PathFindingAStar::RunSearch(Vec2i start, Vec2i destination, Vec2i problemSpace, const Traversable& isTraversable,
                            const Heuristic& costToDestination) {
    m_start = start;
    m_destination = destination;
    m_open.push_back(std::make_unique<Node>(Node{start, nullptr, 0.f, costToDestination(start)}));
    if (start == destination) {
        // Already there: the start is the destination and the path is empty.
        m_closed = std::move(m_open);
        return m_closed;
    }
    bool found = false;
    while (!m_open.empty() && !found) {
        // Ties go to the node added first.
        auto best = m_open.begin();
        for (auto it = m_open.begin(); it != m_open.end(); ++it)
            if ((*it)->CombinedCost() < (*best)->CombinedCost()) best = it;
        // Moving the unique_ptr changes the owner but not the node's address, so parent pointers
        // to it stay valid.
        m_closed.push_back(std::move(*best));
        // Erasing from the vector keeps the order of the rest, on which the tie rule depends.
        m_open.erase(best);
        const Node* node = m_closed.back().get();
        // Straight on first, then left, back and right.
        const int heading = node->m_parent ? DirectionOf(node->m_pos - node->m_parent->m_pos) : 0;
        for (int k = 0; k < 4; ++k) {
            const Vec2i n = node->m_pos + DIRECTIONS[(heading + k) % 4];
            if (n.x < 0 || n.y < 0 || n.x >= problemSpace.x || n.y >= problemSpace.y) continue;
            const float g = node->m_costFromSource + 1.f;
            // This test comes before the traversability check, so a blocked destination can still
            // be reached, and it puts the destination last in the closed list.
            if (n == destination) {
                m_closed.push_back(std::make_unique<Node>(Node{n, node, g, 0.f}));
                found = true;
                break;
            }
            if (!isTraversable(n)) continue;
            if (Node* open = FindIn(m_open, n)) {
                // A cheaper way is written into the node in place, so it keeps its position among
                // ties.
                if (g < open->m_costFromSource) {
                    open->m_costFromSource = g;
                    open->m_parent = node;
                }
                continue;
            }
            // An expanded node is not opened again, even if this way to it is cheaper.
            if (FindIn(m_closed, n)) continue;
            m_open.push_back(std::make_unique<Node>(Node{n, node, g, costToDestination(n)}));
        }
    }
    if (found) return m_closed;
    Engine::Log::Error("Pathfinding: Failed to find exit.");
    std::vector<std::unique_ptr<Node>> direct;
    direct.push_back(std::make_unique<Node>(Node{start, nullptr, 0.f, 0.f}));
    direct.push_back(std::make_unique<Node>(Node{destination, direct.front().get(), 1.f, 0.f}));
    // Keep the searched nodes alive until the instance goes: the direct pair replaces the result only.
    m_open.clear();
    for (auto& n : direct)
        m_open.push_back(std::move(n));
    return m_open;
}

} // namespace Game
