#pragma once
/// The modal "please wait" cover the UI root puts over everything while an operation runs. With a
/// time-out it counts the remaining whole seconds down in game time; at zero it gives up waiting: the
/// spinner goes, the message and the buttons come. Its button hides it. A dialog asked for while it
/// is up appears once it has gone.

#include "engine/scene/Ref.h"
#include "framework/ui/UIElement.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Object;
}

namespace Tarn {

class UIWaitingBlocker : public UIElement {
public:
    struct TimeoutConfig {
        /// Shown as it is: callers pass localised text.
        std::string message;
        float timeout = 0.f;
        /// Runs as the blocker starts to hide, before the hide has played.
        std::function<void()> onDismiss;
    };

    /// SHOWN; `onComplete` runs when the show has played.
    void Show(UIElementEventCallback onComplete, std::optional<TimeoutConfig> timeout);
    /// HIDDEN; `onComplete` runs when the hide has played.
    void Hide(UIElementEventCallback onComplete);
    /// Bound to the blocker's button: asks the UI root to hide it.
    void OnClickButton();

    void UpdateElement(float dt) override;

    bool HasTimedOut() const { return m_hasTimedOut; }
    float TimeLeft() const { return m_timeOutTimer; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void ShowSecondsLeft();
    void TimeOut();

    std::optional<TimeoutConfig> m_timeOutConfig;
    float m_timeOutTimer = 0.f;
    bool m_hasTimedOut = false;
    Engine::Ref<Engine::Object> m_buttons;
    Engine::Ref<Engine::Object> m_loadingIcon;
    Engine::Ref<Engine::Object> m_bodyText;
    Engine::Ref<Engine::Object> m_loadingText;
};

} // namespace Tarn
