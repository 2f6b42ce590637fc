#pragma once
/// Base of every panel of the game: home, shop, options, the coin counter, the pop-ups. A panel
/// appears by growing from half size with a soft overshoot and goes by shrinking away, each in 0.3 s,
/// with a sound; callers chain screen changes on the returned duration. It is interactive (its ray
/// caster on) only once fully shown, and not from the first moment of a hide. While shown, its back
/// button answers the device's back key; the hide takes it off the stack at once, so a panel on its
/// way out cannot start a second screen change.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogManager.h"

#include <vector>

namespace Engine {
class Canvas;
class CanvasRaycaster;
class RectTransform;
} // namespace Engine

namespace Game {

class UIButtonMowing;
class UIRichTextAnimation;

class UIPanel : public Engine::Component {
public:
    static constexpr float TRANSITION_TIME = 0.3f;
    static constexpr float SCALE_UP_SIZE = 0.5f;
    /// The back curve's strength: a gentle overshoot, half the usual.
    static constexpr float OVERSHOOT = 0.5f;
    static constexpr const char* SHOW_SOUND = "showPanel";
    static constexpr const char* HIDE_SOUND = "hidePanel";

    /// Before first use: hidden and non-interactive afterwards.
    virtual void Init();
    virtual void SetDisabled();
    virtual float ShowPanel(bool animate = true);
    virtual float ShowPanelIgnoreTimeScale();
    virtual void OnDialogStateChange(Tarn::UIDialogManager::DialogStateChange) {}
    virtual float HidePanel(bool animate = true);
    virtual float HidePanelIgnoreTimeScale();

    using Component::SetEnabled;
    /// Shown: canvas (or object) on, back button on the stack, animated texts running.
    void SetEnabled();
    void SetInteractive();
    void SetNonInteractive();
    bool IsInteractive() const;
    bool IsShowing() const { return m_isShowing; }
    void EnableAnimatedText(bool enable);
    void UpdateAnimatedText();
    Engine::RectTransform* Rect() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    void SetRaycaster(bool enabled);
    void MarkTransition();
    void ListenToDialogs();
    void StopListeningToDialogs();
    void UnregisterBackButton();

    bool m_isShowing = false;
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::CanvasRaycaster> m_raycaster;
    bool m_playTransisionSounds = true;
    std::vector<Engine::Ref<UIRichTextAnimation>> m_animatedText;
    Engine::Ref<UIButtonMowing> m_backButton;
};

} // namespace Game
