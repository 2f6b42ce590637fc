// The home screen's row of chest slots: arrivals, the open-now box under the unlocking chest, the chests'
// invitations, and the hand-over of a tap to the home state.

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "features/notifications/NotificationFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/TimeManager.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UITimerText.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UI.h"
#include "game/screens/UIChestButton.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIOnboarding.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIControlHint.h"

namespace Game {

namespace {

// Null until the OfferManager exists and is inited, so callers test the result. A non-null result
// also proves that ScreenEconomy::Offers() is non-null, which InitChestButtons and UpdateChests
// rely on when they ask about adverts.
ChestsInfo* Chests() {
    OfferManager* offers = ScreenEconomy::Offers();
    return offers && offers->IsInited() ? &offers->Chests() : nullptr;
}

GameStateHome* HomeState() {
    auto* machine = Game::State();
    return machine ? machine->GetCurrentState<GameStateHome>() : nullptr;
}

// These values index m_chestAppearEffects, so they must follow the order of that list.
enum AppearBurst { COMMON_BURST = 0, RARE_BURST = 1, EPIC_BURST = 2 };

} // namespace

// The registered callback holds this, so it must be gone before the screen is; HidePanel may not
// have run by then.
void UIHome::OnDestroy() {
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager(); time && m_onSecondRegistered)
        time->UnregisterOnSecond(*this);
    UIPanel::OnDestroy();
}

void UIHome::InitScreen() {
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager(); time && !m_onSecondRegistered) {
        time->RegisterOnSecond(*this, [this] { OnSecond(); });
        m_onSecondRegistered = true;
    }
    InitChestButtons();
}

// Waiting for m_isSettled keeps a tick from changing the box or acknowledging a chest while an
// entry is still playing.
void UIHome::OnSecond() {
    if (m_isSettled) UpdateChests();
}

// Takes any index, including the -1 that RunChestPoint passes when there are no chests, and gives
// null for one out of range.
UIChestButton* UIHome::ChestButton(int index) const {
    return index >= 0 && index < ChestButtonCount() ? m_chestButtons[static_cast<size_t>(index)].Get() : nullptr;
}

// The coin button is the fallback even when it is inactive, and the result is null if its link is
// empty. Whether the box around it is shown is for IsOpenNowShown to say.
UIButtonMowing* UIHome::VisibleOpenNow() const {
    UIButtonMowing* advert = m_openNowAdvert.Get();
    if (advert && advert->GetObject().IsActiveSelf()) return advert;
    return m_openNowCurrency.Get();
}

bool UIHome::IsOpenNowShown() const {
    const Engine::RectTransform* box = m_openNow.Get();
    return box && box->GetObject().IsActiveSelf();
}

const std::string& UIHome::ChestTimerText() const {
    static const std::string none;
    const Tarn::UITimerText* timer = m_chestTimer.Get();
    const Engine::UIText* text = timer ? timer->Text() : nullptr;
    return text ? text->Text() : none;
}

// Rebuilds the row from the chest data: the box goes off, each slot is set up, and the box moves
// to the unlocking chest. UpdateChests then decides whether it comes back on.
void UIHome::InitChestButtons() {
    ChestsInfo* chests = Chests();
    OfferManager* offers = ScreenEconomy::Offers();
    const bool advert = chests && offers->IsRewardedAdChestHurryAvailable(chests->GetCostToHurry());
    if (UIButtonMowing* button = m_openNowAdvert.Get()) button->GetObject().SetActive(advert);
    if (UIButtonMowing* button = m_openNowCurrency.Get()) button->GetObject().SetActive(!advert);
    if (Engine::RectTransform* box = m_openNow.Get()) box->GetObject().SetActive(false);
    for (auto& button : m_chestButtons)
        if (button) button->Setup(offers);
    // An unlocking chest that has not arrived yet gets no box; ShowNewChests calls this method
    // again once it has acknowledged the chest.
    if (chests && chests->IsHatching() && chests->GetHatchingAck() > ChestsInfo::ChestAckType::NONE)
        if (UIChestButton* hatching = ChestButton(chests->GetHatchingSlot()); hatching && m_openNow) {
            // The box rides with the slot, in front of its chest.
            Engine::Object& box = m_openNow->GetObject();
            box.SetParent(hatching->GetObject().Parent(), false);
            // The box already counts among the parent's children here, so size - 1 is the last
            // place: with 3 others there are 4 children, and it goes to index 3.
            box.SetSiblingIndex(box.Parent() ? box.Parent()->Children().size() - 1 : 0);
            m_openNow->SetAnchoredPosition({0.f, 0.f});
        }
    UpdateChests();
}

// Runs every second once the screen is settled, and at the end of each rebuild. Without an
// unlocking chest it hides the box; while that chest is opening or has yet to arrive, it returns
// and leaves the box as it is.
void UIHome::UpdateChests() {
    ChestsInfo* chests = Chests();
    Engine::RectTransform* box = m_openNow.Get();
    if (!chests || !chests->IsHatching()) {
        if (box) box->GetObject().SetActive(false);
        return;
    }
    UIChestButton* hatching = ChestButton(chests->GetHatchingSlot());
    if (!hatching || hatching->IsOpening() ||
        chests->GetSlotAck(chests->GetHatchingSlot()) == ChestsInfo::ChestAckType::NONE)
        return;
    const bool ready = chests->IsReadyToOpen();
    // Once the chest is ready the advert button goes off, which leaves the coin variant active
    // together with the ready text.
    const bool advert = !ready && ScreenEconomy::Offers()->IsRewardedAdChestHurryAvailable(chests->GetCostToHurry());
    if (UIButtonMowing* button = m_openNowAdvert.Get()) button->GetObject().SetActive(advert);
    if (UIButtonMowing* button = m_openNowCurrency.Get()) button->GetObject().SetActive(!advert);
    if (box) box->GetObject().SetActive(true);
    Tarn::UITimerText* timer = m_chestTimer.Get();
    if (!ready) {
        if (timer) timer->Set(chests->GetTimeTillHatch(), true, 2, true);
        return;
    }
    if (timer) timer->SetText(Tarn::Localisation::Localise(CHEST_READY));
    // The acknowledgement makes the ready animation play once: on the next tick the ack is above
    // APPEARED and this block is skipped.
    if (chests->GetHatchingAck() <= ChestsInfo::ChestAckType::APPEARED) {
        hatching->AnimateOnReady();
        chests->Acknowledge(chests->GetHatchingSlot(), ChestsInfo::ChestAckType::READY_TO_OPEN);
    }
}

void UIHome::OnTapChest(int index) {
    if (GameStateHome* home = HomeState()) home->UITapChest(index);
}

// The open-now button takes on the pressed look when the unlocking chest's slot is pressed; other
// slots change nothing here. The tap itself goes through OnTapChest.
void UIHome::OnChestButtonDown(int index) {
    ChestsInfo* chests = Chests();
    if (!chests || chests->GetHatchingSlot() != index) return;
    if (UIButtonMowing* button = VisibleOpenNow()) button->SetPressedState();
}

void UIHome::OnChestButtonUp(int index) {
    ChestsInfo* chests = Chests();
    if (!chests || chests->GetHatchingSlot() != index) return;
    if (UIButtonMowing* button = VisibleOpenNow()) button->SetUnpressedState();
}

void UIHome::StopBouncingChests() {
    ChestsInfo* chests = Chests();
    for (int i = 0; i < ChestButtonCount(); ++i)
        if (UIChestButton* button = ChestButton(i); button && chests && !chests->GetSlotItem(i).empty())
            button->StopBouncing(false);
}

void UIHome::ChestStartOpen(int chestIndex) {
    ChestsInfo* chests = Chests();
    if (chests && chests->GetHatchingSlot() == chestIndex) HideChestTimer();
    if (UIChestButton* button = ChestButton(chestIndex)) button->PrepForOpen();
    if (UIControlHint* hint = m_controlHint.Get()) hint->Hide();
}

void UIHome::HideChestTimer() {
    if (Engine::RectTransform* box = m_openNow.Get()) box->GetObject().SetActive(false);
}

// The time HidePanel returns is not waited for, so the chest starts to open while the rest shrinks
// away.
Engine::Routine UIHome::SequenceChestOpen(int chestIndex) {
    SetNonInteractive();
    HidePanel(true);
    Engine::Ref<UIChestButton> button = ChestButton(chestIndex);
    if (button) co_await button->AnimateOpen();
}

// The index is not needed, since the whole row is rebuilt. The player's answer comes later, so the
// callback captures nothing and looks the notification feature up itself; any result but YES
// counts as declined.
void UIHome::ChestStartUnlock(int) {
    InitChestButtons();
    OnboardingManager* onboarding = Game::Onboarding();
    UI* ui = UI::Get();
    if (!onboarding || !ui || !onboarding->ShouldTrigger(NOTIFICATION_PROMPT_POINT)) return;
    ui->DialogManager().ShowDialogYesNo(
        Tarn::Localisation::Localise(REMINDERS_TITLE), Tarn::Localisation::Localise(REMINDERS_MSG),
        [](Tarn::DialogResult result) {
            auto* notifications = Tarn::GameTarn::GetFeature<Tarn::NotificationFeature>();
            if (!notifications) return;
            notifications->SetNotificationsEnabledFromPrompt(result == Tarn::DialogResult::YES
                                                                 ? Tarn::NotificationState::ACCEPTED
                                                                 : Tarn::NotificationState::DECLINED_NEVER_REQUESTED);
        },
        Tarn::UIDialogManager::BUTTONS);
}

// The rebuild waits for the consume animation to end, because setting up the same button earlier
// could cut it short. With no button the delay is 0.
void UIHome::ChestConsume(int chestIndex) {
    UIChestButton* button = ChestButton(chestIndex);
    const float d = button ? button->AnimateConsume() : 0.f;
    Tweens().DelayedCall(*this, d, [this] { InitChestButtons(); });
}

// With slot 0 empty, slot 1 already seen and slot 2 holding an unseen rare chest, only slot 2
// plays, with burst 1. Chests() is asked again each round because time passes in the awaits.
Engine::Routine UIHome::ShowNewChests() {
    for (int i = 0; i < ChestButtonCount(); ++i) {
        ChestsInfo* chests = Chests();
        if (!chests) co_return;
        const std::string chest = chests->GetSlotItem(i);
        if (chest.empty() || chests->GetSlotAck(i) > ChestsInfo::ChestAckType::NONE) continue;
        size_t burst = COMMON_BURST;
        if (chest == ChestsInfo::GetChestItemByRarity(ChestsInfo::RarityType::RARE)) burst = RARE_BURST;
        if (chest == ChestsInfo::GetChestItemByRarity(ChestsInfo::RarityType::EPIC)) burst = EPIC_BURST;
        Engine::ParticleSystem* particles =
            burst < m_chestAppearEffects.size() ? m_chestAppearEffects[burst].Get() : nullptr;
        if (Engine::Ref<UIChestButton> button = ChestButton(i)) {
            co_await button->AnimateAppear(particles);
            // The button may have been destroyed during the animation, and the panel with it, so
            // the routine ends before touching any member.
            if (!button) co_return;
        }
        // This must come before the rebuild, which gives no box to a chest whose ack is still
        // NONE. It also keeps the next entry from playing the arrival again. A chest without a
        // button is acknowledged too.
        if (ChestsInfo* now = Chests()) now->Acknowledge(i, ChestsInfo::ChestAckType::APPEARED);
        InitChestButtons();
    }
}

// One kind of invitation at a time. A lightning chest comes first, and slot 0 counts, hence the
// test for >= 0. With no chest held, or one already unlocking, the swipe hint shows. Otherwise
// each held chest bounces.
void UIHome::InviteToAct() {
    ChestsInfo* chests = Chests();
    if (chests && chests->GetFirstLightningChest() >= 0) {
        if (UIChestButton* button = ChestButton(chests->GetFirstLightningChest())) button->AnimateReadyLoop();
        return;
    }
    if (!chests || !chests->HasOccupiedSlots() || chests->IsHatching()) {
        ShowControlHint();
        return;
    }
    for (int i = 0; i < ChestButtonCount(); ++i)
        if (UIChestButton* button = ChestButton(i); button && !chests->GetSlotItem(i).empty())
            button->AnimateReadyLoop();
}

bool UIHome::RunChestPoint(const std::string& point) {
    ChestsInfo* chests = Chests();
    // Any point other than LIGHTNING_POINT is taken for the second-chest one, so callers must
    // filter with IsChestPoint first.
    const int slot = !chests                    ? -1
                     : point == LIGHTNING_POINT ? chests->GetFirstLightningChest()
                                                : chests->GetFirstUnhatchingChestSlot();
    // A chest on its way open has left its slot; the note waits for the next entry.
    GameStateHome* home = HomeState();
    if ((home && home->IsOpeningChest()) || (ChestButton(slot) && ChestButton(slot)->IsOpening())) return false;
    if (!PointAtChest(point, slot)) {
        // The point stays for a later entry.
        Tarn::Logging::LogError(point == LIGHTNING_POINT ? "UIButton not found in Lightning chest tutorial."
                                                         : "UIButton not found in 2nd chest tutorial.");
        return false;
    }
    // Handed to Game instead of awaited, so the coins come while the note is up. The routine can
    // outlast this screen, so its body should keep off UIHome's instance members.
    if (point == SECOND_CHEST_POINT)
        if (Game* game = Game::Instance()) game->StartRoutine(GiveSecondChestCoins());
    return true;
}

// The tap target is looked for beside the chest button, among the direct children of their shared
// parent, and the first UIButtonMowing wins. If no child has one, target ends as null, since each
// step overwrites it.
bool UIHome::PointAtChest(const std::string& point, int slot) {
    UIChestButton* button = ChestButton(slot);
    Engine::Object* slotObject = button ? button->GetObject().Parent() : nullptr;
    UIButtonMowing* target = nullptr;
    if (slotObject)
        for (Engine::Object* child : slotObject->Children())
            if ((target = child->GetComponent<UIButtonMowing>())) break;
    UI* ui = UI::Get();
    if (!target || !ui || !ui->Onboarding()) return false;
    return ui->Onboarding()->DoSequence(point, &target->GetObject());
}

Engine::Routine UIHome::GiveSecondChestCoins() {
    co_await Engine::WaitRealSeconds(SECOND_CHEST_COINS_DELAY);
    if (InventoryLawnMower* inventory = Game::Inventory()) inventory->CoinsWon(SECOND_CHEST_COINS);
    if (OnboardingManager* onboarding = Game::Onboarding())
        onboarding->AcknowledgePoint(SECOND_CHEST_POINT, true, true);
    // The home screen flushed on entry, before this note: the coins and the note's being done are flushed
    // together now, so that a game closed from here neither loses the coins nor pays them twice.
    if (Game* game = Game::Instance()) game->SaveGame(true);
    // Comes after the save, so a game closed during the tally has already stored the coins.
    if (UI* ui = UI::Get()) co_await ui->SequenceShowAndTallyCash(false, true);
}

} // namespace Game
