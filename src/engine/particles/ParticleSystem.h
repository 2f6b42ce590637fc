#pragma once
/// A particle effect: an emitter that spawns textured quads at a rate and in bursts, moves them with
/// speed, gravity and drag, and colours, sizes and spins them over their lives.
///
/// It simulates in the logic tick (OnUpdate, or Advance by hand) and never needs a GPU: drawing only
/// reads the particles, as camera-facing quads or quads lying flat (tumbling), blended over what is
/// there or added to it. Its own seeded Random makes every run of an effect the same.
///
/// Play, Stop and Clear act on the systems below it too unless told otherwise. Stop ends emission
/// and lets the living particles finish; once emission has ended (by Stop, or a one-shot running out)
/// and this system and those below it have no particles left, Finished fires, once per Play. The
/// check runs in the tick, so Stop followed by Play in one call never fires it.
///
/// A system may be drawn by its owner instead of the renderer (a canvas, in its own draw order):
/// SetDrawnByOwner(true) and AppendQuads into the owner's vertices.
///
/// Up is -z, so gravity pulls toward +z. The object's scale scales the whole effect: sizes, speeds,
/// the shape and gravity.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Gradient.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh;
class Texture;
struct Sprite;

struct Particle {
    /// In the simulation's space: world, or the emitter's object space.
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    /// What a flat particle spins about, in the simulation's space.
    Vec3 axis{0.f, 0.f, 1.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    /// Degrees, and degrees a second.
    float rotation = 0.f;
    float angularVelocity = 0.f;
    Color startColor;

    float NormalizedAge() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

/// One corner of a particle quad for an owner that draws it: four corners a quad, counter-clockwise
/// from the bottom left of the picture.
struct ParticleVertex {
    Vec3 position{0.f};
    Vec2 uv{0.f};
    Color32 color;
};

class ParticleSystem : public Renderable {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Control
    /// Starts emitting from the start of a cycle; a system already emitting carries on.
    void Play(bool withChildren = true);
    /// Ends emission; with `clear` the particles go too.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every particle now; emission goes on.
    void Clear(bool withChildren = true);
    bool IsEmitting() const { return m_emitting; }
    /// Emitting or with particles left (or, with children, any system below).
    bool IsEffectAlive(bool withChildren = true) const;
    /// Moves the simulation on by hand (the tick does this each frame with the scene's time).
    void Advance(float seconds);
    /// Emission has ended and every particle is gone; fires once per Play.
    Event<ParticleSystem&>& Finished() { return m_finished; }

    const std::vector<Particle>& Particles() const { return m_particles; }
    size_t ParticleCount() const { return m_particles.size(); }
    /// Where a particle is in the world now.
    Vec3 WorldPosition(const Particle& p) const;
    /// A particle's colour and size (world units) as drawn now.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    // Timing and emission
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool IsLooping() const { return m_looping; }
    void SetLooping(bool looping) { m_looping = looping; }
    float EmissionRate() const { return m_rate; }
    /// Particles a second while emitting.
    void SetEmissionRate(float perSecond) { m_rate = perSecond; }
    const std::vector<ParticleBurst>& Bursts() const { return m_bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { m_bursts = std::move(bursts); }
    int MaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int max) { m_maxParticles = max; }
    /// A fixed seed repeats the same effect on every Play; 0 (the default) varies it from play to play,
    /// still the same from run to run.
    void SetSeed(int32_t seed);
    EmitterShapeSettings& Shape() { return m_shape; }
    /// The width of an edge emitter (an interface effect sized to a text).
    void SetShapeWidth(float width) { m_shape.width = width; }

    // What each particle starts with; a Vec2 is a random pick between its two values.
    void SetStartLifetime(Vec2 seconds) { m_startLifetime = seconds; }
    void SetStartSpeed(Vec2 speed) { m_startSpeed = speed; }
    void SetStartSize(Vec2 size) { m_startSize = size; }
    void SetStartRotation(Vec2 degrees) { m_startRotation = degrees; }
    void SetAngularVelocity(Vec2 degreesPerSecond) { m_angularVelocity = degreesPerSecond; }
    void SetStartColor(Color c) { m_startColor.colors = {c}; }
    void SetStartColorBetween(Color a, Color b);
    void SetStartColorOneOf(std::vector<Color> colors);
    const StartColor& GetStartColor() const { return m_startColor; }

    // Motion and looks over a life
    void SetGravity(float unitsPerSecondSquared) { m_gravity = unitsPerSecondSquared; }
    void SetDrag(float perSecond) { m_drag = perSecond; }
    void SetWorldSpace(bool world) { m_worldSpace = world; }
    bool IsWorldSpace() const { return m_worldSpace; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    /// Multiplies the start colour over a life (0 to 1).
    void SetColorOverLifetime(Gradient gradient) { m_colorOverLifetime = std::move(gradient); }
    /// Multiplies the start size over a life; a curve without keys leaves it alone.
    void SetSizeOverLifetime(AnimationCurve curve) { m_sizeOverLifetime = std::move(curve); }

    // Drawing
    /// A picture for every particle; the sprite's rectangle of its texture is used.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    void SetTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// Flat quads lie in the simulation's x-y plane (the lawn) and tumble by `tumble` (0: spin flat,
    /// 1: about any axis); otherwise they face the camera.
    void SetFlat(bool flat, float tumble = 0.f);
    void SetAdditive(bool additive) { m_additive = additive; }
    bool IsAdditive() const { return m_additive; }

    // Drawing by an owner
    void SetDrawnByOwner(bool owner) { m_drawnByOwner = owner; }
    /// An object above it holds a renderable that draws the particles below it (an interface canvas).
    bool IsUnderDrawingOwner() const;
    /// Where gravity pulls, in the world: +z (down onto the lawn) unless authored; an effect in
    /// the interface pulls along -y, down the screen.
    void SetGravityDirection(Vec3 direction) { m_gravityDirection = direction; }
    /// Appends four vertices a particle, in the space that `worldToSpace` maps the world into; quads
    /// that face the camera lie in that space's x-y plane.
    void AppendQuads(std::vector<ParticleVertex>& out, const Mat4& worldToSpace) const;

    Bounds WorldBounds() const override;
    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void CollectDraws(std::vector<DrawItem>& out) override;

private:
    // ParticleSystem.cpp: control
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void CheckFinished();
    float EffectScale() const;

    // ParticleEmission.cpp: the simulation
    void Step(float dt);
    int BurstsDue(float from, float to) const;
    /// Spawns `count` particles born between `oldest` and `youngest` seconds before the step's end.
    void Emit(int count, float oldest, float youngest, float dt, const Mat4& previous, const Mat4& current);
    void Move(Particle& p, float dt, Vec3 gravity) const;

    // ParticleDrawing.cpp
    /// A particle's centre in the world and its corners around it: in the world for flat particles,
    /// in the picture's plane (x right, y up, z 0) for those that face the camera.
    void Quad(const Particle& p, Vec3& centre, Vec3 (&corners)[4], Color32& color) const;
    void RebuildMesh();

    // Authored
    float m_duration = 5.f;
    bool m_looping = true;
    bool m_playOnAwake = true;
    int32_t m_seed = 0;
    int32_t m_maxParticles = 1000;
    bool m_worldSpace = true;
    bool m_unscaledTime = false;
    float m_rate = 10.f;
    std::vector<ParticleBurst> m_bursts;
    EmitterShapeSettings m_shape;
    Vec2 m_startLifetime{1.f, 1.f};
    Vec2 m_startSpeed{1.f, 1.f};
    Vec2 m_startSize{0.2f, 0.2f};
    Vec2 m_startRotation{0.f, 0.f};
    Vec2 m_angularVelocity{0.f, 0.f};
    StartColor m_startColor;
    float m_gravity = 0.f;
    Vec3 m_gravityDirection{0.f, 0.f, 1.f};
    float m_drag = 0.f;
    Gradient m_colorOverLifetime;
    AnimationCurve m_sizeOverLifetime;
    std::string m_textureName = "softDot";
    bool m_flat = false;
    float m_tumble = 0.f;
    bool m_additive = false;
    std::string m_sortingLayerName;
    int32_t m_order = 0;

    // Running
    std::vector<Particle> m_particles;
    Random m_random;
    float m_time = 0.f;        // into the current cycle
    double m_rateCarry = 0.0;  // fraction of a particle owed by the rate
    Mat4 m_lastPlacement{1.f}; // the emitter's placement at the end of the last step
    bool m_hasLastPlacement = false;
    bool m_emitting = false;
    bool m_armed = false; // played, and Finished not yet fired
    Event<ParticleSystem&> m_finished;

    // Drawing
    std::shared_ptr<Texture> m_texture;
    Vec2 m_uvMin{0.f};
    Vec2 m_uvMax{1.f};
    std::unique_ptr<Mesh> m_mesh;
    PropertyBlock m_overrides;
    bool m_drawnByOwner = false;
};

} // namespace Engine
