#pragma once
/// A switch bound to one player option through the option's handler: it shows its tick (and its
/// status text) while the option is on, and a tap flips the option. It checks again when the player
/// comes back to the app, as a permission may have changed outside it.

#include "engine/scene/Ref.h"
#include "framework/core/OptionDefine.h"
#include "framework/core/UIOptionHandler.h"
#include "framework/ui/PlaySoundConfig.h"
#include "framework/ui/UIButtonBase.h"

#include <memory>
#include <string>

namespace Tarn {

class GameFeatureArgs;

class UIOptionToggle : public UIButtonBase {
public:
    static constexpr float CHECK_SOUND_DELAY = 0.05f;

    /// Taps flip the option even while the toggle is not interactive, only without the click sound.
    void OnPointerClick(Engine::PointerEventData& event) override;
    virtual void OnReturnToApp(const std::string& eventType, const void* sender, const GameFeatureArgs& args);

    bool IsOn() const;
    void UpdateCheckState();
    void OnValueChanged(bool value);
    void SetRootObjectEnabledInMenu(bool enabled);
    /// Called by option handlers after a change: the check sound, a moment later.
    void PlaySoundCheck();
    const OptionDefine& Option() const { return m_option; }
    void SetOption(OptionDefine option) { m_option = std::move(option); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void InitElement() override;
    void OnElementDestroyed() override;

private:
    Engine::Ref<Engine::Object> m_toogleRootObject;
    Engine::Ref<Engine::Object> m_check;
    OptionDefine m_option;
    PlaySoundConfigAdvanced m_valueChangedSound;
    PlaySoundConfigAdvanced m_soundCheckSound;
    Engine::Ref<Engine::Object> m_statusText;
    std::string m_checkedStatusText;
    std::string m_uncheckedStatusText;
    std::unique_ptr<UIOptionHandler> m_handler;
    bool m_listening = false;
};

} // namespace Tarn
