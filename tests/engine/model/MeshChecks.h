#pragma once
/// Geometry checks shared by the model tests: a mesh is a closed, consistently wound surface with unit normals.

#include "engine/model/MeshData.h"

#include <string>

namespace Engine::MeshChecks {

/// Empty when the mesh passes, else what is wrong. Vertices closer than a tolerance are one point, so seams that
/// repeat a position with another normal still count as joined.
std::string ClosedSurfaceProblem(const MeshData& mesh);
/// Empty when every normal has unit length and leans the same way as the faces around it.
std::string NormalProblem(const MeshData& mesh);
/// The volume the surface encloses (positive when wound outwards).
float EnclosedVolume(const MeshData& mesh);

} // namespace Engine::MeshChecks
