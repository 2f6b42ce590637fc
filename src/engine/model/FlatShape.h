#pragma once
/// A flat shape on the ground with a smooth edge, filled, with an optional band of another colour running inward
/// along the edge. The edge is either a closed spline through the control points (centripetal Catmull-Rom), or the
/// polygon of the points with its corners rounded, which keeps long sides straight. The yard's paving outline is
/// one, its eight points set by the yard's size at run time; the file gives the look and the default points.
///
/// The mesh lies at z = 0 facing the camera (normals -z). UVs: the fill is mapped by position times uvScale; the
/// band runs u along the edge (distance times uvScale) and v from 0 at the edge to 1 on its inner side.

#include "engine/model/MeshData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FlatShape {
public:
    /// Reads a shape file; a fault throws a ModelError naming the file and place.
    static FlatShape Read(std::string_view text, const std::string& file);

    void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }
    const std::vector<Vec2>& Points() const { return m_points; }

    /// The edge as drawn: the spline sampled `steps` times between control points, or the points' polygon with
    /// its corners rounded by `round` (in `steps` steps each) when the shape is not curved.
    std::vector<Vec2> Outline() const;
    MeshData Build() const;

    bool curve = true;
    int steps = DEFAULT_STEPS;
    float round = 0.f;
    Color fill{1, 1, 1, 1};
    float borderWidth = 0.f;
    Color borderColor{1, 1, 1, 1};
    float uvScale = 1.f;

    static constexpr int DEFAULT_STEPS = 8;
    static constexpr const char* EXTENSION = ".shape.json";

private:
    std::vector<Vec2> m_points;
};

} // namespace Engine
