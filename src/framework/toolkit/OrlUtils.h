#pragma once
/// The framework's miscellany: a stable text hash, presence checks, random index lists, currency
/// stripping, random points in a box and vertex colours.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Object;
}

namespace Tarn {

class OrlUtils {
public:
    /// A stable hash of the text (the same on every run and machine).
    static int32_t StringToHash(std::string_view s);
    static void CheckNotNull(const Engine::Object* o, std::string_view what);
    static void CheckIsNull(const Engine::Object* o, std::string_view what);
    /// 0..n-1, shuffled by the shared generator.
    static void RandomIndices(std::vector<int>& array);
    /// Fills `dest` with distinct random names of `source`; what is left over becomes empty.
    static void SelectRandomNoRepeat(int numToSelect, std::vector<std::optional<std::string>>& dest,
                                     const std::vector<std::string>& source);
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    static void SetVertexColours(Engine::Object& object, Engine::Color colour);
    static void SetVertexColoursRandom(Engine::Object& object);
    /// Only the digits and ".".
    static std::string StripCurrency(std::string_view amount);
    static Engine::Vec3 RandomPointInBox(Engine::Vec3 centre, Engine::Vec3 size);
};

} // namespace Tarn
