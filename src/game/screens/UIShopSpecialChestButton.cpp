/*
 * Shows one slot of the daily specials as a chest and splits its purchase in two: OnTapButton asks
 * the shop to present the offer, and Confirm later runs the callback stored by SetupButton. The
 * item is looked up on each call, while the discount modifier is a copy taken at set-up. Init
 * comes first, so that changes of availability reach the button.
 */
#include "game/screens/UIShopSpecialChestButton.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/toolkit/ExtensionsFloat.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/economy/StoreSpecials.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIShop.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIShopSpecialChestButton::Fields(Engine::FieldVisitor& v) {
    UIShopButtonBase::Fields(v);
    Engine::LinkRef(v, "m_coinAmount", m_coinAmount);
    Engine::LinkRef(v, "m_coinAmountPreDiscount", m_coinAmountPreDiscount);
    Engine::LinkRef(v, "m_chest", m_chest);
}

void UIShopSpecialChestButton::Init(UIShop& shop) {
    m_parent = &shop;
    m_button = GetObject().GetComponent<UIButtonMowing>();
}

const CatalogItemDefinition* UIShopSpecialChestButton::GetItem() const {
    OfferManager* offers = ScreenEconomy::Offers();
    // Before the offers are initialised there is no item, and SetupButton then treats the slot as
    // empty.
    if (!offers || !offers->IsInited()) return nullptr;
    const StoreSpecials::SpecialSlot* slot = offers->Specials().GetSlot(m_offerSlot);
    return slot ? slot->CatalogItem() : nullptr;
}

void UIShopSpecialChestButton::SetupButton(int slot, TapAction onTapped) {
    m_offerSlot = slot;
    OfferManager* offers = ScreenEconomy::Offers();
    StoreSpecials::SpecialSlot* special = offers ? offers->Specials().GetSlot(slot) : nullptr;
    const CatalogItemDefinition* item = GetItem();
    if (!item || !special) {
        // An empty slot leaves before the new callback is stored. OnTapButton ignores taps while
        // the button is unavailable.
        SetAvailable(false);
        return;
    }
    m_onTapped = std::move(onTapped);
    if (UIChest* chest = m_chest.Get()) chest->SetChestType(ChestDefines::Shared().GetChestDefinition(item->ItemId));
    // OfferModifier hands out this copy, so it matches the price worked out below even if the slot
    // changes later.
    m_modifier = special->Modifier();
    const int price = item->SoftCurrencyPrice();
    const bool discounted = OfferDefines::IsDiscounted(m_modifier);
    if (Engine::UIText* before = m_coinAmountPreDiscount.Get()) {
        before->GetObject().SetActive(discounted);
        if (discounted) before->SetText("<s>" + std::to_string(price) + "</s>");
    }
    // At a multiplier of 0.5, a price of 1000 would show 500; without a discount the price passes
    // through without any float arithmetic.
    const int shown =
        discounted
            ? Tarn::ExtensionsFloat::RoundUpToInt(OfferDefines::GetDiscountMult(m_modifier) * static_cast<float>(price))
            : price;
    if (Engine::UIText* amount = m_coinAmount.Get()) amount->SetText(UIShop::FormatCoins(shown));

    const auto distribution = InventoryLawnMower::GetDistribution(*item);
    // One missing part in the chest's distribution is enough to keep it on offer, and then only
    // the claim decides. With none missing it is sold out even if never bought.
    if (offers->Inventory().GetNumUnownedItems(InventoryLawnMower::ITEM_CLASS_MOWER_PART, distribution) > 0) {
        SetClaimed(special->IsClaimed());
    } else {
        SetSoldOutText(distribution);
        SetAvailable(false);
    }
}

// The override ties the button's interactivity to availability, so a call through the base class
// keeps the two in step as well.
void UIShopSpecialChestButton::SetAvailable(bool available) {
    UIShopButtonBase::SetAvailable(available);
    if (UIButtonMowing* button = m_button.Get()) button->SetInteractive(available);
}

void UIShopSpecialChestButton::SetClaimed(bool claimed) {
    SetAvailable(!claimed);
    if (UIButtonMowing* button = m_button.Get()) button->SetInteractive(!claimed);
}

void UIShopSpecialChestButton::OnTapButton() {
    // A sold-out or empty slot never reaches the shop's dialog.
    if (!IsAvailable()) return;
    if (UIShop* shop = m_parent.Get()) shop->OfferSpecialChest(*this);
}

void UIShopSpecialChestButton::Confirm() {
    // Calling an empty std::function throws, hence the test for a button that was never given a
    // callback.
    if (m_onTapped) m_onTapped(*this);
}

} // namespace Game
