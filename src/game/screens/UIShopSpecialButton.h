#pragma once
/// A mower part among the shop's daily specials: its picture, its coin price (with the old price struck
/// above a discounted one) and, once bought or owned, the sold-out face. A tap opens the item card; the
/// shop buys only once the player says yes there.

#include "engine/scene/Ref.h"
#include "game/screens/UIShopButtonBase.h"
#include "game/ui/common/UIButtonMowing.h"

#include <memory>

namespace Engine {
class RawImage;
class Texture;
class UIText;
} // namespace Engine

namespace Game {

class UIShop;

class UIShopSpecialButton : public UIShopButtonBase {
public:
    static constexpr float PRICE_WIDTH = 250.f;
    static constexpr float DISCOUNTED_PRICE_WIDTH = 140.f;

    void Init(UIShop& shop);
    void SetupButton(int slot);
    /// The rendered part arrives later; until then the picture is clear.
    void UpdateItemPic(std::shared_ptr<Engine::Texture> texture);
    void SetImageAlpha(float alpha);
    void SetClaimed(bool claimed, bool animated);
    /// Read afresh from the specials each time: a rollover may have changed the slot.
    const CatalogItemDefinition* GetItem() const override;
    void OnTapButton();

    int OfferSlot() const { return m_offerSlot; }
    UIButtonMowing* Button() const { return m_button.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::RawImage> m_image;
    Engine::Ref<UIShop> m_parent;
    int m_offerSlot = -1;
    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::UIText> m_coinAmount;
    Engine::Ref<Engine::UIText> m_coinAmountPreDiscount;
};

} // namespace Game
