#pragma once
/// One page tab of the equip screen: the icon of a mower-part set. The current page's icon stands out
/// large and bright; pressing another swells it, and letting go turns to its page.

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Engine {
class UIImage;
}

namespace Game {

class UIEquip;

class UIEquipSetIcon : public UIButtonMowing {
public:
    static constexpr Engine::Color FADED{0.35f, 0.57f, 0.89f, 1.f};
    static constexpr float ACTIVE_SCALE = 1.3f;
    static constexpr float OVERSIZE_SCALE = 1.5f;

    void Init(UIEquip& parent);
    void SetHighlighted(bool active, bool oversize);
    int SetNumber() const;
    bool IsHighlighted() const { return m_highlighted; }

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData&) override {}

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIImage> m_setIcon;
    UIEquip* m_parent = nullptr;
    bool m_highlighted = false;
};

} // namespace Game
