#pragma once
/// A chest among the shop's daily specials, for coins and at times at a discount. It shows the chest
/// itself and its price, or the sold-out face once bought, or when its rarity holds no part the player
/// lacks (such a chest could give nothing new). A tap opens the chest dialog; the shop buys on yes.

#include "engine/scene/Ref.h"
#include "game/economy/OfferDefines.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIShopButtonBase.h"
#include "game/ui/common/UIButtonMowing.h"

#include <functional>

namespace Engine {
class UIText;
} // namespace Engine

namespace Game {

class UIShop;

class UIShopSpecialChestButton : public UIShopButtonBase {
public:
    using TapAction = std::function<void(UIShopSpecialChestButton&)>;

    void Init(UIShop& shop);
    void SetupButton(int slot, TapAction onTapped);
    void SetAvailable(bool available) override;
    void SetClaimed(bool claimed);
    const CatalogItemDefinition* GetItem() const override;
    void OnTapButton();
    /// What the chest dialog's yes does: the purchase the shop was handed at set-up.
    void Confirm();

    int OfferSlot() const { return m_offerSlot; }
    OfferModifiers OfferModifier() const { return m_modifier; }
    UIButtonMowing* Button() const { return m_button.Get(); }
    UIChest* Chest() const { return m_chest.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<UIShop> m_parent;
    int m_offerSlot = -1;
    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::UIText> m_coinAmount;
    Engine::Ref<Engine::UIText> m_coinAmountPreDiscount;
    Engine::Ref<UIChest> m_chest;
    OfferModifiers m_modifier = OfferModifiers::NONE;
    TapAction m_onTapped;
};

} // namespace Game
