/*
 * Plans the parts, meshes their shapes and gathers the results into one mesh per part and
 * material. PlanParts adds the mirrored parts and puts parents first, because Build looks up a
 * parent's index and pivot while it makes the child. For each shape, MeshShape makes the geometry
 * once and Copies gives the transforms under which it is placed. Colouring and ground shading
 * happen while z still points up; only when a part has all its shapes does ToWorldAxes flip it and
 * make it relative to its pivot.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/model/ModelError.h"
#include "engine/model/ModelReader.h"
#include "engine/model/Polygon.h"
#include "engine/model/ShapeMesher.h"
#include "engine/model/Spline.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace Engine {

namespace {

// Steps around a curve when a shape gives none, by its size: the outline strays from the true curve by at most the
// model's tolerance, so a small nut or a road line's edge is not drawn with as many triangles as a tree top. A large
// shape reads as round with ROUND_SEGMENTS.
constexpr int MIN_ROUND_SEGMENTS = 8;
constexpr int ROUND_SEGMENTS = 24;
constexpr int BOX_BEVEL_SEGMENTS = 3;
constexpr int CORNER_SEGMENTS = 4;
constexpr int TUBE_SEGMENTS = 12;

int SegmentsOr(const ShapeDesc& s, int fallback) {
    return s.segments > 0 ? s.segments : fallback;
}

// How many straight steps follow an arc of this radius and angle within the tolerance.
int ArcSteps(const ShapeDesc& s, float tolerance, float radius, float radians) {
    // Steps are chosen before the shape is scaled, so the largest scale factor stands in for the
    // size it will have.
    float r = radius * std::max({std::abs(s.scale.x), std::abs(s.scale.y), std::abs(s.scale.z)});
    // Also keeps a zero radius out of the division and acos within its domain.
    if (r <= tolerance) return 1;
    // A chord over angle a strays from its arc by r * (1 - cos(a / 2)), solved here for a. Radius
    // 0.05 with tolerance 0.0025 gives acos(0.95) * 2 = 0.635, so a full circle takes 9.9, rounded
    // up to 10 steps.
    float step = 2.f * std::acos(1.f - tolerance / r);
    return static_cast<int>(std::ceil(radians / step));
}

int RoundSegments(const ShapeDesc& s, float tolerance, float radius, int most) {
    // An authored count is used as it stands, without the rounding to four or the limits below.
    if (s.segments > 0) return s.segments;
    // A multiple of four keeps the widest points of the outline on the axes, where neighbours meet it.
    int segments = (ArcSteps(s, tolerance, radius, 2.f * PI) + 3) / 4 * 4;
    // Both limits passed in are multiples of four, as is the minimum, so clamping keeps that
    // property. The 10 steps of a 0.05 radius become 12.
    return std::clamp(segments, MIN_ROUND_SEGMENTS, most);
}

int BevelSegments(const ShapeDesc& s, float tolerance) {
    if (s.segments > 0) return s.segments;
    return std::clamp(ArcSteps(s, tolerance, s.radius, 0.5f * PI), 1, BOX_BEVEL_SEGMENTS);
}

// A corner of an outline may turn by nearly half a circle.
int CornerSegments(const ShapeDesc& s, float tolerance) {
    // Does not look at s.segments, which for a lathe counts the steps around the axis and not
    // those in a profile corner.
    return std::clamp(ArcSteps(s, tolerance, s.round, PI), 1, CORNER_SEGMENTS);
}

// The widest radius of a lathe profile, which decides how many steps go around it.
float LargestX(const std::vector<Vec2>& points) {
    float most = 0.f;
    for (Vec2 p : points)
        most = std::max(most, std::abs(p.x));
    return most;
}

Mat4 Rotation(Vec3 degrees) {
    // About x first, then y, then z: tilt a shape, then turn it to face where it should.
    Mat4 m(1.f);
    // glm::rotate multiplies on the right, so the last call acts on a vertex first and the calls
    // stand in reverse order. Degrees (90, 0, 90) take (0, 0, 1) to (0, -1, 0) and then to (1, 0,
    // 0).
    m = glm::rotate(m, degrees.z * DEG_TO_RAD, Vec3(0, 0, 1));
    m = glm::rotate(m, degrees.y * DEG_TO_RAD, Vec3(0, 1, 0));
    m = glm::rotate(m, degrees.x * DEG_TO_RAD, Vec3(1, 0, 0));
    return m;
}

Mat4 Reflection(char axis) {
    Vec3 s(1.f);
    // The axis must be 'x', 'y' or 'z', as it is used as an index: 'y' gives 1 and the scale (1,
    // -1, 1).
    s[axis - 'x'] = -1.f;
    return glm::scale(Mat4(1.f), s);
}

// Radii follow a curved path: each sample takes the radius between its span's two control points.
std::vector<float> ResampleRadii(const std::vector<float>& radii, size_t controlPoints, size_t samples, bool closed) {
    // No radius or a single one does not vary along the path, so it needs no resampling. Otherwise
    // there must be one radius for each control point.
    if (radii.size() <= 1) return radii;
    std::vector<float> out;
    size_t spans = closed ? controlPoints : controlPoints - 1;
    for (size_t i = 0; i < samples; ++i) {
        float t =
            static_cast<float>(i) * static_cast<float>(spans) / static_cast<float>(closed ? samples : samples - 1);
        // The last sample of an open path lands exactly on the end, so the span is held back. With
        // 3 points and 17 samples, sample 4 has t = 0.5, halfway from radius 0 to 1; sample 16 has
        // t = 2, held to span 1 with f = 1, which is radius 2.
        auto span = std::min(static_cast<size_t>(t), spans - 1);
        float f = t - static_cast<float>(span);
        // The remainder lets the last span of a closed path blend back to the first radius.
        out.push_back(Lerp(radii[span], radii[(span + 1) % radii.size()], f));
    }
    return out;
}

// An empty colour takes the first slot, or white if there are no slots; a leading '#' means a
// literal colour and anything else must name a slot.
Color ResolveColor(const ShapeDesc& shape, const ModelDesc& desc) {
    if (shape.color.empty()) return desc.slots.empty() ? Colors::WHITE : desc.slots.front().second;
    if (shape.color[0] == '#') {
        std::optional<Color> c = Color::FromHex(shape.color);
        if (!c)
            throw ModelError(shape.file, shape.place + ".color",
                             fmt::format("'{}' is not a colour (write #RRGGBB)", shape.color));
        return *c;
    }
    if (const Color* c = desc.FindSlot(shape.color)) return *c;
    std::string names;
    for (const auto& [name, color] : desc.slots)
        names += (names.empty() ? "" : ", ") + name;
    throw ModelError(shape.file, shape.place + ".color",
                     fmt::format("no colour slot '{}' (slots: {})", shape.color, names.empty() ? "none" : names));
}

float Smoothstep(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

// A part as it will be built: mirrored copies are parts of their own.
struct PlannedPart {
    // Points into the ModelDesc given to Build, which must stay alive and unchanged while the plan
    // is used.
    const PartDesc* desc = nullptr;
    std::string name;
    std::string parent;
    Vec3 pivot{0.f};
    Mat4 mirror{1.f};
};

// Expands mirrors, rejects repeated names and sorts the parts. The description must hold at least
// one part, the root, in first place.
std::vector<PlannedPart> PlanParts(const ModelDesc& desc) {
    std::vector<PlannedPart> planned;
    for (const PartDesc& p : desc.parts) {
        planned.push_back({&p, p.name, p.parent, p.pivot, Mat4(1.f)});
        if (!p.mirror.empty()) {
            Mat4 m = Reflection(p.mirror[0]);
            // The copy hangs on the same parent as the original; only its pivot and its geometry
            // are reflected.
            planned.push_back({&p, p.mirrorName, p.parent, Vec3(m * Vec4(p.pivot, 1.f)), m});
        }
    }
    std::map<std::string, size_t> byName;
    for (size_t i = 0; i < planned.size(); ++i) {
        // Runs after the mirrored copies are added, so a mirror name that matches another part is
        // caught too.
        if (!byName.emplace(planned[i].name, i).second)
            throw ModelError(planned[i].desc->file, planned[i].desc->place + ".name",
                             fmt::format("a second part named '{}'", planned[i].name));
    }
    // Parents first: repeatedly take the parts whose parent is already placed.
    std::vector<PlannedPart> ordered;
    std::vector<bool> placed(planned.size(), false);
    std::map<std::string, bool> done;
    ordered.push_back(planned[0]);
    placed[0] = true;
    // The root is known by its empty name, which lets parts with an empty parent be placed in the
    // first pass.
    done[""] = true;
    // A pass that places nothing ends the loop. If a wheel is listed before its axle, the first
    // pass places the axle and the second the wheel.
    for (bool progress = true; progress && ordered.size() < planned.size();) {
        progress = false;
        for (size_t i = 1; i < planned.size(); ++i) {
            if (placed[i]) continue;
            std::string parent = planned[i].parent;
            if (!byName.count(parent))
                throw ModelError(planned[i].desc->file, planned[i].desc->place + ".parent",
                                 fmt::format("no part named '{}'", parent));
            if (done.count(parent)) {
                ordered.push_back(planned[i]);
                placed[i] = true;
                done[planned[i].name] = true;
                progress = true;
            }
        }
    }
    // What is left has a chain of parents that never reaches the root, because the chain runs in a
    // circle.
    for (size_t i = 1; i < planned.size(); ++i)
        if (!placed[i])
            throw ModelError(planned[i].desc->file, planned[i].desc->place + ".parent",
                             fmt::format("part '{}' is its own ancestor", planned[i].name));
    return ordered;
}

void ShadeNearGround(MeshData& mesh, size_t firstVertex, float strength) {
    for (size_t i = firstVertex; i < mesh.positions.size(); ++i) {
        // With strength 0.3 the factor is 0.7 at or below the ground, 0.85 at half the fade height
        // and 1 from the full height up. The z read here must still point up.
        float k = 1.f - strength * (1.f - Smoothstep(0.f, ModelBuilder::GROUND_SHADE_HEIGHT, mesh.positions[i].z));
        Color& c = mesh.colors[i];
        c = {c.r * k, c.g * k, c.b * k, c.a};
    }
}

// Authoring space has z up; the world has up at -z. Flipping one axis mirrors, so the winding turns over too.
void ToWorldAxes(MeshData& mesh, Vec3 pivotWorld) {
    // The pivot is already in world axes, so z is flipped before it is subtracted: height 2 with a
    // pivot at height 1.5 gives -2 + 1.5 = -0.5.
    for (Vec3& p : mesh.positions)
        p = Vec3(p.x, p.y, -p.z) - pivotWorld;
    for (Vec3& n : mesh.normals)
        n.z = -n.z;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

Vec3 WorldPoint(Vec3 authoring) {
    return {authoring.x, authoring.y, -authoring.z};
}

} // namespace

MeshData ModelBuilder::MeshShape(const ShapeDesc& s, float tolerance) {
    switch (s.kind) {
    case ShapeKind::Box:
        return ShapeMesher::RoundedBox(s.size, s.radius, BevelSegments(s, tolerance));
    case ShapeKind::Sphere:
        return ShapeMesher::Sphere(s.radius, RoundSegments(s, tolerance, s.radius, ROUND_SEGMENTS));
    case ShapeKind::Capsule:
        return ShapeMesher::Capsule(s.radius, s.height, RoundSegments(s, tolerance, s.radius, ROUND_SEGMENTS));
    case ShapeKind::Cylinder:
    case ShapeKind::Cone:
        // A negative radiusTop, meaning "same as radius", loses in the max, so the step count
        // follows the real radius.
        return ShapeMesher::Cylinder(s.radius, s.radiusTop, s.height, s.bevel,
                                     RoundSegments(s, tolerance, std::max(s.radius, s.radiusTop), ROUND_SEGMENTS));
    case ShapeKind::Lathe: {
        std::vector<Vec2> profile = s.curve ? Spline::SampleOpen(s.points, ModelReader::CURVE_STEPS) : s.points;
        // Rounding works on the sampled profile, and as an open line, so its two ends are not
        // treated as corners. The steps around are then chosen from the finished profile.
        if (s.round > 0.f) profile = Polygon::RoundCorners(profile, s.round, CornerSegments(s, tolerance), false);
        return ShapeMesher::Lathe(profile,
                                  {RoundSegments(s, tolerance, LargestX(profile), ROUND_SEGMENTS), s.smoothDegrees});
    }
    case ShapeKind::Extrusion: {
        std::vector<Vec2> outline = s.curve ? Spline::SampleClosed(s.points, ModelReader::CURVE_STEPS) : s.points;
        if (s.round > 0.f) outline = Polygon::RoundCorners(outline, s.round, CornerSegments(s, tolerance), true);
        return ShapeMesher::Extrusion(outline, {s.depth, s.bevel, s.bevelSegments, s.smoothDegrees});
    }
    case ShapeKind::Tube: {
        // Two points cannot enclose a loop, so such a path is built open even when it is marked
        // closed.
        bool closed = s.closed && s.path.size() > 2;
        std::vector<Vec3> path = s.path;
        std::vector<float> radii = s.radii;
        if (s.curve) {
            path = closed ? Spline::SampleClosed(s.path, ModelReader::CURVE_STEPS)
                          : Spline::SampleOpen(s.path, ModelReader::CURVE_STEPS);
            // Sampling gives the path more points than there are radii, so the radii have to be
            // stretched to match. A straight path keeps both lists as written.
            radii = ResampleRadii(s.radii, s.path.size(), path.size(), closed);
        }
        // max_element needs at least one radius, so an empty list takes the fixed default unless
        // the shape gives a count.
        int segments = radii.empty()
                           ? SegmentsOr(s, TUBE_SEGMENTS)
                           : RoundSegments(s, tolerance, *std::max_element(radii.begin(), radii.end()), TUBE_SEGMENTS);
        return ShapeMesher::Tube(path, radii, {segments, closed, s.roundCaps});
    }
    }
    return {};
}

std::vector<Mat4> ModelBuilder::Copies(const ShapeDesc& s) {
    Mat4 own = glm::translate(Mat4(1.f), s.position) * Rotation(s.rotation) * glm::scale(Mat4(1.f), s.scale);
    // Turns about repeatAround, then shifts by repeatOffset; moving the centre to the origin and
    // back keeps it in place.
    Mat4 step = glm::translate(Mat4(1.f), s.repeatOffset + s.repeatAround) * Rotation(s.repeatRotation) *
                glm::translate(Mat4(1.f), -s.repeatAround);
    std::vector<Mat4> copies;
    Mat4 m = own;
    for (int i = 0; i < s.repeatCount; ++i) {
        copies.push_back(m);
        // Each step acts on the previous copy, so turns and shifts add up. A shape at (1, 0, 0)
        // with a 90 degree step about z goes on to (0, 1, 0), (-1, 0, 0) and (0, -1, 0).
        m = step * m;
    }
    for (char axis : s.mirror) {
        // The count is taken before the list grows, so each axis reflects only the copies made
        // before it: 4 repeats with "xz" give 8, then 16.
        size_t n = copies.size();
        for (size_t i = 0; i < n; ++i)
            copies.push_back(Reflection(axis) * copies[i]);
    }
    return copies;
}

Model ModelBuilder::Build(const ModelDesc& desc, const std::string& path) {
    std::vector<PlannedPart> plan = PlanParts(desc);
    float groundShade = desc.groundShade.value_or(ModelDesc::DEFAULT_GROUND_SHADE);
    float tolerance = desc.tolerance.value_or(ModelDesc::DEFAULT_TOLERANCE);
    std::vector<ModelPart> parts;
    std::map<std::string, int> index;
    for (const PlannedPart& planned : plan) {
        ModelPart part;
        part.name = planned.name;
        part.pivot = WorldPoint(planned.pivot);
        if (!planned.name.empty()) {
            // The entry exists because the plan puts parents first; the root skips this and keeps
            // parent -1.
            part.parent = index.at(planned.parent);
            part.localPosition = part.pivot - parts[static_cast<size_t>(part.parent)].pivot;
        }
        for (const ShapeDesc& shape : planned.desc->shapes) {
            Color color = ResolveColor(shape, desc);
            std::string material = shape.material.empty() ? DEFAULT_MATERIAL : shape.material;
            auto it = std::find_if(part.meshes.begin(), part.meshes.end(),
                                   [&](const ModelMesh& m) { return m.material == material; });
            // Shapes with the same material share one mesh, in the order in which the materials
            // first appear.
            if (it == part.meshes.end()) it = part.meshes.insert(part.meshes.end(), ModelMesh{material, {}});
            MeshData local = MeshShape(shape, tolerance);
            for (const Mat4& copy : Copies(shape)) {
                MeshData placed = local;
                // The part's mirror comes last, after the shape's own placement. If both reflect,
                // the two cancel and Transform leaves the winding alone.
                placed.Transform(planned.mirror * copy);
                std::fill(placed.colors.begin(), placed.colors.end(), color);
                // Marks where the new vertices begin, so that shading does not darken earlier
                // shapes a second time.
                size_t first = it->mesh.positions.size();
                it->mesh.Append(placed);
                ShadeNearGround(it->mesh, first, groundShade);
            }
        }
        // Must wait until every shape is in, since shading reads heights with z up and a second
        // call would flip the mesh back.
        for (ModelMesh& m : part.meshes)
            ToWorldAxes(m.mesh, part.pivot);
        index[part.name] = static_cast<int>(parts.size());
        parts.push_back(std::move(part));
    }
    return Model(path, std::move(parts));
}

} // namespace Engine
