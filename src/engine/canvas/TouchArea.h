#pragma once
/// A graphic that draws nothing and is hit by the pointer over its whole rectangle: an invisible button, a
/// blocker behind a dialog, a drag surface.

#include "engine/canvas/Graphic.h"

namespace Engine {

class TouchArea : public Graphic {
protected:
    void Populate(UIMesh&, const Engine::Rect&) override {}
};

} // namespace Engine
