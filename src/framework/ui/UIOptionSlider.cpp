/*
 * Ties a slider to a player option through a handler that InitElement creates. A move of the
 * slider goes through OnValueChanged to the handler, and the label is then read back from the
 * handler, not from the slider. Returning to the app refreshes the label but not the slider's
 * position. OnElementDestroyed ends both the slider and the feature event subscriptions.
 */
#include "framework/ui/UIOptionSlider.h"

#include "engine/base/Math.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "framework/ui/UITextAccess.h"

#include <cmath>

namespace Tarn {

namespace {
constexpr const char* ON_RETURNING_TO_APP = "OnReturningToApp";
}

void UIOptionSlider::Fields(Engine::FieldVisitor& v) {
    UIElement::Fields(v);
    Engine::LinkRef(v, "m_toogleRootObject", m_toogleRootObject);
    Engine::LinkRef(v, "m_slider", m_slider);
    Engine::LinkRef(v, "m_valueText", m_valueText);
    v.Field("m_option", m_option);
    v.Field("m_valueChangedSound", m_valueChangedSound);
}

void UIOptionSlider::InitElement() {
    if (Tarn::PlayerOptions* options = GameTarn::PlayerOptions()) {
        std::string handlerClass =
            m_option.HandlerClass().empty() ? OptionDefine::DEFAULT_HANDLER : m_option.HandlerClass();
        m_handler = options->Handlers().Create(handlerClass);
        if (!m_handler) Logging::LogError("Type " + handlerClass + " is not a valid UIOptionHandler");
    }
    // Init comes before the slider is set up below, because GetOptionSliderScale is asked of a
    // handler that already knows its option.
    if (m_handler) m_handler->Init(m_option, this);
    if (!m_slider) Logging::LogError("Missing check on: " + GetObject().Name());
    if (!m_toogleRootObject) m_toogleRootObject = &GetObject();
    UIElement::InitElement();
    // Without its slider there is nothing to follow or to set.
    if (m_slider) {
        m_slider->ValueChanged().Subscribe(*this, [this](float value) { OnValueChanged(value); });
        // Set without notifying, so that showing the stored value does not run OnValueChanged,
        // which would write the option back and could play the sound.
        if (m_handler) m_slider->SetValueWithoutNotify(m_handler->GetOptionSliderScale());
    }
    if (FeatureManager* features = GameTarn::FeatureManager()) {
        features->ListenForGameFeatureEvent(ON_RETURNING_TO_APP,
                                            GameFeatureEventCallback::Bind(*this, &UIOptionSlider::OnReturnToApp));
        m_listening = true;
    }
    UpdateSliderState();
}

void UIOptionSlider::OnElementDestroyed() {
    UIElement::OnElementDestroyed();
    if (m_slider) m_slider->ValueChanged().Unsubscribe(*this);
    // The flag is set only once the event was subscribed, so an element that never listened has
    // nothing to undo.
    if (!m_listening) return;
    if (FeatureManager* features = GameTarn::FeatureManager())
        features->StopListeningForGameFeatureEvent(
            ON_RETURNING_TO_APP, GameFeatureEventCallback::Bind(*this, &UIOptionSlider::OnReturnToApp));
    m_listening = false;
}

void UIOptionSlider::OnValueChanged(float value) {
    if (!m_handler) return;
    float span = static_cast<float>(m_handler->MaxValue() - m_handler->MinValue());
    // Truncates towards zero: with a range of 0 to 10, a slider at 0.57 gives 5.7 and so 5, and 10
    // is reached only at the very end.
    auto v =
        static_cast<int32_t>(std::trunc(Engine::Clamp01(value) * span + static_cast<float>(m_handler->MinValue())));
    // The sound depends on the handler's answer; the label is refreshed either way.
    if (m_handler->OnUIValueChanged(v)) Sound::Play(&m_valueChangedSound);
    UpdateSliderState();
}

void UIOptionSlider::UpdateSliderState() {
    if (m_handler) UITextAccess::SetText(m_valueText.Get(), std::to_string(m_handler->GetOptionState()));
}

void UIOptionSlider::OnReturnToApp(const std::string&, const void*, const GameFeatureArgs&) {
    UpdateSliderState();
}

void UIOptionSlider::SetRootObjectEnabledInMenu(bool enabled) {
    if (m_toogleRootObject) m_toogleRootObject->SetActive(enabled);
}

} // namespace Tarn
