#pragma once
/// Generic operations on arrays (spans) and lists (vectors): index tests and clamps, random picks and
/// in-place shuffles, partitions by a predicate, swaps, removals, fills and trims. Random operations
/// draw from the engine's shared generator or from a seeded stream; a pick makes exactly one draw (none
/// when it gives the default for an empty choice), and a shuffle of n elements exactly n.

#include "engine/base/Random.h"
#include "framework/toolkit/RandomState.h"

#include <map>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarn {

class ExtensionsContainers {
public:
    template <class C>
    static bool InRange(const C& c, int index) {
        return index >= 0 && static_cast<size_t>(index) < c.size();
    }
    template <class T>
    static bool NotNullOrEmpty(const std::vector<T>* v) {
        return v && !v->empty();
    }
    /// 0 for a negative index, the index when inside, else the last index (-1 when empty).
    template <class C>
    static int ClampRange(const C& c, int index) {
        if (index < 0) return 0;
        return static_cast<size_t>(index) < c.size() ? index : static_cast<int>(c.size()) - 1;
    }
    /// Into [0, size) by whole sizes; the container must not be empty.
    template <class C>
    static int WrapRange(const C& c, int index) {
        int n = static_cast<int>(c.size());
        int r = index % n;
        return r < 0 ? r + n : r;
    }
    template <class C>
    static int LastIndex(const C& c) {
        return static_cast<int>(c.size()) - 1;
    }
    /// The container must not be empty.
    template <class C>
    static const typename C::value_type& LastElement(const C& c) {
        return c[c.size() - 1];
    }
    template <class T>
    static T FirstElement(const std::vector<T>& v) {
        return v.empty() ? T{} : v.front();
    }
    template <class T>
    static T PopLastElement(std::vector<T>& v) {
        T last = std::move(v.back());
        v.pop_back();
        return last;
    }

    template <class T>
    static T PickRandom(std::span<const T> items) {
        return items.empty()
                   ? T{}
                   : items[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(items.size())))];
    }
    /// From the first min(size, length) elements.
    template <class T>
    static T PickRandom(std::span<const T> items, int size) {
        int n = size < static_cast<int>(items.size()) ? size : static_cast<int>(items.size());
        return n < 1 ? T{} : items[static_cast<size_t>(Engine::SharedRandom().Range(0, n))];
    }
    template <class T>
    static T PickRandom(std::span<const T> items, ProcGen::RandomState& random) {
        return items.empty() ? T{} : items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    static T PickRandom(const std::vector<T>& v) {
        return PickRandom(std::span<const T>(v));
    }
    template <class T>
    static T PickRandom(const std::vector<T>& v, ProcGen::RandomState& random) {
        return PickRandom(std::span<const T>(v), random);
    }

    template <class C>
    static void Swap(C& c, int a, int b) {
        std::swap(c[static_cast<size_t>(a)], c[static_cast<size_t>(b)]);
    }
    /// Removes in constant time; the last element takes the removed one's place.
    template <class T>
    static void SwapAndPop(std::vector<T>& v, int index) {
        v[static_cast<size_t>(index)] = std::move(v.back());
        v.pop_back();
    }

    /// A forward Fisher-Yates pass over `section` elements from `startOffset` (0 or less: to the end).
    template <class T>
    static void Shuffle(std::span<T> items, int sectionSizeFromFront = 0, int startOffset = 0) {
        ShuffleWith(items, sectionSizeFromFront, startOffset,
                    [](int a, int b) { return Engine::SharedRandom().Range(a, b); });
    }
    template <class T>
    static void Shuffle(std::span<T> items, ProcGen::RandomState& random, int sectionSizeFromFront = 0,
                        int startOffset = 0) {
        ShuffleWith(items, sectionSizeFromFront, startOffset, [&](int a, int b) { return random.Range(a, b); });
    }
    template <class T>
    static void Shuffle(std::vector<T>& v, int sectionSizeFromFront = 0, int startOffset = 0) {
        Shuffle(std::span<T>(v), sectionSizeFromFront, startOffset);
    }
    template <class T>
    static void Shuffle(std::vector<T>& v, ProcGen::RandomState& random, int sectionSizeFromFront = 0,
                        int startOffset = 0) {
        Shuffle(std::span<T>(v), random, sectionSizeFromFront, startOffset);
    }

    /// Rotates left by one: the first becomes the last.
    template <class C>
    static void ShiftDownIndices(C& c) {
        for (size_t i = 1; i < c.size(); ++i)
            std::swap(c[i - 1], c[i]);
    }
    /// Matching elements to the front, in their order; gives how many matched.
    template <class C, class Pred>
    static int ShiftToFrontIf(C& c, Pred&& applyIfTrue) {
        size_t cursor = 0;
        for (size_t i = 0; i < c.size(); ++i)
            if (applyIfTrue(c[i])) std::swap(c[i], c[cursor++]);
        return static_cast<int>(cursor);
    }
    /// Matching elements to the back, in their order; gives how many matched.
    template <class C, class Pred>
    static int ShiftToBackIf(C& c, Pred&& applyIfTrue) {
        int cursor = static_cast<int>(c.size()) - 1;
        for (int i = cursor; i >= 0; --i)
            if (applyIfTrue(c[static_cast<size_t>(i)]))
                std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(cursor--)]);
        return static_cast<int>(c.size()) - 1 - cursor;
    }

    template <class T>
    static std::vector<T> SubArray(std::span<const T> data, int index, int length) {
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }
    template <class T>
    static std::vector<T> Add(std::span<const T> target, const T& item) {
        std::vector<T> out(target.begin(), target.end());
        out.push_back(item);
        return out;
    }
    template <class T>
    static std::vector<T> Add(std::span<const T> source, std::span<const T> more) {
        std::vector<T> out(source.begin(), source.end());
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
    /// Drops empty entries (the survivors' order is not kept).
    template <class T>
    static std::vector<T> RemoveNulls(std::vector<T> target) {
        int i = 0, j = static_cast<int>(target.size()) - 1;
        while (i <= j) {
            if (target[static_cast<size_t>(i)])
                ++i;
            else
                std::swap(target[static_cast<size_t>(i)], target[static_cast<size_t>(j--)]);
        }
        target.resize(static_cast<size_t>(i));
        return target;
    }
    /// Throws std::length_error unless the new size is smaller.
    template <class T>
    static void TrimToSize(std::vector<T>& v, int trimmedSize) {
        if (trimmedSize < 0 || static_cast<size_t>(trimmedSize) >= v.size())
            throw std::length_error("size should smaller than array size");
        v.resize(static_cast<size_t>(trimmedSize));
    }
    template <class T>
    static void FillWith(std::vector<T>& v, int size) {
        while (static_cast<int>(v.size()) < size)
            v.emplace_back();
    }
    static void FillWithIntegerSequence(std::span<int> items) {
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = static_cast<int>(i);
    }
    /// Appends 0, 1, ..., size - 1 to what the list holds.
    static void FillWithIntegerSequence(std::vector<int>& v, int size) {
        for (int i = 0; i < size; ++i)
            v.push_back(i);
    }
    template <class C>
    static void Reverse_NoHeapAlloc(C& c) {
        size_t n = c.size();
        for (size_t i = 0; i < n / 2; ++i)
            std::swap(c[i], c[n - 1 - i]);
    }
    /// The value under the key; a new one is made and stored when absent.
    template <class Map, class Key>
    static typename Map::mapped_type& GetValueOrAddNew(Map& dic, const Key& key) {
        auto it = dic.find(key);
        if (it == dic.end()) it = dic.emplace(key, typename Map::mapped_type{}).first;
        return it->second;
    }

private:
    template <class T, class Draw>
    static void ShuffleWith(std::span<T> items, int section, int offset, Draw&& draw) {
        int count = static_cast<int>(items.size());
        if (offset >= count) return;
        int end = section <= 0 ? count : offset + section;
        for (int i = offset; i < end; ++i)
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(draw(i, end))]);
    }
};

/// Enumeration helpers; only enumeration types are accepted.
class ExtensionsEnum {
public:
    template <class T>
    static int ToInt(T source) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        return static_cast<int>(source);
    }
    template <class T>
    static bool HasBits(T source, T flag) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        return (ToInt(source) & ToInt(flag)) == ToInt(flag);
    }
    template <class T>
    static T SetBit(T source, int bitInt, bool on) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        return static_cast<T>(on ? ToInt(source) | bitInt : ToInt(source) & ~bitInt);
    }
};

} // namespace Tarn
