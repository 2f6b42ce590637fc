#pragma once
/// A meshed model, ready to draw: a tree of parts, each with its pivot and one mesh per material. Everything is in
/// the world's axes (x right, y north, z away from the camera, so up is -z) and in the model's own units, with the
/// model standing on z = 0. A part's vertices are relative to its pivot, so an animator turns "head" or "wheel_fl"
/// about the right point by rotating its node. Parents come before their children; the root part is first.

#include "engine/model/MeshData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ModelMesh {
    std::string material;
    MeshData mesh;
};

struct ModelPart {
    /// Empty for the root.
    std::string name;
    /// Index of the parent part; -1 for the root.
    int parent = -1;
    /// The pivot in model space.
    Vec3 pivot{0.f};
    /// The pivot relative to the parent's pivot: the part node's local position at rest.
    Vec3 localPosition{0.f};
    std::vector<ModelMesh> meshes;
};

class Model {
public:
    Model() = default;
    Model(std::string path, std::vector<ModelPart> parts);

    const std::string& Path() const { return m_path; }
    const std::vector<ModelPart>& Parts() const { return m_parts; }
    /// The part of that name, or null.
    const ModelPart* FindPart(std::string_view name) const;
    /// Every part at rest merged into one mesh in model space, whatever its material: for previews and props.
    MeshData Merged() const;
    Bounds3 Bounds() const;
    size_t TriangleCount() const;

private:
    std::string m_path;
    std::vector<ModelPart> m_parts;
};

} // namespace Engine
