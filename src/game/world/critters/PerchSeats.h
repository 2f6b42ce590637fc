#pragma once
/// The free chunk perches of a yard as the critter choice sees them: each perch with the seated kinds it
/// takes, and the seated critters promised so far. A cat, dog or farm animal fits only while every critter
/// promised, with it, can sit at once, one to a perch; a perch that takes both cats and dogs is kept for
/// whichever would otherwise go without. Butterflies and birds need no seat and always fit.

#include "game/world/critters/CritterKinds.h"
#include "game/world/critters/PerchSet.h"

#include <span>
#include <utility>
#include <vector>

namespace Game {

class PerchSeats {
public:
    PerchSeats() = default;
    explicit PerchSeats(std::vector<PerchSet> freePerches) : m_perches(std::move(freePerches)) {}

    /// Whether a critter of this kind can come as well as those promised.
    bool Fits(CritterPerches kind) const;
    /// Promises a seat to a critter of this kind (a kind that needs none is not counted).
    void Take(CritterPerches kind);
    const std::vector<CritterPerches>& Promised() const { return m_promised; }

    /// Whether the critters of these kinds can all sit at once, one to a perch.
    static bool CanSeatAll(std::span<const CritterPerches> kinds, std::span<const PerchSet> perches);

private:
    std::vector<PerchSet> m_perches;
    std::vector<CritterPerches> m_promised;
};

} // namespace Game
