/*
 * Fills a dialog from one coin pack and reports a tap on the pack as a yes. SetUpDialog casts the
 * request, writes the body, price and pack details, registers the back button and then runs the
 * common set-up. OnClosed undoes the back-button registration, using m_backButton to remember what
 * was registered.
 */
#include "game/dialogs/UIDialogCoinsNeeded.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "game/dialogs/UIDialogChestBase.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

namespace {
// The first soft-currency entry decides and later ones are not added; a pack with none counts as
// 0.
int PackCoins(const CatalogItemDefinition& pack) {
    for (const auto& amount : pack.CatalogItemBundleInfo.BundledCurrencyAmounts)
        if (amount.code == InventoryLawnMower::CURRENCY_SOFT) return amount.amount;
    return 0;
}
} // namespace

void UIDialogCoinsNeeded::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_txtButton0", m_txtButton0);
    Engine::LinkRef(v, "m_itemButton", m_itemButton);
    Engine::LinkRef(v, "m_itemCoins", m_itemCoins);
    Engine::LinkRef(v, "m_itemName", m_itemName);
    Engine::LinkRef(v, "m_itemImage", m_itemImage);
}

void UIDialogCoinsNeeded::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    Tarn::ExtensionsUI::SetTextNonLocalised(m_body.Get(), Tarn::Localisation::Localise(TERM_BODY));
    const auto* own = dynamic_cast<const Setup*>(&setup);
    // A request of another type and one without an item both end up as a null pack.
    const CatalogItemDefinition* pack = own ? own->item : nullptr;
    if (pack && pack->IsRealMoneyPurchase()) {
        m_productId = pack->ItemId;
        const auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>();
        if (store)
            Tarn::ExtensionsUI::SetTextNonLocalised(m_txtButton0.Get(), store->GetProductPriceById(pack->ItemId));
    } else {
        Tarn::Logging::LogError("Using UiDialogCoinsNeeded without a iap item");
    }
    // A pack not sold for real money is logged above, with no product id or price written, yet its
    // picture, name and coins are still filled in.
    if (pack) SetUpPackButton(*pack);
    if (m_button1)
        if (Tarn::TarnUI* ui = UI()) {
            ui->RegisterBackButton(m_button1.Get());
            m_backButton = m_button1;
        }
    SetUpDialogCommon(setup);
}

void UIDialogCoinsNeeded::SetUpPackButton(const CatalogItemDefinition& pack) {
    if (m_itemImage) m_itemImage->SetSpriteName(std::string(PACK_SPRITES) + pack.ItemId);
    Tarn::ExtensionsUI::SetTextNonLocalised(m_itemCoins.Get(), UIDialogChestBase::PriceText(PackCoins(pack)));
    Tarn::ExtensionsUI::SetTextNonLocalised(m_itemName.Get(), Tarn::Localisation::Localise(pack.DisplayName()));
    if (UIButtonMowing* button = m_itemButton.Get()) {
        // Clearing first keeps a repeated set-up from leaving two subscriptions, which would
        // answer one tap twice.
        button->OnClicked().Clear();
        button->OnClicked().Subscribe(*this, [this] {
            // Taps that arrive when the dialog is not showing give no answer.
            if (IsShowing()) OnClick(Tarn::DialogResult::YES);
        });
    }
}

void UIDialogCoinsNeeded::OnClosed() {
    if (m_backButton)
        if (Tarn::TarnUI* ui = UI()) ui->UnregisterBackButton(m_backButton.Get());
    m_backButton = nullptr;
    UIDialogBase::OnClosed();
}

} // namespace Game
