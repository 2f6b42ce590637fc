/*
 * Keeps vertex streams and indices on the CPU and mirrors them into GL buffers when a mesh is
 * prepared for drawing. Setters and Edit methods only bump version numbers; PrepareMesh compares
 * those with the uploaded ones and sends what changed. Bounds and spans are also worked out on
 * demand and cached. A sealed mesh may drop its CPU streams after upload, and from then on it can
 * be drawn only in the context that holds its buffers.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GlAccess.h"
#include "engine/render/ShaderAttributes.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {

// Versions are never shared between meshes, so that a version seen before names the same triangles even when
// another mesh has come to live where a freed one lived.
uint32_t NextVersion() {
    // Counting starts at 1, which leaves 0 free to mean that nothing has been worked out yet.
    static std::atomic<uint32_t> s_last{0};
    return ++s_last;
}

} // namespace

Mesh::Mesh() : m_version(NextVersion()) {}

Mesh::~Mesh() {
    ReleaseGl();
}

// The GL names are left out, so the copy makes its own buffers and the two meshes never delete
// each other's.
Mesh::Mesh(const Mesh& other)
    : m_positions(other.m_positions), m_normals(other.m_normals), m_colors(other.m_colors), m_uvs(other.m_uvs),
      m_indices(other.m_indices), m_submeshes(other.m_submeshes), m_bounds(other.m_bounds),
      m_boundsDirty(other.m_boundsDirty), m_fixedBounds(other.m_fixedBounds), m_dynamic(other.m_dynamic),
      m_version(NextVersion()) {}

// m_version marks the whole mesh as different, while the per-stream number lets PrepareMesh upload
// only the stream that changed. Bounds set by hand survive new positions.
void Mesh::Changed(Stream s) {
    m_version = NextVersion();
    ++m_streamVersion[s];
    if (s == POSITIONS && !m_fixedBounds) m_boundsDirty = true;
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
    m_positions = std::move(positions);
    Changed(POSITIONS);
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    m_normals = std::move(normals);
    Changed(NORMALS);
}

void Mesh::SetColors(std::vector<Color32> colors) {
    m_colors = std::move(colors);
    Changed(COLORS);
}

void Mesh::SetColors(std::span<const Color> colors) {
    m_colors.resize(colors.size());
    std::transform(colors.begin(), colors.end(), m_colors.begin(), [](const Color& c) { return c.ToColor32(); });
    Changed(COLORS);
}

void Mesh::SetUVs(std::vector<Vec2> uvs) {
    m_uvs = std::move(uvs);
    Changed(UVS);
}

void Mesh::SetIndices(std::vector<uint32_t> indices) {
    m_indices = std::move(indices);
    m_submeshes = {Submesh{0, static_cast<uint32_t>(m_indices.size())}};
    Changed(INDICES);
}

// Call this after SetIndices, which resets the mesh to a single submesh. Ranges are cut to the
// index buffer: with 90 indices, start 60 and count 50 becomes count 30, and start 120 becomes an
// empty range at 90.
void Mesh::SetSubmeshes(std::vector<Submesh> submeshes) {
    for (Submesh& s : submeshes) {
        s.indexStart = std::min<uint32_t>(s.indexStart, static_cast<uint32_t>(m_indices.size()));
        s.indexCount = std::min<uint32_t>(s.indexCount, static_cast<uint32_t>(m_indices.size()) - s.indexStart);
    }
    m_submeshes = std::move(submeshes);
    m_spansVersion = 0;
    m_version = NextVersion();
}

void Mesh::Clear() {
    SetPositions({});
    SetNormals({});
    // The type is spelled out because a bare {} would fit both SetColors overloads.
    SetColors(std::vector<Color32>{});
    SetUVs({});
    SetIndices({});
}

// The change is recorded before the caller writes, so finish writing before the mesh is next
// prepared or measured. Later writes through a kept reference go unnoticed; call this again for
// each round of edits.
std::vector<Vec3>& Mesh::EditPositions() {
    Changed(POSITIONS);
    return m_positions;
}

std::vector<Color32>& Mesh::EditColors() {
    Changed(COLORS);
    return m_colors;
}

std::vector<Vec2>& Mesh::EditUVs() {
    Changed(UVS);
    return m_uvs;
}

std::vector<Vec3>& Mesh::EditNormals() {
    Changed(NORMALS);
    return m_normals;
}

const Bounds& Mesh::LocalBounds() const {
    if (m_boundsDirty && !m_fixedBounds) {
        m_bounds = {};
        for (const Vec3& p : m_positions)
            m_bounds.Encapsulate(p);
        m_boundsDirty = false;
    }
    return m_bounds;
}

// Cuts each large submesh into runs of SPAN_TRIANGLES triangles with their own bounds: 2.5 times
// that many gives three spans, the last half full. An empty result means there is nothing finer
// than the whole submesh, as for small, dynamic or fixed-bounds meshes and for a submesh number
// out of range. The reference holds until the mesh changes.
const std::vector<Mesh::Span>& Mesh::Spans(uint32_t submesh) const {
    // A mesh whose streams went keeps the spans worked out before they did.
    if (m_spansVersion != m_version && !m_released) {
        m_spansVersion = m_version;
        m_spans.assign(m_submeshes.size(), {});
        if (!m_dynamic && !m_fixedBounds) {
            for (size_t i = 0; i < m_submeshes.size(); ++i) {
                const Submesh& s = m_submeshes[i];
                if (s.indexCount < 2 * 3 * SPAN_TRIANGLES) continue;
                for (uint32_t start = 0; start < s.indexCount; start += 3 * SPAN_TRIANGLES) {
                    Span span{s.indexStart + start, std::min(3 * SPAN_TRIANGLES, s.indexCount - start), {}};
                    for (uint32_t k = span.indexStart; k < span.indexStart + span.indexCount; ++k)
                        if (m_indices[k] < m_positions.size()) span.bounds.Encapsulate(m_positions[m_indices[k]]);
                    m_spans[i].push_back(span);
                }
            }
        }
    }
    static const std::vector<Span> none;
    return submesh < m_spans.size() ? m_spans[submesh] : none;
}

// Empty bounds hand control back to the positions. Spans depend on whether bounds are fixed, so
// their cache is dropped too.
void Mesh::SetBounds(const Bounds& bounds) {
    m_fixedBounds = !bounds.IsEmpty();
    m_spansVersion = 0;
    m_bounds = bounds;
    m_boundsDirty = !m_fixedBounds;
}

// Deletes only in the context that made the names, since the same numbers may belong to other
// objects in a later one. Zeroing the uploaded versions and sizes makes the next preparation start
// from new storage.
void Mesh::ReleaseGl() {
    if (m_glGeneration != 0 && m_glGeneration == Gl::Generation()) {
        glDeleteBuffers(STREAM_COUNT, m_buffers);
        glDeleteVertexArrays(1, &m_vertexArray);
    }
    std::fill(std::begin(m_buffers), std::end(m_buffers), 0u);
    std::fill(std::begin(m_uploadedVersion), std::end(m_uploadedVersion), 0u);
    std::fill(std::begin(m_uploadedSize), std::end(m_uploadedSize), size_t{0});
    m_vertexArray = 0;
    m_glGeneration = 0;
}

void Mesh::ReleaseStreams() {
    // The bounds and the spans are worked out from the streams, so before they go.
    LocalBounds();
    // One call works out the spans of all submeshes. It must run before m_released is set, because
    // Spans computes nothing after that.
    Spans(0);
    m_releasedVertices = m_positions.size();
    m_releasedIndices = m_indices.size();
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<Vec3>().swap(m_positions);
    std::vector<Vec3>().swap(m_normals);
    std::vector<Color32>().swap(m_colors);
    std::vector<Vec2>().swap(m_uvs);
    std::vector<uint32_t>().swap(m_indices);
    m_released = true;
}

// ---- GL side ----

namespace {

struct StreamLayout {
    GLuint location;
    GLint components;
    GLenum type;
    // True for colours, so a byte of 255 reaches the shader as 1.0 and 51 as 0.2.
    GLboolean normalized;
};

// Indexed by Mesh::Stream; indices have no attribute.
constexpr StreamLayout LAYOUTS[] = {
    {ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE},
    {ATTRIBUTE_NORMAL, 3, GL_FLOAT, GL_FALSE},
    {ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE},
    {ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE},
};

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data, size_t& uploadedSize, GLenum usage) {
    Gl::CountUpload();
    glBindBuffer(target, buffer);
    size_t bytes = data.size() * sizeof(T);
    // Equal size reuses the storage: 100 positions replaced by 100 others are 1200 bytes both
    // times. Other sizes, and empty data, allocate again.
    if (bytes == uploadedSize && bytes > 0) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data.data());
    } else {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data.empty() ? nullptr : data.data(), usage);
        uploadedSize = bytes;
    }
}

} // namespace

GLuint GlAccess::PrepareMesh(Mesh& m) {
    if (m.m_glGeneration == 0 || m.m_glGeneration != Gl::Generation()) {
        // Its streams went with the context that they were uploaded to.
        if (m.m_released) return 0;
        m.ReleaseGl();
        m.m_glGeneration = Gl::Generation();
        glGenVertexArrays(1, &m.m_vertexArray);
        glGenBuffers(Mesh::STREAM_COUNT, m.m_buffers);
    }
    glBindVertexArray(m.m_vertexArray);
    GLenum usage = m.m_dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const size_t vertices = m.m_positions.size();
    auto stream = [&](Mesh::Stream s, const auto& data) {
        const StreamLayout& layout = LAYOUTS[s];
        bool present = !data.empty() && data.size() == vertices;
        if (m.m_uploadedVersion[s] != m.m_streamVersion[s]) {
            if (present) {
                Upload(GL_ARRAY_BUFFER, m.m_buffers[s], data, m.m_uploadedSize[s], usage);
                // Records the buffer bound at this moment in the vertex array, so it has to follow
                // Upload, which binds it.
                glVertexAttribPointer(layout.location, layout.components, layout.type, layout.normalized, 0, nullptr);
            }
            m.m_uploadedVersion[s] = m.m_streamVersion[s];
        }
        // A stream that is absent reads the constant attribute that the draw code sets.
        if (present)
            glEnableVertexAttribArray(layout.location);
        else
            glDisableVertexAttribArray(layout.location);
    };
    // The streams are empty now, and running them through the lambda would switch off the
    // attributes that still have their buffers.
    if (m.m_released) return m.m_vertexArray;
    stream(Mesh::POSITIONS, m.m_positions);
    stream(Mesh::NORMALS, m.m_normals);
    stream(Mesh::COLORS, m.m_colors);
    stream(Mesh::UVS, m.m_uvs);
    if (m.m_uploadedVersion[Mesh::INDICES] != m.m_streamVersion[Mesh::INDICES]) {
        // The index buffer's binding belongs to the vertex array, so this needs it bound, and
        // drawing later finds the indices through it.
        Upload(GL_ELEMENT_ARRAY_BUFFER, m.m_buffers[Mesh::INDICES], m.m_indices, m.m_uploadedSize[Mesh::INDICES],
               usage);
        m.m_uploadedVersion[Mesh::INDICES] = m.m_streamVersion[Mesh::INDICES];
    }
    // Comes last, once every stream has been uploaded from the CPU copy.
    if (m.m_sealed && Mesh::s_releaseSealed) m.ReleaseStreams();
    return m.m_vertexArray;
}

} // namespace Engine
