#pragma once
/// The store-sale dialog: one real-money product, no-ads or coins, offered while a remote sale runs,
/// with the usual price struck through beside the sale price and the time the sale has left. Its one
/// button buys; the dialog closes with YES when the purchase went through and NO otherwise.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIDialogSetupCustom.h"
#include "game/screens/UIShopIAPButton.h"

#include <string>

namespace Engine {
class UIText;
}

namespace Game {

class UIDialogIapOffer : public Tarn::UIDialogBase {
public:
    static constexpr const char* NO_ADS_DIALOG = "dialogNoAds";
    static constexpr const char* GEMS_DIALOG = "dialogGemsOffer";
    static constexpr const char* NO_ADS_TITLE = "GAME/DIALOG_NO_ADS_TITLE";
    static constexpr const char* NO_ADS_BODY = "GAME/DIALOG_NO_ADS_SALE_BODY";
    static constexpr const char* GEMS_TITLE = "GAME/DIALOG_GEMS_SALE_TITLE";
    static constexpr const char* GEMS_BODY = "GAME/DIALOG_GEMS_SALE_BODY";

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogIapOffer> {
    public:
        std::string itemId;
    };

    /// Queues the dialog for a product under one of the two dialog templates.
    static void Show(Tarn::UIDialogManager::ResultAction action, const std::string& itemId,
                     const std::string& dialogId);

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void OnTapItem(UIShopIAPButton& button);
    UIShopIAPButton* BuyButton() const { return m_iapButton.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIText> m_body;
    Engine::Ref<UIShopIAPButton> m_iapButton;
};

} // namespace Game
