#pragma once
/// Sounds for a state: one as it starts, one when it has played.

#include "framework/ui/PlaySoundConfig.h"
#include "framework/ui/UIStateTransition.h"

namespace Tarn {

class UISoundEntry final : public UITransitionEntry {
public:
    PlaySoundConfigAdvanced soundOnStart;
    PlaySoundConfigAdvanced soundOnComplete;
    bool UsesTween() const override { return false; }

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("soundOnStart", soundOnStart);
        v.Field("soundOnComplete", soundOnComplete);
    }
};

class UIStateSounds final : public UIStateTransitionOf<UISoundEntry> {
protected:
    void StartTransition() override;
    void ApplyTransition(float) override {}
    void TransitionComplete() override;
};

} // namespace Tarn
