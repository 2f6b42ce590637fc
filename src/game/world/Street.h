#pragma once
/// The road below the row of yards. A few sections lie end to end and leapfrog one another as the mower
/// drives, so the road never ends under it; a crossroad shows between two streets, and a marker holds the
/// line the mower drives along. It lives for the whole game: the lawn change scrolls it every frame and
/// moves it with the world.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Game {

class StreetSection;

class Street : public Engine::Component {
public:
    /// The leapfrog, once a frame: a section the mower has passed sends the one behind it ahead.
    void UpdateScroll(float mowerX);
    /// Moves every section by the world's shift between lawns.
    void WorldShift(Engine::Vec3 shift);
    void ResetPosition(float offset) { WorldShift({offset, 0.f, 0.f}); }

    void ShowIntersection();
    void HideIntersection();
    float GetIntersectionPosX() const;
    /// The world y of the road line the mower drives along.
    float GetMowerPathY() const;

    const std::vector<Engine::Ref<StreetSection>>& Sections() const { return m_sections; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    std::vector<Engine::Ref<StreetSection>> m_sections;
    Engine::Ref<Engine::Object> m_intersection;
    Engine::Ref<Engine::Object> m_markerMower;
};

} // namespace Game
