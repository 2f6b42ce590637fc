/*
 * Shows one slot of the daily specials as a mower part with its coin price, and passes taps on to
 * the shop. It keeps the slot number instead of the item, so GetItem looks the item up on each
 * call. Init supplies the shop and the button, SetupButton then fills in price and state with a
 * clear picture, and UpdateItemPic brings the texture later.
 */
#include "game/screens/UIShopSpecialButton.h"

#include "engine/base/Format.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/toolkit/ExtensionsFloat.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/economy/StoreSpecials.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIShop.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIShopSpecialButton::Fields(Engine::FieldVisitor& v) {
    UIShopButtonBase::Fields(v);
    Engine::LinkRef(v, "m_image", m_image);
    Engine::LinkRef(v, "m_coinAmount", m_coinAmount);
    Engine::LinkRef(v, "m_coinAmountPreDiscount", m_coinAmountPreDiscount);
}

void UIShopSpecialButton::Init(UIShop& shop) {
    m_parent = &shop;
    m_button = GetObject().GetComponent<UIButtonMowing>();
}

const CatalogItemDefinition* UIShopSpecialButton::GetItem() const {
    OfferManager* offers = ScreenEconomy::Offers();
    if (!offers || !offers->IsInited()) return nullptr;
    const StoreSpecials::SpecialSlot* slot = offers->Specials().GetSlot(m_offerSlot);
    return slot ? slot->CatalogItem() : nullptr;
}

void UIShopSpecialButton::SetupButton(int slot) {
    m_offerSlot = slot;
    // Dropping the texture does not touch the colour, so the alpha has to be zeroed separately;
    // otherwise the image could show as a plain white box until the part is rendered.
    UpdateItemPic(nullptr);
    SetImageAlpha(0.f);
    const CatalogItemDefinition* item = GetItem();
    OfferManager* offers = ScreenEconomy::Offers();
    StoreSpecials::SpecialSlot* special = offers ? offers->Specials().GetSlot(slot) : nullptr;
    // GetItem is also null while the offers are not yet initialised. Past this point offers is
    // known to be non-null, which the inventory lookup at the end relies on.
    if (!item || !special) {
        SetAvailable(false);
        return;
    }
    SetAvailable(true);
    const int price = item->SoftCurrencyPrice();
    int shown = price;
    float width = PRICE_WIDTH;
    const bool discounted = OfferDefines::IsDiscounted(special->Modifier());
    if (Engine::UIText* before = m_coinAmountPreDiscount.Get()) {
        // Hidden again at full price, so a reused button drops its old struck price.
        before->GetObject().SetActive(discounted);
        if (discounted) before->SetText("<s>" + std::to_string(price) + "</s>");
    }
    if (discounted) {
        // The multiplier applies to the full price: at 0.75, a price of 200 would show 150 with
        // 200 struck through.
        shown = Tarn::ExtensionsFloat::RoundUpToInt(OfferDefines::GetDiscountMult(special->Modifier()) *
                                                    static_cast<float>(price));
        width = DISCOUNTED_PRICE_WIDTH;
    }
    if (Engine::UIText* amount = m_coinAmount.Get()) {
        amount->SetText(UIShop::FormatCoins(shown));
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(amount->GetObject()))
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::HORIZONTAL, width);
    }
    const bool owned = offers->Inventory().IsUnlocked(item->ItemId);
    // A part the player already owns looks the same as one bought from this slot.
    SetClaimed(special->IsClaimed() || owned, false);
}

void UIShopSpecialButton::UpdateItemPic(std::shared_ptr<Engine::Texture> texture) {
    Engine::RawImage* image = m_image.Get();
    if (!image) return;
    // Full white undoes the zero alpha from SetupButton. A null texture leaves the colour alone,
    // so clearing the picture does not make it visible.
    if (texture) image->SetColor(Engine::Colors::WHITE);
    image->SetTexture(std::move(texture));
}

void UIShopSpecialButton::SetImageAlpha(float alpha) {
    if (Engine::RawImage* image = m_image.Get()) image->SetColor(Engine::Colors::WHITE.WithAlpha(alpha));
}

// The second argument is ignored: the change is immediate either way.
void UIShopSpecialButton::SetClaimed(bool claimed, bool) {
    SetAvailable(!claimed);
    if (UIButtonMowing* button = m_button.Get()) button->SetInteractive(!claimed);
}

void UIShopSpecialButton::OnTapButton() {
    if (UIShop* shop = m_parent.Get()) shop->OfferSpecialPart(*this);
}

} // namespace Game
