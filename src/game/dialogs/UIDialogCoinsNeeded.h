#pragma once
/// The coins-needed dialog: the player is short of coins for something, and it offers one coin pack
/// for real money. The pack it shows is the pack the purchase flow buys when the player says yes, by
/// the main button or by tapping the pack itself; the secondary button (and the back key) declines.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include <string>

namespace Engine {
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class UIButtonMowing;

class UIDialogCoinsNeeded : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "dialogCoinsNeeded";
    static constexpr const char* TERM_TITLE = "GAME/NOT_ENOUGH_COINS";
    static constexpr const char* TERM_BODY = "GAME/NOT_ENOUGH_COINS_MSG";
    static constexpr const char* PACK_SPRITES = "Sprites/";

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogCoinsNeeded> {
    public:
        /// The coin pack: a store product.
        const CatalogItemDefinition* item = nullptr;
        /// How many coins the player lacks; kept for the caller, the dialog does not show it.
        int gemsNeeded = 0;
    };

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void OnClosed() override;

    /// The product the dialog shows, by id (empty before set-up).
    const std::string& ProductId() const { return m_productId; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void SetUpPackButton(const CatalogItemDefinition& pack);

    Engine::Ref<Engine::Object> m_body;
    Engine::Ref<Engine::Object> m_txtButton0;
    Engine::Ref<UIButtonMowing> m_itemButton;
    Engine::Ref<Engine::Object> m_itemCoins;
    Engine::Ref<Engine::Object> m_itemName;
    Engine::Ref<Engine::UIImage> m_itemImage;
    std::string m_productId;
};

} // namespace Game
