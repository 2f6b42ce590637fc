/*
 * Fills one item button and carries a tap through a confirmation dialog to its owner. Init comes
 * first: it stores the item and the callback, sets price, name and picture, and resets the button
 * to common and unclaimed. A tap opens the dialog, and only a YES there runs the callback. That
 * answer does not mark the button as claimed; SetClaimed does so when it is called.
 */
#include "game/van/UIConsumablesButtonItem.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/dialogs/UIDialogChestBase.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/screens/UI.h"
#include "game/screens/UIChest.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

namespace {
constexpr float CLAIM_SECONDS = 0.25f;
}

UIButtonMowing* UIConsumablesButtonItem::Button() const {
    return m_button.Get();
}

void UIConsumablesButtonItem::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_button", m_button);
    Engine::LinkRef(v, "m_coinAmount", m_coinAmount);
    Engine::LinkRef(v, "m_itemName", m_itemName);
    Engine::LinkRef(v, "m_itemImage", m_itemImage);
    Engine::LinkRef(v, "m_chest", m_chest);
    Engine::LinkRef(v, "m_particleEffect", m_particleEffect);
    Engine::LinkRef(v, "m_commonBacking", m_commonBacking);
    Engine::LinkRef(v, "m_rareBacking", m_rareBacking);
    Engine::LinkRef(v, "m_epicBacking", m_epicBacking);
    Engine::LinkRef(v, "m_soldOut", m_soldOut);
}

void UIConsumablesButtonItem::Init(const CatalogItemDefinition& item, UIConsumablesVan* parent,
                                   const ChestDefines::ChestDefinition* chest, TapCallback onTapped) {
    // Only the address is kept, and a later tap reads through it, so the definition must outlive
    // its use here.
    m_item = &item;
    m_parent = parent;
    m_onTapped = std::move(onTapped);
    // Zero or less shows the localised free text; a price such as 50 goes through PriceText.
    const int price = item.SoftCurrencyPrice();
    Tarn::ExtensionsUI::SetTextNonLocalised(m_coinAmount.Get(), price > 0 ? UIDialogChestBase::PriceText(price)
                                                                          : Tarn::Localisation::Localise("GAME/FREE"));
    Tarn::ExtensionsUI::SetTextNonLocalised(m_itemName.Get(), Tarn::Localisation::Localise(item.DisplayName()));
    // The chest view and the item image exclude each other: with a chest definition the chest
    // shows, without one the sprite named after the item id.
    if (m_chest) {
        m_chest->GetObject().SetActive(chest != nullptr);
        if (chest) m_chest->SetChestType(chest);
    }
    if (Engine::UIImage* image = m_itemImage.Get()) {
        image->GetObject().SetActive(chest == nullptr);
        if (!chest) image->SetSpriteName(std::string(ITEM_SPRITES) + item.ItemId);
    }
    if (m_particleEffect) m_particleEffect->SetActive(false);
    if (m_soldOut) m_soldOut->SetActive(false);
    if (UIButtonMowing* button = m_button.Get()) {
        // Init can run again for another item, and without the clear one tap would be handled
        // twice. It drops other listeners too, so they have to subscribe after Init.
        button->OnClicked().Clear();
        button->OnClicked().Subscribe(*this, [this] { OnTapButton(); });
    }
    OverrideButtonRarity(Rarity::COMMON);
    // Also undoes an earlier claim, which had left the button disabled and the sold-out label on.
    SetClaimed(false, false);
}

void UIConsumablesButtonItem::OnTapButton() {
    // m_item is tested because a tap before Init would have nothing to show.
    if (!m_isTouchEnabled || m_claimed || !m_item) return;
    UI* ui = UI::Get();
    if (!ui) return;
    // The answer comes through a callback, by which time this button may be gone, hence the tested
    // Ref instead of a plain this.
    DialogExtensions::ShowConsumableDialog(ui->DialogManager(), *m_item,
                                           [self = Engine::Ref<UIConsumablesButtonItem>(this)](Tarn::DialogResult r) {
                                               if (r == Tarn::DialogResult::YES && self && self->m_onTapped)
                                                   self->m_onTapped(*self.Get());
                                           });
}

void UIConsumablesButtonItem::SetClaimed(bool claimed, bool animated) {
    m_claimed = claimed;
    if (UIButtonMowing* button = m_button.Get()) {
        button->SetEnabled(!claimed);
        button->SetInteractive(!claimed);
    }
    if (m_soldOut) {
        Engine::Object& sold = *m_soldOut;
        sold.SetActive(claimed);
        // An earlier claim's tween may still be scaling the label, and would work against the
        // scale set below.
        Tweens().Cancel(sold);
        if (claimed && animated) {
            Tarn::ExtensionsUI::SetTextNonLocalised(&sold, Tarn::Localisation::Localise(TERM_SOLD_OUT));
            // The label shrinks from 1.6 to 1 in 0.25 s; the OutBack curve takes it slightly below
            // 1 before it settles.
            sold.SetLocalScale(Engine::Vec3(1.6f));
            Tweens().Scale(sold, 1.f, CLAIM_SECONDS).Ease(Engine::Ease::OutBack);
        } else if (claimed) {
            Tarn::ExtensionsUI::SetTextNonLocalised(&sold, Tarn::Localisation::Localise(TERM_SOLD_OUT));
        }
    }
    // Claiming puts the sparkles out. Taking the claim back does not relight them; that needs
    // ActivateSparkles.
    if (m_particleEffect && claimed) m_particleEffect->SetActive(false);
}

// Shows the backing that matches and hides the other two, so calls can follow each other in
// whatever order. A rarity other than these three would leave every linked backing off.
void UIConsumablesButtonItem::OverrideButtonRarity(Rarity rarity) {
    if (m_commonBacking) m_commonBacking->SetActive(rarity == Rarity::COMMON);
    if (m_rareBacking) m_rareBacking->SetActive(rarity == Rarity::RARE);
    if (m_epicBacking) m_epicBacking->SetActive(rarity == Rarity::EPIC);
}

void UIConsumablesButtonItem::ActivateSparkles() {
    if (m_particleEffect) m_particleEffect->SetActive(true);
}

// Only OnTapButton reads this flag: taps are ignored while the button's look and its own enabled
// state stay as they are.
void UIConsumablesButtonItem::SetTouchEnabled(bool enabled) {
    m_isTouchEnabled = enabled;
}

} // namespace Game
