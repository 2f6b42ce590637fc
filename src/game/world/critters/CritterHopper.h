#pragma once
/// A critter that gets about in short jumps (a frog, a rabbit): hop after hop in a wandering direction, a
/// rest now and then, and straight back toward the lawn when mowing finds it outside. Hops start from where
/// it stands in its parent, so a world shift never sends it across the street.

#include "game/world/critters/CritterWanderer.h"

#include "engine/tweens/Tweens.h"

namespace Game {

class CritterHopper : public CritterWanderer {
public:
    static constexpr float HOP_DISTANCE = 0.6f;
    static constexpr float HOP_SECONDS = 0.3f;
    static constexpr float HOP_HEIGHT = 0.3f;
    static constexpr float REST_CHANCE = 0.4f;
    static constexpr float REST_SECONDS = 3.f;
    static constexpr int HOP_SPREAD = 80;

    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    int HopCount() const { return m_hops; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetupStates();
    void Hop();
    void UpdatePerch();

    Engine::TweenHandle m_hop;
    int m_hops = 0;
};

} // namespace Game
