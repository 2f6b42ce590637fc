/*
 * Evaluates a colour ramp from two independent key lists, one for colour and one for alpha.
 * Construction and Fields both end by sorting the lists, because Locate finds keys by binary
 * search. Evaluate then looks up the neighbouring keys in each list and blends them.
 */
#include "engine/base/Gradient.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys that share a time keep their given order, which decides the two sides of a
    // hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around t and the blend between them; keys are sorted and not empty. Outside the keys both are the
// nearest end key.
template <class Key>
struct Span {
    const Key& a;
    const Key& b;
    float u;
};
template <class Key>
Span<Key> Locate(const std::vector<Key>& keys, float t) {
    if (t <= keys.front().time) return {keys.front(), keys.front(), 0.f};
    if (t >= keys.back().time) return {keys.back(), keys.back(), 0.f};
    // First key later than t, so a.time <= t < b.time; the end checks above keep both neighbours
    // in range. Keys at 0.2 and 0.6 with t = 0.3 give u = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float gap = b.time - a.time;
    return {a, b, gap > 0.f ? (t - a.time) / gap : 1.f};
}

} // namespace

void GradientColorKey::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("time", time);
}

void GradientAlphaKey::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("time", time);
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : m_colorKeys(std::move(colorKeys)), m_alphaKeys(std::move(alphaKeys)) {
    SortKeys();
}

Gradient Gradient::Between(Color from, Color to) {
    return Gradient({{from, 0.f}, {to, 1.f}}, {{from.a, 0.f}, {to.a, 1.f}});
}

Color Gradient::Evaluate(float t) const {
    Color result = Colors::WHITE;
    if (!m_colorKeys.empty()) {
        auto [a, b, u] = Locate(m_colorKeys, t);
        result = LerpColor(a.color, b.color, u);
    }
    // Drops the alpha blended from the colour keys.
    result.a = 1.f;
    if (!m_alphaKeys.empty()) {
        auto [a, b, u] = Locate(m_alphaKeys, t);
        result.a = Lerp(a.alpha, b.alpha, u);
    }
    return result;
}

void Gradient::SortKeys() {
    SortByTime(m_colorKeys);
    SortByTime(m_alphaKeys);
}

void Gradient::Fields(FieldVisitor& v) {
    v.Field("colorKeys", m_colorKeys);
    v.Field("alphaKeys", m_alphaKeys);
    // The visitor may have changed the keys, so their order is restored for Locate.
    SortKeys();
}

} // namespace Engine
