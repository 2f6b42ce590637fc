/*
 * Fills a chest button from a catalogue item given directly, with its card picture and coin price,
 * and hides the button when there is none. Init comes before SetupButton, which finishes by
 * resetting the claimed state through the button component that Init looked up.
 */
#include "game/screens/UIShopChestButton.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIShopIAPButton.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIShopChestButton::Fields(Engine::FieldVisitor& v) {
    UIShopButtonBase::Fields(v);
    Engine::LinkRef(v, "m_image", m_image);
    Engine::LinkRef(v, "m_coinAmount", m_coinAmount);
}

void UIShopChestButton::Init(UIShop& shop) {
    m_parent = &shop;
    m_button = GetObject().GetComponent<UIButtonMowing>();
}

void UIShopChestButton::SetupButton(const CatalogItemDefinition* item) {
    m_item = item;
    // A null item hides the whole object, and a later call with an item shows it again, so one
    // button can be reused.
    GetObject().SetActive(item != nullptr);
    if (!item) return;
    if (Engine::UIImage* image = m_image.Get()) image->SetSpriteName(UIShopIAPButton::CardSpriteName(*item));
    if (Engine::UIText* amount = m_coinAmount.Get()) amount->SetText(UIShop::FormatCoins(item->SoftCurrencyPrice()));
    // Clears a claim left by the previous item, so a reused button can be tapped again.
    SetClaimed(false, false);
}

void UIShopChestButton::SetClaimed(bool claimed, bool) {
    // Claimed means sold-out face and no taps. The second argument has no effect in this class.
    SetAvailable(!claimed);
    if (UIButtonMowing* button = m_button.Get()) button->SetInteractive(!claimed);
}

} // namespace Game
