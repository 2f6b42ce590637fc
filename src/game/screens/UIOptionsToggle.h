#pragma once
/// One switch of the game's options, next to its toggle control. It keeps no state of its own: the
/// control shows what the stored option says (sound, music, notifications, consent, the mower's
/// options), and a change of the player's is written back to the option, with a click. A change made
/// while the switch sets its own value is not the player's and is ignored. Pressed, it shrinks a little.

// The toggle's header uses its graphic and group inline, so both come complete with it.
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/screens/OptionsDefines.h"

namespace Engine {
class Object;
} // namespace Engine

namespace Game {

class UIOptionsToggle : public Engine::Component {
public:
    static constexpr float PRESSED_SCALE = 0.95f;
    static constexpr const char* SOUND_DOWN = "uiButtonDown";
    static constexpr const char* SOUND_UP = "uiButtonUp";
    static constexpr const char* SOUND_CLICK = "uiButtonClick";
    static constexpr const char* MUSIC_PLAYLIST = "playlistMain";

    /// Sets the control from the stored option; a value that differs from the shown one counts as a change.
    void SetupInitialState();
    /// What the stored option says now.
    bool GetInitialState() const;
    void OnValueChanged(bool value);
    void OnButtonDown();
    void OnButtonUp();

    OptionsDefines::OptionToggle Option() const { return m_option; }
    void SetOption(OptionsDefines::OptionToggle option) { m_option = option; }
    Engine::Toggle* Control() const { return m_toggle.Get(); }
    bool IsOn() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    void Bind();
    void ApplyChange(bool value);
    void OnControlStateChanged(Engine::SelectionState state);
    /// The on and off looks follow the control.
    void ShowLook();

    OptionsDefines::OptionToggle m_option = OptionsDefines::OptionToggle::SFX;
    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::Ref<Engine::Object> m_onLook;
    Engine::Ref<Engine::Object> m_offLook;
    bool m_initialSetup = false;
    bool m_pressed = false;
    /// A change that re-reads the option may change the control again; one level of that is enough.
    int m_changeDepth = 0;
};

} // namespace Game
