#pragma once
/// A little hop that draws the eye to a button: while its function says the button wants attention,
/// it jumps up HOP_HEIGHT units and bounces back down, every so often, for as long as it is enabled.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class RectTransform;
}

namespace Game {

class UIAttractAnim : public Engine::Component {
public:
    static constexpr float HOP_HEIGHT = 16.f;
    static constexpr float RISE_SECONDS = 0.3f;
    static constexpr float FALL_SECONDS = 0.5f;
    static constexpr float REST_SECONDS = 1.2f;

    void Init(std::function<bool()> needsAttractFunc);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CoAttract();

    std::function<bool()> m_needsAttractFunc;
    Engine::RectTransform* m_trans = nullptr;
    Engine::Vec2 m_basePos{0.f};
};

} // namespace Game
