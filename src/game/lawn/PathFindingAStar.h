#pragma once
/// A small 4-neighbour A* search on a grid of cells; every step costs 1. Among open nodes of equal
/// cost the one added first is expanded first, and a node's straight-ahead neighbour is added before
/// its left, back and right ones, so paths prefer to keep going the way they go. One instance serves
/// one search.

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class PathFindingAStar {
public:
    struct Node {
        Engine::Vec2i m_pos{0, 0};
        const Node* m_parent = nullptr;
        float m_costFromSource = 0.f;
        float m_costToDestination = 0.f;
        float CombinedCost() const { return m_costFromSource + m_costToDestination; }
    };

    using Traversable = std::function<bool(Engine::Vec2i)>;
    using Heuristic = std::function<float(Engine::Vec2i)>;

    /// The nodes searched, the last being the destination (its parents lead back to the start).
    /// Without a way there: an error is logged and the result is the start and the destination,
    /// straight. The destination itself is never tested for traversability.
    const std::vector<std::unique_ptr<Node>>& RunSearch(Engine::Vec2i start, Engine::Vec2i destination,
                                                        Engine::Vec2i problemSpace, const Traversable& isTraversable,
                                                        const Heuristic& costToDestination);

private:
    Node* FindIn(std::vector<std::unique_ptr<Node>>& list, Engine::Vec2i pos) const;

    std::vector<std::unique_ptr<Node>> m_open;
    std::vector<std::unique_ptr<Node>> m_closed;
    Engine::Vec2i m_start{0, 0};
    Engine::Vec2i m_destination{0, 0};
};

} // namespace Game
