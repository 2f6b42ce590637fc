/*
 * Fills one button for a real-money product and keeps its sale countdown ticking. Init comes
 * first, because SetupButton ends by setting the interactivity of the button that Init finds.
 * SetupButton decides which product is really sold, stores it for GetItem along with the tap
 * callback, then writes picture, coins and prices. While the component is enabled, a tick each
 * second redraws the time left.
 */
#include "game/screens/UIShopIAPButton.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/time/TimeSpan.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/TimeManager.h"
#include "framework/ui/UITimerText.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIShop.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIShopIAPButton::Fields(Engine::FieldVisitor& v) {
    UIShopButtonBase::Fields(v);
    Engine::LinkRef(v, "m_image", m_image);
    Engine::LinkRef(v, "m_coinAmount", m_coinAmount);
    Engine::LinkRef(v, "m_countDownText", m_countDownText);
    Engine::LinkRef(v, "m_purchaseAmount", m_purchaseAmount);
    Engine::LinkRef(v, "m_special", m_special);
    Engine::LinkRef(v, "m_specialPrice", m_specialPrice);
}

void UIShopIAPButton::Init() {
    m_button = GetObject().GetComponent<UIButtonMowing>();
}

std::string UIShopIAPButton::CardSpriteName(const CatalogItemDefinition& item) {
    return CARD_SPRITE_FOLDER + item.ItemId;
}

int UIShopIAPButton::BundledCurrency(const CatalogItemDefinition& item) {
    // The first soft-currency entry wins and later ones are not added: entries of 500 and 200 give
    // 500.
    for (const auto& amount : item.CatalogItemBundleInfo.BundledCurrencyAmounts)
        if (amount.code == InventoryBase::CURRENCY_SOFT) return amount.amount;
    return 0;
}

bool UIShopIAPButton::SetupButton(const CatalogItemDefinition& item, TapAction onTapped) {
    m_onTapped = std::move(onTapped);
    OfferManager* offers = ScreenEconomy::Offers();
    const IapSalesConfig::IAPSale* sale = offers ? offers->GetActiveIapSale(item.ItemId) : nullptr;
    // A sale without a replacement product counts as no sale. When this is true, offers cannot be
    // null, since the sale came from it.
    const bool onSale = sale && !sale->replaceWith.empty();
    if (onSale) {
        m_item = offers->Inventory().GetCatalogItemById(sale->replaceWith);
        // GetItem returns null after this exit, so callers should heed the false result.
        if (!m_item) {
            GetObject().SetActive(false);
            return false;
        }
    } else {
        // Only the address is kept, so the definition must outlive its use by this button.
        m_item = &item;
    }
    // The picture follows the listed item even in a sale, while coins and price below follow
    // m_item. If A is replaced by B, the card is "Sprites/A" with B's coins.
    if (Engine::UIImage* image = m_image.Get()) image->SetSpriteName(CardSpriteName(item));
    if (Engine::UIText* coins = m_coinAmount.Get()) {
        const int amount = BundledCurrency(*m_item);
        coins->SetText(amount > 0 ? UIShop::FormatCoins(amount) : std::string("0"));
    }
    auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>();
    auto price = [store](const std::string& id) {
        return store ? store->GetProductPriceById(id) : std::string(Tarn::StoreManagerFeature::UNKNOWN_PRICE);
    };
    if (onSale) {
        if (Engine::UIText* text = m_purchaseAmount.Get()) text->SetText("<s>" + price(item.ItemId) + "</s>");
        if (Engine::UIText* text = m_specialPrice.Get()) text->SetText(price(m_item->ItemId));
        // Written at once so that the timer is right before the first tick.
        UpdateCountDown();
    } else if (Engine::UIText* text = m_purchaseAmount.Get()) {
        text->SetText(price(m_item->ItemId));
    }
    // Set both ways, so a button reused after a sale loses its marker.
    if (Engine::Object* marker = m_special.Get()) marker->SetActive(onSale);
    SetClaimed(false);
    GetObject().SetActive(true);
    return true;
}

void UIShopIAPButton::SetClaimed(bool claimed) {
    SetAvailable(!claimed);
    if (UIButtonMowing* button = m_button.Get()) button->SetInteractive(!claimed);
}

void UIShopIAPButton::OnTapButton() {
    if (m_onTapped) m_onTapped(*this);
}

void UIShopIAPButton::UpdateCountDown() {
    Tarn::UITimerText* timer = m_countDownText.Get();
    if (!timer) return;
    OfferManager* offers = ScreenEconomy::Offers();
    // Stays 0 without a manager or an active sale, which sets the timer to zero instead of leaving
    // an old time.
    int64_t millis = 0;
    if (offers && offers->SalesConfig().IsSalesActive()) millis = offers->SalesConfig().GetTimeToExpiryMillis();
    timer->Set(Engine::TimeSpan::FromMilliseconds(static_cast<double>(millis)), true, 2, true);
}

void UIShopIAPButton::OnEnable() {
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager())
        time->RegisterOnSecond(*this, [this] { UpdateCountDown(); });
}

void UIShopIAPButton::OnDisable() {
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager()) time->UnregisterOnSecond(*this);
}

} // namespace Game
