#pragma once
/// The tap marker over a revealed, undiscovered critter: it grows in over a second while the critter can be
/// tapped, vanishes at once when it cannot, and spins its shines. A press counts only on the marker at full
/// size, and only when the first thing the press hit is the marker itself.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/physics/RayCast3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class CritterSelector : public Engine::Component {
public:
    static constexpr float SHINE_DEGREES_PER_SECOND = 20.f;
    static constexpr float LIFT_TOWARD_CAMERA = 0.2f;

    void Init(std::function<void()> onTap, bool isRare);
    void OnTap(int hitCount, const std::vector<Engine::RayHit3D>& hits);
    void UpdateSelector(bool tappable, Engine::Vec3 position);
    void Despawn();

    float ShowSize() const { return m_showSize; }
    bool IsShowing() const { return m_targetShowing; }
    Engine::Color CommonColor() const { return m_commonColor; }
    Engine::Color RareColor() const { return m_rareColor; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void Unsubscribe();

    float m_showSize = 0.f;
    bool m_targetShowing = false;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_shines;
    Engine::Color m_winterColor{1.f, 1.f, 1.f, 1.f};
    Engine::Color m_commonColor{1.f, 0.79f, 0.24f, 1.f};
    Engine::Color m_rareColor{0.61f, 0.36f, 0.9f, 1.f};
    std::function<void()> m_onTap = [] {};
    uint64_t m_subscription = 0;
};

} // namespace Game
