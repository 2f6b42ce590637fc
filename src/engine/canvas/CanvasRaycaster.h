#pragma once
/// Lets the pointer hit the graphics of the canvas on its object (not those of canvases nested in it, which
/// need their own). Turning it off makes the whole canvas transparent to the pointer while it still draws.

#include "engine/scene/Component.h"

namespace Engine {

class CanvasRaycaster : public Component {
public:
    void Fields(FieldVisitor&) override {}
};

} // namespace Engine
