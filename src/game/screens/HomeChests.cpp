/*
 * Runs the row of chest slots, from a tap to the reward. Init hands every button a callback into
 * OnSlot, which asks ActionFor what the tap means and then starts, hurries or opens the chest. The
 * slot state lives in the offer manager's ChestsInfo, and Refresh copies it back to the buttons.
 * Opening runs as a routine held in m_openTask, and taps are ignored while it runs.
 */
#include "game/screens/HomeChests.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UIChestOpen.h"

namespace Game {

namespace {
constexpr float HOLD_SECONDS = 1.f;
constexpr float SHOW_FROM = 0.5f;
constexpr float SHOW_SECONDS = 0.3f;
constexpr float SHOW_OVERSHOOT = 0.5f;
} // namespace

void HomeChests::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "m_buttons", m_buttons);
    Engine::LinkRef(v, "m_chestOpen", m_chestOpen);
}

void HomeChests::Init() {
    if (UIChestOpen* panel = m_chestOpen.Get()) panel->Init();
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (UIChestButton* button = m_buttons[i].Get())
            button->Init([this](int slot, UIChestButton::Press press) { OnSlot(slot, press); }, static_cast<int>(i));
}

void HomeChests::Show() {
    Engine::Object& row = GetObject();
    // A shrink still running from Hide would pull against this growth, so it is cancelled first.
    // The row then grows from half size to full and passes it briefly through OutBack.
    Tweens().Cancel(row);
    row.SetLocalScale(Engine::Vec3(SHOW_FROM));
    Tweens().Scale(row, 1.f, SHOW_SECONDS).Ease(Engine::Ease::OutBack).Overshoot(SHOW_OVERSHOOT);
    Refresh();
}

void HomeChests::Hide() {
    Engine::Object& row = GetObject();
    Tweens().Cancel(row);
    Tweens().Scale(row, 0.f, SHOW_SECONDS).Ease(Engine::Ease::InBack);
}

void HomeChests::Refresh() {
    OfferManager* offers = ScreenEconomy::Offers();
    // Buttons in the middle of an opening are left out, so a refresh does not disturb their
    // animation.
    for (auto& ref : m_buttons)
        if (UIChestButton* button = ref.Get(); button && !button->IsOpening()) {
            button->Setup(offers);
            // A chest seen here for the first time arrives with its motion, then counts as seen.
            if (offers && offers->IsInited() && !offers->Chests().GetSlotItem(button->Index()).empty() &&
                offers->Chests().GetSlotAck(button->Index()) == ChestsInfo::ChestAckType::NONE) {
                // Marked before the motion starts, so a Refresh during it does not start a second
                // one.
                offers->Chests().Acknowledge(button->Index(), ChestsInfo::ChestAckType::APPEARED);
                button->StartRoutine(button->AnimateAppear(nullptr));
            }
        }
}

// The order of the tests matters: the hatching slot is judged before the others. If slot 1 hatches
// at a hurry cost of 30, 30 coins give HURRY and 29 give SHORT_OF_COINS. Meanwhile a filled slot 2
// gives NONE, unless it holds a lightning chest, which opens at once.
HomeChests::Action HomeChests::ActionFor(OfferManager& offers, int slot) {
    if (!offers.IsInited()) return Action::NONE;
    ChestsInfo& chests = offers.Chests();
    if (chests.GetSlotItem(slot).empty()) return Action::NONE;
    if (chests.GetHatchingSlot() == slot) {
        if (chests.IsReadyToOpen()) return Action::OPEN;
        return offers.Inventory().TotalCash() >= chests.GetCostToHurry() ? Action::HURRY : Action::SHORT_OF_COINS;
    }
    if (chests.IsLightningChest(slot)) return Action::OPEN;
    return chests.IsHatching() ? Action::NONE : Action::START_UNLOCK;
}

void HomeChests::OnSlot(int slot, UIChestButton::Press press) {
    if (press != UIChestButton::Press::TAP || IsOpening()) return;
    OfferManager* offers = ScreenEconomy::Offers();
    if (!offers) return;
    ChestsInfo& chests = offers->Chests();
    switch (ActionFor(*offers, slot)) {
    case Action::START_UNLOCK:
        chests.StartHatchingChest(slot);
        Tarn::Sound::Play("pop");
        break;
    case Action::HURRY:
        // The spend can still be refused, and then nothing is hurried, saved or refreshed.
        if (!offers->Inventory().SpendCurrency(InventoryLawnMower::CURRENCY_SOFT, chests.GetCostToHurry())) return;
        chests.HurryHatching();
        Tarn::Sound::Play("reward0");
        break;
    case Action::OPEN:
        m_openTask = StartRoutine(OpenChest(slot));
        return;
    case Action::SHORT_OF_COINS:
        Tarn::Sound::Play("hidePanel");
        return;
    case Action::NONE:
        return;
    }
    // Reached after a started unlock or a paid hurry; OpenChest does its own saving and
    // refreshing.
    offers->Save();
    Refresh();
}

Engine::Routine HomeChests::OpenChest(int slot) {
    OfferManager* offers = ScreenEconomy::Offers();
    UIChestButton* button = slot < static_cast<int>(m_buttons.size()) ? m_buttons[slot].Get() : nullptr;
    UIChestOpen* panel = UIChestOpen::Get();
    if (!offers || !button) co_return;
    ChestsInfo& chests = offers->Chests();
    // Slot state and item id are taken before the animation, because the choice of reward and the
    // way the slot is closed both depend on them.
    const bool unlocking = chests.GetHatchingSlot() == slot;
    const std::string chestId = chests.GetSlotItem(slot);
    if (panel) {
        panel->ShowPanel();
        panel->ShowBacking(true);
    }
    button->PrepForOpen();
    co_await button->AnimateOpen();
    const CatalogItemDefinition* chest = offers->Inventory().GetCatalogItemById(chestId);
    const CatalogItemDefinition* reward = unlocking ? chests.SelectHatchingChestReward()
                                          : chest   ? chests.SelectChestReward(*chest)
                                                    : nullptr;
    m_lastReward = reward ? reward->ItemId : std::string();
    if (reward)
        offers->Inventory().ApplyReward(
            InventoryLawnMower::AwardRecord(reward->ItemId, 1, InventoryLawnMower::AwardType::ITEM));
    if (unlocking)
        chests.FinalizeHatching();
    else
        chests.ForceOpenChest(slot);
    // Saved before the hold and the closing animations, so the reward and the emptied slot do not
    // depend on those finishing.
    offers->Inventory().Save();
    offers->Save();
    Tarn::Sound::Play("fanfare");
    co_await Engine::WaitSeconds(HOLD_SECONDS);
    co_await Engine::WaitSeconds(button->AnimateConsume());
    if (panel) co_await Engine::WaitSeconds(panel->HidePanel());
    button->ResetChest();
    Refresh();
}

} // namespace Game
