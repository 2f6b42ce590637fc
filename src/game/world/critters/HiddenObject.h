#pragma once
/// The event's tappable object, hidden in a yard. Tapped while mowing, it hands a token to the mowing state
/// and celebrates: a part pops out of it, or the whole object jumps, spins, swells and bursts. A second
/// tap, or one outside mowing or while paused, does nothing.

#include "engine/physics/RayCast3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Game {

class AnimationRotate;

class HiddenObject : public Engine::Component {
public:
    static constexpr const char* ANIM_IDLE = "Armature|idle";
    static constexpr const char* ANIM_TAP = "Armature|tapped";
    static constexpr const char* HIGHLIGHT_TEMPLATE = "hiddenObjectHighlight";
    static constexpr const char* TAP_EFFECT = "critterSpotted";
    static constexpr const char* SOUND_REWARD = "reward0";
    static constexpr const char* SOUND_JUMP = "chestJump";
    static constexpr float DELAY_WITH_PART = 1.f;
    static constexpr float DELAY_WITHOUT_PART = 1.8f;

    void Init();
    void OnTap(int hitCount, const std::vector<Engine::RayHit3D>& hits);
    bool IsTapped() const { return m_isTapped; }
    Engine::Object* Highlight() const { return m_highlight.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void PopPart();
    void JumpAndBurst();
    void Spin();

    Engine::Ref<Engine::Animator> m_anim;
    Engine::Ref<Engine::Object> m_showOnTap;
    Engine::Ref<Engine::Object> m_hideOnTap;
    Engine::Ref<AnimationRotate> m_rotateAnimation;
    Engine::Ref<Engine::Object> m_highlight;
    bool m_isTapped = false;
};

} // namespace Game
