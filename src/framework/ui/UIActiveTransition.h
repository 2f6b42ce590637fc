#pragma once
/// Switches its object on or off when a state's entry has played: the entry's time is a delay.

#include "framework/ui/UIStateTransition.h"

namespace Tarn {

class UIActiveEntry final : public UITransitionEntry {
public:
    bool isActive = true;

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("isActive", isActive);
    }
};

class UIActiveTransition final : public UIStateTransitionOf<UIActiveEntry> {
protected:
    void StartTransition() override {}
    void ApplyTransition(float) override {}
    void TransitionComplete() override;
};

} // namespace Tarn
