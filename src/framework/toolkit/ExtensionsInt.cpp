/*
 * Wraps integers, keeps their decimal text, counts bits and draws chances from the shared
 * generator. The text cache is the state held here, growing by one entry per new number.
 */
#include "framework/toolkit/ExtensionsInt.h"

#include "engine/base/Random.h"

#include <bit>
#include <map>

namespace Tarn {

int ExtensionsInt::Wrap(int me, int min, int max) {
    if (min == max) return min;
    // In 64 bits neither the width nor the offset can overflow, even for the widest bounds.
    int64_t lower = min < max ? min : max;
    int64_t width = static_cast<int64_t>(min < max ? max : min) - lower;
    int64_t r = (static_cast<int64_t>(me) - lower) % width;
    // The remainder keeps the dividend's sign: -1 in [0, 5) gives -1, then 4.
    if (r < 0) r += width;
    return static_cast<int>(lower + r);
}

const std::string& ExtensionsInt::ToStringCached(int me) {
    static std::map<int, std::string> s_numberStrings;
    auto it = s_numberStrings.find(me);
    if (it == s_numberStrings.end()) it = s_numberStrings.emplace(me, std::to_string(me)).first;
    // Map entries do not move on insertion, so references handed out earlier stay valid.
    return it->second;
}

bool ExtensionsInt::PercentChance(int me) {
    return Engine::SharedRandom().Value() < static_cast<float>(me) / 100.f;
}

int ExtensionsInt::PlusRandomAmount(int me, int range) {
    return me + Engine::SharedRandom().Range(0, range);
}

int ExtensionsInt::RandomSign(int me) {
    return Engine::SharedRandom().Value() < 0.5f ? me : -me;
}

int ExtensionsInt::PlusSetAmountWithChance(int me, int amount, float chance) {
    return Engine::SharedRandom().Value() < chance ? me + amount : me;
}

int ExtensionsInt::CountBits(int source) {
    return source > 0 ? std::popcount(static_cast<unsigned>(source)) : 0;
}

} // namespace Tarn
