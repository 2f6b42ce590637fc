#pragma once
/// Sits on a button inside a scrolling list and lets the list have the drags that start on it: every
/// drag event goes on to the scroll view, and once the finger has moved MIN_DRAG_DISTANCE from where
/// the drag began, the button stops being interactive (so lifting the finger is no tap) and the
/// button-up action runs. The end of the drag gives the button back.

#include "engine/base/Math.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace Engine {
class ScrollRect;
}

namespace Game {

class UIButtonMowing;

class ScrollRectPass : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr float MIN_DRAG_DISTANCE = 40.f;

    /// What to do when a drag takes over (the button lets go of its pressed look).
    void Init(std::function<void()> onButtonUp) { OnButtonUp = std::move(onButtonUp); }
    bool IsDragging() const { return m_isDragging; }

    uint32_t HandledPointerEvents() const override {
        return Engine::INITIALIZE_DRAG | Engine::BEGIN_DRAG | Engine::DRAG | Engine::END_DRAG;
    }
    void OnInitializePotentialDrag(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<UIButtonMowing> m_sourceButtonButton;
    bool m_isDragging = false;
    Engine::Vec2 m_startPos{0.f};
    std::function<void()> OnButtonUp;
};

} // namespace Game
