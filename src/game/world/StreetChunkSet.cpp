/*
 * Maps a list kind to the theme's own vector, returned by reference, so it must not outlive the
 * set.
 */
#include "game/world/StreetChunkSet.h"

namespace Game {

const std::vector<StreetChunkSet::ChunkReference>& StreetChunkSet::GetChunkList(ChunkList list) const {
    switch (list) {
    case ChunkList::DECORATION:
        return m_decorations;
    case ChunkList::HOUSE:
        return m_houses;
    case ChunkList::PARK:
        return m_special;
    case ChunkList::SPORT:
        return m_sport;
    case ChunkList::CIVIC:
        return m_civic;
    case ChunkList::SHOP:
        return m_shop;
    case ChunkList::FARM:
        return m_farm;
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return m_special;
}

} // namespace Game
