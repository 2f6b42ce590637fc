#include "framework/core/Guids.h"

#include "engine/base/Guid.h"
#include "engine/base/Random.h"

#include <random>

namespace Tarn {

std::string NewGuidText() {
    // A whole 128-bit state from the system's entropy: a 32-bit seed would let installs collide.
    static thread_local Engine::Random s_source = [] {
        std::random_device entropy;
        Engine::RandomState state;
        for (uint32_t& word : state.s)
            word = entropy();
        Engine::Random r;
        r.SetState(state);
        return r;
    }();
    return Engine::NewGuid(s_source);
}

} // namespace Tarn
