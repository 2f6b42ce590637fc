/*
 * Blinks the continue prompt by means of a routine that Show starts and that looks at the prompt
 * anew each frame. Hide doesn't stop the routine directly: it turns the prompt's object off, and
 * the routine ends when it next sees that.
 */
#include "game/screens/UILevelAdmire.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/ui/common/UIPanel.h"

#include <algorithm>

namespace Game {

void UILevelAdmire::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_shareButton", m_shareButton);
    Engine::LinkRef(v, "m_continueText", m_continueText);
}

void UILevelAdmire::Show() {
    GetObject().SetActive(true);
    // Sharing a picture is not offered; the button stays hidden either way.
    if (UIPanel* share = m_shareButton.Get()) share->HidePanel(true);
    // The flag and the prompt's object must be set before TextFade starts: it takes its first
    // direction from the flag and quits if the prompt is inactive.
    m_show = true;
    if (Engine::UIText* text = m_continueText.Get()) {
        text->GetObject().SetActive(true);
        text->SetAlpha(0.f);
    }
    StartRoutine(TextFade());
}

void UILevelAdmire::Hide() {
    if (UIPanel* share = m_shareButton.Get()) share->HidePanel(true);
    m_show = false;
    if (Engine::UIText* text = m_continueText.Get()) {
        text->SetAlpha(0.f);
        text->GetObject().SetActive(false);
    }
}

Engine::Routine UILevelAdmire::TextFade() {
    float alpha = 0.f;
    bool rising = m_show;
    while (true) {
        Engine::UIText* text = m_continueText.Get();
        if (!text || !text->GetObject().IsActiveSelf()) co_return;
        // Unscaled time keeps the blink going when game time is slowed or stopped. Alpha moves by
        // 1 per second, so a full blink takes about two seconds.
        const float step = GetScene().Time().UnscaledDeltaTime();
        alpha = std::clamp(alpha + (rising ? step : -step), 0.f, 1.f);
        text->SetAlpha(alpha);
        if (alpha >= 1.f) rising = false;
        if (alpha <= 0.f) {
            if (!m_show) {
                GetObject().SetActive(false);
                co_return;
            }
            rising = true;
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace Game
