#pragma once
/// A service that lives as long as its scene and joins its frame: physics, the tween runner,
/// drawing bookkeeping. Systems run in the order they were added.

namespace Engine {

class Object;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// Once per physics step, after the components' and routines' fixed updates.
    virtual void FixedStep(float /*dt*/) {}
    /// Once per frame, after the components' OnUpdate and the frame routines.
    virtual void Update() {}
    /// Once per frame after the late updates, before dead objects are freed.
    virtual void EndFrame() {}
    /// An object is about to be freed (its destroy callbacks have run).
    virtual void OnObjectFreed(Object&) {}
};

} // namespace Engine
