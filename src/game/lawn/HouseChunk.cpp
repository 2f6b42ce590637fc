/*
 * Adds the house link to the fields that Chunk visits.
 */
#include "game/lawn/HouseChunk.h"

#include "engine/scene/Links.h"

namespace Game {

void HouseChunk::Fields(Engine::FieldVisitor& v) {
    Chunk::Fields(v);
    Engine::LinkRef(v, "m_house", m_house);
}

} // namespace Game
