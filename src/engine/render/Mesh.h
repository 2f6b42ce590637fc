#pragma once
/// Triangles to draw: vertex streams (positions; optional normals, RGBA8 colours and texture
/// coordinates), an index list, and submeshes (index ranges, one per material). The model builder and
/// the text layout fill meshes; so does game code that rebuilds one every frame (the grass).
///
/// A mesh lives in CPU memory and uploads itself when drawn: only the streams that changed since the
/// last draw, so a dynamic mesh uploads at most once a frame however often it is edited, and a
/// static one uploads once (a sealed one may then let its CPU copy go). Triangles are wound so
/// that cross(b - a, c - a) points out of the surface. A missing stream reads as: normal (0, 0, -1) (up), colour white,
/// coordinates (0, 0).

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Mesh {
public:
    struct Submesh {
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
    };
    /// A run of a submesh's triangles in their drawn order, and the box around them.
    struct Span {
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
        Bounds bounds;
    };
    /// Triangles a span holds; a submesh of fewer than two spans' worth has none.
    static constexpr uint32_t SPAN_TRIANGLES = 512;

    Mesh();
    ~Mesh();
    /// A copy holds the same data and makes its own GL objects.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    void SetPositions(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    void SetColors(std::vector<Color32> colors);
    /// Float colours are clamped to [0, 1] and stored as RGBA8.
    void SetColors(std::span<const Color> colors);
    void SetUVs(std::vector<Vec2> uvs);
    /// Also resets the submeshes to one covering every index.
    void SetIndices(std::vector<uint32_t> indices);
    void SetSubmeshes(std::vector<Submesh> submeshes);
    /// Empties every stream.
    void Clear();

    const std::vector<Vec3>& Positions() const { return m_positions; }
    const std::vector<Vec3>& Normals() const { return m_normals; }
    const std::vector<Color32>& Colors() const { return m_colors; }
    const std::vector<Vec2>& UVs() const { return m_uvs; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<Submesh>& Submeshes() const { return m_submeshes; }

    /// In-place editing for code that rewrites a stream every frame; each call counts as a change.
    /// Keep the stream's length unless the other streams change with it.
    std::vector<Vec3>& EditPositions();
    std::vector<Color32>& EditColors();
    std::vector<Vec2>& EditUVs();
    std::vector<Vec3>& EditNormals();

    size_t VertexCount() const { return m_released ? m_releasedVertices : m_positions.size(); }
    size_t IndexCount() const { return m_released ? m_releasedIndices : m_indices.size(); }
    size_t TriangleCount() const { return IndexCount() / 3; }
    size_t SubmeshCount() const { return m_submeshes.size(); }

    /// Around every position, recomputed after a change unless fixed by SetBounds.
    const Bounds& LocalBounds() const;
    /// Fixes the bounds (for meshes whose vertices move inside a known box), or with an empty box
    /// goes back to computing them.
    void SetBounds(const Bounds& bounds);

    /// A large submesh of a still mesh cut into spans, so that a draw may leave out the runs of triangles that lie
    /// outside its view and keep the order of the rest. Empty for a dynamic mesh, one whose bounds are fixed (its
    /// vertices move) and a small submesh. Recomputed after a change.
    const std::vector<Span>& Spans(uint32_t submesh) const;

    /// Hints that the streams change often (every frame).
    void SetDynamic(bool dynamic) {
        m_dynamic = dynamic;
        m_spansVersion = 0;
    }
    bool IsDynamic() const { return m_dynamic; }
    /// Changes whenever any stream changes, to a number that no other mesh has held.
    uint32_t Version() const { return m_version; }

    /// Promises that the streams will not change again and that nothing reads them back (nor copies the mesh).
    /// Where copies are let go (below), a sealed mesh lets its streams go once they are uploaded, keeping its
    /// counts, submeshes and bounds; the driver holds the only copy then.
    void Seal() { m_sealed = true; }
    /// Whether the streams of sealed meshes are let go once uploaded. Off by default: only a program that keeps
    /// one GL context for its whole life turns it on, since a mesh without its streams cannot upload again.
    static void SetReleaseSealedStreams(bool release) { s_releaseSealed = release; }
    /// The streams went once uploaded: Positions() and the rest are empty, the counts stay.
    bool IsReleased() const { return m_released; }

    enum Stream { POSITIONS, NORMALS, COLORS, UVS, INDICES, STREAM_COUNT };

private:
    friend struct GlAccess;
    void Changed(Stream s);
    void ReleaseGl();
    void ReleaseStreams();

    std::vector<Vec3> m_positions;
    std::vector<Vec3> m_normals;
    std::vector<Color32> m_colors;
    std::vector<Vec2> m_uvs;
    std::vector<uint32_t> m_indices;
    std::vector<Submesh> m_submeshes;
    mutable Bounds m_bounds;
    mutable std::vector<std::vector<Span>> m_spans;
    mutable uint32_t m_spansVersion = 0;
    mutable bool m_boundsDirty = true;
    bool m_fixedBounds = false;
    bool m_dynamic = false;
    bool m_sealed = false;
    bool m_released = false;
    size_t m_releasedVertices = 0;
    size_t m_releasedIndices = 0;
    uint32_t m_version;
    static inline bool s_releaseSealed = false;

    // GL side
    uint32_t m_streamVersion[STREAM_COUNT] = {1, 1, 1, 1, 1};
    uint32_t m_uploadedVersion[STREAM_COUNT] = {};
    size_t m_uploadedSize[STREAM_COUNT] = {};
    uint32_t m_buffers[STREAM_COUNT] = {};
    uint32_t m_vertexArray = 0;
    uint32_t m_glGeneration = 0;
};

} // namespace Engine
