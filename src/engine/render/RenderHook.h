#pragma once
/// A component that does GPU work once in every drawn frame, before any camera draws: blurring a
/// data texture into targets that transparent shaders then read, copying a target into a texture.
/// The renderer calls every enabled one on an active object, in hierarchy order.

#include "engine/scene/Component.h"

namespace Engine {

class Renderer;

class RenderHook : public Component {
protected:
    friend class Renderer;
    virtual void OnRenderFrame(Renderer& renderer) = 0;
};

} // namespace Engine
