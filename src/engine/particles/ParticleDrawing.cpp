// Drawing only reads the simulation: one dynamic mesh of quads a frame, or quads for an owner.

#include "engine/particles/ParticleSystem.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Engine {

namespace {

// Camera-facing quads are spread out here, from each corner's offset in the picture's plane (carried
// in the normal), so one mesh faces every camera that draws it. They are also drawn a little toward
// the camera, by about their radius, so a puff on the lawn is not cut in half by it.
constexpr const char* PARTICLE_SOURCE = R"(
#include "engine"
#ifdef VERTEX
out vec4 v_color;
out vec2 v_uv;
void main() {
    vec3 world = (u_model * vec4(a_position, 1.0)).xyz;
#ifdef FACE_CAMERA
    vec3 right = vec3(u_view[0][0], u_view[1][0], u_view[2][0]);
    vec3 up = vec3(u_view[0][1], u_view[1][1], u_view[2][1]);
    world += normalize(u_cameraPos - world) * (0.7 * length(a_normal.xy));
    world += right * a_normal.x + up * a_normal.y;
#endif
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
#endif
#include "tinted texture"
)";

const int MAIN_TEX = PropertyId("_MainTex");

// The corners go round the quad, so 0-1-2 and 0-2-3 are its two triangles. The same values give
// the texture coordinates through (corner + 1) / 2.
constexpr Vec2 CORNERS[4] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};

// Four materials are built on the first call and shared by all systems, which is why a system's
// texture goes into its own overrides and not in here.
const Material& MaterialFor(bool flat, bool additive) {
    static const auto make = [](bool faceCamera, BlendMode blend) {
        RenderState state = RenderState::Transparent();
        state.blend = blend;
        std::vector<std::string> defines;
        if (faceCamera) defines.emplace_back("FACE_CAMERA");
        auto shader = std::make_shared<Shader>(faceCamera ? "Particles" : "FlatParticles", PARTICLE_SOURCE, state,
                                               std::move(defines));
        return Material::Make(std::move(shader));
    };
    static const std::shared_ptr<Material> materials[2][2] = {
        {make(true, BlendMode::Alpha), make(true, BlendMode::Additive)},
        {make(false, BlendMode::Alpha), make(false, BlendMode::Additive)},
    };
    return *materials[flat ? 1 : 0][additive ? 1 : 0];
}

} // namespace

// Corners come back as offsets from the centre, not as positions. For camera-facing particles they
// lie in the picture's plane with z 0; for flat ones they are already turned into world space.
void ParticleSystem::Quad(const Particle& p, Vec3& centre, Vec3 (&corners)[4], Color32& color) const {
    color = CurrentColor(p).ToColor32();
    centre = WorldPosition(p);
    const float half = CurrentSize(p) * 0.5f;
    const float radians = p.rotation * DEG_TO_RAD;
    if (!m_flat) {
        // Scaling cosine and sine by half the size lets one step both turn and size the corner.
        // With size 2 and 90 degrees, c is 0 and s is 1, so corner (1, -1) becomes (1, 1).
        const float c = std::cos(radians) * half, s = std::sin(radians) * half;
        for (int i = 0; i < 4; ++i)
            corners[i] = Vec3(CORNERS[i].x * c - CORNERS[i].y * s, CORNERS[i].x * s + CORNERS[i].y * c, 0.f);
        return;
    }
    Quat spin = glm::angleAxis(radians, p.axis);
    // A local particle's axis is in emitter space and still needs the object's rotation. Emit has
    // already turned the axis of a world-space particle, so turning it here would apply the
    // rotation twice.
    if (!m_worldSpace) spin = GetObject().Rotation() * spin;
    for (int i = 0; i < 4; ++i)
        corners[i] = spin * Vec3(CORNERS[i] * half, 0.f);
}

void ParticleSystem::RebuildMesh() {
    const size_t n = m_particles.size();
    std::vector<Vec3> positions, normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    positions.reserve(n * 4), normals.reserve(n * 4), colors.reserve(n * 4), uvs.reserve(n * 4);
    Bounds bounds;
    for (const Particle& p : m_particles) {
        Vec3 centre, corners[4];
        Color32 color;
        Quad(p, centre, corners, color);
        const float reach = CurrentSize(p) * 0.71f; // half the diagonal, whichever way it turns
        bounds.Encapsulate(centre - Vec3(reach));
        bounds.Encapsulate(centre + Vec3(reach));
        for (int i = 0; i < 4; ++i) {
            // All four vertices of a camera-facing quad sit on the centre, and the vertex shader
            // spreads them by the offset in the normal. Flat quads store their final corners, with
            // a normal pointing up from the lawn.
            positions.push_back(m_flat ? centre + corners[i] : centre);
            normals.push_back(m_flat ? Vec3(0.f, 0.f, -1.f) : corners[i]);
            colors.push_back(color);
            uvs.push_back(glm::mix(m_uvMin, m_uvMax, (CORNERS[i] + 1.f) * 0.5f));
        }
    }
    m_mesh->SetPositions(std::move(positions));
    m_mesh->SetNormals(std::move(normals));
    m_mesh->SetColors(std::move(colors));
    m_mesh->SetUVs(std::move(uvs));
    // The index pattern depends on the particle count alone, so it is rebuilt just when that
    // changes. Three particles need 12 vertices and 18 indices.
    if (m_mesh->Indices().size() != n * 6) {
        std::vector<uint32_t> indices;
        indices.reserve(n * 6);
        // Quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (uint32_t q = 0; q < n; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        m_mesh->SetIndices(std::move(indices));
    }
    m_mesh->SetBounds(bounds);
}

// The search starts at the parent, so a Renderable on the system's own object does not count as an
// owner, and it climbs to the root unless it finds one sooner.
bool ParticleSystem::IsUnderDrawingOwner() const {
    for (const Object* o = GetObject().Parent(); o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            const auto* owner = dynamic_cast<const Renderable*>(&o->ComponentAt(i));
            // A disabled owner hides what is below it rather than letting it draw in the world.
            if (owner && owner->IsAlive() && owner->DrawsParticlesBelow()) return true;
        }
    return false;
}

// The mesh is rebuilt only after the early exits, so a system that is empty or drawn by an owner
// does no vertex work. The item holds raw pointers to the mesh and overrides of this system, which
// must outlive its use.
void ParticleSystem::CollectDraws(std::vector<DrawItem>& out) {
    // Asked each frame: an effect may be moved into an interface or out of it at any time.
    if (m_drawnByOwner || m_particles.empty() || !m_texture || IsUnderDrawingOwner()) return;
    RebuildMesh();
    // Comparing first picks up a texture changed by SetTexture or SetSprite without writing the
    // override again on every frame.
    if (m_overrides.GetTexture(MAIN_TEX) != m_texture) m_overrides.Set(MAIN_TEX, m_texture);
    DrawItem item;
    item.mesh = m_mesh.get();
    item.material = &MaterialFor(m_flat, m_additive);
    item.overrides = &m_overrides;
    out.push_back(item);
}

// Worked out from the particles and not from m_mesh, which is refreshed only in CollectDraws and
// may be out of date. Without particles the result is a default Bounds.
Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& p : m_particles) {
        Vec3 centre = WorldPosition(p);
        float reach = CurrentSize(p) * 0.71f;
        bounds.Encapsulate(centre - Vec3(reach));
        bounds.Encapsulate(centre + Vec3(reach));
    }
    return bounds;
}

void ParticleSystem::AppendQuads(std::vector<ParticleVertex>& out, const Mat4& worldToSpace) const {
    // The length of the matrix's first column is its scale along x, taken to hold for every
    // direction. A first column of (0, 2, 0) gives 2, whatever the rotation.
    const float spaceScale = glm::length(Vec3(worldToSpace[0]));
    out.reserve(out.size() + m_particles.size() * 4);
    for (const Particle& p : m_particles) {
        Vec3 centre, corners[4];
        Color32 color;
        Quad(p, centre, corners, color);
        const Vec3 mid = Vec3(worldToSpace * Vec4(centre, 1.f));
        for (int i = 0; i < 4; ++i) {
            ParticleVertex v;
            // Flat corners go through the whole matrix. Camera-facing offsets are scaled but not
            // rotated, so those quads stay square to the axes of the target space.
            v.position = m_flat ? Vec3(worldToSpace * Vec4(centre + corners[i], 1.f)) : mid + corners[i] * spaceScale;
            v.uv = glm::mix(m_uvMin, m_uvMax, (CORNERS[i] + 1.f) * 0.5f);
            v.color = color;
            out.push_back(v);
        }
    }
}

} // namespace Engine
