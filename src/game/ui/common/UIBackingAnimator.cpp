/*
 * Fades one linked image between clear and SHOWN_ALPHA with unscaled tweens, each starting from
 * the current alpha, and switches its object on before a fade in and off after a fade out.
 */
#include "game/ui/common/UIBackingAnimator.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"

namespace Game {

void UIBackingAnimator::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_backingImage", m_backingImage);
    v.Field("m_transitionTime", m_transitionTime);
}

void UIBackingAnimator::Init() {
    if (m_backingImage) m_backingImage->GetObject().SetActive(false);
}

void UIBackingAnimator::SetAlpha(float alpha) {
    if (m_backingImage) m_backingImage->SetAlpha(alpha);
}

float UIBackingAnimator::FadeIn() {
    Engine::UIImage* image = m_backingImage.Get();
    // Without an image the length is still returned, so a caller that waits for it keeps its
    // timing.
    if (!image) return m_transitionTime;
    // Drops a fade out under way, which would otherwise pull the alpha down against this one.
    Tweens().Cancel(image->GetObject());
    image->GetObject().SetActive(true);
    Tweens()
        .Value(image->GetObject(), image->Alpha(), SHOWN_ALPHA, m_transitionTime, [this](float a) { SetAlpha(a); })
        .Unscaled();
    return m_transitionTime;
}

float UIBackingAnimator::FadeOut() {
    Engine::UIImage* image = m_backingImage.Get();
    if (!image) return m_transitionTime;
    Tweens().Cancel(image->GetObject());
    // The completion runs later, so it checks this reference in case the backing has gone.
    Engine::Ref<Engine::Object> backing(image->GetObject());
    Tweens()
        .Value(image->GetObject(), image->Alpha(), 0.f, m_transitionTime, [this](float a) { SetAlpha(a); })
        .Unscaled()
        .OnComplete([backing] {
            if (backing) backing->SetActive(false);
        });
    return m_transitionTime;
}

} // namespace Game
