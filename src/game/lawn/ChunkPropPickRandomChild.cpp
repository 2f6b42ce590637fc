/*
 * Chooses which living children of the object stay, marks them in a keep list and then hides the
 * rest, destroying them as well at run time.
 */
#include "game/lawn/ChunkPropPickRandomChild.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

#include <numeric>
#include <span>
#include <vector>

namespace Game {

void ChunkPropPickRandomChild::Apply(Engine::Random& randomState, bool runtime) {
    std::vector<Engine::Object*> children;
    for (Engine::Object* c : GetObject().Children())
        if (!c->IsDestroyed()) children.push_back(c);
    // Returning here leaves the level's stream where it was.
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    std::vector<bool> keep(children.size(), false);
    // A count of zero or less picks nothing and hides every child.
    if (numToShow == 1) {
        keep[static_cast<size_t>(randomState.Range(0, n))] = true;
    } else if (numToShow >= 2) {
        // Several picks are cosmetic: they draw from the shared generator, not the yard's stream.
        std::vector<int> order(children.size());
        std::iota(order.begin(), order.end(), 0);
        Engine::SharedRandom().Shuffle(std::span<int>(order));
        // With five children, a count of 2 and the order 3, 0, 4, 1, 2, children 3 and 0 stay. A
        // count above the number of children keeps them all.
        for (int i = 0; i < std::min(numToShow, n); ++i)
            keep[static_cast<size_t>(order[static_cast<size_t>(i)])] = true;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetActive(keep[i]);
        if (runtime && !keep[i]) children[i]->Destroy();
    }
}

} // namespace Game
