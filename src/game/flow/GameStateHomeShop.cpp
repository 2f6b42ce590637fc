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

namespace Game {

void GameStateHome::HomeToShop() {
    if (m_subState != SUB_STATE_HOME || m_currentSequence.IsRunning()) return;
    UI* ui = UI::Get();
    if (!ui || ui->IsTransitioning()) return;
    m_subState = SUB_STATE_SHOP;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
    ui->HomeToShop();
}

void GameStateHome::ShopToHome() {
    if (m_subState != SUB_STATE_SHOP || m_shopChestSequence.IsRunning()) return;
    UI* ui = UI::Get();
    if (!ui || ui->IsTransitioning()) return;
    m_subState = SUB_STATE_HOME;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    ui->ShopToHome();
}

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
            GameParent().SaveGame(false);
            Tarn::GameTarn::TriggerCloudSavePoint();
            if (UI* ui = UI::Get()) ui->TallyCash();
            if (onComplete) onComplete(true);
        });
}

void GameStateHome::UITryPurchaseChest(const CatalogItemDefinition& chest, OfferModifiers modifier,
                                       std::function<void(bool)> onComplete) {
    InventoryLawnMower* inventory = Game::Inventory();
    OfferManager* offers = Game::Offers();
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
            if (onComplete) onComplete(true);
            InventoryLawnMower* inv = Game::Inventory();
            OfferManager* o = Game::Offers();
            if (!inv || !o) return;
            const CatalogItemDefinition* reward = o->Chests().SelectChestReward(*bought);
            GameParent().SetStat(StatDefines::CHESTS_OPENED, GameParent().GetStat(StatDefines::CHESTS_OPENED) + 1.f);
            bool duplicate = false;
            if (reward) {
                duplicate = inv->IsUnlocked(reward->ItemId);
                inv->ApplyReward(
                    InventoryLawnMower::AwardRecord(reward->ItemId, 1, InventoryLawnMower::AwardType::ITEM));
                if (duplicate) inv->CoinsWon(inv->GetResaleValue(*reward));
            }
            inv->Save();
            o->Save();
            GameParent().SaveGame(false);
            Tarn::GameTarn::TriggerCloudSavePoint();
            m_shopChestSequence = GameParent().StartRoutine(
                SequenceOpenShopChest(bought->ItemId, reward ? reward->ItemId : std::string(), duplicate));
        });
}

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

Engine::Routine GameStateHome::SequenceOpenShopChest(std::string chestId, std::string rewardId, bool duplicate) {
    co_await Engine::WaitSeconds(SHOP_CHEST_HIDE_WAIT);
    UI* ui = UI::Get();
    if (ui) ui->HideShop();
    co_await Engine::WaitSeconds(SHOP_CHEST_HIDE_WAIT);
    UIChestOpen* panel = UIChestOpen::Get();
    if (panel) {
        panel->ShowPanel();
        panel->ShowBacking(true);
        panel->PrepStoreChest(chestId);
        co_await panel->SequenceStoreChestOpen();
    }
    Tarn::Sound::Play("chestOpen");
    InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* reward = inventory ? inventory->GetCatalogItemById(rewardId) : nullptr;
    if (reward) {
        // The answer may come after this routine has gone; it is kept apart from it.
        auto closed = std::make_shared<bool>(false);
        UIDialogItemOffer::Show(reward, OfferModifiers::NONE,
                                duplicate ? UIDialogItemOffer::Variations::CHEST_REWARD_DUPLICATE
                                          : UIDialogItemOffer::Variations::CHEST_REWARD_NEW,
                                [closed, rewardId](Tarn::DialogResult result) {
                                    *closed = true;
                                    InventoryLawnMower* inv = Game::Inventory();
                                    if (result != Tarn::DialogResult::OTHER || !inv) return;
                                    inv->EquipOwnedItem(rewardId);
                                    inv->Save();
                                });
        while (!*closed)
            co_await Engine::NextFrame{};
    }
    if (panel) {
        panel->HideStoreChest();
        co_await Engine::WaitSeconds(panel->HidePanel());
    }
    if (ui) ui->ReturnToShop();
}

} // namespace Game
