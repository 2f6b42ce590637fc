#pragma once
/// Keeps only some random children of its object: one drawn from the level's stream, or several
/// shuffled with the engine's shared generator.

#include "engine/scene/Component.h"

namespace Engine {
class Random;
}

namespace Game {

class ChunkPropPickRandomChild : public Engine::Component {
public:
    void Apply(Engine::Random& randomState, bool runtime);
    int NumToShow() const { return numToShow; }
    void Fields(Engine::FieldVisitor& v) override { v.Field("numToShow", numToShow); }

private:
    int numToShow = 1;
};

} // namespace Game
