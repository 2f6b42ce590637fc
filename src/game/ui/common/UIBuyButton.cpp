#include "game/ui/common/UIBuyButton.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/TarnUI.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIBuyButton::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_priceText", m_priceText);
}

void UIBuyButton::Init(Tarn::TarnUI* ui) {
    m_ui = ui;
    m_button = GetObject().GetComponent<UIButtonMowing>();
}

void UIBuyButton::SetupButton(const CatalogItemDefinition& item) {
    m_itemId = item.ItemId;
    int32_t price = item.SoftCurrencyPrice();
    // A price is digits only: the coin glyph beside it says what it is counted in.
    if (m_priceText && price != CatalogItemDefinition::PRICE_NO_PRICE)
        Tarn::ExtensionsUI::SetTextNonLocalised(m_priceText.Get(), std::to_string(price));
    GetObject().SetActive(true);
}

} // namespace Game
