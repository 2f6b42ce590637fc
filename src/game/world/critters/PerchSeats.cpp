/*
 * Tests whether a group of critters can all sit at once by matching them to perches; Fits tries
 * one more kind and changes nothing, while Take records a promise without testing it.
 */
#include "game/world/critters/PerchSeats.h"

#include "game/world/critters/PerchPoint.h"

#include <functional>

namespace Game {

bool PerchSeats::Fits(CritterPerches kind) const {
    if (!PerchPoint::IsPerchedType(kind)) return true;
    std::vector<CritterPerches> kinds = m_promised;
    kinds.push_back(kind);
    return CanSeatAll(kinds, m_perches);
}

void PerchSeats::Take(CritterPerches kind) {
    if (PerchPoint::IsPerchedType(kind)) m_promised.push_back(kind);
}

bool PerchSeats::CanSeatAll(std::span<const CritterPerches> kinds, std::span<const PerchSet> perches) {
    // A matching by augmenting paths: a yard has a handful of perches and at most a few seated critters.
    std::vector<int> seatedOn(perches.size(), -1);
    std::vector<bool> tried;
    std::function<bool(size_t)> seat = [&](size_t critter) {
        for (size_t p = 0; p < perches.size(); ++p) {
            if (tried[p] || !perches[p].Contains(kinds[critter])) continue;
            tried[p] = true;
            // A taken perch can still be won if its sitter finds another: on {cat, dog} and {cat},
            // a cat seated first moves to the second perch to let a dog in.
            if (seatedOn[p] < 0 || seat(static_cast<size_t>(seatedOn[p]))) {
                seatedOn[p] = static_cast<int>(critter);
                return true;
            }
        }
        return false;
    };
    for (size_t c = 0; c < kinds.size(); ++c) {
        if (!PerchPoint::IsPerchedType(kinds[c])) continue;
        // Cleared for each new critter; within one search a perch is tried once, which ends the
        // recursion.
        tried.assign(perches.size(), false);
        if (!seat(c)) return false;
    }
    return true;
}

} // namespace Game
