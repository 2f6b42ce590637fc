#pragma once
/// Turns its object about the view axis by each state's spin, the shorter way round: 270 degrees
/// turn by -90, a full turn by nothing. The turn is counted from the rotation the object had when
/// it was created; progress reaches it raw.

#include "framework/ui/UIStateTransition.h"

namespace Tarn {

class UISpinEntry final : public UITransitionEntry {
public:
    UISpinEntry() { transitionTime = 1.f; }
    float spinSpeed = 0.f;
    bool UsesTween() const override { return false; }

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("spinSpeed", spinSpeed);
    }
};

class UISpin final : public UIStateTransitionOf<UISpinEntry> {
public:
    /// The turn that a spin of `degrees` makes, within -180..180.
    static float ShortestTurn(float degrees);

protected:
    bool AllowUnclampedProgress() const override { return true; }
    void OnAwake() override;
    void StartTransition() override {}
    void ApplyTransition(float progress) override;

private:
    Engine::Quat m_startRotation{1.f, 0.f, 0.f, 0.f};
};

} // namespace Tarn
