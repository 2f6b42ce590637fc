#pragma once
/// A camera on a scene object. It looks along its object's +z with +y up on the picture, and draws
/// the layers in its culling mask into its viewport: a part of the screen, or of a render target.
/// Cameras that draw into targets draw first, then the rest by depth, lowest first.
///
/// Screen points are pixels from the bottom left of the screen (or target); viewport points run
/// from (0, 0) to (1, 1) across the camera's own rectangle. The z of a point is its distance in
/// front of the camera along its forward axis, in world units. The viewport rectangle may reach past
/// the screen; what falls outside is simply not drawn.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {

class RenderTarget;

enum class CameraClear { Color, DepthOnly, Nothing };

class Camera : public Component {
public:
    static constexpr uint32_t ALL_LAYERS = 0xffffffffu;

    // Projection
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool ortho) { m_orthographic = ortho; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_orthoSize; }
    void SetOrthographicSize(float size) { m_orthoSize = size; }
    /// Width over height: the pixel rectangle's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect.reset(); }
    float NearClip() const { return m_near; }
    float FarClip() const { return m_far; }
    void SetNearClip(float d) { m_near = d; }
    void SetFarClip(float d) { m_far = d; }

    /// The projection in GL conventions (clip z from -1 to 1), the computed one unless overridden.
    Mat4 ProjectionMatrix() const;
    /// Overrides the projection (for blending between perspective and orthographic); the
    /// settings above no longer apply until ResetProjectionMatrix.
    void SetProjectionMatrix(const Mat4& projection) { m_customProjection = projection; }
    void ResetProjectionMatrix() { m_customProjection.reset(); }
    bool HasCustomProjection() const { return m_customProjection.has_value(); }
    /// World to camera space in GL conventions (the camera looks down its -z there).
    Mat4 ViewMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // Output
    CameraClear ClearMode() const { return m_clear; }
    void SetClearMode(CameraClear clear) { m_clear = clear; }
    /// The clear colour; an alpha of 0 clears a target to transparent.
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask >> layer) & 1u; }
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    /// Normalised (0..1 of the target, may reach past it).
    Rect Viewport() const { return m_viewport; }
    void SetViewport(Rect r) { m_viewport = r; }
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return m_target; }
    /// Null draws to the screen.
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { m_target = std::move(target); }
    /// Whether things cast shadows in this camera's picture.
    bool Shadows() const { return m_shadows; }
    void SetShadows(bool on) { m_shadows = on; }

    /// The size of what the camera draws into: its target's, else the screen's.
    Vec2i TargetSize() const;
    /// The viewport in pixels of the target.
    Rect PixelRect() const;

    // Conversions
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// z is the distance in front of the camera.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    /// A ray from the near plane through the point.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// After this camera has drawn (its target is resolved and can be read back).
    Event<Camera&>& PostRender() { return m_postRender; }

    /// The first enabled camera tagged "MainCamera" in the scene, else the first enabled camera
    /// that draws to the screen.
    static Camera* Main(const Scene& scene);

    static constexpr float DEFAULT_FIELD_OF_VIEW = 60.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Camera* MainInTreeOrder(const Scene& scene);

    bool m_orthographic = false;
    float m_fieldOfView = DEFAULT_FIELD_OF_VIEW;
    float m_orthoSize = 5.f;
    std::optional<float> m_aspect;
    float m_near = 0.3f;
    float m_far = 1000.f;
    std::optional<Mat4> m_customProjection;
    CameraClear m_clear = CameraClear::Color;
    Color m_background{0.5f, 0.8f, 0.96f, 1.f};
    uint32_t m_cullingMask = ALL_LAYERS;
    float m_depth = 0.f;
    Rect m_viewport{0.f, 0.f, 1.f, 1.f};
    std::shared_ptr<RenderTarget> m_target;
    bool m_shadows = true;
    Event<Camera&> m_postRender;
};

} // namespace Engine
