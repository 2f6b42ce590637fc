/*
 * Builds the shop's rows of offer buttons and turns taps on them into purchase requests to the
 * home state. Showing the panel creates the part photo rig, then SetUpItems destroys the old
 * buttons and makes new ones from the specials' slots, the consumable store products and the
 * no-ads product. While the panel is shown, a one-second tick and the specials' own event both
 * lead to CheckSpecialsUpdate, which repeats that layout when a rollover is waiting to be
 * acknowledged. Dialog and purchase answers arrive later through callbacks, so these hold
 * Engine::Ref handles and test them before touching a button or the shop.
 */
#include "game/screens/UIShop.h"

#include "engine/base/Format.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "features/ads/AdProviderFeature.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/TimeManager.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/economy/OwnedItem.h"
#include "game/economy/StoreSpecials.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Mower.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UI.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIShopIAPButton.h"
#include "game/screens/UIShopSpecialButton.h"
#include "game/screens/UIShopSpecialChestButton.h"
#include "game/screens/renders/ChestStand.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

using Tarn::Logging;

namespace {

// Null when there is no state machine or the home state is not the current one. The purchase
// methods and OnTapDone then drop the tap without a message.
GameStateHome* HomeState() {
    GameStateMachine* machine = Game::State();
    return machine ? machine->GetCurrentState<GameStateHome>() : nullptr;
}

} // namespace

void UIShop::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    v.Field("m_specialButtonTemplate", m_specialButtonTemplate);
    v.Field("m_iapButtonTemplate", m_iapButtonTemplate);
    v.Field("m_iapNoAdsButtonTemplate", m_iapNoAdsButtonTemplate);
    v.Field("m_chestButtonTemplate", m_chestButtonTemplate);
    Engine::LinkRef(v, "m_itemButtonContainer", m_itemButtonContainer);
    Engine::LinkRef(v, "m_iapButtonContainer", m_iapButtonContainer);
    Engine::LinkRef(v, "m_noAdTitle", m_noAdTitle);
    Engine::LinkRef(v, "m_noAdButtonContainer", m_noAdButtonContainer);
    Engine::LinkRefs(v, "m_iapElements", m_iapElements);
    Engine::LinkRef(v, "m_scroller", m_scroller);
    Engine::LinkRefs(v, "m_restorePurchasesItems", m_restorePurchasesItems);
}

// "N0" means a number with group separators and no decimals, so 12500 reads as 12,500 where the
// comma groups thousands. UIShopChestButton uses this for its price as well.
std::string UIShop::FormatCoins(int coins) {
    return Engine::FormatValue(Engine::FormatArg(coins), "N0").text;
}

void UIShop::Init() {
    UIPanel::Init();
    // The flag keeps a repeated Init from adding a second subscription. It is set only once an
    // inventory was there to subscribe to, so an Init without one leaves the next Init free to try
    // again.
    if (InventoryLawnMower* inventory = Game::Inventory(); inventory && !m_subscribedToItems) {
        inventory->OnItemAwarded().Subscribe(*this, [this](OwnedItem& item, int count) { OnItemAwarded(item, count); });
        m_subscribedToItems = true;
    }
    m_isPresentingNewOffers = {};
    // The restore items are switched both ways, so their state in the scene does not matter: on
    // for the "ios" SKU, off for any other.
    const bool restore = std::string(Tarn::GameTarn::Sku) == SKU_WITH_RESTORE;
    for (auto& item : m_restorePurchasesItems)
        if (item) item->SetActive(restore);
}

void UIShop::SetDisabled() {
    UIPanel::SetDisabled();
    // The buttons drop their pictures before the rig that took them is released. Clearing the
    // handle afterwards makes GetPartRenderer return null until the next ShowPanel.
    for (auto& button : m_itemButtons)
        if (button) button->UpdateItemPic(nullptr);
    if (ItemRenderCamMower* rig = m_partRendererCam.Get()) rig->Release();
    m_partRendererCam = {};
}

ItemRenderCamMower* UIShop::GetPartRenderer() const {
    return m_partRendererCam.Get();
}

float UIShop::ShowPanel(bool animate) {
    Engine::Object& o = GetObject();
    // The panel becomes active at zero scale, so nothing of it can be seen while the rig and the
    // buttons are built below.
    o.SetLocalScale(Engine::Vec3(0.f));
    o.SetActive(true);
    // A rig left from an earlier showing is released before the handle is overwritten, because
    // HidePanel does not release it and the handle would be the shop's last hold on it.
    if (ItemRenderCamMower* old = m_partRendererCam.Get()) old->Release();
    ItemRenderCamMower& rig = ItemRenderCamMower::Create(GetScene());
    Game* game = Game::Instance();
    // Without a Game instance the rig gets an empty mower template path. The rig must be
    // initialised and stored before SetUpItems, since AddPartButton queues its photos on
    // m_partRendererCam and skips the photo when that is null.
    rig.Init(game ? game->MowerTemplatePath() : std::string(), RENDER_RES_BUTTONS, RENDER_RES_CONTINUOUS);
    m_partRendererCam = rig;
    Tarn::Sound::Play(OPEN_SOUND);
    SetUpItems();
    SubscribeUpdates();
    if (Tarn::StatsFeature* stats = Tarn::GameTarn::Stats()) stats->AdjustStat(STAT_SHOP_VISITS, 1.f, true);
    if (OfferManager* offers = ScreenEconomy::Offers(); offers && offers->IsInited()) offers->Specials().SetActive();
    UIPanel::ShowPanel(animate);
    return TRANSITION_TIME;
}

float UIShop::HidePanel(bool animate) {
    UIPanel::HidePanel(animate);
    // Ends what ShowPanel began with SubscribeUpdates, so a hidden shop is no longer woken by the
    // second tick or the specials event. The photo rig stays until SetDisabled or the next
    // ShowPanel.
    UnsubscribeUpdates();
    return TRANSITION_TIME;
}

void UIShop::SubscribeUpdates() {
    // Both sources run the same check. The tick is what picks up a rollover that was put off
    // because a dialog was open when the event came.
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager())
        time->RegisterOnSecond(*this, [this] { CheckSpecialsUpdate(); });
    if (OfferManager* offers = ScreenEconomy::Offers())
        offers->OnStoreSpecialsUpdated().Subscribe(*this, [this] { CheckSpecialsUpdate(); });
}

void UIShop::UnsubscribeUpdates() {
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager()) time->UnregisterOnSecond(*this);
    if (OfferManager* offers = ScreenEconomy::Offers()) offers->OnStoreSpecialsUpdated().Unsubscribe(*this);
}

void UIShop::OnDialogStateChange(Tarn::UIDialogManager::DialogStateChange change) {
    // Catches up at once on a rollover that CheckSpecialsUpdate held back while a dialog was up,
    // rather than at the next second tick.
    if (change == Tarn::UIDialogManager::DialogStateChange::DIALOGS_CLEARED) CheckSpecialsUpdate();
}

void UIShop::OnTapDone() {
    if (GameStateHome* home = HomeState()) home->ShopToHome();
}

void UIShop::OnItemAwarded(OwnedItem& item, int) {
    // Reacts to the award and not to the button's own purchase callback, so the no-ads section
    // also follows a product that reaches the inventory by another way, such as a restore.
    if (InventoryLawnMower::IsNoAdsPurchase(item.ItemId)) SetupNoAdsOffer();
}

// ---- Laying out the offers ----

Engine::Object* UIShop::AddButton(const std::string& templatePath, Engine::Object* container) {
    // A missing container or an unset template path quietly gives no button. A path that is set
    // but cannot be instantiated is logged. Callers must handle null in both cases.
    if (!container || templatePath.empty()) return nullptr;
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), templatePath, container);
    if (!object) Logging::LogError("UIShop: no button template " + templatePath);
    return object;
}

void UIShop::ClearButtons() {
    // A generic lambda, because the three lists hold different button types. Entries whose button
    // is already gone are skipped, and clearing the list leaves no stale handles for ItemButtons
    // and its siblings to return. The no-ads button sits in m_iapButtons and goes too, which is
    // why SetUpItems calls SetupNoAdsOffer again afterwards.
    auto destroy = [](auto& list) {
        for (auto& button : list)
            if (button) button->GetObject().Destroy();
        list.clear();
    };
    destroy(m_itemButtons);
    destroy(m_iapButtons);
    destroy(m_chestButtons);
}

void UIShop::SetUpItems() {
    OfferManager* offers = ScreenEconomy::Offers();
    // Returns before ClearButtons, so the existing buttons stay as they are while the offers are
    // not ready.
    if (!offers || !offers->IsInited()) return;
    StoreSpecials& specials = offers->Specials();
    bool presentNewOffers = false;
    // The rollover is acknowledged before the layout, so the next tick finds nothing pending and
    // does not rebuild again. The result is kept in a local because the presentation can start
    // only after the new buttons exist.
    if (specials.NeedsRolloverAck()) {
        specials.AcknowledgeRollover();
        presentNewOffers = true;
    }
    ClearButtons();
    Engine::Object* row = m_itemButtonContainer.Get();
    for (int slot = 0; slot < specials.NumSlots(); ++slot) {
        const CatalogItemDefinition* item = specials.GetSlotItem(slot);
        // Empty slots are skipped without renumbering the rest: with slots 0 and 2 filled, the row
        // has two buttons and the second still refers to slot 2. An item of a class not handled
        // below gets no button.
        if (!item) continue;
        if (item->ItemClass == InventoryLawnMower::ITEM_CLASS_CHEST)
            AddChestButton(slot, row);
        else if (item->ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART)
            AddPartButton(slot, *item, row);
        else if (item->ItemClass == InventoryLawnMower::ITEM_CLASS_PURCHASE)
            AddIapButton(*item, row);
    }
    InventoryLawnMower& inventory = offers->Inventory();
    for (const InventoryLawnMower::StoreIapItem& entry : inventory.IapStoreItems()) {
        const CatalogItemDefinition* item = inventory.GetCatalogItemById(entry.ItemId());
        // Only consumable products go in this row. A non-consumable one such as no-ads would
        // otherwise look like a pack that can be bought repeatedly.
        if (item && item->IsConsumable) AddIapButton(*item, m_iapButtonContainer.Get());
    }
    SetupNoAdsOffer();
    for (auto& element : m_iapElements)
        if (element) element->SetActive(true);
    // Rearms OnUpdate, which scrolls to the starting position again now that the content has
    // changed.
    m_waitForFrames = ALIGN_WAIT_FRAMES;
    m_aligned = false;
    if (presentNewOffers) {
        // Only one presentation may run at a time. An older one still waiting between steps would
        // otherwise play its sounds over the new one.
        if (m_isPresentingNewOffers.IsRunning()) m_isPresentingNewOffers.Kill();
        Logging::LogIfDebug("Showing Sequence");
        m_isPresentingNewOffers = StartRoutine(SeqPresentNewOffers());
    }
    UpdateAnimatedText();
}

void UIShop::AddChestButton(int slot, Engine::Object* row) {
    Engine::Object* object = AddButton(m_chestButtonTemplate, row);
    auto* button = object ? object->GetComponent<UIShopSpecialChestButton>() : nullptr;
    if (!button) return;
    m_chestButtons.emplace_back(button);
    button->Init(*this);
    // The callback goes through a handle and reads the item and modifier from the chest button
    // when it runs, not when the button is laid out.
    Engine::Ref<UIShop> self(this);
    button->SetupButton(slot, [self](UIShopSpecialChestButton& chest) {
        if (!self) return;
        if (const CatalogItemDefinition* confirmed = chest.GetItem())
            self->OnTryPurchase(chest, *confirmed, chest.OfferModifier());
    });
}

// A part's button shows its photo once the booth has taken it.
void UIShop::AddPartButton(int slot, const CatalogItemDefinition& item, Engine::Object* row) {
    Engine::Object* object = AddButton(m_specialButtonTemplate, row);
    auto* button = object ? object->GetComponent<UIShopSpecialButton>() : nullptr;
    if (!button) return;
    m_itemButtons.emplace_back(button);
    button->Init(*this);
    button->SetupButton(slot);
    // The photo arrives later through the callback, by which time a new layout may have destroyed
    // this button, hence the handle. SetupButton comes first, so the picture is put on a button
    // that already knows its slot.
    if (ItemRenderCamMower* rig = m_partRendererCam.Get()) {
        Engine::Ref<UIShopSpecialButton> ref(button);
        rig->AddItemToStaticRenderQueue(item.ItemId,
                                        [ref](const std::string&, std::shared_ptr<Engine::Texture> texture) {
                                            if (ref) ref->UpdateItemPic(std::move(texture));
                                        });
    }
}

void UIShop::AddIapButton(const CatalogItemDefinition& item, Engine::Object* row) {
    Engine::Object* object = AddButton(m_iapButtonTemplate, row);
    auto* button = object ? object->GetComponent<UIShopIAPButton>() : nullptr;
    if (!button) return;
    m_iapButtons.emplace_back(button);
    // This template serves both the packs' row and purchase items among the specials. Which
    // container it was put in later decides whether a consumable is marked as claimed.
    button->Init();
    button->SetupButton(item, [this](UIShopIAPButton& b) { OnTryPurchase(b); });
}

bool UIShop::IsNoAdsOfferShown() const {
    const Engine::Object* title = m_noAdTitle.Get();
    // Reads the title's own switch, which SetupNoAdsOffer sets, and not whether its parents are
    // active. The answer therefore stays the same while the panel itself is inactive.
    return title && title->IsActiveSelf();
}

void UIShop::SetupNoAdsOffer() {
    auto* ads = Tarn::GameTarn::GetFeature<Tarn::AdProviderFeature>();
    InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* noAds = inventory ? inventory->GetNoAdsItem() : nullptr;
    // All conditions must hold: the advert feature exists and has the slot, the catalogue has the
    // product, and the player has not bought it. noAds can be non-null only when inventory is, so
    // inventory may be used after that test and again below.
    const bool show = ads && ads->HasOfferId(NO_ADS_OFFER_SLOT) && noAds && !inventory->HasPurchasedNoAds();
    if (Engine::Object* title = m_noAdTitle.Get()) title->SetActive(show);
    Engine::Object* holder = m_noAdButtonContainer.Get();
    // Title and holder are switched in both directions before the early return, so the section
    // disappears as soon as the product is owned.
    if (holder) holder->SetActive(show);
    if (!show) return;
    Engine::Object* object = AddButton(m_iapNoAdsButtonTemplate, holder);
    auto* button = object ? object->GetComponent<UIShopIAPButton>() : nullptr;
    if (!button) return;
    m_iapButtons.emplace_back(button);
    button->Init();
    button->SetupButton(*noAds, [this](UIShopIAPButton& b) { OnTryPurchase(b); });
    button->SetClaimed(inventory->IsUnlocked(noAds->ItemId));
}

void UIShop::CheckSpecialsUpdate() {
    OfferManager* offers = ScreenEconomy::Offers();
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    // This runs every second, so the usual case ends here. SetUpItems acknowledges the rollover,
    // which makes one rollover cause one rebuild.
    if (!offers || !offers->IsInited() || !offers->Specials().NeedsRolloverAck()) return;
    // An open dialog may belong to a button that a rebuild would destroy. The rollover stays
    // unacknowledged, so a later tick or the clearing of the dialogs finds it again.
    if (ui && ui->DialogManager().IsDialogUp()) return;
    Logging::LogIfDebug("SetUpItems on specials Update");
    SetUpItems();
}

Engine::Routine UIShop::SeqPresentNewOffers() {
    // Handles are kept, not plain pointers, because the routine sleeps between steps and another
    // layout can destroy the buttons meanwhile. Such buttons are skipped below without a sound or
    // a wait.
    std::vector<Engine::Ref<UIShopButtonBase>> buttons;
    if (Engine::Object* row = m_itemButtonContainer.Get())
        for (Engine::Object* child : row->Children())
            if (auto* button = child->GetComponent<UIShopButtonBase>()) {
                // The whole row is hidden before the first wait, so no offer shows ahead of its
                // turn. The button still remembers which face it should show.
                button->SetInvisible();
                buttons.emplace_back(button);
            }
    co_await Engine::WaitSeconds(PRESENT_WAIT);
    float pitch = 1.f;
    for (auto& button : buttons) {
        if (!button) continue;
        button->Appear();
        Tarn::Sound::Play(APPEAR_SOUND, 1.f, pitch);
        // Four buttons sound at pitches 1, 1.25, 1.5625 and about 1.95. They appear at roughly
        // 0.5, 0.75, 1 and 1.25 seconds after the start.
        pitch *= PRESENT_PITCH_STEP;
        co_await Engine::WaitSeconds(PRESENT_STEP);
    }
    m_isPresentingNewOffers = {};
}

void UIShop::OnUpdate() {
    Engine::ScrollRect* scroller = m_scroller.Get();
    // Does nothing until SetUpItems clears m_aligned, and waits while the scroller is inactive
    // without using up the frame count.
    if (m_aligned || !scroller || !scroller->GetObject().IsActiveInHierarchy()) return;
    scroller->SetVerticalNormalizedPosition(ALIGN_POSITION);
    // With a count of 2, the first two active updates only set the position, taking the count to 1
    // and then 0. The third sets it once more, gives the scroller its velocity and ends the
    // alignment. From then on the player's own scrolling is left alone.
    if (m_waitForFrames >= 1) {
        --m_waitForFrames;
        return;
    }
    scroller->SetVelocity({0.f, ALIGN_THROW_SPEED});
    m_aligned = true;
}

// ---- Purchases ----

void UIShop::OfferSpecialPart(UIShopSpecialButton& button) {
    const CatalogItemDefinition* item = button.GetItem();
    OfferManager* offers = ScreenEconomy::Offers();
    if (!item || !offers) return;
    // The modifier is read now and handed to the card. If the slot is no longer there, the card
    // opens with NONE.
    const StoreSpecials::SpecialSlot* slot = offers->Specials().GetSlot(button.OfferSlot());
    const OfferModifiers modifier = slot ? slot->Modifier() : OfferModifiers::NONE;
    Engine::Ref<UIShopSpecialButton> ref(&button);
    Engine::Ref<UIShop> self(this);
    // The card's yes buys the part the card showed, even if the specials rolled over meanwhile.
    UIDialogItemOffer::Show(item, modifier, UIDialogItemOffer::Variations::PURCHASE, m_partRendererCam.Get(),
                            [self, ref, item](Tarn::DialogResult result) {
                                if (result == Tarn::DialogResult::YES && self && ref) self->OnTryPurchase(*ref, *item);
                            });
}

void UIShop::OfferSpecialChest(UIShopSpecialChestButton& button) {
    const CatalogItemDefinition* chest = button.GetItem();
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    if (!chest || !ui) return;
    // Copied before the dialog opens and captured with the chest, so the purchase does not ask the
    // button again after the player answers.
    const OfferModifiers modifier = button.OfferModifier();
    Engine::Ref<UIShopSpecialChestButton> ref(&button);
    Engine::Ref<UIShop> self(this);
    // Yes buys the chest and price the dialog showed, even if the specials rolled over meanwhile.
    DialogExtensions::ShowChestDialog(ui->DialogManager(), *chest, DialogExtensions::Variations::STORE_PURCHASE,
                                      modifier, [self, ref, chest, modifier](Tarn::DialogResult result) {
                                          if (result == Tarn::DialogResult::YES && self && ref)
                                              self->OnTryPurchase(*ref, *chest, modifier);
                                      });
}

void UIShop::OnTryPurchase(UIShopSpecialButton& button, const CatalogItemDefinition& item) {
    GameStateHome* home = HomeState();
    if (!home) return;
    // Comes after the home state check, because only the purchase callback makes the panel
    // interactive again. An early return after this line would leave the shop locked.
    SetNonInteractive();
    Engine::Ref<UIShopSpecialButton> ref(&button);
    Engine::Ref<UIShop> self(this);
    home->UITryPurchaseShopOffer(item, [self, ref](bool success) {
        // The button is claimed on success alone, but the shop is unlocked on either outcome. The
        // two handles are tested separately, so a button destroyed by a rebuild does not keep the
        // panel locked.
        if (success && ref) ref->SetClaimed(true, true);
        if (self) self->SetInteractive();
    });
}

void UIShop::OnTryPurchase(UIShopSpecialChestButton& button, const CatalogItemDefinition& chest,
                           OfferModifiers modifier) {
    GameStateHome* home = HomeState();
    if (!home) return;
    Engine::Ref<UIShopSpecialChestButton> ref(&button);
    home->UITryPurchaseChest(chest, modifier, [ref](bool success) {
        // A failed purchase changes nothing here. After a successful one the cash is tallied even
        // if the button is gone, since the coins were spent regardless.
        if (!success) return;
        if (ref) ref->SetClaimed(true);
        if (UI* ui = UI::Get()) ui->TallyCash();
    });
}

void UIShop::OnTryPurchase(UIShopIAPButton& button) {
    GameStateHome* home = HomeState();
    const CatalogItemDefinition* item = button.GetItem();
    if (!home || !item) return;
    Engine::Ref<UIShopIAPButton> ref(&button);
    Engine::Ref<UIShop> self(this);
    home->UITryPurchaseIAP(*item, [self, ref](const CatalogItemDefinition* bought, bool success) {
        if (!success || !ref) return;
        // Packs in their own row stay on sale; a product among the specials is sold once.
        const bool inSpecials =
            self && self->m_itemButtonContainer && ref->GetObject().Parent() == self->m_itemButtonContainer.Get();
        // The container is tested for null above, so a button without a parent cannot match a
        // missing row. A consumable pack in its own row fails both tests and stays on sale, while
        // the no-ads product passes the second. If bought is null, the row alone decides.
        if (inSpecials || (bought && !bought->IsConsumable)) ref->SetClaimed(true);
        if (UI* ui = UI::Get()) ui->TallyCash();
    });
}

// ---- Restoring ----

void UIShop::OnClickRestorePurchases() {
    auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>();
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    if (!store || !ui) return;
    // Checked before the blocker goes up, so an offline player gets a message at once and does not
    // sit through the wait.
    if (!Tarn::GameTarn::IsOnline()) {
        ui->DialogManager().ShowDialogOk(RESTORE_FAIL_TITLE, RESTORE_FAIL_MSG, {});
        return;
    }
    // After RESTORE_TIMEOUT, 10 seconds, comes the message that the store is slow. Dismissing the
    // blocker cancels the pending store request. The callbacks fetch the store feature afresh, as
    // they run later.
    Tarn::UIWaitingBlocker::TimeoutConfig timeout;
    timeout.message = Tarn::Localisation::Localise(CONNECTING_TO_STORE_SLOW);
    timeout.timeout = RESTORE_TIMEOUT;
    timeout.onDismiss = [] {
        if (auto* s = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>()) s->CancelPendingPurchase();
    };
    Engine::Ref<UIShop> self(this);
    auto restore = [self] {
        if (auto* s = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>())
            s->RestorePurchases([self](bool success) {
                if (self) self->OnProductRestored(success);
            });
    };
    // The restore starts only once the blocker is up, so its answer always finds a blocker to take down.
    if (!ui->ShowWaitingBlocker(restore, STORE_BLOCKER, timeout)) restore();
}

void UIShop::OnProductRestored(bool) {
    // The blocker comes down whether or not the restore succeeded, so the result is not looked at.
    // Restored products reach the shop through OnItemAwarded.
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->HideWaitingBlocker();
}

} // namespace Game
