#pragma once
/// The two ways critters are grouped: by the perch kind a critter sits on (also its catalogue perch type,
/// and the bit index of a perch's support) and by the collection set it belongs to (the catalogue's set id).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

enum class CritterPerches : int32_t {
    butterfly = 0,
    bird = 1,
    cat = 2,
    dog = 3,
    farmPoultry = 4,
    farmLivestock = 5,
    farmHorse = 6,
    TOTAL = 7,
};

enum class CritterSets : int32_t { butterfly = 0, bird = 1, cat = 2, dog = 3, farm = 4, TOTAL = 5 };

inline constexpr const char* CritterSetName(CritterSets set) {
    switch (set) {
    case CritterSets::butterfly:
        return "butterfly";
    case CritterSets::bird:
        return "bird";
    case CritterSets::cat:
        return "cat";
    case CritterSets::dog:
        return "dog";
    case CritterSets::farm:
        return "farm";
    default:
        return "";
    }
}

inline std::optional<CritterSets> ParseCritterSet(std::string_view name) {
    for (int i = 0; i < static_cast<int>(CritterSets::TOTAL); ++i)
        if (name == CritterSetName(static_cast<CritterSets>(i))) return static_cast<CritterSets>(i);
    return std::nullopt;
}

inline constexpr bool IsFarmPerch(CritterPerches kind) {
    return kind == CritterPerches::farmPoultry || kind == CritterPerches::farmLivestock ||
           kind == CritterPerches::farmHorse;
}

} // namespace Game
