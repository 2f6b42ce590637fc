#pragma once
/// A set of perch kinds, one bit a kind: what a yard's perches take, or what one perch takes.

#include "game/world/critters/CritterKinds.h"

#include <cstdint>
#include <initializer_list>

namespace Game {

class PerchSet {
public:
    PerchSet() = default;
    PerchSet(std::initializer_list<CritterPerches> kinds) {
        for (CritterPerches k : kinds)
            Add(k);
    }
    void Add(CritterPerches kind) { m_bits |= 1u << static_cast<int>(kind); }
    bool Contains(CritterPerches kind) const { return (m_bits >> static_cast<int>(kind)) & 1u; }
    bool Empty() const { return m_bits == 0; }
    bool ContainsAnyFarm() const {
        return Contains(CritterPerches::farmPoultry) || Contains(CritterPerches::farmLivestock) ||
               Contains(CritterPerches::farmHorse);
    }
    uint32_t Bits() const { return m_bits; }

private:
    uint32_t m_bits = 0;
};

} // namespace Game
