#pragma once
/// The rank of a street: the rank itself, the street targets on either side of it and how far the
/// street has come from the one toward the other.

namespace Game {

struct ProgressInfo {
    int rank = 0;
    int streetsRemaining = 0;
    int currentTarget = 0;
    int previousTarget = 0;
    float progressToNextRank = 0.f;
};

} // namespace Game
