#pragma once
/// The border round one lawn: paving strips on the four sides, a paving outline with cut-off
/// corners, the fence, the colliders that keep the mower on the lawn (side walls and gates, a top
/// wall, a bottom wall and the bottom gate through which the mower enters and leaves), the corner
/// pieces, and anchors for the nature strips and the address sign. Walls stand 0.2 outside the
/// lawn on every side.

#include "game/lawn/LevelSize.h"
#include "game/lawn/YardAssetSet.h"

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class BoxCollider2D;
class Collider2D;
class MeshRenderer;
class Object;
class PolygonCollider2D;
} // namespace Engine

namespace Game {

class Level;

class Yard : public Engine::Component {
public:
    static constexpr float SIDES_BUFFER = 0.2f;
    static constexpr float TOTAL_EDGE_SIZE = 1.2f;
    /// How far the cut-off corners reach along each edge.
    static constexpr float CORNER_CUT = 1.f;
    /// The strips reach this far up the screen from the lawn's bottom.
    static constexpr float PAVING_REACH = 17.f;
    static constexpr float SIDE_WALL_EXTRA = 8.f;

    /// Sizes and places the border for a lawn of levelScale (width, height) centred at `center` in
    /// the level's frame, and cuts the grass under the corners.
    /// `soil` colours the ground under the blades.
    void Init(Level& level, Engine::Vec2 levelScale, Engine::Vec2 center, const YardAssetSet& assets, LevelSize size,
              Engine::Color soil);

    void SetSideCollisionActive(bool value);
    void SetBottomCollisionActive(bool value);
    bool IsBottomGateClosed() const;
    /// The top of the bottom gate, in world y: the mowing state closes the gate once the mower is past it.
    float GetGateHeight() const;

    Engine::Vec3 GetLeftNatureStripPos() const;
    Engine::Vec3 GetRightNatureStripPos() const;
    Engine::Vec3 GetBackNatureStripPos() const;
    Engine::Vec3 GetAddressPosition() const;
    static constexpr float GetTotalEdgeSize() { return TOTAL_EDGE_SIZE; }

    /// The outline's eight points (the lawn with its corners cut), in the yard's frame.
    const std::vector<Engine::Vec2>& OutlinePoints() const { return m_outlinePoints; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void BuildOutline(const YardAssetSet& assets, Engine::Color soil);
    void BuildFence(const YardAssetSet& assets, LevelSize size);

    Engine::Ref<Engine::Object> m_outline;
    Engine::Ref<Engine::Object> m_top, m_bottom, m_left, m_right;
    Engine::Ref<Engine::Object> m_topLeft, m_topRight, m_bottomLeft, m_bottomRight;
    Engine::Ref<Engine::Object> m_address;
    Engine::Ref<Engine::Object> m_fence;
    Engine::Ref<Engine::Object> m_leftNatureStrip, m_rightNatureStrip, m_backNatureStrip;
    Engine::Ref<Engine::MeshRenderer> m_topSpriteRenderer, m_bottomSpriteRenderer;
    Engine::Ref<Engine::MeshRenderer> m_leftSpriteRenderer, m_rightSpriteRenderer;
    Engine::Ref<Engine::BoxCollider2D> m_topWall, m_bottomWall, m_bottomGate;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> m_sideWalls;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> m_sideGates;
    std::vector<Engine::Ref<Engine::PolygonCollider2D>> m_corners;
    std::vector<Engine::Vec2> m_outlinePoints;
};

} // namespace Game
