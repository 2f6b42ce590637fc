#pragma once
/// A curve authored as keyframes: each key has a time, a value and the slopes arriving (in) and leaving (out).
/// Between two keys the curve is the cubic Hermite spline through them; before the first key and after the
/// last it holds their values. An infinite tangent makes that segment a step that holds the earlier key's value.
/// Keys are kept sorted by time. It is a record, so content can author it.

#include "engine/records/Record.h"

#include <vector>

namespace Engine {

struct Keyframe : Record {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    Keyframe() = default;
    Keyframe(float time_, float value_, float inTangent_ = 0.f, float outTangent_ = 0.f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    void Fields(FieldVisitor& v) override;
};

class AnimationCurve : public Record {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The curve's value at time t; 0 for a curve without keys.
    float Evaluate(float t) const;

    /// Inserts the key in time order and returns its index.
    size_t AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return m_keys; }

    void Fields(FieldVisitor& v) override;

private:
    void SortKeys();

    std::vector<Keyframe> m_keys;
};

} // namespace Engine
