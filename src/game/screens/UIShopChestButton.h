#pragma once
/// A plain chest offer for coins, by its card picture and price. The daily specials show their chests
/// through the chest special button; this simpler one is kept for layouts that list chests on their own.

#include "engine/scene/Ref.h"
#include "game/screens/UIShopButtonBase.h"

namespace Engine {
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class UIButtonMowing;
class UIShop;

class UIShopChestButton : public UIShopButtonBase {
public:
    void Init(UIShop& shop);
    /// Without an item the button is hidden.
    void SetupButton(const CatalogItemDefinition* item);
    void SetClaimed(bool claimed, bool animated);
    const CatalogItemDefinition* GetItem() const override { return m_item; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<UIShop> m_parent;
    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::UIImage> m_image;
    Engine::Ref<Engine::UIText> m_coinAmount;
    const CatalogItemDefinition* m_item = nullptr;
};

} // namespace Game
