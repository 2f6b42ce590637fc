/*
 * Holds the finished parts and answers questions about them at rest.
 */
#include "engine/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Model::Model(std::string path, std::vector<ModelPart> parts) : m_path(std::move(path)), m_parts(std::move(parts)) {}

// The pointer leads into this model's own list, so it is valid only while the model lives
// unchanged.
const ModelPart* Model::FindPart(std::string_view name) const {
    for (const ModelPart& p : m_parts)
        if (p.name == name) return &p;
    return nullptr;
}

MeshData Model::Merged() const {
    MeshData out;
    for (const ModelPart& part : m_parts) {
        for (const ModelMesh& m : part.meshes) {
            MeshData moved = m.mesh;
            // The pivot is already in model space, so one shift is enough and the parents' offsets
            // are not added.
            moved.Transform(glm::translate(Mat4(1.f), part.pivot));
            out.Append(moved);
        }
    }
    return out;
}

Bounds3 Model::Bounds() const {
    return Merged().Bounds();
}

size_t Model::TriangleCount() const {
    size_t n = 0;
    for (const ModelPart& part : m_parts)
        for (const ModelMesh& m : part.meshes)
            n += m.mesh.TriangleCount();
    return n;
}

} // namespace Engine
