/*
 * Converts between grid directions, bit masks, vectors and angles through stateless static
 * functions. The enum values double as indices into the vector tables, so enum order and table
 * order must change together. Both direction classes run counter-clockwise with x to the east and
 * y to the north, and the angle helpers turn the same way from the same axis.
 */
#pragma once
/// The four grid directions, counter-clockwise from east, with their bits and vectors; and the eight
/// directions of MapDirection8 (diagonals not normalised).

#include "engine/base/Math.h"

#include <array>
#include <cmath>

namespace Tarn {

class MapDirection {
public:
    // The arithmetic below relies on these values: the vectors are looked up by them, the bits
    // shifted by them and the turns taken modulo 4.
    enum class Id { EAST = 0, NORTH = 1, WEST = 2, SOUTH = 3, TOTAL = 4 };
    enum Bits { NONE = 0, EAST = 1, NORTH = 2, WEST = 4, SOUTH = 8 };

    static constexpr std::array<Engine::Vec2, 4> Vectors{Engine::Vec2(1, 0), Engine::Vec2(0, 1), Engine::Vec2(-1, 0),
                                                         Engine::Vec2(0, -1)};
    static constexpr std::array<Engine::Vec2i, 4> VectorInts{Engine::Vec2i(1, 0), Engine::Vec2i(0, 1),
                                                             Engine::Vec2i(-1, 0), Engine::Vec2i(0, -1)};

    // TOTAL serves as "no direction" here and gives the zero vector; ToVectorInt has no such case
    // and needs one of the four real directions.
    static Engine::Vec2 GetVector(Id dir) { return dir == Id::TOTAL ? Engine::Vec2(0) : Vectors[Index(dir)]; }
    static Engine::Vec2 ToVector(Id dir) { return GetVector(dir); }
    static Engine::Vec2i ToVectorInt(Id dir) { return VectorInts[Index(dir)]; }
    static Bits ToBits(Id dir) { return static_cast<Bits>(1 << Index(dir)); }
    // Returns the combined mask and leaves the argument as it was: EAST (1) with WEST added gives
    // 5.
    static Bits AddBit(Bits me, Id dir) { return static_cast<Bits>(me | ToBits(dir)); }
    static bool IsHorizontal(Id dir) { return dir == Id::EAST || dir == Id::WEST; }
    static bool IsVertical(Id dir) { return dir == Id::NORTH || dir == Id::SOUTH; }
    // Half a turn is two steps: SOUTH is 3, and (3 + 2) % 4 is 1, NORTH.
    static Id Opposite(Id dir) { return static_cast<Id>((Index(dir) + 2) % 4); }
    /// The next direction counter-clockwise.
    static Id Perpendicular(Id dir) { return static_cast<Id>((Index(dir) + 1) % 4); }
    /// Ties go to the horizontal; the zero vector gives EAST.
    static Id ToDirection(Engine::Vec2 v) {
        if (std::fabs(v.x) >= std::fabs(v.y)) return v.x >= 0.f ? Id::EAST : Id::WEST;
        return v.y >= 0.f ? Id::NORTH : Id::SOUTH;
    }

private:
    static int Index(Id dir) { return static_cast<int>(dir); }
};

class MapDirection8 {
public:
    // Even values are the straight directions at twice their MapDirection value, odd ones the
    // diagonals, so an Id must not be cast from one class to the other.
    enum class Id { EAST = 0, NE = 1, NORTH = 2, NW = 3, WEST = 4, SW = 5, SOUTH = 6, SE = 7, TOTAL = 8 };

    static constexpr std::array<Engine::Vec2i, 8> VectorInts{
        Engine::Vec2i(1, 0),  Engine::Vec2i(1, 1),   Engine::Vec2i(0, 1),  Engine::Vec2i(-1, 1),
        Engine::Vec2i(-1, 0), Engine::Vec2i(-1, -1), Engine::Vec2i(0, -1), Engine::Vec2i(1, -1)};

    static Engine::Vec2 GetVector(Id dir) { return Engine::Vec2(VectorInts[static_cast<int>(dir)]); }
    static Engine::Vec2 ToVector(Id dir) { return GetVector(dir); }
    static Engine::Vec2i ToVectorInt(Id dir) { return VectorInts[static_cast<int>(dir)]; }
    static bool IsHorizontal(Id dir) { return dir == Id::EAST || dir == Id::WEST; }
    static bool IsVertical(Id dir) { return dir == Id::NORTH || dir == Id::SOUTH; }
};

class UtilAngles {
public:
    static constexpr float RAD_TO_DEG = 57.2957763671875f;
    static constexpr float DEG_TO_RAD = 0.01745329238474369f;
    // 0 degrees points along +x and 90 along +y, up to rounding.
    static Engine::Vec2 AngleVector(float angleDegrees) { return AngleRadiansVector(angleDegrees * DEG_TO_RAD); }
    static Engine::Vec2 AngleRadiansVector(float angleRadians) {
        return {std::cos(angleRadians), std::sin(angleRadians)};
    }
};

} // namespace Tarn
