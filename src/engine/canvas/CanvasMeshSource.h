#pragma once
/// Anything that draws inside a canvas, in the canvas's order: images and texts, and particle systems that live
/// in the interface. Each drawn frame the canvas asks every enabled source on an active object under it, in
/// hierarchy order, for its triangles in its object's own space; the canvas places, fades, clips and batches them.

namespace Engine {

class UIMesh;

class CanvasMeshSource {
public:
    virtual ~CanvasMeshSource() = default;
    /// The triangles to draw this frame; may be empty.
    virtual const UIMesh& CanvasMesh() = 0;
};

} // namespace Engine
