/*
 * Ties a button to a player option through a handler that InitElement creates. The toggle keeps no
 * on/off value of its own: IsOn asks the handler each time, and UpdateCheckState redraws the tick
 * and status text from that answer. A click goes through OnValueChanged to the handler, then
 * redraws. The return-to-app event redraws without changing the option, and is unsubscribed when
 * the element is destroyed.
 */
#include "framework/ui/UIOptionToggle.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/UITextAccess.h"

namespace Tarn {

namespace {
constexpr const char* ON_RETURNING_TO_APP = "OnReturningToApp";
}

void UIOptionToggle::Fields(Engine::FieldVisitor& v) {
    UIButtonBase::Fields(v);
    Engine::LinkRef(v, "m_toogleRootObject", m_toogleRootObject);
    Engine::LinkRef(v, "m_check", m_check);
    v.Field("m_option", m_option);
    v.Field("m_valueChangedSound", m_valueChangedSound);
    v.Field("m_soundCheckSound", m_soundCheckSound);
    Engine::LinkRef(v, "m_statusText", m_statusText);
    v.Field("m_checkedStatusText", m_checkedStatusText);
    v.Field("m_uncheckedStatusText", m_uncheckedStatusText);
}

void UIOptionToggle::InitElement() {
    UIButtonBase::InitElement();
    if (!m_check) Logging::LogError("Missing check on: " + GetObject().Name());
    // Without an authored root, SetRootObjectEnabledInMenu switches the toggle's own object.
    if (!m_toogleRootObject) m_toogleRootObject = &GetObject();
    if (Tarn::PlayerOptions* options = GameTarn::PlayerOptions()) {
        std::string handlerClass =
            m_option.HandlerClass().empty() ? OptionDefine::DEFAULT_HANDLER : m_option.HandlerClass();
        m_handler = options->Handlers().Create(handlerClass);
        if (!m_handler)
            Logging::LogError("Type " + handlerClass + " is not a valid UIOptionHandler (on " + GetObject().Name() +
                              ")");
    }
    // The handler gets its option before UpdateCheckState at the end asks it for the state.
    if (m_handler) m_handler->Init(m_option, this);
    if (FeatureManager* features = GameTarn::FeatureManager()) {
        features->ListenForGameFeatureEvent(ON_RETURNING_TO_APP,
                                            GameFeatureEventCallback::Bind(*this, &UIOptionToggle::OnReturnToApp));
        m_listening = true;
    }
    UpdateCheckState();
}

void UIOptionToggle::OnElementDestroyed() {
    UIButtonBase::OnElementDestroyed();
    if (!m_listening) return;
    if (FeatureManager* features = GameTarn::FeatureManager())
        features->StopListeningForGameFeatureEvent(
            ON_RETURNING_TO_APP, GameFeatureEventCallback::Bind(*this, &UIOptionToggle::OnReturnToApp));
    m_listening = false;
}

// Without a handler the toggle reads as off; with one, any state above 0 counts as on.
bool UIOptionToggle::IsOn() const {
    return m_handler && m_handler->GetOptionState() > 0;
}

void UIOptionToggle::UpdateCheckState() {
    bool on = IsOn();
    if (m_check) m_check->SetActive(on);
    if (m_statusText)
        UITextAccess::SetText(m_statusText.Get(),
                              Localisation::Localise(on ? m_checkedStatusText : m_uncheckedStatusText));
}

void UIOptionToggle::OnPointerClick(Engine::PointerEventData& event) {
    if (!m_enabled) return;
    UIButtonBase::OnPointerClick(event);
    // Asks for the opposite of the handler's present state, not of the tick, which may be out of
    // date.
    OnValueChanged(!IsOn());
}

void UIOptionToggle::OnValueChanged(bool value) {
    if (m_handler) m_handler->OnUIValueChanged(value ? 1 : 0);
    Sound::Play(&m_valueChangedSound);
    // Redrawn from the handler, not from `value`, so if the handler keeps its old state the tick
    // stays as it was.
    UpdateCheckState();
}

void UIOptionToggle::PlaySoundCheck() {
    // Drops a call still waiting on this object, so several changes in quick succession end in one
    // check sound.
    Tweens().Cancel(GetObject());
    // Copied into the callback, which therefore does not reach back into this toggle when it runs
    // later.
    PlaySoundConfigAdvanced sound = m_soundCheckSound;
    Tweens().DelayedCall(GetObject(), CHECK_SOUND_DELAY, [sound] { Sound::Play(&sound); });
}

void UIOptionToggle::OnReturnToApp(const std::string&, const void*, const GameFeatureArgs&) {
    UpdateCheckState();
}

void UIOptionToggle::SetRootObjectEnabledInMenu(bool enabled) {
    if (m_toogleRootObject) m_toogleRootObject->SetActive(enabled);
}

} // namespace Tarn
