#pragma once
/// Fades its object's picture and canvas group (whichever it has) towards each state's opacity.

#include "engine/scene/Ref.h"
#include "framework/ui/UIStateTransition.h"

namespace Engine {
class Graphic;
class CanvasGroup;
} // namespace Engine

namespace Tarn {

class UIFadeEntry final : public UITransitionEntry {
public:
    float opacity = 1.f;

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("opacity", opacity);
    }
};

class UIFadeTransition : public UIStateTransitionOf<UIFadeEntry> {
protected:
    virtual void CheckForImage();
    virtual void CheckForCanvasGroup();
    void StartTransition() override;
    void ApplyTransition(float progress) override;

private:
    Engine::Ref<Engine::Graphic> m_image;
    Engine::Ref<Engine::CanvasGroup> m_group;
    bool m_lookedForImage = false;
    bool m_lookedForGroup = false;
    float m_imageStart = 1.f;
    float m_groupStart = 1.f;
};

} // namespace Tarn
