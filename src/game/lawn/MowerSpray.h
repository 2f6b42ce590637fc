#pragma once
/// A small spray of particles in world space: the clippings that fly from the cutter, the boost's flames, the
/// robot's snips and the sparks of its end. It emits at a rate set each frame (or in one burst), throws each
/// particle along its object's forward direction with some spread, lets it fall back toward the lawn and tumble,
/// and draws every live one in one mesh. Chips are flat tumbling flakes lit like the grass; puffs are small glowing
/// blobs that grow and fade. Cosmetic only: it draws from the shared generator.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Renderable.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Game {

class MowerSpray : public Engine::Renderable {
public:
    enum class Look { CHIP = 0, PUFF = 1 };

    MowerSpray();
    ~MowerSpray() override;

    void Fields(Engine::FieldVisitor& v) override;

    /// Particles per second from now on; 0 stops emitting (live particles run out their lives).
    void SetRate(float perSecond) { m_rate = perSecond; }
    float Rate() const { return m_rate; }
    void Burst(int count);
    /// Every live particle gone at once.
    void Clear();
    /// New particles start at a random colour between these.
    void SetStartColors(Engine::Color low, Engine::Color high);
    Engine::Color StartColorLow() const { return m_colorLow; }
    Engine::Color StartColorHigh() const { return m_colorHigh; }
    /// The colour a particle reaches at the end of its life (alpha too); unset keeps the start colour.
    void SetColorOverLife(Engine::Color start, Engine::Color end);
    size_t LiveCount() const { return m_particles.size(); }

    Engine::Bounds WorldBounds() const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void CollectDraws(std::vector<Engine::DrawItem>& out) override;

private:
    struct Particle {
        Engine::Vec3 position;
        Engine::Vec3 velocity;
        Engine::Vec3 axis;
        Engine::Color color;
        float angle;
        float spin;
        float age;
        float life;
        float size;
    };

    void Emit();
    void RebuildMesh();

    // Authored.
    Look m_look = Look::CHIP;
    int m_maxParticles = 160;
    float m_lifetime = 0.6f;
    float m_lifetimeJitter = 0.3f;
    float m_speed = 2.f;
    float m_speedJitter = 0.5f;
    /// Degrees either side of the forward direction.
    float m_spread = 35.f;
    float m_size = 0.05f;
    float m_sizeJitter = 0.4f;
    /// Pull toward the lawn (+z) in units per second squared.
    float m_gravity = 6.f;
    float m_drag = 1.5f;
    float m_spinSpeed = 720.f;
    /// Puffs grow to this many times their size over their life.
    float m_grow = 2.5f;
    /// Where in the object's space particles start, and the box they scatter over.
    Engine::Vec3 m_emitOffset{0.f};
    Engine::Vec3 m_emitBox{0.f};
    /// The direction particles fly in, in the object's space (flattened onto the lawn by nothing).
    Engine::Vec3 m_direction{-1.f, 0.f, -0.6f};
    Engine::Color m_colorLow{0.40f, 0.72f, 0.24f, 1.f};
    Engine::Color m_colorHigh{0.66f, 0.88f, 0.40f, 1.f};
    bool m_hasColorOverLife = false;
    Engine::Color m_lifeStart{1.f, 1.f, 1.f, 1.f};
    Engine::Color m_lifeEnd{1.f, 1.f, 1.f, 1.f};

    float m_rate = 0.f;
    float m_emitDebt = 0.f;
    std::vector<Particle> m_particles;
    std::shared_ptr<Engine::Mesh> m_mesh;
    std::shared_ptr<Engine::Material> m_material;
    Engine::Bounds m_bounds;
};

} // namespace Game
