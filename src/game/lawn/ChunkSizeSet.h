#pragma once
/// Chunk templates of one street by the yard size they fit (ANY fits every size). The level picks
/// its house from one and the placer its decorations from another, drawing from the level's stream.

#include "game/lawn/LevelSize.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Random;
}

namespace Game {

class ChunkSizeSet {
public:
    /// Appends a template (resource path) to the list of that size.
    void Add(std::string chunkTemplate, LevelSize size);
    int GetCountForSpecificSize(LevelSize size) const;
    /// The ANY count plus the count of that size; for ANY the ANY count alone.
    int GetCountAvailable(LevelSize size) const;
    bool HasSomeAnyChunks() const { return !m_sizeFiltered[static_cast<int>(LevelSize::ANY)].empty(); }
    /// One template for a yard of this size: one draw, over the ANY list and then the size's own.
    std::optional<std::string> PickRandom(Engine::Random& levelRandom, LevelSize size) const;

private:
    std::array<std::vector<std::string>, LEVEL_SIZE_COUNT> m_sizeFiltered;
};

} // namespace Game
