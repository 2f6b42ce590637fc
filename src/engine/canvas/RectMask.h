#pragma once
/// Clips everything drawn below its object to its rectangle, and lets the pointer hit only what lies inside
/// it. Clipping cuts the triangles themselves, so clipped elements still share draws with the rest. Masks
/// nest: what is drawn is the overlap of all of them. The rectangle is taken as the box around its corners in
/// the canvas, so a mask is meant to stay upright.

#include "engine/scene/Component.h"

namespace Engine {

class RectMask : public Component {
public:
    void Fields(FieldVisitor&) override {}
};

} // namespace Engine
