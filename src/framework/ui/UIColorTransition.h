#pragma once
/// Tints a graphic on its object towards each state's colour, all four channels. The image kind
/// tints pictures, the text kind tints texts.

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIStateTransition.h"

namespace Engine {
class Graphic;
}

namespace Tarn {

class UIColorEntry final : public UITransitionEntry {
public:
    Engine::Color color = Engine::Colors::WHITE;

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("color", color);
    }
};

class UIColorTransition : public UIStateTransitionOf<UIColorEntry> {
protected:
    /// The graphic this kind tints, or null.
    virtual Engine::Graphic* FindGraphic() = 0;
    void StartTransition() override;
    void ApplyTransition(float progress) override;

    Engine::Color m_startColor = Engine::Colors::WHITE;

private:
    Engine::Ref<Engine::Graphic> m_graphic;
};

class UIImageColorTransition final : public UIColorTransition {
protected:
    Engine::Graphic* FindGraphic() override;
};

class UITextColorTransition final : public UIColorTransition {
protected:
    Engine::Graphic* FindGraphic() override;
};

} // namespace Tarn
