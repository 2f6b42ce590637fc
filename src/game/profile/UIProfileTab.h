#pragma once
/// One tab along the edge of the profile book. The current tab shows its front, draws above the book and
/// holds its icon a little larger and brighter; the others sit behind, half see-through, and light up while
/// pressed. A tap on a tab that is not the current one turns the book to its page.

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Canvas;
class UIImage;
} // namespace Engine

namespace Game {

class UIProfileTab : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr float BACK_ALPHA = 0.6f;
    static constexpr float ACTIVE_ICON_SCALE = 1.1f;
    static constexpr float INACTIVE_ICON_GREY = 0.8f;

    const std::string& CollectionId() const { return m_collectionId; }
    bool IsActive() const { return m_active; }

    void Init();
    void SetActive(bool active);
    void OnInputDown();
    void OnInputUp();

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;

    void Fields(Engine::FieldVisitor& v) override;

private:
    void SetIconLit(bool lit);

    std::string m_collectionId;
    Engine::Ref<Engine::UIImage> m_tabFront;
    Engine::Ref<Engine::UIImage> m_tabBack;
    Engine::Ref<Engine::Canvas> m_tabCanvas;
    Engine::Ref<Engine::UIImage> m_icon;
    bool m_flipIcon = false;
    bool m_active = false;
};

} // namespace Game
