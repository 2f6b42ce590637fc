/*
 * Turns the JSON of one model file into a ModelDesc, checking as it goes. Read takes the top-level
 * fields, then hands shapes and parts to helpers that each list the fields they accept before
 * reading any optional ones. Defaults that depend on other values, such as a bevel taken from a
 * radius, are worked out here, so order matters within a shape. Every shape and named part also
 * records its file and JSON path, which lets later stages report errors against the source. Names
 * of parents, materials and bases are stored as plain text and not looked up.
 */
#include "engine/model/ModelReader.h"

#include "engine/model/JsonNode.h"

#include <array>
#include <fmt/format.h>

namespace Engine {

namespace {

// Sizes and radii below this are typing slips, not shapes.
constexpr float MIN_EXTENT = 1e-3f;
// Also the upper limit for radii, bevels and rounding that may be zero and so do not go through
// Extent.
constexpr float MAX_EXTENT = 1000.f;
// A model's tolerance: finer than this meshes nothing better; coarser turns roundings into corners.
constexpr float MIN_TOLERANCE = 1e-4f;
constexpr float MAX_TOLERANCE = 0.1f;

struct KindName {
    std::string_view name;
    ShapeKind kind;
};
// The names are matched exactly, case included. The message in ReadKind repeats this list by hand,
// so a new kind must be added in both places.
constexpr std::array<KindName, 8> KINDS{{
    {"box", ShapeKind::Box},
    {"sphere", ShapeKind::Sphere},
    {"capsule", ShapeKind::Capsule},
    {"cylinder", ShapeKind::Cylinder},
    {"cone", ShapeKind::Cone},
    {"lathe", ShapeKind::Lathe},
    {"extrusion", ShapeKind::Extrusion},
    {"tube", ShapeKind::Tube},
}};

ShapeKind ReadKind(const JsonNode& node) {
    std::string name = node.String();
    for (const KindName& k : KINDS)
        if (k.name == name) return k.kind;
    node.Fail(fmt::format(
        "unknown shape '{}' (expected box, sphere, capsule, cylinder, cone, lathe, extrusion or tube)", name));
}

// Returns the letters in the order written, so "yx" stays "yx". A repeated letter is caught
// because its first and last positions differ: in "xx" they are 0 and 1.
std::string ReadAxes(const JsonNode& node) {
    std::string axes = node.String();
    if (axes.empty()) node.Fail("expected one or more of x, y, z");
    for (char c : axes)
        if ((c != 'x' && c != 'y' && c != 'z') || axes.find(c) != axes.rfind(c))
            node.Fail(fmt::format("'{}' is not a set of axes (write \"x\", \"xy\", ...)", axes));
    return axes;
}

// Writes only the fields that are present, so whatever ShapeDesc starts with stands for the rest.
void ReadTransform(const JsonNode& n, ShapeDesc& s) {
    if (n.Has("position")) s.position = n["position"].Vector3();
    if (n.Has("rotation")) s.rotation = n["rotation"].Vector3();
    if (n.Has("scale")) {
        s.scale = n["scale"].Vector3(true);
        // The size is tested without its sign, so -1 passes as a flip while 0 or 0.0005 fails.
        for (int a = 0; a < 3; ++a)
            if (std::abs(s.scale[a]) < MIN_EXTENT) n["scale"].Fail("a scale of zero flattens the shape away");
    }
    if (n.Has("color")) s.color = n["color"].String();
    if (n.Has("material")) s.material = n["material"].String();
    if (n.Has("mirror")) s.mirror = ReadAxes(n["mirror"]);
    if (n.Has("segments")) s.segments = n["segments"].Integer(3, 96);
    if (n.Has("smooth")) s.smoothDegrees = n["smooth"].Number(0.f, 180.f);
    if (n.Has("repeat")) {
        JsonNode r = n["repeat"];
        r.AllowOnly({"count", "offset", "rotation", "around"});
        // The count is read whenever repeat is given, with no default of its own; offset, rotation
        // and around are optional.
        s.repeatCount = r["count"].Integer(1, ModelReader::MAX_REPEAT);
        if (r.Has("offset")) s.repeatOffset = r["offset"].Vector3();
        if (r.Has("rotation")) s.repeatRotation = r["rotation"].Vector3();
        if (r.Has("around")) s.repeatAround = r["around"].Vector3();
    }
}

float Extent(const JsonNode& n) {
    return n.Number(MIN_EXTENT, MAX_EXTENT);
}

ShapeDesc ReadShape(const JsonNode& n) {
    n.ExpectObject();
    ShapeDesc s;
    // The kind comes first because it decides which other fields are allowed and what their
    // defaults are.
    s.kind = ReadKind(n["shape"]);
    s.file = n.File();
    s.place = n.Path();
// The fields every kind accepts. It is a macro so that the literals can be spliced into each
// braced list below. A field newly read in ReadTransform must be added here too, or AllowOnly
// turns it down.
#define GS_COMMON                                                                                                      \
    "shape", "name", "position", "rotation", "scale", "color", "material", "mirror", "repeat", "segments", "smooth"
    switch (s.kind) {
    case ShapeKind::Box:
        n.AllowOnly({GS_COMMON, "size", "radius"});
        s.size = n.Has("size") ? n["size"].Vector3(true) : Vec3(1.f);
        // The default size of 1 passes this test, so the failure is reached only when the file
        // gives a size. A default radius for sides 1, 2 and 0.5 is then 0.2 * 0.5 = 0.1.
        for (int a = 0; a < 3; ++a)
            if (s.size[a] < MIN_EXTENT) n["size"].Fail("every side must be longer than zero");
        // Nothing is a bare box: unless told otherwise, edges are rounded by a fifth of the thinnest side.
        s.radius =
            n.Has("radius") ? n["radius"].Number(0.f, MAX_EXTENT) : 0.2f * std::min({s.size.x, s.size.y, s.size.z});
        break;
    case ShapeKind::Sphere:
        n.AllowOnly({GS_COMMON, "radius"});
        s.radius = n.Has("radius") ? Extent(n["radius"]) : 0.5f;
        break;
    case ShapeKind::Capsule:
        n.AllowOnly({GS_COMMON, "radius", "height"});
        s.radius = n.Has("radius") ? Extent(n["radius"]) : 0.25f;
        s.height = n.Has("height") ? Extent(n["height"]) : 1.f;
        break;
    case ShapeKind::Cylinder:
    case ShapeKind::Cone:
        n.AllowOnly({GS_COMMON, "radius", "radiusTop", "height", "bevel"});
        s.radius = n.Has("radius") ? Extent(n["radius"]) : 0.5f;
        s.height = n.Has("height") ? Extent(n["height"]) : 1.f;
        // Cylinder and cone differ only in this default: a straight side against a point. An
        // explicit radiusTop overrides either one, and may be 0, which Extent would refuse. It
        // must follow the radius, which it copies.
        s.radiusTop = s.kind == ShapeKind::Cone ? 0.f : s.radius;
        if (n.Has("radiusTop")) s.radiusTop = n["radiusTop"].Number(0.f, MAX_EXTENT);
        // Rims are softened by default, a fifth of the smaller of radius and half height.
        s.bevel = n.Has("bevel") ? n["bevel"].Number(0.f, MAX_EXTENT) : 0.2f * std::min(s.radius, s.height * 0.5f);
        break;
    case ShapeKind::Lathe:
        n.AllowOnly({GS_COMMON, "profile", "curve", "round"});
        // At least two points are needed to form a profile. A radius of 0 is accepted, so the
        // profile may touch the axis.
        s.points = n["profile"].Points2(2);
        for (size_t i = 0; i < s.points.size(); ++i)
            if (s.points[i].x < 0.f) n["profile"][i].Fail("a profile radius cannot be negative");
        break;
    case ShapeKind::Extrusion:
        n.AllowOnly({GS_COMMON, "outline", "depth", "bevel", "bevelSegments", "curve", "round"});
        s.points = n["outline"].Points2(3);
        s.depth = n.Has("depth") ? Extent(n["depth"]) : 0.2f;
        // Taken from the depth read just above: with the default depth of 0.2 the bevel is 0.05.
        s.bevel = n.Has("bevel") ? n["bevel"].Number(0.f, MAX_EXTENT) : 0.25f * s.depth;
        if (n.Has("bevelSegments")) s.bevelSegments = n["bevelSegments"].Integer(1, 8);
        break;
    case ShapeKind::Tube:
        n.AllowOnly({GS_COMMON, "path", "radius", "radii", "curve", "closed", "caps"});
        // The path is read before the radii because their count is checked against it.
        s.path = n["path"].Points3(2);
        if (n.Has("radius") && n.Has("radii")) n.Fail("give either radius or radii, not both");
        if (n.Has("radii")) {
            JsonNode radii = n["radii"];
            radii.ExpectArray(s.path.size());
            if (radii.Size() != s.path.size())
                radii.Fail(
                    fmt::format("expected one radius per path point ({}), found {}", s.path.size(), radii.Size()));
            for (size_t i = 0; i < radii.Size(); ++i)
                s.radii.push_back(Extent(radii[i]));
        } else {
            // A tube ends up with either one radius for the whole path or exactly one per path
            // point, so code using the list has to handle both lengths.
            s.radii = {n.Has("radius") ? Extent(n["radius"]) : 0.1f};
        }
        if (n.Has("closed")) s.closed = n["closed"].Bool();
        if (n.Has("caps")) {
            std::string caps = n["caps"].String();
            if (caps != "round" && caps != "flat") n["caps"].Fail("expected \"round\" or \"flat\"");
            s.roundCaps = caps == "round";
        }
        break;
    }
#undef GS_COMMON
    // These two can be read for any kind because the AllowOnly calls above have already refused
    // them where they have no meaning: curve on a box, for instance, or round on a tube.
    if (n.Has("curve")) s.curve = n["curve"].Bool();
    if (n.Has("round")) s.round = n["round"].Number(0.f, MAX_EXTENT);
    ReadTransform(n, s);
    return s;
}

std::vector<ShapeDesc> ReadShapes(const JsonNode& n) {
    n.ExpectArray();
    std::vector<ShapeDesc> out;
    for (size_t i = 0; i < n.Size(); ++i)
        out.push_back(ReadShape(n[i]));
    return out;
}

PartDesc ReadPart(const JsonNode& n) {
    n.AllowOnly({"name", "parent", "pivot", "shapes", "mirror", "mirrorName"});
    PartDesc p;
    p.file = n.File();
    p.place = n.Path();
    p.name = n["name"].String();
    if (p.name.empty()) n["name"].Fail("a part needs a name");
    if (n.Has("parent")) p.parent = n["parent"].String();
    if (n.Has("pivot")) p.pivot = n["pivot"].Vector3();
    if (n.Has("shapes")) p.shapes = ReadShapes(n["shapes"]);
    // mirror and mirrorName come as a pair, and either one alone is an error. The mirrored copy
    // needs its own name because parts refer to each other by name, so a copy of "arm_l" could not
    // also be called "arm_l".
    if (n.Has("mirror")) {
        p.mirror = ReadAxes(n["mirror"]);
        if (p.mirror.size() != 1) n["mirror"].Fail("a part mirrors across one axis");
        p.mirrorName = n["mirrorName"].String();
        if (p.mirrorName.empty() || p.mirrorName == p.name) n["mirrorName"].Fail("the copy needs a name of its own");
    } else if (n.Has("mirrorName")) {
        n["mirrorName"].Fail("mirrorName without mirror");
    }
    return p;
}

} // namespace

ModelDesc ModelReader::Read(std::string_view text, const std::string& file) {
    JsonNode::Json json = JsonNode::Parse(text, file);
    JsonNode root(json, "", file);
    root.AllowOnly({"extends", "slots", "shapes", "parts", "groundShade", "tolerance"});
    ModelDesc desc;
    desc.file = file;
    if (root.Has("extends")) desc.extends = root["extends"].String();
    if (root.Has("slots")) {
        JsonNode slots = root["slots"];
        slots.ExpectObject();
        // Each colour is read through the node rather than from the raw value, so that a bad one
        // is reported with its place in the file.
        for (const auto& [name, value] : slots.Value().items())
            desc.slots.emplace_back(name, slots[name].ColorValue());
    }
    if (root.Has("groundShade")) desc.groundShade = root["groundShade"].Number(0.f, 1.f);
    if (root.Has("tolerance")) desc.tolerance = root["tolerance"].Number(MIN_TOLERANCE, MAX_TOLERANCE);
    // Shapes at the top level belong to an unnamed root part. It is added even when there are
    // none, so parts[0] is the root and the first entry of the file's own list lands at index 1.
    PartDesc rootPart;
    rootPart.file = file;
    if (root.Has("shapes")) rootPart.shapes = ReadShapes(root["shapes"]);
    desc.parts.push_back(std::move(rootPart));
    if (root.Has("parts")) {
        JsonNode parts = root["parts"];
        parts.ExpectArray();
        for (size_t i = 0; i < parts.Size(); ++i)
            desc.parts.push_back(ReadPart(parts[i]));
    }
    return desc;
}

} // namespace Engine
