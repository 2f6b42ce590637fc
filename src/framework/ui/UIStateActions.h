#pragma once
/// Authored handlers for a state: one when it starts, one each frame it plays, one when it is done.

#include "engine/scene/Links.h"
#include "framework/ui/UIStateTransition.h"

namespace Tarn {

class UIActionsEntry final : public UITransitionEntry {
public:
    Engine::AuthoredEvent onStart;
    Engine::AuthoredEvent onUpdate;
    Engine::AuthoredEvent onComplete;
    bool UsesTween() const override { return false; }

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Link("onStart", onStart);
        v.Link("onUpdate", onUpdate);
        v.Link("onComplete", onComplete);
    }
};

class UIStateActions final : public UIStateTransitionOf<UIActionsEntry> {
protected:
    void StartTransition() override { Current().onStart.Invoke(); }
    void ApplyTransition(float) override { Current().onUpdate.Invoke(); }
    void TransitionComplete() override;
};

} // namespace Tarn
