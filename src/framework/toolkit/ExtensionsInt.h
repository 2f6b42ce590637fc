/*
 * Small integer operations that return new values, with the maps passed on to ExtensionsFloat and
 * the comparisons to CompareNumbers. The bit methods come in two kinds: those with Index in their
 * name take a bit position, which BitIndexToBit turns into a mask, and the others take the mask
 * itself. Wrapping, cached text, chance and bit counting are defined in the .cpp.
 */
#pragma once
/// Operations on integers: clamps, wraps, maps, bits and chance; and small helpers of booleans.

#include "engine/base/Color.h"
#include "framework/toolkit/ComparisonType.h"
#include "framework/toolkit/ExtensionsFloat.h"

#include <cstdint>
#include <string>

namespace Tarn {

class ExtensionsInt {
public:
    static int Clamp(int me, int min, int max) { return me > max ? max : (me < min ? min : me); }
    static void ClampInPlace(int& me, int min, int max) { me = Clamp(me, min, max); }
    static int ClampToFloor(int me, int floor) { return me < floor ? floor : me; }
    static int ClampToCeiling(int me, int ceilingInclusive) { return me > ceilingInclusive ? ceilingInclusive : me; }
    /// Into [lower, upper) by whole widths; min when the bounds are equal.
    static int Wrap(int me, int min, int max);
    // Works in float and truncates toward zero: 0 to 5 at 0.5 gives 2. Beyond 2^24 a float cannot
    // hold each integer exactly.
    static int Lerp(int me, int target, float prog) {
        return static_cast<int>(static_cast<float>(me) + static_cast<float>(target - me) * prog);
    }
    static float Map(int me, int inputMin, int inputMax, float outPutMin, float outputMax) {
        return ExtensionsFloat::Map(static_cast<float>(me), static_cast<float>(inputMin), static_cast<float>(inputMax),
                                    outPutMin, outputMax);
    }
    static float Map(int me, int inputMin, int inputMax, float outPutMin, float outputMax,
                     const ExtensionsFloat::EaseFunc& ease) {
        return ExtensionsFloat::Map(static_cast<float>(me), static_cast<float>(inputMin), static_cast<float>(inputMax),
                                    outPutMin, outputMax, ease);
    }
    // The smallest int has no positive counterpart, so me must lie above it.
    static int Abs(int me) { return me < 0 ? -me : me; }
    static int Sign(int me) { return me < 0 ? -1 : 1; }
    static int ToPositiveBit(int me) { return me > 0 ? 1 : 0; }
    static bool IsOdd(int me) { return (me & 1) != 0; }
    static bool IsEven(int me) { return (me & 1) == 0; }
    static bool IsMultipleOf(int me, int multiple) {
        // A remainder by zero is undefined, so zero is settled first.
        if (multiple == 0) return me == 0;
        // Each integer is a multiple of -1, and the smallest int divided by -1 would overflow.
        if (multiple == -1) return true;
        return me % multiple == 0;
    }
    /// The nearest multiple, halves going to the even quotient (5 to 0 and 15 to 20 for 10).
    static int RoundToClosestMultipleOf(int me, int multiple) {
        // The multiple must not be 0. nearbyint follows the current rounding mode, which by
        // default sends halves to even.
        return multiple * static_cast<int>(std::nearbyint(static_cast<float>(me) / static_cast<float>(multiple)));
    }
    static float ToFloat(int me) { return static_cast<float>(me); }
    /// The decimal text, made once per number and kept.
    static const std::string& ToStringCached(int me);
    // Takes the three low bytes, lowest first, and ignores the top one: 0x804020 gives 32/255,
    // 64/255 and 128/255. The mask also removes the sign bits that shifting a negative hash brings
    // in.
    static Engine::Color HashToColor(int hash) {
        auto channel = [hash](int shift) { return static_cast<float>((hash >> shift) & 0xFF) / 255.f; };
        return {channel(0), channel(8), channel(16), 1.f};
    }
    static bool Comparison(int me, int other, ComparisonType comp) { return CompareNumbers(me, other, comp); }
    static bool Comparison(int64_t me, int64_t other, ComparisonType comp) { return CompareNumbers(me, other, comp); }
    static bool PercentChance(int me);
    static int PlusRandomAmount(int me, int range);
    static int RandomSign(int me);
    static int PlusSetAmountWithChance(int me, int amount, float chance);

    static int AddBit(int me, int bit) { return me | bit; }
    static int RemoveBit(int me, int bit) { return me & ~bit; }
    // The index wraps modulo 32, so 33 gives 2 and -1 gives bit 31. Shifting an unsigned 1 lets
    // bit 31 be reached.
    static int BitIndexToBit(int me) { return static_cast<int>(1u << (Mod32(me))); }
    static int AddBitIndex(int me, int bitIndex) { return me | BitIndexToBit(bitIndex); }
    static int RemoveBitIndex(int me, int bitIndex) { return me & ~BitIndexToBit(bitIndex); }
    // bitInt is a mask and may hold several bits, which are set or cleared together.
    static int SetBit(int source, int bitInt, bool on) { return on ? source | bitInt : source & ~bitInt; }
    static int SetBitIndex(int source, int bitIndex, bool on) { return SetBit(source, BitIndexToBit(bitIndex), on); }
    // Needs each bit of flag to be set, so a flag of 0 gives true.
    static bool HasBits(int source, int flag) { return (source & flag) == flag; }
    /// By a signed test, so a match on bit 31 alone does not count.
    static bool HasAnyBits(int source, int bits) { return (source & bits) > 0; }
    // Uses the same signed test as HasAnyBits, so index 31 reads as not set; HasBitIndexRaw does
    // see it.
    static bool HasBitIndex(int source, int bitIndex) { return (source & BitIndexToBit(bitIndex)) > 0; }
    /// 0 for zero and for negative values.
    static int CountBits(int source);
    static int SwapBits(int source, int bitIndexA, int bitIndexB) {
        // Both bits are read before either is written, or the second write would use a value
        // already replaced. Swapping 0 and 2 in 0b001 gives 0b100.
        bool a = HasBitIndexRaw(source, bitIndexA), b = HasBitIndexRaw(source, bitIndexB);
        return SetBitIndex(SetBitIndex(source, bitIndexA, b), bitIndexB, a);
    }

private:
    // % keeps the sign of i, so 32 is added and the remainder taken again: -1 becomes 31, and 5
    // stays 5.
    static unsigned Mod32(int i) { return static_cast<unsigned>(((i % 32) + 32) % 32); }
    static bool HasBitIndexRaw(int source, int bitIndex) {
        return (static_cast<unsigned>(source) >> Mod32(bitIndex)) & 1u;
    }
};

// The plus-or-minus forms serve as a sign to multiply by, so false gives -1 there and 0 in
// ToIntOrZero.
class ExtensionsBool {
public:
    static float ToPlusMinusFloat(bool b) { return b ? 1.f : -1.f; }
    static int ToPlusMinusInt(bool b) { return b ? 1 : -1; }
    static int ToIntOrZero(bool b) { return b ? 1 : 0; }
};

} // namespace Tarn
