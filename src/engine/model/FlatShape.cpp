/*
 * Reads a flat outline from JSON and builds a coloured mesh in the z = 0 plane, facing -z. Read()
 * checks the fields and fills a FlatShape; Outline() turns its points into a clean
 * counter-clockwise loop; Build() triangulates the interior and, if there is a border, adds a band
 * between the loop and its inset copy. The winding that Outline() settles is what AddFacing()
 * relies on to turn triangles towards the camera.
 */
#include "engine/model/FlatShape.h"

#include "engine/model/JsonNode.h"
#include "engine/model/Polygon.h"
#include "engine/model/Spline.h"

namespace Engine {

namespace {
constexpr Vec3 FACING_CAMERA{0, 0, -1};
constexpr float MAX_BORDER = 100.f;
constexpr int MAX_STEPS = 32;

uint32_t AddVertex(MeshData& mesh, Vec2 p, Color c, Vec2 uv) {
    mesh.positions.emplace_back(p, 0.f);
    mesh.normals.push_back(FACING_CAMERA);
    mesh.colors.push_back(c);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Counter-clockwise in x-y puts cross products along +z, away from the camera: facing it takes the other order.
void AddFacing(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, c, b});
}
} // namespace

FlatShape FlatShape::Read(std::string_view text, const std::string& file) {
    JsonNode::Json json = JsonNode::Parse(text, file);
    JsonNode root(json, "", file);
    root.AllowOnly({"points", "curve", "round", "steps", "fill", "border", "uvScale"});
    FlatShape shape;
    shape.m_points = root["points"].Points2(3);
    if (root.Has("curve")) shape.curve = root["curve"].Bool();
    if (root.Has("round")) shape.round = root["round"].Number(0.f, MAX_BORDER);
    // Tests the values, not the presence of the keys, so a file without "curve" is judged by the
    // default and "round": 0 is accepted either way.
    if (shape.curve && shape.round > 0.f) root["round"].Fail("round corners belong to a shape with \"curve\": false");
    if (root.Has("steps")) shape.steps = root["steps"].Integer(1, MAX_STEPS);
    if (root.Has("fill")) shape.fill = root["fill"].ColorValue();
    if (root.Has("uvScale")) shape.uvScale = root["uvScale"].Number(0.f, 1000.f);
    if (root.Has("border")) {
        JsonNode border = root["border"];
        border.AllowOnly({"width", "color"});
        shape.borderWidth = border["width"].Number(0.f, MAX_BORDER);
        // Falls back to the fill colour, so "fill" has to be read before the border.
        shape.borderColor = border.Has("color") ? border["color"].ColorValue() : shape.fill;
    }
    // Signed area also cancels out when a crossing outline has two equal lobes of opposite
    // winding, so such points are rejected too.
    if (Polygon::SignedArea(shape.m_points) == 0.f) root["points"].Fail("the points enclose no area");
    return shape;
}

std::vector<Vec2> FlatShape::Outline() const {
    std::vector<Vec2> outline = curve ? Spline::SampleClosed(m_points, steps)
                                      : Polygon::RoundCorners(m_points, round, std::max(1, steps), true);
    outline = Polygon::WithoutRepeats(outline, true);
    // Points may be listed in either direction in the file; reversing a clockwise loop here spares
    // later steps from handling both.
    if (Polygon::SignedArea(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    return outline;
}

MeshData FlatShape::Build() const {
    MeshData mesh;
    std::vector<Vec2> outer = Outline();
    // Removing repeats can leave too few points for a triangle; the mesh is then empty.
    if (outer.size() < 3) return mesh;
    // The border grows inwards, so the outer size stays as drawn. The band below pairs inner[k]
    // with outer[k] and needs both loops to match point for point.
    std::vector<Vec2> inner = borderWidth > 0.f ? Polygon::Inset(outer, borderWidth) : outer;

    std::vector<uint32_t> triangles = Polygon::Triangulate(inner);
    auto base = static_cast<uint32_t>(mesh.positions.size());
    // Texture coordinates follow position, so the pattern keeps its scale whatever the shape's
    // size.
    for (const Vec2& p : inner)
        AddVertex(mesh, p, fill, p * uvScale);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        AddFacing(mesh, base + triangles[t], base + triangles[t + 1], base + triangles[t + 2]);

    if (borderWidth <= 0.f) return mesh;
    size_t n = outer.size();
    float along = 0.f;
    // The band gets its own vertices, as its colour and texture coordinates differ from the fill's
    // along the shared edge.
    uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    // One more column than points, so the band's u runs on across the seam instead of jumping back to 0.
    for (size_t i = 0; i <= n; ++i) {
        size_t k = i % n;
        // Distance walked along the outer edge. A square of side 2 gives 0, 2, 4, 6 and 8 before
        // scaling, the last at point 0 again.
        if (i > 0) along += glm::length(outer[k] - outer[i - 1]);
        AddVertex(mesh, outer[k], borderColor, {along * uvScale, 0.f});
        AddVertex(mesh, inner[k], borderColor, {along * uvScale, 1.f});
    }
    for (uint32_t i = 0; i < n; ++i) {
        // Each column holds an outer then an inner vertex, so the next column is two further on.
        // The extra last column means i + 1 needs no wrapping.
        uint32_t o0 = first + 2 * i, i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
        AddFacing(mesh, o0, o1, i1);
        AddFacing(mesh, o0, i1, i0);
    }
    return mesh;
}

} // namespace Engine
