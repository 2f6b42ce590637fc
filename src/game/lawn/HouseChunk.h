#pragma once
/// A chunk with a house in it; the house anchor is where the game frames and points at the home.

#include "game/lawn/Chunk.h"

namespace Game {

class HouseChunk : public Chunk {
public:
    Engine::Object* House() const { return m_house.Get(); }
    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::Object> m_house;
};

} // namespace Game
