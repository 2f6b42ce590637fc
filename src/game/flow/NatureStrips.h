#pragma once
/// The strips of planting beside and behind each yard: a hedge, a bed of shrubs, a dune, whatever the street's
/// theme names. A yard has a left, a right and (unless it is large) a back strip at its yard's anchors. When the
/// next yard is built, the strips of the yard just finished move to that yard's new place and stay until the
/// camera has left it, and the finished yard's right strip becomes the left strip of the new one, so two yards
/// never stand two strips between them.

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <array>
#include <string>

namespace Engine {
class Object;
class Scene;
} // namespace Engine

namespace Game {

class Level;

class NatureStrips {
public:
    /// Slots of the side strips: the finished yard's left and right, then the new yard's.
    enum Side { PREVIOUS_LEFT, PREVIOUS_RIGHT, CURRENT_LEFT, CURRENT_RIGHT, SIDE_SLOTS };
    enum Back { PREVIOUS_BACK, CURRENT_BACK, BACK_SLOTS };

    /// Moves the standing strips to the finished yard (when there is one) and makes the new yard's.
    /// Templates that are empty make no strip; the first yard of a street always gets its own left strip.
    void Create(Engine::Scene& scene, const Level* previous, const Level& level, int currentHouse,
                const std::string& sideTemplate, const std::string& backTemplate);
    /// The camera has left the finished yard: its strips go, but its right one stays as the new yard's left.
    void FinishedLevelTransition();
    void DestroyAll();

    Engine::Object* SideStrip(Side slot) const { return m_sides[slot].Get(); }
    Engine::Object* BackStrip(Back slot) const { return m_backs[slot].Get(); }

private:
    static Engine::Ref<Engine::Object> Make(Engine::Scene& scene, const std::string& path, const Engine::Vec3& at);
    static void Destroy(Engine::Ref<Engine::Object>& slot);

    std::array<Engine::Ref<Engine::Object>, SIDE_SLOTS> m_sides;
    std::array<Engine::Ref<Engine::Object>, BACK_SLOTS> m_backs;
};

} // namespace Game
