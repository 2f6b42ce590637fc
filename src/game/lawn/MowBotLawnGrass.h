#pragma once
/// The robot mower's view of a yard's grass mesh: the lawn's own shuffled walk and stray-clump search.

#include "engine/scene/Ref.h"
#include "game/lawn/GrassMowbotTracking.h"
#include "game/lawn/GrassStraySearch.h"
#include "game/lawn/MowBotGrass.h"

namespace Game {

class GrassMesh;

class MowBotLawnGrass final : public MowBotGrass {
public:
    explicit MowBotLawnGrass(GrassMesh& grass);

    std::optional<Engine::Vec2i> NextCell() override;
    std::span<const Engine::Vec2i> FindClump(Engine::Vec2i cell) override;
    Engine::Vec2 CellToWorld(Engine::Vec2i cell) const override;
    bool IsUncut(Engine::Vec2i cell) const override;

private:
    Engine::Ref<GrassMesh> m_grass;
    MowbotTracking m_tracking;
    StrayGrassSearch m_search;
};

} // namespace Game
