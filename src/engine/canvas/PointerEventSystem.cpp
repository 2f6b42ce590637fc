#include "engine/canvas/PointerEventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasWalker.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {

/// Where an object stands in the depth-first order of the scene: its root's place, then sibling indices.
std::vector<size_t> HierarchyPath(const Object& object, const Scene& scene) {
    std::vector<size_t> path;
    const Object* o = &object;
    for (; o->Parent(); o = o->Parent())
        path.push_back(o->SiblingIndex());
    const auto& roots = scene.Roots();
    path.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

struct Candidate {
    RaycastHit hit;
    bool overlay = false;
    float cameraDepth = 0.f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float distance = 0.f;
    const std::vector<size_t>* path = nullptr;
    int drawIndex = 0;
};

/// Whether `a` is drawn over `b`.
bool OnTop(const Candidate& a, const Candidate& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.path != b.path) {
        if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
        return *a.path > *b.path;
    }
    return a.drawIndex > b.drawIndex;
}

bool HasRaycaster(const Canvas& canvas) {
    const CanvasRaycaster* r = canvas.GetObject().GetComponent<CanvasRaycaster>();
    return r && r->IsEnabled();
}

bool Takes(Component& c, PointerEventKind kind) {
    if (!c.IsAlive() || !c.IsActiveAndEnabled()) return false;
    auto* handler = dynamic_cast<PointerHandler*>(&c);
    return handler && (handler->HandledPointerEvents() & kind);
}

void Deliver(PointerHandler& h, PointerEventKind kind, PointerEventData& data) {
    switch (kind) {
    case POINTER_DOWN:
        h.OnPointerDown(data);
        break;
    case POINTER_UP:
        h.OnPointerUp(data);
        break;
    case POINTER_CLICK:
        h.OnPointerClick(data);
        break;
    case POINTER_ENTER:
        h.OnPointerEnter(data);
        break;
    case POINTER_EXIT:
        h.OnPointerExit(data);
        break;
    case INITIALIZE_DRAG:
        h.OnInitializePotentialDrag(data);
        break;
    case BEGIN_DRAG:
        h.OnBeginDrag(data);
        break;
    case DRAG:
        h.OnDrag(data);
        break;
    case END_DRAG:
        h.OnEndDrag(data);
        break;
    }
}

bool TakesAny(const Object& o, PointerEventKind kind) {
    if (o.IsDestroyed()) return false;
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (Takes(o.ComponentAt(i), kind)) return true;
    return false;
}

} // namespace

PointerEventSystem::PointerEventSystem(Scene& scene) : m_scene(scene) {}

PointerEventSystem::~PointerEventSystem() {
    Detach();
}

void PointerEventSystem::Attach(PointerInput& input) {
    Detach();
    m_input = &input;
    input.SetOverInterfaceTest([this](const PointerInput& p) { return IsOverUI(p.Position()); });
}

void PointerEventSystem::Detach() {
    if (m_input) m_input->SetOverInterfaceTest(nullptr);
    m_input = nullptr;
}

float PointerEventSystem::DragThresholdPixels() const {
    return m_dragThreshold ? *m_dragThreshold : DRAG_THRESHOLD_INCHES * Screen::Dpi();
}

void PointerEventSystem::Update() {
    if (m_input) {
        Process(PointerSample::From(*m_input));
    } else if (m_pending) {
        PointerSample sample = *m_pending;
        m_pending.reset();
        Process(sample);
    }
}

std::vector<RaycastHit> PointerEventSystem::RaycastAll(Vec2 screen) const {
    std::vector<Candidate> candidates;
    std::vector<std::unique_ptr<std::vector<size_t>>> paths;
    for (Canvas* canvas : Canvas::EnabledCanvases(m_scene)) {
        if (!canvas->DrawsItself()) continue;
        Camera* camera = canvas->EventCamera();
        bool overlay = canvas->RenderMode() == CanvasMode::ScreenOverlay;
        if (!overlay && (!camera || !camera->IsActiveAndEnabled())) continue;
        paths.push_back(std::make_unique<std::vector<size_t>>(HierarchyPath(canvas->GetObject(), m_scene)));
        const std::vector<size_t>* path = paths.back().get();
        float distance = camera ? glm::distance(camera->GetObject().Position(), canvas->GetObject().Position()) : 0.f;
        int drawIndex = 0;
        CanvasWalker::Walk(*canvas, [&](Object& object, const CanvasWalkState& state) {
            for (size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
                if (!graphic || !graphic->IsAlive() || !graphic->IsEnabled()) continue;
                int index = drawIndex++;
                if (!graphic->IsRaycastTarget() || !state.blocksRaycasts) continue;
                if (!state.canvas || !HasRaycaster(*state.canvas)) continue;
                std::optional<Vec2> local = graphic->Rect().ScreenPointToLocal(screen, camera);
                if (!local) continue;
                Rect r = graphic->Rect().GetRect();
                if (local->x < r.x || local->y < r.y || local->x > r.x + r.width || local->y > r.y + r.height) continue;
                if (!graphic->HitTest(*local)) continue;
                bool masked = std::any_of(state.masks.begin(), state.masks.end(), [&](const RectTransform* mask) {
                    return !mask->ContainsScreenPoint(screen, camera);
                });
                if (masked) continue;
                Candidate c;
                c.hit = {Ref<Graphic>(graphic), Ref<Object>(object), Ref<Camera>(camera)};
                c.overlay = overlay;
                c.cameraDepth = camera ? camera->Depth() : 0.f;
                c.sortingLayer = canvas->SortingLayerId();
                c.sortingOrder = canvas->SortingOrder();
                c.distance = distance;
                c.path = path;
                c.drawIndex = index;
                candidates.push_back(c);
            }
        });
    }
    std::stable_sort(candidates.begin(), candidates.end(), OnTop);
    std::vector<RaycastHit> hits;
    hits.reserve(candidates.size());
    for (Candidate& c : candidates)
        hits.push_back(c.hit);
    return hits;
}

Object* PointerEventSystem::HitAt(Vec2 screen) const {
    std::vector<RaycastHit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

bool PointerEventSystem::Execute(Object& target, PointerEventKind kind, PointerEventData& data) {
    if (target.IsDestroyed()) return false;
    // Collect first: a handler may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < target.ComponentCount(); ++i)
        if (Takes(target.ComponentAt(i), kind)) receivers.emplace_back(&target.ComponentAt(i));
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.Get(); c && Takes(*c, kind)) Deliver(*dynamic_cast<PointerHandler*>(c), kind, data);
    return !receivers.empty();
}

Object* PointerEventSystem::HandlerFor(Object* start, PointerEventKind kind) {
    for (Object* o = start; o; o = o->Parent())
        if (TakesAny(*o, kind)) return o;
    return nullptr;
}

Object* PointerEventSystem::ExecuteHierarchy(Object* start, PointerEventKind kind, PointerEventData& data) {
    Object* target = HandlerFor(start, kind);
    if (target) Execute(*target, kind, data);
    return target;
}

void PointerEventSystem::Process(const PointerSample& sample) {
    m_data.delta = m_hasPosition ? sample.position - m_data.position : Vec2(0.f);
    m_data.position = sample.position;
    m_hasPosition = true;
    std::vector<RaycastHit> hits = RaycastAll(sample.position);
    Object* hit = hits.empty() ? nullptr : hits.front().object.Get();
    m_data.hit = hit;
    m_data.eventCamera = hits.empty() ? Ref<Camera>() : hits.front().camera;

    if (sample.wentDown) Press(hit);
    if (sample.wentUp) {
        if (m_pressing) Release(hit);
    } else if (sample.held && m_pressing) {
        UpdateHover(hit);
        Move();
    }
}

void PointerEventSystem::Press(Object* hit) {
    m_pressing = true;
    m_data.eligibleForClick = true;
    m_data.delta = Vec2(0.f);
    m_data.dragging = false;
    m_data.useDragThreshold = true;
    m_data.pressPosition = m_data.position;
    m_data.pressEventCamera = m_data.eventCamera;
    UpdateHover(hit);

    Object* pressed = ExecuteHierarchy(hit, POINTER_DOWN, m_data);
    if (!pressed) pressed = HandlerFor(hit, POINTER_CLICK);
    double now = m_scene.Time().UnscaledTime();
    bool again = pressed && pressed == m_data.pointerPress.Get() && now - m_data.clickTime < DOUBLE_CLICK_SECONDS;
    m_data.clickCount = again ? m_data.clickCount + 1 : 1;
    m_data.clickTime = now;
    m_data.pointerPress = pressed;
    m_data.rawPointerPress = hit;
    m_data.pointerDrag = HandlerFor(hit, DRAG);
    if (Object* drag = m_data.pointerDrag.Get()) Execute(*drag, INITIALIZE_DRAG, m_data);
}

void PointerEventSystem::Move() {
    Object* drag = m_data.pointerDrag.Get();
    if (!drag || m_data.delta == Vec2(0.f)) return;
    if (!m_data.dragging) {
        float moved = glm::length(m_data.position - m_data.pressPosition);
        if (m_data.useDragThreshold && moved < DragThresholdPixels()) return;
        Execute(*drag, BEGIN_DRAG, m_data);
        m_data.dragging = true;
        // A handler may have passed the drag on.
        drag = m_data.pointerDrag.Get();
        if (!drag) return;
    }
    if (Object* pressed = m_data.pointerPress.Get(); pressed && pressed != drag) {
        Execute(*pressed, POINTER_UP, m_data);
        m_data.eligibleForClick = false;
        m_data.pointerPress.Reset();
        m_data.rawPointerPress.Reset();
    }
    Execute(*drag, DRAG, m_data);
}

void PointerEventSystem::Release(Object* hit) {
    m_pressing = false;
    Object* pressed = m_data.pointerPress.Get();
    if (pressed) Execute(*pressed, POINTER_UP, m_data);
    Object* clickHandler = HandlerFor(hit, POINTER_CLICK);
    if (pressed && pressed == clickHandler && m_data.eligibleForClick) Execute(*pressed, POINTER_CLICK, m_data);
    if (Object* drag = m_data.pointerDrag.Get(); drag && m_data.dragging) Execute(*drag, END_DRAG, m_data);
    m_data.pointerPress.Reset();
    m_data.rawPointerPress.Reset();
    m_data.pointerDrag.Reset();
    m_data.dragging = false;
    m_data.eligibleForClick = false;
    UpdateHover(nullptr);
}

void PointerEventSystem::UpdateHover(Object* hit) {
    std::vector<Ref<Object>> chain;
    for (Object* o = hit; o; o = o->Parent())
        chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    std::vector<Ref<Object>> previous = std::move(m_hovered);
    m_hovered = chain;
    for (const Ref<Object>& o : previous)
        if (o && !contains(chain, o)) Execute(*o, POINTER_EXIT, m_data);
    for (const Ref<Object>& o : chain)
        if (o && !contains(previous, o)) Execute(*o, POINTER_ENTER, m_data);
}

void PointerEventSystem::Click(Object& target) {
    PointerEventData data;
    Ref<Object> keep(target);
    if (Canvas* canvas = Canvas::Containing(target)) {
        Camera* camera = canvas->EventCamera();
        if (RectTransform* rt = RectTransform::Of(target))
            data.position = rt->LocalToScreenPoint(rt->GetRect().Center(), camera);
        data.eventCamera = camera;
    }
    data.pressPosition = data.position;
    data.hit = keep;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = m_scene.Time().UnscaledTime();
    Object* pressed = ExecuteHierarchy(&target, POINTER_DOWN, data);
    if (!keep) return;
    data.pointerPress = pressed ? pressed : HandlerFor(&target, POINTER_CLICK);
    if (Object* p = data.pointerPress.Get()) Execute(*p, POINTER_UP, data);
    if (!keep) return;
    ExecuteHierarchy(&target, POINTER_CLICK, data);
}

} // namespace Engine
