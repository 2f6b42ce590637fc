#pragma once
/// The root of a piece of interface, and what draws it. Everything below a canvas with a RectTransform is laid
/// out in canvas units and drawn by the canvas in hierarchy order (a later sibling covers an earlier one),
/// through one Renderable: elements that share a texture and material go in one draw wherever the order allows.
///
/// Modes:
///   ScreenOverlay  on top of every camera's picture, sized to the screen; one unit is one pixel divided by the
///                  scaler's factor. Overlay canvases are drawn by a camera of their own that the canvas makes,
///                  far behind the world (OVERLAY_Z) where no other camera reaches, and there a canvas point's
///                  world x and y are its screen pixels.
///   ScreenCamera   a plane `planeDistance` in front of its camera, filling its view; without a camera it
///                  behaves as an overlay.
///   World          an object in the world like any other, sized by its RectTransform and scale.
///
/// A canvas below another is nested: it follows its parent's sorting and draws with it, unless it overrides
/// sorting, when it draws itself with its own sorting layer and order (lifting a button above a blocker).
/// Disabling a nested canvas hides what is below it. Particle systems below a canvas are drawn by it like any
/// element, as flat quads in its plane, so confetti and sparkles sit over the panels before them. Layout (anchors,
/// layout groups, fitters) is brought up to date at the end of every frame and again before drawing.

#include "engine/canvas/RectTransform.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class CanvasOverlayCamera;
class Material;
class Mesh;
class Scene;

enum class CanvasMode { ScreenOverlay, ScreenCamera, World };

class Canvas : public Renderable {
public:
    static constexpr float OVERLAY_Z = 100000.f;
    static constexpr float DEFAULT_PLANE_DISTANCE = 100.f;

    Canvas();
    ~Canvas() override;

    CanvasMode Mode() const { return m_mode; }
    void SetMode(CanvasMode mode);
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool override) { m_overrideSorting = override; }

    /// The nearest enabled canvas above this one; null for a root.
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas();
    bool IsRoot() const { return ParentCanvas() == nullptr; }
    /// Whether it draws its own part of the tree (a root, or a nested canvas that overrides sorting).
    bool DrawsItself() const { return IsRoot() || m_overrideSorting; }
    /// The canvas whose draw this one's elements join.
    Canvas* SortingCanvas();
    /// The mode of the root canvas.
    CanvasMode RenderMode();
    /// Pixels per canvas unit of a screen canvas (its root's); 1 for a world canvas.
    float ScaleFactor();
    /// The camera that turns screen points into this canvas: null for an overlay.
    Camera* EventCamera();
    RectTransform& Rect() const { return *RectTransform::Of(GetObject()); }

    /// Places a root canvas on its screen or camera and brings the layout of its whole tree up to date.
    void UpdateLayout();
    /// UpdateLayout for every root canvas of a scene.
    static void ForceUpdateCanvases(const Scene& scene);
    /// Enabled canvases of a scene, in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases(const Scene& scene);
    /// The nearest enabled canvas at or above an object.
    static Canvas* Containing(const Object& object);

    /// The merged draws of the last drawn frame (for tests and the driver's stats).
    int LastBatchCount() const { return m_batchCount; }

    Bounds WorldBounds() const override;
    /// Particle systems below a canvas draw in its order, over what comes before them and under what follows.
    bool DrawsParticlesBelow() const override { return true; }
    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void CollectDraws(std::vector<DrawItem>& out) override;

private:
    void PlaceRoot();
    void BuildMesh();
    void EnsureOverlayCamera();

    CanvasMode m_mode = CanvasMode::ScreenOverlay;
    Ref<Camera> m_camera;
    float m_planeDistance = DEFAULT_PLANE_DISTANCE;
    bool m_overrideSorting = false;
    Ref<CanvasOverlayCamera> m_overlayCamera;

    std::unique_ptr<Mesh> m_mesh;
    std::vector<std::unique_ptr<PropertyBlock>> m_blocks;
    std::vector<std::shared_ptr<Material>> m_batchMaterials;
    int m_batchCount = 0;
};

} // namespace Engine
