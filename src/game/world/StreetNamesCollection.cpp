/*
 * Looks up a street's name by wrapped index; the empty check must come before the modulo by the
 * count.
 */
#include "game/world/StreetNamesCollection.h"

namespace Game {

const std::string& StreetNamesCollection::GetName(int streetNum) const {
    static const std::string s_none;
    if (m_names.empty()) return s_none;
    size_t index = static_cast<size_t>(streetNum < 0 ? 0 : streetNum) % m_names.size();
    return m_names[index];
}

} // namespace Game
