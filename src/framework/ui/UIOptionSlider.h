#pragma once
/// A slider bound to one player option through the option's handler: its position is the option's
/// share of its range, a move sets the option to the whole number there, and a label shows the value.
/// Without its slider it only logs and shows the value.

#include "engine/scene/Ref.h"
#include "framework/core/OptionDefine.h"
#include "framework/core/UIOptionHandler.h"
#include "framework/ui/PlaySoundConfig.h"
#include "framework/ui/UIElement.h"

#include <memory>
#include <string>

namespace Engine {
class Slider;
}

namespace Tarn {

class GameFeatureArgs;

class UIOptionSlider : public UIElement {
public:
    virtual void OnReturnToApp(const std::string& eventType, const void* sender, const GameFeatureArgs& args);
    void UpdateSliderState();
    void OnValueChanged(float value);
    void SetRootObjectEnabledInMenu(bool enabled);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void InitElement() override;
    void OnElementDestroyed() override;

private:
    Engine::Ref<Engine::Object> m_toogleRootObject;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::Object> m_valueText;
    OptionDefine m_option;
    PlaySoundConfigAdvanced m_valueChangedSound;
    std::unique_ptr<UIOptionHandler> m_handler;
    bool m_listening = false;
};

} // namespace Tarn
