#pragma once
/// Turns the one pointer into interface events, once a frame, for one scene. It finds what is under the pointer
/// by testing every ray-target graphic of the canvases that have a CanvasRaycaster: top-most first, as drawn
/// (overlays above camera canvases, then by camera depth, sorting layer and order, distance, and last sibling
/// on top), skipping what a CanvasGroup lets through and what a RectMask hides.
///
/// A press sends enter, then down; a release sends up, then a click when it ends on what it pressed and no drag
/// took over, then end-drag, then exit. Moving a pressed pointer past the drag threshold sends begin-drag and
/// then drag each frame it moves; from then on the press is the drag's: whatever took the press gets its up
/// at once and no click. Enter and exit follow the pointer only while it is pressed, as a finger does.
///
///     scene.AddSystem<PointerEventSystem>(scene).Attach(pointerInput);

#include "engine/base/Math.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/PointerSample.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

#include <optional>
#include <vector>

namespace Engine {

class Camera;
class Graphic;
class Object;
class PointerInput;
class Scene;

struct RaycastHit {
    Ref<Graphic> graphic;
    Ref<Object> object;
    /// Null for a screen overlay.
    Ref<Camera> camera;
};

class PointerEventSystem : public SceneSystem {
public:
    /// How far a press must move before it becomes a drag.
    static constexpr float DRAG_THRESHOLD_INCHES = 0.06f;
    /// Presses of the same thing closer than this count up the click count.
    static constexpr double DOUBLE_CLICK_SECONDS = 0.3;

    explicit PointerEventSystem(Scene& scene);
    ~PointerEventSystem() override;

    /// Reads this input every frame and answers its "is the pointer over the interface" question, until
    /// detached or destroyed.
    void Attach(PointerInput& input);
    void Detach();
    /// A sample for the next frame, when no input is attached.
    void Feed(const PointerSample& sample) { m_pending = sample; }
    /// Handles one frame's pointer now.
    void Process(const PointerSample& sample);

    /// Every graphic under a screen point, top-most first.
    std::vector<RaycastHit> RaycastAll(Vec2 screen) const;
    /// The object of the top-most graphic, or null.
    Object* HitAt(Vec2 screen) const;
    bool IsOverUI(Vec2 screen) const { return HitAt(screen) != nullptr; }
    /// Whether the pointer was over the interface in the last frame handled.
    bool IsPointerOverUI() const { return static_cast<bool>(m_data.hit); }

    /// A click made in code: down, up and click on `target` as if it had been tapped.
    void Click(Object& target);

    float DragThresholdPixels() const;
    void SetDragThresholdPixels(float pixels) { m_dragThreshold = pixels; }
    const PointerEventData& Data() const { return m_data; }

    void Update() override;

    /// Delivers one kind of event to the handlers on `target` itself; true if any took it.
    static bool Execute(Object& target, PointerEventKind kind, PointerEventData& data);
    /// Delivers to the first object from `start` up that takes the kind; returns it, or null.
    static Object* ExecuteHierarchy(Object* start, PointerEventKind kind, PointerEventData& data);
    /// The first object from `start` up that takes the kind, or null.
    static Object* HandlerFor(Object* start, PointerEventKind kind);

private:
    void Press(Object* hit);
    void Release(Object* hit);
    void Move();
    void UpdateHover(Object* hit);

    Scene& m_scene;
    PointerInput* m_input = nullptr;
    std::optional<PointerSample> m_pending;
    PointerEventData m_data;
    std::vector<Ref<Object>> m_hovered;
    std::optional<float> m_dragThreshold;
    bool m_pressing = false;
    bool m_hasPosition = false;
};

} // namespace Engine
