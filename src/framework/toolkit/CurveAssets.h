#pragma once
/// Settings assets holding one authored curve or colour gradient, for sharing between objects.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "framework/core/SettingsAsset.h"

namespace Tarn {

class AnimationCurveAsset : public SettingsAsset {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_curve", m_curve); }
    const Engine::AnimationCurve& AnimationCurve() const { return m_curve; }
    Engine::AnimationCurve m_curve;
};

class GradientAsset : public SettingsAsset {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_gradient", m_gradient); }
    const Engine::Gradient& Gradient() const { return m_gradient; }
    Engine::Gradient m_gradient;
};

} // namespace Tarn
