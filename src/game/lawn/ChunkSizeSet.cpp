/*
 * Keeps one list of templates per yard size and picks from the ANY list and the fitting list as if
 * they were joined.
 */
#include "game/lawn/ChunkSizeSet.h"

#include "engine/base/Random.h"

namespace Game {

namespace {
// A value outside the enum falls back to ANY. The methods compare slots rather than sizes, so such
// a value never counts the ANY list twice.
size_t Slot(LevelSize size) {
    int i = static_cast<int>(size);
    return i >= 0 && i < LEVEL_SIZE_COUNT ? static_cast<size_t>(i) : static_cast<size_t>(LevelSize::ANY);
}
} // namespace

void ChunkSizeSet::Add(std::string chunkTemplate, LevelSize size) {
    m_sizeFiltered[Slot(size)].push_back(std::move(chunkTemplate));
}

int ChunkSizeSet::GetCountForSpecificSize(LevelSize size) const {
    return static_cast<int>(m_sizeFiltered[Slot(size)].size());
}

int ChunkSizeSet::GetCountAvailable(LevelSize size) const {
    const int any = GetCountForSpecificSize(LevelSize::ANY);
    return Slot(size) == Slot(LevelSize::ANY) ? any : any + GetCountForSpecificSize(size);
}

std::optional<std::string> ChunkSizeSet::PickRandom(Engine::Random& levelRandom, LevelSize size) const {
    const auto& any = m_sizeFiltered[Slot(LevelSize::ANY)];
    if (Slot(size) == Slot(LevelSize::ANY)) {
        if (any.empty()) return std::nullopt;
        return any[static_cast<size_t>(levelRandom.Range(0, static_cast<int>(any.size())))];
    }
    const auto& sized = m_sizeFiltered[Slot(size)];
    // Nothing is drawn when there is nothing to pick.
    if (any.empty() && sized.empty()) return std::nullopt;
    // With three ANY templates and two sized ones the draw is 0 to 4, and 4 means sized[1].
    // Reordering either list changes what a seed yields.
    const int i = levelRandom.Range(0, static_cast<int>(any.size() + sized.size()));
    if (i < static_cast<int>(any.size())) return any[static_cast<size_t>(i)];
    return sized[static_cast<size_t>(i) - any.size()];
}

} // namespace Game
