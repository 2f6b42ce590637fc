#pragma once
/// The robot mower's view of one lawn's grass: a walk over the cells that were uncut when the lawn began, the test
/// for a small clump of stray grass around a cell, and where a cell is. The game makes one per lawn over the
/// yard's grass (MowBotLawnGrass); tests give a small grid of their own.

#include "engine/base/Math.h"

#include <optional>
#include <span>

namespace Game {

class MowBotGrass {
public:
    virtual ~MowBotGrass() = default;
    /// The next cell of the walk, or none this call.
    virtual std::optional<Engine::Vec2i> NextCell() = 0;
    /// The stray clump the cell belongs to, empty when it is part of a larger patch; valid until the next call.
    virtual std::span<const Engine::Vec2i> FindClump(Engine::Vec2i cell) = 0;
    virtual Engine::Vec2 CellToWorld(Engine::Vec2i cell) const = 0;
    virtual bool IsUncut(Engine::Vec2i cell) const = 0;
};

} // namespace Game
