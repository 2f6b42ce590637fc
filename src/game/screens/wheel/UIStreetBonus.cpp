/*
 * Runs the bonus from layout to chest as one routine spread over many frames. DoSpin works out
 * both prize sets, lays the wheel out, queues the upgrades, then polls a flag that OnTapSpin sets.
 * The spin and the chest award are awaited in turn, so the caller's wait lasts until the chest
 * dialog closes. Init has to come first, since it has the wheel build its pegs and wedges.
 */
#include "game/screens/wheel/UIStreetBonus.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/screens/UI.h"
#include "game/screens/UIStreetProg.h"
#include "game/screens/wheel/UISpinner.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/world/StreetDefinition.h"
#include "game/world/StreetManager.h"

namespace Game {

void UIStreetBonus::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_titleOutline", m_titleOutline);
    Engine::LinkRef(v, "m_spinner", m_spinner);
    Engine::LinkRef(v, "m_spinButton", m_spinButton);
}

void UIStreetBonus::SetParent(UIStreetProg& parent) {
    m_parent = Engine::Ref<UIStreetProg>(&parent);
}

void UIStreetBonus::Init() {
    UIPanel::Init();
    if (UISpinner* spinner = m_spinner.Get()) spinner->Init();
}

// The street is taken by reference and read again after the first wait, so it must stay alive at
// least until then.
Engine::Routine UIStreetBonus::DoSpin(const StreetDefinition& currentStreet) {
    // Without this reset, the press from an earlier spin would end the wait for the button at
    // once.
    m_hasPressedSpin = false;
    if (UIButtonMowing* button = m_spinButton.Get()) button->HideButton();
    UISpinner* spinner = m_spinner.Get();
    if (!spinner) co_return;
    const StreetCompletePrizes basic = StreetManager::GetBasicStreetPrizes(currentStreet);
    m_prizes = StreetManager::CalculateStreetCompletePrizes(currentStreet, basic);
    const StreetCompletePrizes upgraded = m_prizes;
    // The wheel shows the basic prizes but aims at the upgraded set's winner, so both sets must
    // use the same wedge order. A refused layout ends here, before the panel shows, with no spin
    // and no chest.
    if (!spinner->InitSession(basic, upgraded.m_winningIndex)) co_return;
    ShowPanel(true);
    co_await Engine::WaitSeconds(SHOW_WAIT);

    const Engine::Ref<UISpinner> wheel(spinner);
    const int yards = currentStreet.GetNumYards();
    for (int i = 0; i < yards; ++i) {
        for (size_t j = 0; j < upgraded.m_prizes.size(); ++j) {
            // The prize's index doubles as its wedge number, and only the first prize found for a
            // yard is used.
            if (upgraded.m_prizes[j].yardNumber != i) continue;
            const UISpinnerPrizeDefinition prize = upgraded.m_prizes[j].GetSpinnerPrizeDefinition();
            const int wedge = static_cast<int>(j);
            Tweens().DelayedCall(*this, UPGRADE_DELAY, [wheel, wedge, prize] {
                if (UISpinner* s = wheel.Get()) s->UpgradePrize(wedge, prize);
                Tarn::Sound::Play(UPGRADE_SOUND);
            });
            break;
        }
        // Yards without a prize take their turn as well. With 5 yards the last upgrade is due 4 *
        // 0.2 + 1 = 1.8 seconds after the loop starts, and the button appears at about 5 * 0.2 + 1
        // = 2 seconds, just after it.
        co_await Engine::WaitSeconds(UPGRADE_STAGGER);
    }

    co_await Engine::WaitSeconds(SPIN_BUTTON_WAIT);
    if (UIButtonMowing* button = m_spinButton.Get()) button->ShowButton();
    m_waitingForSpin = true;
    while (!m_hasPressedSpin)
        co_await Engine::NextFrame{};
    m_waitingForSpin = false;
    if (UIButtonMowing* button = m_spinButton.Get()) button->HideButton();

    co_await spinner->DoSpinSequence(upgraded);
    co_await AwardChest();
}

Engine::Routine UIStreetBonus::AwardChest() {
    OfferManager* offers = Game::Offers();
    InventoryLawnMower* inventory = Game::Inventory();
    UI* ui = UI::Get();
    if (!offers || !inventory || !ui) co_return;
    ChestsInfo& chests = offers->Chests();
    // The slots only take a chest while one is free; a full row gets the coins alone.
    if (!chests.HasFreeSlots()) co_return;
    const CatalogItemDefinition* chest = inventory->GetCatalogItemById(chests.SelectChest());
    if (!chest) {
        Tarn::Logging::LogError("UIStreetBonus: the chest to win is not in the catalogue");
        co_return;
    }
    // The item is awarded as well as put in a slot; both steps use the same catalogue entry.
    inventory->AwardItem(*chest, 1);
    chests.AddChest(chest->ItemId);
    Tarn::UIDialogManager& dialogs = ui->DialogManager();
    DialogExtensions::ShowChestDialog(dialogs, *chest, DialogExtensions::Variations::WON_CHEST, OfferModifiers::NONE,
                                      [](Tarn::DialogResult) {});
    co_await dialogs.CoWaitForDialogClose();
}

} // namespace Game
