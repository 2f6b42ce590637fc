#pragma once
/// One button of the equip screen: a main button pictures one skin set of a part by a live render, a
/// skin button one variant of it by its skin icon. A part not owned shows as a small dot in its rarity's
/// colour (reward, secret and event parts not even that); an owned one has the backing, frame and
/// highlight of its look, and a "new" badge until it has been used.

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class LayoutElement;
class RawImage;
class Texture;
class UIImage;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class ScrollRectPass;
class UIButtonMowing;
class UIEquip;

class UIEquipButton : public Engine::Component, public Engine::PointerHandler {
public:
    enum class Badge { NONE = 0, NEW = 1 };
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float MAIN_WIDTH = 128.f;
    static constexpr float DOT_WIDTH = 40.f;
    static constexpr float PICTURE_FADE_SECONDS = 0.2f;

    void Init(UIEquip& parent);
    void SetupButton(const CatalogItemDefinition& item, bool isDot);
    void SetSelected(bool selected);
    void SetBadge(Badge badge);
    void UpdateItemPic(std::shared_ptr<Engine::Texture> texture);
    void Hide();
    /// The skin icon of a mower part: "skinIcon" in its model folder.
    static std::string SkinSpritePath(const CatalogItemDefinition& item);
    void OnTapButton();
    void OnInputDown();
    void OnInputUp();

    const std::string& ItemId() const { return m_itemId; }
    bool IsItem(const std::string& id) const { return !m_itemId.empty() && m_itemId == id; }
    bool IsShowing() const;
    bool IsSkinButton() const { return m_isSkinButton; }
    bool IsSelected() const { return m_selected; }
    bool IsDot() const { return m_itemId.empty(); }
    Badge CurrentBadge() const { return m_currentBadge; }
    Engine::RawImage* Icon() const;
    UIButtonMowing* Button() const;

    void OnSuccessfulPurchase() {}
    void OnFailedPurchase() {}

    uint32_t HandledPointerEvents() const override { return Engine::POINTER_DOWN | Engine::POINTER_UP; }
    void OnPointerDown(Engine::PointerEventData&) override { OnInputDown(); }
    void OnPointerUp(Engine::PointerEventData&) override { OnInputUp(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::RawImage> m_icon;
    Engine::Ref<Engine::UIImage> m_iconSkin;
    UIEquip* m_parent = nullptr;
    std::string m_itemId;
    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::UIImage> m_backing;
    Engine::Ref<Engine::UIImage> m_frame;
    Engine::Ref<Engine::UIImage> m_badge;
    Engine::Ref<Engine::UIImage> m_highlight;
    std::string m_badgeNew;
    Engine::Ref<Engine::LayoutElement> m_layout;
    Engine::Ref<Engine::Object> m_dotHolder;
    bool m_isSkinButton = false;
    Engine::Ref<Engine::UIImage> m_dotImage;
    Engine::Ref<ScrollRectPass> m_scrollPassRect;
    bool m_selected = false;
    Badge m_currentBadge = Badge::NONE;
};

} // namespace Game
