// The home state's chests: what a tap on a slot does, the opening in front of the chest panel and the prize
// card after it; deferred store purchases; and the checks made once a second while the home screen is idle.

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "features/ads/AdProviderFeature.h"
#include "features/online/OrielCentralClient.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/TimeManager.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameEconomy.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/screens/UICashTally.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDialogIapOffer.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIHome.h"
#include "game/screens/equip/UIEquip.h"

namespace Game {

namespace {

using Variations = DialogExtensions::Variations;

// Null until the offer manager exists and is initialised, so callers need only one test. The
// pointer is fetched anew in each callback and after the awaits, rather than carried across them.
ChestsInfo* Chests() {
    OfferManager* offers = Game::Offers();
    return offers && offers->IsInited() ? &offers->Chests() : nullptr;
}

bool IsDialogUp() {
    Tarn::TarnUI* ui = Game::TarnUI();
    return ui && ui->DialogManager().IsDialogUp();
}

} // namespace

// Sorts a tap by the state of the tapped slot, the most immediate opening first. If slot 1 is
// unlocking and not ready, a tap on 1 offers to hurry it and a tap on 2 offers to open that one at
// once. If nothing is unlocking, a tap on 2 offers to start its wait. An empty slot, or an id the
// catalogue does not know, does nothing.
void GameStateHome::UITapChest(int slot) {
    ChestsInfo* chests = Chests();
    InventoryLawnMower* inventory = Game::Inventory();
    UI* ui = UI::Get();
    if (!chests || !inventory || !ui || slot < 0 || slot >= ChestsInfo::CHEST_SLOTS) return;
    const std::string chestId = chests->GetSlotItem(slot);
    const CatalogItemDefinition* chest = chestId.empty() ? nullptr : inventory->GetCatalogItemById(chestId);
    if (!chest) return;
    if (UIHome* home = ui->Home()) home->StopBouncingChests();

    // Tested before the unlocking slot, so a lightning chest opens on the tap even while another
    // chest is waiting, with no dialog and no price.
    if (chests->IsLightningChest(slot)) {
        // The busy test comes first so that a tap during another opening draws no prize. The false
        // for a duplicate is provisional: AwardChestPrize works out the real answer when the
        // slot's prize is handed over.
        if (!IsChestBusy()) StartChestOpening(slot, chests->SelectChestReward(*chest), chest, false, 0, 0);
        return;
    }
    // The chest that has finished its wait has its own prize selection, SelectHatchingChestReward,
    // while the other openings select by the chest's definition.
    if (chests->GetHatchingSlot() == slot && chests->IsReadyToOpen()) {
        if (!IsChestBusy()) StartChestOpening(slot, chests->SelectHatchingChestReward(), chest, false, 0, 0);
        return;
    }
    Tarn::UIDialogManager& dialogs = ui->DialogManager();
    if (chests->GetHatchingSlot() == slot) {
        // The callback keeps the slot number and not the chest, because things may change while
        // the dialog is up. The answer handler looks the slot up again.
        DialogExtensions::ShowChestDialog(
            dialogs, *chest, Variations::PURCHASE_HURRY, OfferModifiers::NONE,
            [this, slot](Tarn::DialogResult result) { OnHurryChestAnswered(slot, result); });
        return;
    }
    if (chests->IsHatching()) {
        DialogExtensions::ShowChestDialog(
            dialogs, *chest, Variations::PURCHASE_OPEN, OfferModifiers::NONE,
            [this, slot](Tarn::DialogResult result) { OnOpenChestNowAnswered(slot, result); });
        return;
    }
    DialogExtensions::ShowChestDialog(dialogs, *chest, Variations::START_UNLOCK, OfferModifiers::NONE,
                                      [slot](Tarn::DialogResult result) { OnStartUnlockAnswered(slot, result); });
}

// The unlocking chest: coins (bought first when short) or a rewarded advert finish the wait.
void GameStateHome::OnHurryChestAnswered(int slot, Tarn::DialogResult result) {
    ChestsInfo* c = Chests();
    InventoryLawnMower* inv = Game::Inventory();
    // The slot must still be the one unlocking when the answer comes; otherwise the player could
    // pay to hurry a different chest.
    if (!c || !inv || c->GetHatchingSlot() != slot) return;
    const CatalogItemDefinition* held = inv->GetCatalogItemById(c->GetSlotItem(slot));
    if (result == Tarn::DialogResult::YES) {
        // Fixed at the moment of the answer and carried through the coin prompt, so the sum spent
        // later is the one the shortfall was worked out from.
        const int price = c->GetCostToHurry();
        if (!inv->CanAfford(InventoryLawnMower::CURRENCY_SOFT, price)) {
            // Asks only for the missing coins: at a price of 120 with 50 in hand the prompt is for
            // 70. The full 120 is then spent in HurryAndOpenChest, after the purchase succeeds.
            inv->ShowPurchaseRequiredCoinsPrompt(
                price - inv->TotalCash(), [this, slot, held, price](const InventoryLawnMower::PurchaseResult& bought,
                                                                    const CatalogItemDefinition*) {
                    if (bought.IsSuccessful()) HurryAndOpenChest(slot, held, price);
                });
            return;
        }
        // The onboarding point is acknowledged only if the chest really began to open; a false
        // answer means nothing was opened.
        if (HurryAndOpenChest(slot, held, price))
            if (OnboardingManager* onboarding = Game::Onboarding())
                onboarding->AcknowledgePoint(SECOND_CHEST_POINT, true, false);
    } else if (result == Tarn::DialogResult::OTHER) {
        auto* ads = Tarn::GameTarn::GetFeature<Tarn::AdProviderFeature>();
        if (!ads) return;
        // Price 0 makes HurryAndOpenChest skip the spending. An advert that was not watched to its
        // end leaves the chest waiting as before.
        ads->ShowAd(Tarn::AdOfferTypes::REWARDED, [this, slot, held](bool completed) {
            if (completed) HurryAndOpenChest(slot, held, 0);
        });
    }
}

// Keeps a strict order: every reason to refuse is tested before coins are taken, and the coins are
// taken before the wait is ended. A refused call or a failed payment therefore leaves the chest
// still unlocking. Returns true once the opening has been started.
bool GameStateHome::HurryAndOpenChest(int slot, const CatalogItemDefinition* chest, int price) {
    ChestsInfo* now = Chests();
    InventoryLawnMower* pay = Game::Inventory();
    if (!now || !pay || IsChestBusy() || now->GetHatchingSlot() != slot) return false;
    if (price > 0 && !pay->SpendCurrency(InventoryLawnMower::CURRENCY_SOFT, price)) return false;
    now->HurryHatching();
    // Both price arguments are 0 because the coins have already gone. Passing the price on would
    // make AwardChestPrize charge it a second time.
    StartChestOpening(slot, now->SelectHatchingChestReward(), chest, false, 0, 0);
    return true;
}

// A chest waiting while another unlocks opens now for coins, bought first when short.
void GameStateHome::OnOpenChestNowAnswered(int slot, Tarn::DialogResult result) {
    ChestsInfo* c = Chests();
    InventoryLawnMower* inv = Game::Inventory();
    if (result != Tarn::DialogResult::YES || !c || !inv) return;
    const CatalogItemDefinition* held = inv->GetCatalogItemById(c->GetSlotItem(slot));
    // The prompt's callback below dereferences this pointer, so it has to be settled here.
    if (!held) return;
    const int price = c->GetCostToImmediateOpen(*held);
    if (inv->CanAfford(InventoryLawnMower::CURRENCY_SOFT, price)) {
        // No coins leave the inventory at this point. The price travels with the opening and is
        // charged when the prize is awarded.
        ForceOpenChest(slot, *held, price);
        return;
    }
    inv->ShowPurchaseRequiredCoinsPrompt(
        price - inv->TotalCash(),
        [this, slot, held, price](const InventoryLawnMower::PurchaseResult& bought, const CatalogItemDefinition*) {
            if (bought.IsSuccessful()) ForceOpenChest(slot, *held, price);
        });
}

// Asks nothing of the state: the answer may come after the home screen has gone.
void GameStateHome::OnStartUnlockAnswered(int slot, Tarn::DialogResult result) {
    UI* shown = UI::Get();
    UIHome* home = shown ? shown->Home() : nullptr;
    ChestsInfo* c = Chests();
    // One chest unlocks at a time, and another may have been started or this slot emptied while
    // the dialog was open, so both are checked again.
    if (result == Tarn::DialogResult::YES && c && !c->IsHatching() && !c->GetSlotItem(slot).empty()) {
        c->StartHatchingChest(slot);
        // Saved straight after the start, before the home screen shows it, so that the unlocking
        // does not depend on a later save.
        if (OfferManager* offers = Game::Offers()) offers->Save();
        if (home) home->ChestStartUnlock(slot);
    }
    // The hint comes back whichever way the player answered.
    if (home) home->ShowControlHint();
}

// Hands the price over twice with opposite signs. For a chest costing 40, the applied price 40 is
// what AwardChestPrize takes later, and the offset -40 lets the coin counter, which runs before
// the award, already allow for the payment.
void GameStateHome::ForceOpenChest(int slot, const CatalogItemDefinition& chest, int price) {
    ChestsInfo* chests = Chests();
    InventoryLawnMower* inventory = Game::Inventory();
    if (!chests || !inventory || IsChestBusy()) return;
    const CatalogItemDefinition* prize = chests->SelectChestReward(chest);
    const bool duplicate = prize && inventory->IsUnlocked(prize->ItemId);
    StartChestOpening(slot, prize, &chest, duplicate, price, -price);
}

// Runs the opening on the Game object and keeps its handle. There is no busy test here: each
// caller makes one first, since a second start would overwrite the handle of the first.
void GameStateHome::StartChestOpening(int slot, const CatalogItemDefinition* prize, const CatalogItemDefinition* chest,
                                      bool isDuplicate, int appliedPrice, int priceTallyOffset) {
    m_chestSequence =
        GameParent().StartRoutine(SequenceOpenChest(slot, prize, chest, isDuplicate, appliedPrice, priceTallyOffset));
}

// Serves both kinds of chest. A slot of 0 or more is a home chest, which is awarded here after its
// opening animation; a negative slot is a store chest, paid for and awarded before the routine
// began, so that only the show and the prize card remain. The routine ends when the card is up,
// and OnChestPrizeClosed does the rest.
Engine::Routine GameStateHome::SequenceOpenChest(int slot, const CatalogItemDefinition* prize,
                                                 const CatalogItemDefinition* chest, bool isDuplicate, int appliedPrice,
                                                 int priceTallyOffset) {
    const bool normalChest = slot >= 0;
    ChestsInfo* chests = Chests();
    // Read at the start and kept, since it later decides how the slot is spent: FinalizeHatching
    // for the chest that was unlocking, ForceOpenChest for others.
    const bool hatching = chests && normalChest && chests->GetHatchingSlot() == slot;
    UI* ui = UI::Get();
    UIHome* home = ui ? ui->Home() : nullptr;
    if (home) home->SetNonInteractive();
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
    if (normalChest && chests) chests->Acknowledge(slot, ChestsInfo::ChestAckType::READY_TO_OPEN);
    if (hatching && home) home->HideChestTimer();

    // The music stays paused beyond the end of this routine. It is resumed in the branch without a
    // prize, or by OnChestPrizeClosed.
    Tarn::Sound::PauseMusic(CHEST_MUSIC_FADE);
    UIChestOpen* panel = UIChestOpen::Get();
    if (panel) panel->ShowPanel(true);
    if (normalChest) {
        if (home) home->ChestStartOpen(slot);
    } else if (panel && chest) {
        panel->PrepStoreChest(chest->ItemId);
    }
    if (ui) {
        // An offset accounts for coins that the total does not yet show truthfully. A chest bought
        // for 40 passes -40 because the coins are still to be taken; a store duplicate worth 25
        // passes -25 because those coins are already in and the card has not told of them.
        if (priceTallyOffset != 0) {
            if (UICashTally* cash = ui->CashTally())
                co_await cash->ShowAndTally(true, true, priceTallyOffset, CHEST_TALLY_VIEWING);
        } else {
            co_await ui->SequenceShowAndTallyCash(true, false);
        }
        co_await ui->SequenceShowAndTallyHiddenObjects(true, true);
    }
    if (panel) panel->ShowBacking(true);
    if (normalChest) {
        if (home) co_await home->SequenceChestOpen(slot);
    } else if (panel) {
        co_await panel->SequenceStoreChestOpen();
    }

    // Fetched after the waits above, as is the chest data, so that the award does not rest on
    // pointers taken before them.
    InventoryLawnMower* inventory = Game::Inventory();
    chests = Chests();
    if (prize && inventory) {
        Tarn::Sound::Play("bigReward", 1.f);
        Tarn::Sound::Play("pop", 1.f);
        // Ordinary items get the plain fanfare; every other distribution gets the second one.
        const bool common = InventoryLawnMower::GetDistribution(*prize) == InventoryLawnMower::ItemDistribution::NORMAL;
        Tarn::Sound::Play(common ? "fanfare" : "fanfare2", 1.f, {}, CHEST_FANFARE_DELAY);
        // Home chests are awarded before the card is shown, so a game closed under the card has
        // already saved the prize. For a store chest the duplicate flag passed in stands.
        if (normalChest && chests)
            isDuplicate = AwardChestPrize(*chests, *inventory, slot, *prize, hatching, appliedPrice);
        UIDialogItemOffer::Show(prize, OfferModifiers::NONE,
                                isDuplicate ? UIDialogItemOffer::Variations::CHEST_REWARD_DUPLICATE
                                            : UIDialogItemOffer::Variations::CHEST_REWARD_NEW,
                                nullptr, [this, slot, prize, isDuplicate](Tarn::DialogResult result) {
                                    OnChestPrizeClosed(slot, prize, isDuplicate, result);
                                });
    } else {
        // Without a prize no card is shown and its closing handler does not run, so this branch
        // itself gives back the home screen, the music, the panel and the mower's readiness for
        // input.
        Tarn::Logging::LogError("No item in chest!");
        if (home && normalChest) home->ChestConsume(slot);
        if (ui) ui->ShowHome();
        Tarn::Sound::UnpauseMusic();
        if (panel) panel->HidePanel(true);
        if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    }
}

// The slot's chest is spent and its prize is the player's, flushed at once (the home screen's own flush came before
// it); a prize already owned pays its resale value. Answers whether it was owned.
bool GameStateHome::AwardChestPrize(ChestsInfo& chests, InventoryLawnMower& inventory, int slot,
                                    const CatalogItemDefinition& prize, bool hatching, int appliedPrice) {
    if (hatching)
        chests.FinalizeHatching();
    else
        chests.ForceOpenChest(slot);
    // Has to be asked before AwardItem. Afterwards the new item would count as owned, and each
    // prize would be taken for a duplicate.
    const bool isDuplicate = inventory.IsUnlocked(prize.ItemId);
    // Above 0 only when ForceOpenChest started the opening; a hurried chest was paid for earlier
    // and arrives here with 0.
    if (appliedPrice > 0 && inventory.CanAfford(InventoryLawnMower::CURRENCY_SOFT, appliedPrice))
        inventory.SpendCurrency(InventoryLawnMower::CURRENCY_SOFT, appliedPrice);
    inventory.AwardItem(prize, 1);
    if (isDuplicate) inventory.CoinsWon(inventory.GetResaleValue(prize));
    // The local saves come first and the cloud save point last, after the chest, the payment and
    // the prize have all been settled.
    inventory.Save();
    if (OfferManager* offers = Game::Offers()) offers->Save();
    if (Game* game = Game::Instance()) game->SaveGame(true);
    Tarn::GameTarn::TriggerCloudSavePoint();
    return isDuplicate;
}

// Finishes what SequenceOpenChest left open once the card is answered. It picks a delay and a
// destination, then takes the home path for a slot of 0 or more and the shop path for a negative
// one.
void GameStateHome::OnChestPrizeClosed(int slot, const CatalogItemDefinition* prize, bool isDuplicate,
                                       Tarn::DialogResult result) {
    UI* ui = UI::Get();
    if (!ui) return;
    float delay = CHEST_RETURN_DELAY;
    bool toEquip = false;
    if (isDuplicate) {
        // The resale coins were credited before the card, so only the counter has to run now. A
        // duplicate does not lead to the equip screen, whatever button closed the card.
        GameParent().StartRoutine(ui->SequenceShowAndTallyCash(false, false));
        delay = CHEST_DUPLICATE_DELAY;
    } else if (result == Tarn::DialogResult::OTHER && ui->EquipPanel() && prize) {
        // The item is marked now, ahead of the delayed change of screen, so that the equip panel
        // has its selection when it opens.
        ui->EquipPanel()->SetHighlightedItem(prize, UIEquip::HighlightItemOptions::SELECT);
        toEquip = true;
    }
    UIChestOpen* panel = UIChestOpen::Get();
    auto& tweens = GameParent().Tweens();
    if (slot >= 0) {
        if (UIHome* home = ui->Home()) home->ChestConsume(slot);
        if (toEquip) {
            tweens.DelayedCall(GameParent(), delay, [this] { HomeToEquip(); });
        } else {
            tweens.DelayedCall(GameParent(), delay, [] {
                if (UI* shown = UI::Get()) shown->ShowHome();
            });
            // The mower is made ready for input only when the player stays at home; on the way to
            // the equip screen it is left as it is.
            if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
        }
        if (panel) panel->HidePanel(true);
        Tarn::Sound::UnpauseMusic();
        return;
    }
    // The sub-state is tested when the delay ends, not when the card closes, because the player's
    // place may have changed by then. The panel is hidden after the screen change has begun, while
    // the chest in it goes at once, below.
    tweens.DelayedCall(GameParent(), delay, [this, toEquip] {
        UI* shown = UI::Get();
        if (!shown) return;
        if (toEquip && m_subState == SUB_STATE_SHOP) {
            SetSubState(SUB_STATE_EQUIP);
            SetMowerView(MowerView::EQUIP);
            shown->ShopToEquip();
        } else {
            shown->ReturnToShop();
        }
        if (UIChestOpen* open = UIChestOpen::Get()) open->HidePanel(true);
    });
    if (panel) panel->HideStoreChest();
    Tarn::Sound::UnpauseMusic();
}

// ---- Deferred store purchases ----

void GameStateHome::ListenForUnexpectedPurchases() {
    // Makes repeated calls harmless: one subscription is enough. The flag is set only after the
    // feature manager was found, so a call made too early can be repeated.
    if (m_listeningForPurchases) return;
    Tarn::FeatureManager* features = Tarn::GameTarn::FeatureManager();
    if (!features) return;
    m_listeningForPurchases = true;
    features->ListenForGameFeatureEvent(
        Tarn::GameFeatureEventTypes::IAP::OnUnexpectedPurchase,
        Tarn::GameFeatureEventCallback(this, [this](const std::string&, const void*, const Tarn::GameFeatureArgs&) {
            StoreOnUnexpectedPurchase();
        }));
}

// Handles one late purchase per call and chains itself through the dialog's closing until the
// store has none left. The tests all come before the pop, so a purchase that cannot be handled yet
// stays in the store's queue.
void GameStateHome::StoreOnUnexpectedPurchase() {
    auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>();
    if (!store) return;
    GameStateMachine* machine = Game::State();
    if (!machine || machine->CurrentStateID() != ID || !store->IsReady()) {
        // Away from home, or with the store not ready, the work is put off by this flag instead of
        // being done.
        m_restorePurchasesNextEntry = true;
        return;
    }
    std::optional<Tarn::StoreSave::ItemPurchase> purchase = store->PopUnexpectedPurchase();
    if (!purchase) return;
    // Paid out and saved now: the dialog may never be closed before the game is.
    if (InventoryLawnMower* inventory = Game::Inventory())
        if (const CatalogItemDefinition* item = inventory->GetCatalogItemById(purchase->productId)) {
            inventory->AwardItem(*item, 1);
            inventory->Save();
        }
    GameParent().SaveGame(true);
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!ui) return;
    const std::string title = store->GetProductTitleById(purchase->productId);
    ui->DialogManager().ShowDialogOk(
        Tarn::Localisation::Localise(DEFERRED_TITLE), Tarn::Localisation::LocaliseWithInsertions(DEFERRED_MSG, title),
        [this](Tarn::DialogResult) {
            if (UI* shown = UI::Get()) shown->TallyCash();
            // Several waiting purchases are told one after another.
            GameParent().Tweens().DelayedCall(GameParent(), DEFERRED_PURCHASE_GAP,
                                              [this] { StoreOnUnexpectedPurchase(); });
        },
        Tarn::UIDialogManager::BUTTONS);
}

// ---- Once a second at home ----

void GameStateHome::OnSecond() {
    UI* ui = UI::Get();
    UIHome* home = ui ? ui->Home() : nullptr;
    // What follows can open a dialog or restart the entry, so it waits until the home screen is
    // settled and nothing else has the player's attention.
    if (IsHomeSequenceRunning() || !home || !home->IsShowing() || !home->IsSettled() || IsDialogUp()) return;
    OfferManager* offers = Game::Offers();
    if (!offers || !offers->IsInited()) return;
    Level* level = GameParent().GetLevel();
    // A new day dawned while the player waited at home: the entry runs again, with the sunrise that readies the
    // lawn's daily-reward effects.
    if (offers->DailyRewards().IsNewDay() && level && !level->HasDailyRewardEffects()) {
        // Once the level has its daily-reward effects the test above fails, so the entry is not
        // started afresh every second.
        ui->HideHome();
        if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
        m_currentSequence = GameParent().StartRoutine(SequenceEnter());
        return;
    }
    IapSalesConfig& sales = offers->SalesConfig();
    InventoryLawnMower* inventory = Game::Inventory();
    // Null means that no sale needs announcing, which leaves this second free for the gift check.
    const std::string* target = sales.NeedsSaleStartPrompt() ? sales.GetFirstTargetItem() : nullptr;
    // A no-ads sale means nothing to a player who owns no-ads: the gifts go on.
    const bool ownedNoAds =
        target && InventoryLawnMower::IsNoAdsPurchase(*target) && inventory && inventory->HasPurchasedNoAds();
    if (!target || ownedNoAds) {
        if (GameEconomy* economy = Game::Economy())
            if (Tarn::OrielCentralClient* central = economy->OrielCentral()) central->AwardGiftIfRequired();
        return;
    }
    const std::string dialog =
        InventoryLawnMower::IsNoAdsPurchase(*target) ? UIDialogIapOffer::NO_ADS_DIALOG : UIDialogIapOffer::GEMS_DIALOG;
    UIDialogIapOffer::Show(
        [](Tarn::DialogResult) {
            // Noted when the dialog closes, whatever the answer, and through a fresh look at the
            // offer manager, as the dialog may stay open for long.
            if (OfferManager* o = Game::Offers()) o->SalesConfig().RegisterStartPromptShown();
        },
        *target, dialog);
}

} // namespace Game
