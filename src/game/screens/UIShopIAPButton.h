#pragma once
/// A product sold for real money: a coin pack or no adverts. It shows the product's card, the coins in
/// it and the store's price; during a store sale it sells the sale's product in its place, with the
/// usual price struck through beside the sale price and the time the sale has left. The shop, the van,
/// the coins-needed dialog and the sale dialog all sell through it. A tap buys at once: the store's own
/// sheet is the confirmation.

#include "engine/scene/Ref.h"
#include "game/screens/UIShopButtonBase.h"
#include "game/ui/common/UIButtonMowing.h"

#include <functional>
#include <string>

namespace Engine {
class UIImage;
class UIText;
} // namespace Engine

namespace Tarn {
class UITimerText;
}

namespace Game {

class UIShopIAPButton : public UIShopButtonBase {
public:
    using TapAction = std::function<void(UIShopIAPButton&)>;
    static constexpr const char* CARD_SPRITE_FOLDER = "Sprites/";

    void Init();
    /// False when a sale's replacement product is missing from the catalogue: the button is then off.
    bool SetupButton(const CatalogItemDefinition& item, TapAction onTapped);
    void SetClaimed(bool claimed);
    /// The product actually sold: the sale's replacement during a sale.
    const CatalogItemDefinition* GetItem() const override { return m_item; }
    void OnTapButton();
    void UpdateCountDown();

    /// The card picture of an item: "Sprites/" + its id.
    static std::string CardSpriteName(const CatalogItemDefinition& item);
    /// The soft currency a product bundles, 0 without.
    static int BundledCurrency(const CatalogItemDefinition& item);
    UIButtonMowing* Button() const { return m_button.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UIImage> m_image;
    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::UIText> m_coinAmount;
    Engine::Ref<Tarn::UITimerText> m_countDownText;
    Engine::Ref<Engine::UIText> m_purchaseAmount;
    Engine::Ref<Engine::Object> m_special;
    Engine::Ref<Engine::UIText> m_specialPrice;
    const CatalogItemDefinition* m_item = nullptr;
    TapAction m_onTapped;
};

} // namespace Game
