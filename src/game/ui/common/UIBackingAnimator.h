#pragma once
/// The darkened backing that fades in behind overlays (the membership card, onboarding), in real
/// time so it keeps moving while the game is paused.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIImage;
}

namespace Game {

class UIBackingAnimator final : public Engine::Component {
public:
    static constexpr float SHOWN_ALPHA = 0.65f;

    /// Hidden to begin with.
    void Init();
    /// From the alpha it has now; answers the fade's length.
    float FadeIn();
    /// The backing goes inactive only once the fade is over.
    float FadeOut();
    void SetAlpha(float alpha);

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIImage> m_backingImage;
    float m_transitionTime = 1.f;
};

} // namespace Game
