#pragma once
/// A colour ramp over [0, 1], authored as colour keys and alpha keys placed at times. Evaluate blends linearly
/// between neighbouring keys of each kind separately and holds the end keys' values beyond them. With no colour
/// keys the colour is white; with no alpha keys alpha is 1. It is a record, so content can author it.

#include "engine/base/Color.h"
#include "engine/records/Record.h"

#include <vector>

namespace Engine {

struct GradientColorKey : Record {
    Color color = Colors::WHITE; // alpha is ignored: alpha keys set it
    float time = 0.f;

    GradientColorKey() = default;
    GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
    void Fields(FieldVisitor& v) override;
};

struct GradientAlphaKey : Record {
    float alpha = 1.f;
    float time = 0.f;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
    void Fields(FieldVisitor& v) override;
};

class Gradient : public Record {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// A two-key gradient from one colour (with its alpha) to another.
    static Gradient Between(Color from, Color to);

    Color Evaluate(float t) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }

    void Fields(FieldVisitor& v) override;

private:
    void SortKeys();

    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};

} // namespace Engine
