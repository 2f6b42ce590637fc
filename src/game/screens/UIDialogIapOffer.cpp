/*
 * Offers one real-money product and turns the outcome of its purchase into the dialog's answer.
 * The request carries only the product's id; set-up looks it up in the catalogue, picks sale texts
 * if a sale is active, and hands the product to the buy button. A tap then runs the purchase flow,
 * whose callback closes the dialog.
 */
#include "game/screens/UIDialogIapOffer.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIShopIAPButton.h"

namespace Game {

void UIDialogIapOffer::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_titleBanner", m_titleBanner);
    Engine::LinkRef(v, "m_iapButton", m_iapButton);
}

// Without a UI nothing is queued and the action is not called, so a caller can't count on an
// answer in that case.
void UIDialogIapOffer::Show(Tarn::UIDialogManager::ResultAction action, const std::string& itemId,
                            const std::string& dialogId) {
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    if (!ui) return;
    auto setup = std::make_shared<Setup>();
    setup->customDialog = dialogId;
    setup->action = std::move(action);
    setup->itemId = itemId;
    ui->DialogManager().QueueDialog(std::move(setup));
}

void UIDialogIapOffer::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    UIDialogBase::SetUpDialog(setup);
    auto* own = dynamic_cast<Setup*>(&setup);
    InventoryLawnMower* inventory = Game::Inventory();
    // The product stays null when the setup is of another type, the inventory is missing or the id
    // is unknown. The dialog then keeps its authored texts and the buy button is left alone.
    const CatalogItemDefinition* item = own && inventory ? inventory->GetCatalogItemById(own->itemId) : nullptr;
    // The back key answers NO through the close button, as on every dialog, whatever the product.
    SetupBackButton(setup);
    if (!item) return;
    OfferManager* offers = ScreenEconomy::Offers();
    // A missing offer manager counts as no sale: the banner is hidden and the title and body are
    // not replaced.
    const bool onSale = offers && offers->GetActiveIapSale(item->ItemId);
    if (Engine::Object* banner = m_titleBanner.Get()) banner->SetActive(onSale);
    if (onSale) {
        const bool noAds = InventoryLawnMower::IsNoAdsPurchase(item->ItemId);
        ShowTitleText();
        Tarn::ExtensionsUI::SetLocalisionTerm(m_title.Get(), noAds ? NO_ADS_TITLE : GEMS_TITLE);
        if (Engine::UIText* body = m_body.Get())
            body->SetText(Tarn::Localisation::Localise(noAds ? NO_ADS_BODY : GEMS_BODY));
    }
    if (UIShopIAPButton* button = m_iapButton.Get()) {
        button->Init();
        // The button keeps this callback beyond the call, so it holds a checked reference to the
        // dialog instead of a bare this.
        Engine::Ref<UIDialogIapOffer> self(this);
        button->SetupButton(*item, [self](UIShopIAPButton& b) {
            if (self) self->OnTapItem(b);
        });
    }
}

void UIDialogIapOffer::OnTapItem(UIShopIAPButton& button) {
    InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* item = button.GetItem();
    // With nothing to buy the dialog still answers NO, so it doesn't stay open waiting for a
    // purchase.
    if (!inventory || !item) {
        OnClick(Tarn::DialogResult::NO);
        return;
    }
    // The buttons are locked before the flow starts, so a second tap can't begin another purchase
    // or close the dialog while the first is pending.
    SetButtonsInteractive(false);
    Engine::Ref<UIDialogIapOffer> self(this);
    inventory->DoPurchaseFlow(*item, OfferModifiers::NONE,
                              [self](const InventoryLawnMower::PurchaseResult& result, const CatalogItemDefinition*) {
                                  // The result can arrive after the dialog is gone, in which case
                                  // it is dropped here. Any unsuccessful result closes with NO.
                                  if (self)
                                      self->OnClick(result.IsSuccessful() ? Tarn::DialogResult::YES
                                                                          : Tarn::DialogResult::NO);
                              });
}

} // namespace Game
