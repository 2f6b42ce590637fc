#pragma once
/// The shop, opened from the home screen. In one vertical scroll: the four daily specials (chests for
/// coins, at times a mower part), the coin packs and the no-ads product, with a restore button where the
/// store asks for one. It only shows offers and forwards taps: every purchase runs through the home state.
/// Specials that roll over while the shop is open are laid out again once no dialog is up, and fresh
/// specials are presented one by one, each a note higher than the last.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/economy/OfferDefines.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace Game {

class CatalogItemDefinition;
class OwnedItem;
class ItemRenderCamMower;
class UIShopIAPButton;
class UIShopSpecialButton;
class UIShopSpecialChestButton;

class UIShop : public UIPanel {
public:
    static constexpr int RENDER_RES_BUTTONS = 128;
    static constexpr int RENDER_RES_CONTINUOUS = 256;
    static constexpr float ALIGN_POSITION = 0.8f;
    static constexpr float ALIGN_THROW_SPEED = -800.f;
    static constexpr int ALIGN_WAIT_FRAMES = 2;
    static constexpr float PRESENT_WAIT = 0.5f;
    static constexpr float PRESENT_STEP = 0.25f;
    static constexpr float PRESENT_PITCH_STEP = 1.25f;
    static constexpr float RESTORE_TIMEOUT = 10.f;
    static constexpr const char* OPEN_SOUND = "openShop";
    static constexpr const char* APPEAR_SOUND = "uiAppear";
    static constexpr const char* STORE_BLOCKER = "Ui/uiWaitingBlockerStore";
    static constexpr const char* RESTORE_FAIL_TITLE = "GAME/RESTORE_FAIL_TITLE";
    static constexpr const char* RESTORE_FAIL_MSG = "GAME/RESTORE_FAIL_MSG";
    static constexpr const char* CONNECTING_TO_STORE_SLOW = "GAME/CONNECTING_TO_STORE_SLOW";
    static constexpr const char* STAT_SHOP_VISITS = "shopVisits";
    static constexpr const char* SKU_WITH_RESTORE = "ios";
    /// The advert slot whose existence says that adverts run at all, so no-ads is worth selling.
    static constexpr const char* NO_ADS_OFFER_SLOT = "offerPostYard";

    /// Whole coins, grouped by thousands as the counter writes them.
    static std::string FormatCoins(int coins);

    void Init() override;
    void SetDisabled() override;
    float ShowPanel(bool animate = true) override;
    float HidePanel(bool animate = true) override;
    void OnDialogStateChange(Tarn::UIDialogManager::DialogStateChange change) override;

    void OnTapDone();
    void OnClickRestorePurchases();
    void OnProductRestored(bool success);

    void SetUpItems();
    void SetupNoAdsOffer();
    void ClearButtons();
    void CheckSpecialsUpdate();

    /// A part special was tapped: the item card for the part the button shows now.
    void OfferSpecialPart(UIShopSpecialButton& button);
    /// A chest special was tapped: the chest dialog for the chest the button shows now.
    void OfferSpecialChest(UIShopSpecialChestButton& button);
    /// The purchases the buttons ask for. The item is the one the player confirmed, which a rollover under
    /// the dialog cannot change.
    void OnTryPurchase(UIShopSpecialButton& button, const CatalogItemDefinition& item);
    void OnTryPurchase(UIShopSpecialChestButton& button, const CatalogItemDefinition& chest, OfferModifiers modifier);
    void OnTryPurchase(UIShopIAPButton& button);

    const std::vector<Engine::Ref<UIShopSpecialButton>>& ItemButtons() const { return m_itemButtons; }
    const std::vector<Engine::Ref<UIShopIAPButton>>& IapButtons() const { return m_iapButtons; }
    const std::vector<Engine::Ref<UIShopSpecialChestButton>>& ChestButtons() const { return m_chestButtons; }
    /// The part photo booth while the shop is shown (lent to the item card), else null.
    ItemRenderCamMower* GetPartRenderer() const;
    bool IsPresentingNewOffers() const { return m_isPresentingNewOffers.IsRunning(); }
    /// The no-ads section is shown (its heading is on).
    bool IsNoAdsOfferShown() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    Engine::Routine SeqPresentNewOffers();
    void OnItemAwarded(OwnedItem& item, int count);
    void SubscribeUpdates();
    void UnsubscribeUpdates();
    Engine::Object* AddButton(const std::string& templatePath, Engine::Object* container);
    void AddChestButton(int slot, Engine::Object* row);
    void AddPartButton(int slot, const CatalogItemDefinition& item, Engine::Object* row);
    void AddIapButton(const CatalogItemDefinition& item, Engine::Object* row);

    std::string m_specialButtonTemplate;
    std::string m_iapButtonTemplate;
    std::string m_iapNoAdsButtonTemplate;
    std::string m_chestButtonTemplate;
    Engine::Ref<Engine::Object> m_itemButtonContainer;
    Engine::Ref<Engine::Object> m_iapButtonContainer;
    Engine::Ref<Engine::Object> m_noAdTitle;
    Engine::Ref<Engine::Object> m_noAdButtonContainer;
    std::vector<Engine::Ref<Engine::Object>> m_iapElements;
    Engine::Ref<Engine::ScrollRect> m_scroller;
    std::vector<Engine::Ref<Engine::Object>> m_restorePurchasesItems;

    std::vector<Engine::Ref<UIShopSpecialButton>> m_itemButtons;
    std::vector<Engine::Ref<UIShopIAPButton>> m_iapButtons;
    std::vector<Engine::Ref<UIShopSpecialChestButton>> m_chestButtons;
    Engine::Ref<ItemRenderCamMower> m_partRendererCam;
    Engine::RoutineHandle m_isPresentingNewOffers;
    bool m_aligned = true;
    int m_waitForFrames = 0;
    bool m_subscribedToItems = false;
};

} // namespace Game
