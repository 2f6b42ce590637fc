// The home state's part of the shop: going in and out, and the purchases the shop forwards.

#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/Sound.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/OfferManager.h"
#include "game/economy/StoreSpecials.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/equip/UIEquip.h"

namespace Game {

// Refuses unless the player is at home, with no home sequence running and no screen change under
// way. All the tests precede the first change, so that sub-state, mower and screens move together
// or not at all.
void GameStateHome::HomeToShop() {
    if (m_subState != SUB_STATE_HOME || m_currentSequence.IsRunning()) return;
    UI* ui = UI::Get();
    if (!ui || ui->IsTransitioning()) return;
    SetSubState(SUB_STATE_SHOP);
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
    ui->HomeToShop();
}

// Also refused while a shop purchase is still being played out, since that sequence uses the shop
// and may itself move on to the equip screen.
void GameStateHome::ShopToHome() {
    if (m_subState != SUB_STATE_SHOP || m_shopChestSequence.IsRunning()) return;
    UI* ui = UI::Get();
    if (!ui || ui->IsTransitioning()) return;
    SetSubState(SUB_STATE_HOME);
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    ui->ShopToHome();
}

// The caller hears false at once on failure, but true only at the end of SequenceShopPartToEquip,
// after the coins are counted and the screen has changed.
void GameStateHome::UITryPurchaseShopOffer(const CatalogItemDefinition& item, std::function<void(bool)> onComplete) {
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) {
        if (onComplete) onComplete(false);
        return;
    }
    inventory->DoPurchaseFlow(
        item, OfferModifiers::NONE,
        [this, onComplete](const InventoryLawnMower::PurchaseResult& result, const CatalogItemDefinition* bought) {
            if (!result.IsSuccessful() || !bought) {
                if (onComplete) onComplete(false);
                return;
            }
            if (OfferManager* offers = Game::Offers()) offers->Specials().ClaimPrizeSlot(bought->ItemId);
            // A purchase reaches the disk as it is made, whatever it was paid with.
            GameParent().SaveGame(true);
            Tarn::GameTarn::TriggerCloudSavePoint();
            UI* ui = UI::Get();
            // Selected before the sequence starts, so that the equip panel opens on the new part.
            if (UIEquip* equip = ui ? ui->EquipPanel() : nullptr)
                equip->SetHighlightedItem(bought, UIEquip::HighlightItemOptions::SELECT);
            m_shopChestSequence = GameParent().StartRoutine(SequenceShopPartToEquip(onComplete));
        });
}

// Takes the callback by value: the routine keeps its own copy across the waits, when the purchase
// callback that started it has long returned.
Engine::Routine GameStateHome::SequenceShopPartToEquip(std::function<void(bool)> onComplete) {
    UI* ui = UI::Get();
    if (ui) co_await ui->SequenceShowAndTallyCash(false, false);
    // Checked after the tally, which takes time. If the player is no longer in the shop the screen
    // stays as it is, and the caller is still told that the purchase succeeded.
    if (ui && ui->EquipPanel() && m_subState == SUB_STATE_SHOP) {
        SetEquipToUnseenItems();
        SetSubState(SUB_STATE_EQUIP);
        SetMowerView(MowerView::EQUIP);
        ui->ShopToEquip();
    }
    if (onComplete) onComplete(true);
}

void GameStateHome::UITryPurchaseChest(const CatalogItemDefinition& chest, OfferModifiers modifier,
                                       std::function<void(bool)> onComplete) {
    InventoryLawnMower* inventory = Game::Inventory();
    OfferManager* offers = Game::Offers();
    // A second purchase during an opening is turned down, because its sequence would replace the
    // handle of the one still running.
    if (!inventory || !offers || m_shopChestSequence.IsRunning()) {
        if (onComplete) onComplete(false);
        return;
    }
    inventory->DoPurchaseFlow(
        chest, modifier,
        [this, onComplete](const InventoryLawnMower::PurchaseResult& result, const CatalogItemDefinition* bought) {
            if (!result.IsSuccessful() || !bought) {
                if (onComplete) onComplete(false);
                return;
            }
            // The shop is told once payment is through; drawing, awarding and showing the prize
            // follow on their own.
            if (onComplete) onComplete(true);
            InventoryLawnMower* inv = Game::Inventory();
            OfferManager* o = Game::Offers();
            if (!inv || !o) return;
            const CatalogItemDefinition* reward = o->Chests().SelectChestReward(*bought);
            // Counted for each chest bought, even when no prize could be selected.
            GameParent().SetStat(StatDefines::CHESTS_OPENED, GameParent().GetStat(StatDefines::CHESTS_OPENED) + 1.f);
            bool duplicate = false;
            int resale = 0;
            if (reward) {
                // Asked before the reward is applied, or a new item would look like one already
                // owned.
                duplicate = inv->IsUnlocked(reward->ItemId);
                inv->ApplyReward(
                    InventoryLawnMower::AwardRecord(reward->ItemId, 1, InventoryLawnMower::AwardType::ITEM));
                if (duplicate) {
                    // For a duplicate worth 30, the coins go in now and -30 goes to the opening's
                    // counter, which thus runs to the total without them. OnChestPrizeClosed
                    // counts them in after the card.
                    resale = inv->GetResaleValue(*reward);
                    inv->CoinsWon(resale);
                }
            }
            inv->Save();
            o->Save();
            // Flushed before the opening shows the prize, which a restart must not choose again.
            GameParent().SaveGame(true);
            Tarn::GameTarn::TriggerCloudSavePoint();
            m_shopChestSequence = GameParent().StartRoutine(SequenceOpenShopChest(bought, reward, duplicate, -resale));
        });
}

// The caller is told the result before the save, and on failure the item it receives is whatever
// the purchase flow passed, which may be null. Only a success is saved.
void GameStateHome::UITryPurchaseIAP(const CatalogItemDefinition& item,
                                     std::function<void(const CatalogItemDefinition*, bool)> onComplete) {
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) {
        if (onComplete) onComplete(&item, false);
        return;
    }
    inventory->DoPurchaseFlow(
        item, OfferModifiers::NONE,
        [this, onComplete](const InventoryLawnMower::PurchaseResult& result, const CatalogItemDefinition* bought) {
            const bool success = result.IsSuccessful();
            if (onComplete) onComplete(bought, success);
            if (!success) return;
            GameParent().SaveGame(true);
            Tarn::GameTarn::TriggerCloudSavePoint();
        });
}

// Waits equally long before and after the shop is hidden, then runs the common opening. Slot -1
// marks a store chest, and the applied price 0 keeps it from being charged again.
Engine::Routine GameStateHome::SequenceOpenShopChest(const CatalogItemDefinition* chest,
                                                     const CatalogItemDefinition* reward, bool duplicate,
                                                     int priceTallyOffset) {
    co_await Engine::WaitSeconds(SHOP_CHEST_HIDE_WAIT);
    if (UI* ui = UI::Get()) ui->HideShop();
    co_await Engine::WaitSeconds(SHOP_CHEST_HIDE_WAIT);
    // Bought, counted and awarded already: the opening only shows it and answers its prize.
    co_await SequenceOpenChest(-1, reward, chest, duplicate, 0, priceTallyOffset);
}

} // namespace Game
