#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Keyframe::Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
    v.Field("inTangent", inTangent);
    v.Field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 == t0 ? 0.f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0.f, slope), Keyframe(t1, v1, slope, 0.f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

size_t AnimationCurve::AddKey(const Keyframe& key) {
    auto at =
        std::upper_bound(m_keys.begin(), m_keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    auto inserted = m_keys.insert(at, key);
    return static_cast<size_t>(inserted - m_keys.begin());
}

float AnimationCurve::Evaluate(float t) const {
    if (m_keys.empty()) return 0.f;
    if (t <= m_keys.front().time) return m_keys.front().value;
    if (t >= m_keys.back().time) return m_keys.back().value;
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.f || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float u = (t - a.time) / span;
    const float u2 = u * u, u3 = u2 * u;
    // Hermite basis; tangents are slopes per unit of time, so they scale with the segment's length.
    const float h00 = 2.f * u3 - 3.f * u2 + 1.f;
    const float h10 = u3 - 2.f * u2 + u;
    const float h01 = -2.f * u3 + 3.f * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::SortKeys() {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& x, const Keyframe& y) { return x.time < y.time; });
}

void AnimationCurve::Fields(FieldVisitor& v) {
    v.Field("keys", m_keys);
    // Authored keys may come in any order.
    SortKeys();
}

} // namespace Engine
