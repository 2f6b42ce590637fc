#pragma once
/// Meshes a ModelDesc: each shape in each of its mirrored and repeated copies, tinted from its slot, shaded darker
/// near the ground, merged per part and material, and turned from authoring space into the world's axes
/// (authoring (x, y, z) with z up becomes world (x, y, -z); winding is reversed with it so faces still face out).

#include "engine/model/Model.h"
#include "engine/model/ModelDesc.h"

namespace Engine {

class ModelBuilder {
public:
    static Model Build(const ModelDesc& desc, const std::string& path);

    /// Meshes one shape in its own space, before its transform, tint or copies. Roundings whose steps are not
    /// given stray from their true curve by at most `tolerance`.
    static MeshData MeshShape(const ShapeDesc& shape, float tolerance = ModelDesc::DEFAULT_TOLERANCE);
    /// The transforms of every copy of a shape: repeats, then mirrors of all of them.
    static std::vector<Mat4> Copies(const ShapeDesc& shape);

    /// Height (authoring units) over which the ground shading fades out.
    static constexpr float GROUND_SHADE_HEIGHT = 0.45f;
    static constexpr const char* DEFAULT_MATERIAL = "standard";
};

} // namespace Engine
