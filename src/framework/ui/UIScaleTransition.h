#pragma once
/// Scales its object towards each state's scale. It starts from the scale it last applied (taken
/// from the object when created), so scale changes made by other code in between are ignored,
/// unless an entry names its own start scale.

#include "framework/ui/UIStateTransition.h"

namespace Tarn {

class UIScaleEntry final : public UITransitionEntry {
public:
    Engine::Vec3 scale{1.f};
    bool useImplicitStartScale = false;
    Engine::Vec3 imlplicitStartScale{0.f};

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("scale", scale);
        v.Field("useImplicitStartScale", useImplicitStartScale);
        v.Field("imlplicitStartScale", imlplicitStartScale);
    }
};

class UIScaleTransition final : public UIStateTransitionOf<UIScaleEntry> {
protected:
    void OnAwake() override;
    void StartTransition() override;
    void ApplyTransition(float progress) override;

private:
    Engine::Vec3 m_currentScale{1.f};
    Engine::Vec3 m_startScale{1.f};
};

} // namespace Tarn
