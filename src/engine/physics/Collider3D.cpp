/*
 * Hands the center to the visitor under the name `m_center`.
 */
#include "engine/physics/Collider3D.h"

namespace Engine {

void Collider3D::Fields(FieldVisitor& v) {
    v.Field("m_center", m_center);
}

} // namespace Engine
