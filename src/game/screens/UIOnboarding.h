#pragma once
/// The onboarding overlay: it darkens the screen and runs the guided steps of one onboarding point at a
/// time, found by the point's name under its hook holder. While a sequence runs the back key is ignored.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/screens/UITextPanel.h"
#include "game/ui/common/UIBackingAnimator.h"

#include <string>

namespace Game {

class UIOnboarding : public Engine::Component {
public:
    static constexpr const char* TAP_SOUND = "uiButtonClick";

    /// Throws when a sequence under the hooks names no registered onboarding point.
    void Init();
    /// Starts the named point's sequence; false when there is none.
    bool DoSequence(const std::string& triggerId, Engine::Object* dynamicTarget = nullptr);
    bool IsShowing() const;

    UIBackingAnimator* Blocker() const { return m_blocker.Get(); }
    Engine::Object* TapToContinue() const { return m_tapToContinue.Get(); }
    UITextPanel* TextPanelUpper() const { return m_textPanelUpper.Get(); }
    UITextPanel* TextPanelLower() const { return m_textPanelLower.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<UIBackingAnimator> m_blocker;
    Engine::Ref<Engine::Object> m_uiBase;
    Engine::Ref<Engine::Object> m_tapToContinue;
    Engine::Ref<UITextPanel> m_textPanelUpper;
    Engine::Ref<UITextPanel> m_textPanelLower;
    Engine::Ref<Engine::Object> m_hooksGlobal;
    Engine::Ref<Engine::Object> m_hooks;
};

} // namespace Game
