#pragma once
/// What every critter shares, whatever its species: the undiscovered look and the discovery tint, the states
/// of discovery, the tap marker, following a target, the set-up for off-screen renders, and the tap that hands
/// the critter to the mowing state. A yard critter is made hidden by the level, revealed (UNTAPPED, marker
/// shown), tapped (PAUSED during the discovery show, then SPOTTED), or shrinks away when the lawn ends
/// untapped. A pet starts ACTIVE and never gets a marker. The species derive from it and call UpdateBase
/// once a frame.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Camera;
class Material;
class MeshRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Game {

class CritterSelector;
class Level;

class CritterBase : public Engine::Component {
public:
    enum class CritterState : int32_t { UNTAPPED = 0, PAUSED = 1, SPOTTED = 2, ACTIVE = 3 };
    enum class FollowState : int32_t { NOT_FOLLOWING = 0, WITHIN_RANGE = 1, TOO_CLOSE = 2, TOO_FAR = 3 };
    enum class CritterSpawnStyle : int32_t { GRASS = 0, CHUNK_REVIVE = 1, OFFSCREEN = 2, ALREADY_PERCHED = 3 };

    struct CamValues {
        Engine::Vec3 camPos{0.45f, -1.3f, -0.75f};
        Engine::Vec3 lookAtOffset{0.f, 0.f, -0.28f};
        float scale = 1.f;
        float maxRotation = 5.f;
        float rotationTimeScale = 1.f;
        float fov = 45.f;
    };

    static constexpr Engine::Color RARE_SHADE{0.4f, 0.15f, 0.07f, 1.f};
    static constexpr Engine::Color COMMON_SHADE{0.2f, 0.2f, 0.2f, 1.f};
    static constexpr const char* SELECTOR_TEMPLATE = "critterSelector";
    static constexpr float LOOK_CHANCE = 0.01f;
    static constexpr float DISAPPEAR_SECONDS = 1.f;
    static constexpr size_t BLOCKER_BUFFER = 8;
    static constexpr float SAME_POINT = 0.01f;
    static constexpr const char* MODEL_CHILD = "model";

    static const char* SpawnStyleName(CritterSpawnStyle style);

    // The species' slots, in this order.
    virtual void Init(Level* level, bool active);
    virtual void InitForOffscreenRender();
    virtual void RevealCritter(Engine::Vec3 position, bool isRare, bool onInitialize);
    virtual void Vocalise(bool loud) { (void)loud; }
    virtual void UpdateOffscreenDespawn();
    virtual void OnMowerHit() {}
    virtual void Scare() {}

    /// The catalogue item id, which is the object's name.
    const std::string& Id() const;
    Engine::Vec2 Position() const;
    float InGameScale() const { return m_inGameScale; }
    void SetInGameScale(float scale) { m_inGameScale = scale; }
    Engine::Object* FollowTransform() const { return m_follow.Get(); }
    void SetFollowTransform(Engine::Object* target);
    float OffscreenRenderMaxRotation() const { return m_cam.maxRotation; }
    float OffscreenRenderRotationTimeScale() const { return m_cam.rotationTimeScale; }
    void SetupOffscreenRenderValues(const CamValues& values) { m_cam = values; }
    const CamValues& GetOffscreenRenderValues() const { return m_cam; }
    void SetFollowDistances(float min, float max) {
        m_minFollowDistance = min;
        m_maxFollowDistance = max;
    }

    CritterState State() const { return m_tappedState; }
    bool IsRenderMode() const { return m_renderMode; }
    bool IsRare() const { return m_isRare; }
    Level* GetLevel() const;
    CritterSelector* Selector() const;

    /// Each frame, from the species.
    void UpdateBase();
    bool IsTappable() const;
    /// The marker's action.
    void Tap();
    void SetSpotted() { m_tappedState = CritterState::SPOTTED; }
    void Pause() { m_tappedState = CritterState::PAUSED; }
    void DoDiscoveryFade(float time, bool isRare);
    void SetMaterialColor(float v);
    void SetOriginalColors();
    void DisappearIfUntapped();
    void Despawn();
    void SetAutoDespawn(bool autoDespawn) { m_autoDespawn = autoDespawn; }
    void PositionCameraForOffscreenRender(Engine::Camera& camera);
    FollowState GetFollowState(std::optional<Engine::Vec3>& suggestedDirection) const;
    bool IsPositionInBlocker(Engine::Vec2 point) const;
    /// The animator that plays the critter's poses: the template's own, or one made on the model from the
    /// authored pose record (a model's parts only exist once it is built, so the poses come after it).
    Engine::Animator* PoseAnimator();
    /// Puts every mesh of the critter on that sorting layer (by its id in the game's layer table).
    void SetSortingLayer(int32_t sortingLayerId);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    /// Mesh and sprite renderers of the critter's model, gathered at Init when not authored.
    void GatherRenderers();
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& MeshRenderers() const { return m_meshRenderers; }
    /// The species that sit still stay where the level put them; the base needs no per-frame work of its own.
    void OnStart() override;
    void OnDestroy() override;

    float m_inGameScale = 1.f;
    float m_minFollowDistance = 1.f;
    float m_maxFollowDistance = 5.f;

private:
    CamValues m_cam;
    std::string m_poses;
    Engine::Ref<Engine::Animator> m_poseAnimator;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_meshRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_spriteRenderers;
    std::vector<std::shared_ptr<Engine::Material>> m_originalMaterials;
    std::vector<std::shared_ptr<Engine::Material>> m_originalSprites;
    Engine::Ref<Engine::Object> m_follow;
    Engine::Ref<CritterSelector> m_selector;
    Engine::Ref<Level> m_level;
    CritterState m_tappedState = CritterState::UNTAPPED;
    bool m_renderMode = false;
    bool m_autoDespawn = false;
    bool m_isRare = false;
};

} // namespace Game
