/*
 * Shows one of three kinds of special offer on a single button and passes its taps to the callback
 * given at set-up. Init hides the groups of all three kinds, shows the one for the given type,
 * fills its texts and ends unclaimed. A tap on a store kind goes straight to the callback, while a
 * mower part is first confirmed in a dialog. The button does not mark itself sold: its owner calls
 * SetClaimed, which hides the groups again, so only another Init brings an offer back.
 */
#include "game/van/UIConsumablesButtonItemSpecial.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "game/dialogs/UIDialogChestBase.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/lawn/Mower.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

namespace {
// How long the sold label takes to shrink from 1.6 times its size to normal.
constexpr float CLAIM_SECONDS = 0.25f;
}

UIButtonMowing* UIConsumablesButtonItemSpecial::Button() const {
    return m_button.Get();
}

void UIConsumablesButtonItemSpecial::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_button", m_button);
    Engine::LinkRef(v, "m_mowerPartsBundle", m_mowerPartsBundle);
    Engine::LinkRef(v, "m_gemPacks", m_gemPacks);
    Engine::LinkRef(v, "m_noAdsBundle", m_noAdsBundle);
    Engine::LinkRef(v, "m_gemAmountMowerParts", m_gemAmountMowerParts);
    Engine::LinkRef(v, "m_mowerItemName", m_mowerItemName);
    Engine::LinkRef(v, "m_itemImage", m_itemImage);
    Engine::LinkRef(v, "m_mowerItemDescription", m_mowerItemDescription);
    Engine::LinkRef(v, "m_realMoneyAmountGemPack", m_realMoneyAmountGemPack);
    Engine::LinkRef(v, "m_specialMoneyAmountGemPack", m_specialMoneyAmountGemPack);
    Engine::LinkRef(v, "m_gemPackItemName", m_gemPackItemName);
    Engine::LinkRef(v, "m_gemPackItemDescription", m_gemPackItemDescription);
    Engine::LinkRef(v, "m_gemPackItemImage", m_gemPackItemImage);
    Engine::LinkRef(v, "m_realMoneyAmountNoAdsPack", m_realMoneyAmountNoAdsPack);
    Engine::LinkRef(v, "m_specialMoneyAmountNoAdsPack", m_specialMoneyAmountNoAdsPack);
    Engine::LinkRef(v, "m_soldOut", m_soldOut);
}

// Removes every occurrence of the mark: an id ending in "noadsspecial" comes back ending in
// "noads", and an id without the mark comes back unchanged. The search restarts at the beginning
// after each erase, which also catches a mark formed by the two joined halves. Each pass shortens
// the id, so the loop ends.
std::string UIConsumablesButtonItemSpecial::RegularId(const std::string& itemId) {
    std::string id = itemId;
    for (size_t at = id.find(SPECIAL_MARK); at != std::string::npos; at = id.find(SPECIAL_MARK))
        id.erase(at, std::char_traits<char>::length(SPECIAL_MARK));
    return id;
}

void UIConsumablesButtonItemSpecial::SetText(Engine::Object* text, const std::string& value) {
    Tarn::ExtensionsUI::SetTextNonLocalised(text, value);
}

void UIConsumablesButtonItemSpecial::Init(const CatalogItemDefinition& item, UIConsumablesVan* parent,
                                          const std::string& picture, Engine::Object* partCamera, ButtonType type,
                                          TapCallback onTapped) {
    // Only the address is kept, so the item must outlive the button or last until the next Init.
    m_item = &item;
    m_parent = parent;
    m_parentCamRenderer = partCamera;
    m_buttonType = type;
    m_onTapped = std::move(onTapped);
    // All groups go dark first, so a button set up again as another kind does not show two groups
    // at once.
    DisableObjects();
    if (m_soldOut) m_soldOut->SetActive(false);
    if (UIButtonMowing* button = m_button.Get()) {
        // Init can run more than once on the same button; without the clearing, one tap would call
        // OnTapButton once per Init. It drops every other subscriber of the click as well.
        button->OnClicked().Clear();
        button->OnClicked().Subscribe(*this, [this] { OnTapButton(); });
    }
    const auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>();
    // The cases below also test the store before using this, so with no store the price labels
    // keep the text they had instead of being blanked.
    auto price = [store](const std::string& id) { return store ? store->GetProductPriceById(id) : std::string(); };
    switch (type) {
    case ButtonType::GEM_SPECIALS: {
        if (m_gemPacks) m_gemPacks->SetActive(true);
        if (Engine::UIImage* image = m_gemPackItemImage.Get(); image && !picture.empty()) image->SetSpriteName(picture);
        if (store) {
            // The usual price is looked up under the id without its mark, the van's price under
            // the item's own id.
            SetText(m_realMoneyAmountGemPack.Get(), price(RegularId(item.ItemId)));
            SetText(m_specialMoneyAmountGemPack.Get(), price(item.ItemId));
        }
        SetText(m_gemPackItemName.Get(), Tarn::Localisation::Localise(item.DisplayName()));
        int coins = 0;
        // If the bundle lists soft currency twice, the later entry wins: 500 followed by 200 shows
        // 200. A bundle without any shows the text for 0.
        for (const auto& amount : item.CatalogItemBundleInfo.BundledCurrencyAmounts)
            if (amount.code == InventoryLawnMower::CURRENCY_SOFT) coins = amount.amount;
        SetText(m_gemPackItemDescription.Get(),
                Tarn::Localisation::LocaliseWithInsertions(item.Description(), UIDialogChestBase::PriceText(coins)));
        break;
    }
    case ButtonType::NO_ADS_SPECIAL:
        if (m_noAdsBundle) m_noAdsBundle->SetActive(true);
        if (store) {
            // Both prices come from fixed product ids here; the item passed in is not consulted.
            SetText(m_realMoneyAmountNoAdsPack.Get(), price(NO_ADS_REGULAR));
            SetText(m_specialMoneyAmountNoAdsPack.Get(), price(NO_ADS_SPECIAL));
        }
        break;
    case ButtonType::MOWER_PART: {
        if (m_mowerPartsBundle) m_mowerPartsBundle->SetActive(true);
        SetText(m_gemAmountMowerParts.Get(), UIDialogChestBase::PriceText(item.SoftCurrencyPrice()));
        SetText(m_mowerItemName.Get(), Tarn::Localisation::Localise(item.DisplayName()));
        // A part of a named skin set is described by the set's first part.
        std::string description = item.Description();
        const CatalogItemDefinition::CustomData* data = item.GetCustomData();
        const InventoryLawnMower* inventory = Game::Inventory();
        // A part whose set id equals its own item id keeps its own description, as does a part
        // without custom data or a set. For the others an empty set gives an empty description,
        // which is shown as blank text and not sent to the localiser.
        if (data && !data->m_skinSet.empty() && data->m_skinSet != item.ItemId && inventory) {
            auto parts = inventory->GetMowerPartsBySkinSet(data->set, data->m_skinSet);
            description = parts.empty() || !parts.front() ? std::string() : parts.front()->Description();
        }
        SetText(m_mowerItemDescription.Get(),
                description.empty() ? std::string() : Tarn::Localisation::Localise(description));
        break;
    }
    }
    // Runs last so that a button that was sold before is enabled again and its sold label hidden.
    // It leaves the group shown above alone, because only claiming hides groups.
    SetClaimed(false, false);
}

void UIConsumablesButtonItemSpecial::UpdateItemPic(std::shared_ptr<Engine::Texture> picture) {
    if (Engine::RawImage* image = m_itemImage.Get()) {
        // White is the neutral tint, so the picture appears in its own colours whatever the image
        // was tinted before.
        image->SetColor(Engine::Colors::WHITE);
        image->SetTexture(std::move(picture));
    }
}

void UIConsumablesButtonItemSpecial::OnTapButton() {
    // Guards direct calls too: a sold button, or one whose Init has not run yet, ignores the tap.
    if (m_claimed || !m_item) return;
    if (m_buttonType != ButtonType::MOWER_PART) {
        if (m_onTapped) m_onTapped(*this);
        return;
    }
    // The part's card turns the part with the van's camera; without one the tap is not answered.
    Engine::Object* camera = m_parentCamRenderer.Get();
    auto* renderer = camera ? camera->GetComponent<ItemRenderCamMower>() : nullptr;
    if (!renderer) return;
    // The button may be destroyed while the dialog is open, so the answer goes through a reference
    // that can be tested, not through a captured this.
    Engine::Ref<UIConsumablesButtonItemSpecial> self(*this);
    UIDialogItemOffer::Show(m_item, OfferModifiers::NONE, UIDialogItemOffer::Variations::PURCHASE, renderer,
                            [self](Tarn::DialogResult answer) {
                                if (answer == Tarn::DialogResult::YES && self && self->m_onTapped)
                                    self->m_onTapped(*self);
                            });
}

void UIConsumablesButtonItemSpecial::SetClaimed(bool claimed, bool animated) {
    m_claimed = claimed;
    // Hides the offer's contents so that only the sold label remains. Passing false later does not
    // show them again.
    if (claimed) DisableObjects();
    if (m_soldOut) {
        m_soldOut->SetActive(claimed);
        if (claimed)
            Tarn::ExtensionsUI::SetTextNonLocalised(m_soldOut.Get(), Tarn::Localisation::Localise("GAME/VAN_SOLD_OUT"));
    }
    if (m_soldOut && claimed && animated) {
        Engine::Object& sold = *m_soldOut;
        // A scale tween still running on the label would fight the new starting size, so it is
        // cancelled first. OutBack dips slightly past the final size of 1 before settling, which
        // gives the label its stamped look.
        Tweens().Cancel(sold);
        sold.SetLocalScale(Engine::Vec3(1.6f));
        Tweens().Scale(sold, 1.f, CLAIM_SECONDS).Ease(Engine::Ease::OutBack);
    }
    if (UIButtonMowing* button = m_button.Get()) {
        button->SetEnabled(!claimed);
        button->SetInteractive(!claimed);
    }
}

void UIConsumablesButtonItemSpecial::DisableObjects() {
    if (m_mowerPartsBundle) m_mowerPartsBundle->SetActive(false);
    if (m_gemPacks) m_gemPacks->SetActive(false);
    if (m_noAdsBundle) m_noAdsBundle->SetActive(false);
}

} // namespace Game
