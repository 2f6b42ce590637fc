// The UI root's sequences between lawns: the rating bubble, the picture-lawn label, the daily reward, the
// street sign and, at a street's end, the rank tally, the letter, the membership card, the rank gift and
// the credits.

#include "engine/canvas/UIText.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/analytics/AnalyticsFeature.h"
#include "framework/core/Logging.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UIDialogSetupCustom.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/Game.h"
#include "game/flow/GameCamera.h"
#include "game/flow/InputControlLegacy.h"
#include "game/flow/PlayerData.h"
#include "game/flow/ProgressManager.h"
#include "game/lawn/Mower.h"
#include "game/profile/UIMembershipDialog.h"
#include "game/profile/UIProgress.h"
#include "game/screens/UI.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIRewardedAd.h"
#include "game/screens/UIRewardedInterstitialAd.h"
#include "game/screens/equip/UIEquip.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/UIBackingAnimator.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIPanel.h"
#include "game/world/StreetDefinition.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Game {

using Tarn::Logging;
using Tarn::Sound;

namespace {

constexpr float RANK_PAUSE_SECONDS = 0.5f;
constexpr float BUBBLE_PAUSE_SECONDS = 0.5f;
/// The bubble floats above the house, but never off the top of the screen.
constexpr float BUBBLE_RAISE = 0.13f;
constexpr float BUBBLE_TOP = 0.85f;
constexpr float LABEL_DELAY_SECONDS = 0.5f;
constexpr float LABEL_GROW_SECONDS = 0.5f;
constexpr float LABEL_SHRINK_SECONDS = 0.25f;
constexpr float LABEL_READ_SECONDS = 4.f;
constexpr float CARD_MUSIC_FADE_SECONDS = 0.5f;
constexpr float CARD_SETTLE_SECONDS = 0.25f;
constexpr float CHEST_MUSIC_FADE_SECONDS = 2.f;
constexpr float FANFARE_DELAY_SECONDS = 0.5f;
constexpr float OFFER_RESULT_SECONDS = 1.5f;
constexpr int CREDITS_RANK = 20;
constexpr const char* MEMBERSHIP_DIALOG = "dialogMembership";
constexpr const char* CURRENCY_GIFT_TERM = "GAME/CURRENCY_DIALOG_BODY";
constexpr const char* CREDITS_DIALOG = "dialogCredits";
constexpr const char* MAIN_PLAYLIST = "playlistMain";
constexpr const char* PICTURE_TERMS = "LAWN_PICS/";
constexpr const char* PICTURE_DESCRIPTION_SUFFIX = "_DESC";

// Writes the local save first, then asks for a cloud save; without a game only the cloud request
// is made.
void SaveProgress() {
    if (Game* game = Game::Instance()) game->SaveGame(false);
    Tarn::GameTarn::TriggerCloudSavePoint();
}

} // namespace

// ---- After each lawn ----

Engine::Routine UI::SequenceLevelComplete(const StreetDefinition* street, const StreetDefinition* nextStreet,
                                          int yardCompleted, bool isLevelUpStreet) {
    // The daily reward comes before the street sign and the rank-up. It is skipped when there are
    // no offers, no reward for this lawn or no reward panel.
    if (OfferManager* offers = Game::Offers()) {
        const DailyRewardInfo::DailyReward reward = offers->DailyRewards().GetRewardForThisLawn();
        if (reward != DailyRewardInfo::DailyReward::NONE)
            if (UIDailyReward* daily = UIDailyReward::Get()) co_await daily->DoDailyRewardSequence(reward);
    }

    // Both progress values are copied here, before the sign and the rank sequence run, so later
    // steps compare the same two ranks. Without player data they stay at their defaults.
    Game* game = Game::Instance();
    ProgressInfo oldProgress;
    ProgressInfo newProgress;
    if (game && game->HasPlayerData()) {
        oldProgress = game->GetPlayerData().GetPreviousProgress();
        newProgress = game->GetPlayerData().GetCurrentProgress();
    }
    if (UIStreetProg* sign = m_streetProg.Get(); sign && street)
        co_await sign->ShowStreetProg(*street, yardCompleted, nextStreet, isLevelUpStreet);

    // With no next street there is no rank-up to show. This exit skips the end of the routine, so
    // it has to set the done flag itself.
    if (!nextStreet) {
        m_levelCompleteSequenceDone = true;
        co_return;
    }
    const GameFlowTesting* flow = Game::FlowTesting();
    if (!flow || flow->ShowLevelUps()) co_await SequenceRankUp(oldProgress, newProgress);

    // Reported after the rank-up has played, and also when the testing flow hides that sequence.
    if (oldProgress.rank != newProgress.rank)
        AnalyticsExtensions::OnLevelUp(Game::GetFeature<Tarn::AnalyticsFeature>(), newProgress.rank);
    m_levelCompleteSequenceDone = true;
}

// Takes both values by copy, as the routine goes on over many frames and must not depend on the
// caller's variables. The order is tally, letter, card, gift, credits; an unchanged rank stops
// after the tally.
Engine::Routine UI::SequenceRankUp(ProgressInfo oldProgress, ProgressInfo newProgress) {
    co_await Engine::WaitSeconds(RANK_PAUSE_SECONDS);
    // Before the first rank there is no bar to fill.
    if (oldProgress.rank >= 1) co_await SequenceProgressTally(oldProgress, newProgress);
    if (oldProgress.rank == newProgress.rank) co_return;

    InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* hat = nullptr;
    // Past MAX_LETTER_RANK there is neither letter nor card, and the hat stays null, so
    // SequenceRankGift goes on to a mower part or coins.
    if (newProgress.rank <= ProgressManager::MAX_LETTER_RANK) {
        const GameFlowTesting* flow = Game::FlowTesting();
        if (!flow || flow->ShowLetters()) co_await ShowLetter(ProgressManager::GetRankLetter(newProgress.rank));
        if (inventory) hat = inventory->GetNextLockedProgressHat(newProgress.rank);
        co_await ShowMembershipCard();
    }
    if (inventory) co_await SequenceRankGift(hat);

    // An exact match, so the credits follow the step to this rank and not the ranks after it.
    if (newProgress.rank == CREDITS_RANK) co_await SequenceCredits();
}

// Gives one gift, by preference: the hat if there is one, else a locked mower part, else coins.
Engine::Routine UI::SequenceRankGift(const CatalogItemDefinition* hat) {
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) co_return;
    Tarn::UIDialogManager& dialogs = DialogManager();

    if (hat) {
        // A card that could not be built never answers: the hat is the player's all the same, once.
        auto awarded = std::make_shared<bool>(false);
        // The dialog's callback and the call after the wait hold copies of this lambda, and the
        // shared flag makes them count as one. The item's id is copied and the inventory looked up
        // again, so the lambda relies on no pointer from this routine.
        auto award = [awarded, id = hat->ItemId] {
            if (*awarded) return;
            *awarded = true;
            if (InventoryLawnMower* owner = Game::Inventory()) owner->AwardItem(id, 1);
        };
        QueueItemCard(
            *hat, [award](Tarn::DialogResult) { award(); }, true);
        co_await dialogs.CoWaitForDialogClose();
        // Does nothing if the card has already answered.
        award();
        co_return;
    }

    if (const CatalogItemDefinition* part = inventory->GetHighLockedMowerPart()) {
        // Awarded and saved before the chest is shown, so leaving the game during the animation
        // does not cost the player the part. The chest is chosen to match the part's distribution.
        inventory->AwardItem(*part, 1);
        const CatalogItemDefinition* chest = inventory->GetLightningChest(InventoryLawnMower::GetDistribution(*part));
        SaveProgress();
        co_await SequenceAwardProgressChest(chest, part);
        co_return;
    }

    // Read once, so the sum named in the dialog is the sum paid.
    const int amount = inventory->GetRankUpPrize();
    auto paid = std::make_shared<bool>(false);
    auto pay = [paid, amount] {
        if (*paid) return;
        *paid = true;
        if (InventoryLawnMower* owner = Game::Inventory()) owner->CoinsWon(amount);
        SaveProgress();
    };
    DialogExtensions::ShowCurrencyDialog(
        dialogs, Tarn::StringTable::LocaliseWithInsertions(CURRENCY_GIFT_TERM, std::to_string(amount)),
        [pay](Tarn::DialogResult) { pay(); });
    co_await dialogs.CoWaitForDialogClose();
    // Pays if the dialog closed without an answer, and before the tally, so that the tally runs on
    // the new balance.
    pay();
    co_await SequenceShowAndTallyCash(true, false);
}

Engine::Routine UI::SequenceCredits() {
    Sound::StartMusic(MAIN_PLAYLIST);
    // Shared with the dialog's action, which could still be called after this routine has gone.
    auto ended = std::make_shared<bool>(false);
    auto setup = std::make_shared<Tarn::UIDialogSetupCustomDefault>();
    setup->customDialog = CREDITS_DIALOG;
    setup->action = [ended](Tarn::DialogResult) { *ended = true; };
    Tarn::UIDialogManager& dialogs = DialogManager();
    dialogs.QueueDialog(setup);
    // A credits dialog that could not be built is dropped from the queue without an answer.
    while (!*ended && (dialogs.IsDialogUp() || dialogs.IsDialogsOnStack()))
        co_await Engine::NextFrame{};
}

Engine::Routine UI::SequenceProgressTally(ProgressInfo oldProgress, ProgressInfo newProgress) {
    Engine::Object* holder = m_membershipCardHolder.Get();
    // Without a holder or a template the tally is left out, and the rank sequence carries on.
    if (!holder || !Engine::Templates::Shared().Exists(m_membershipCardTemplate)) co_return;
    holder->SetActive(true);
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_membershipCardTemplate, holder);
    UIProgress* card = object ? object->GetComponent<UIProgress>() : nullptr;
    if (card) {
        card->Init();
        co_await card->SequenceProgressTally(oldProgress, newProgress);
    }
    if (object) object->Destroy();
    // The holder is looked up again, as it may have gone while the tally was running.
    if (Engine::Object* shown = m_membershipCardHolder.Get()) shown->SetActive(false);
}

// Builds the card dialog, shows it with its sounds, waits for a press or for the dialog to
// disappear, then takes it down. Music is paused on the way in and resumed on the way out, so any
// new early exit between the two must resume it as well.
Engine::Routine UI::ShowMembershipCard() {
    if (!Engine::Templates::Shared().Exists(MEMBERSHIP_DIALOG)) {
        Logging::LogError("Couldn't load dialogMembership resource");
        co_return;
    }
    Engine::Object* dialog = AddPanelObject(MEMBERSHIP_DIALOG);
    if (!dialog) {
        Logging::LogError("Couldn't load dialogMembership resource");
        co_return;
    }
    // Tracks the dialog over the waits below; it turns empty if something else destroys the
    // object.
    Engine::Ref<Engine::Object> ref(dialog);
    UIPanel* panel = nullptr;
    // UIProgress is itself a UIPanel, so it would turn up in this search. It is passed over to
    // find the panel around it, whose ShowPanel and HidePanel give the times to wait.
    for (UIPanel* candidate : dialog->GetComponentsInChildren<UIPanel>())
        if (candidate->GetObject().IsActiveInHierarchy() && !dynamic_cast<UIProgress*>(candidate)) {
            panel = candidate;
            break;
        }
    if (panel) panel->Init();
    const auto cards = dialog->GetComponentsInChildren<UIProgress>(true);
    // The card is optional: without it the dialog still opens and waits for its button.
    UIProgress* card = cards.empty() ? nullptr : cards.front();
    if (card) {
        card->Init();
        if (Game* game = Game::Instance(); game && game->HasPlayerData())
            card->SetInfo(game->GetPlayerData().GetCurrentProgress());
        static_cast<UIPanel*>(card)->SetEnabled();
    }
    UIBackingAnimator* backing = dialog->GetComponent<UIBackingAnimator>();
    if (backing) {
        backing->Init();
        backing->FadeIn();
    }
    Sound::Play("bigReward");
    if (UIMembershipDialog* effects = dialog->GetComponent<UIMembershipDialog>()) effects->DoEffect();
    Sound::Play("pop");
    Sound::PauseMusic(CARD_MUSIC_FADE_SECONDS);
    // ShowPanel returns the length of its animation in seconds, so the fanfare waits for that and
    // a further CARD_SETTLE_SECONDS.
    if (panel) co_await Engine::WaitSeconds(panel->ShowPanel(true));
    co_await Engine::WaitSeconds(CARD_SETTLE_SECONDS);

    Sound::Play("fanfare2");
    auto pressed = std::make_shared<bool>(false);
    const auto buttons = dialog->GetComponentsInChildren<UIButtonMowing>(true);
    // A dialog without buttons could never be pressed, so it counts as pressed at once; otherwise
    // the loop below would hold up the whole sequence.
    if (buttons.empty())
        *pressed = true;
    else
        buttons.front()->OnClicked().Subscribe(*buttons.front(), [pressed] { *pressed = true; });
    while (!*pressed && ref)
        co_await Engine::NextFrame{};

    // The panel belongs to the dialog, so it is touched only while the dialog still exists.
    if (Engine::Object* shown = ref.Get()) {
        if (UIBackingAnimator* fading = shown->GetComponent<UIBackingAnimator>()) fading->FadeOut();
        if (panel) co_await Engine::WaitSeconds(panel->HidePanel(true));
    }
    // Outside the check, so the music comes back even when the dialog was destroyed early.
    Sound::UnpauseMusic();
    if (Engine::Object* shown = ref.Get()) shown->Destroy();
}

Engine::Routine UI::ShowLetter(Letter letter) {
    // A letter without text is skipped, so no empty panel opens.
    if (letter.text.empty()) co_return;
    if (UILetter* panel = m_letter.Get()) co_await panel->ShowLetter(std::move(letter));
}

// Opens the chest, presents the prize on a card and then clears the chest away. It awards nothing:
// SequenceRankGift has done so already, which is why the card's callback is empty.
Engine::Routine UI::SequenceAwardProgressChest(const CatalogItemDefinition* chest, const CatalogItemDefinition* prize) {
    UIChestOpen* panel = UIChestOpen::Get();
    Sound::PauseMusic(CHEST_MUSIC_FADE_SECONDS);
    // Without a panel or a chest the opening is skipped, but the prize card is still shown.
    if (panel && chest) {
        panel->ShowPanel(false);
        panel->PrepStoreChest(chest->ItemId);
        panel->ShowBacking(true);
        co_await panel->SequenceStoreChestOpen();
    }
    if (prize) {
        Sound::Play("bigReward");
        Sound::Play("pop");
        const bool special =
            InventoryLawnMower::GetDistribution(*prize) != InventoryLawnMower::ItemDistribution::NORMAL;
        // The fanfare starts half a second after the two sounds above; a part outside the NORMAL
        // distribution gets the second one.
        Sound::Play(special ? "fanfare2" : "fanfare", 1.f, {}, FANFARE_DELAY_SECONDS);
        QueueItemCard(
            *prize, [](Tarn::DialogResult) {}, false);
    } else {
        Logging::LogError("No item in chest!");
    }
    co_await DialogManager().CoWaitForDialogClose();
    Sound::UnpauseMusic();
    if (panel) {
        if (UIChest* shown = panel->StoreChest()) shown->AnimateConsume();
        // Leaves time for the chest's consume animation before the panel around it is hidden.
        co_await Engine::WaitSeconds(UIChest::CONSUME_SECONDS);
        panel->HidePanel(true);
    }
}

// ---- The rating bubble and the picture label ----

Engine::Routine UI::SequenceGoodJob(Engine::Vec2 housePos, float rating) {
    // The pauses before and after the bubble are kept even without a camera or a bubble, so the
    // sequence then still takes one second.
    co_await Engine::WaitSeconds(BUBBLE_PAUSE_SECONDS);
    GameCamera* rig = Game::GetCamera();
    Engine::Camera* camera = rig ? rig->Camera() : nullptr;
    UIHouseBubble* bubble = m_houseBubble.Get();
    if (camera && bubble) {
        // The house is converted from world to viewport units, in which the raise and the cap are
        // given. A house at height 0.6 puts the bubble at 0.73; at 0.8 the sum would be 0.93, so
        // it is held at 0.85.
        const Engine::Vec3 view = camera->WorldToViewportPoint({housePos.x, housePos.y, 0.f});
        co_await bubble->ShowBubble({view.x, std::min(view.y + BUBBLE_RAISE, BUBBLE_TOP)}, rating);
    }
    co_await Engine::WaitSeconds(BUBBLE_PAUSE_SECONDS);
}

Engine::Routine UI::SequenceLawnPictureLabel(const StreetDefinition& street) {
    // The upper-case resource name forms the text keys: a picture called duck gives LAWN_PICS/DUCK
    // for the title and LAWN_PICS/DUCK_DESC for the description. The street is not read after the
    // first wait.
    std::string picture = street.PictureResource();
    std::transform(picture.begin(), picture.end(), picture.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Engine::Object* label = m_pictureLabel.Get();
    if (label) {
        // Scaled to zero before it is activated, so the label does not appear at full size ahead
        // of its delayed growth.
        label->SetLocalScale(Engine::Vec3(0.f));
        label->SetActive(true);
        Tweens().Scale(*label, 1.f, LABEL_GROW_SECONDS).Ease(Engine::Ease::OutBack).Delay(LABEL_DELAY_SECONDS);
        if (Engine::UIText* title = m_pictureLabelTitle.Get())
            Tarn::ExtensionsUI::SetLocalisionTerm(&title->GetObject(), PICTURE_TERMS + picture);
        if (Engine::UIText* description = m_pictureLabelDescription.Get())
            Tarn::ExtensionsUI::SetLocalisionTerm(&description->GetObject(),
                                                  PICTURE_TERMS + picture + PICTURE_DESCRIPTION_SUFFIX);
    }
    // Counted from the start of the tween: after 0.5 seconds of delay and 0.5 of growth, about 3
    // seconds are left to read before a press is accepted.
    co_await Engine::WaitSeconds(LABEL_READ_SECONDS);

    UILevelAdmire* admire = m_levelAdmire.Get();
    if (admire) admire->Show();
    // A press over the UI counts here too, whereas SequenceYardAdmire passes false and ignores
    // such presses.
    co_await WaitForClick(true);
    if (admire) admire->Hide();
    if (Engine::Object* shown = m_pictureLabel.Get()) {
        Engine::Ref<Engine::Object> ref(shown);
        // The label is switched off once it has shrunk. The routine does not wait for that, so the
        // callback checks that the label still exists.
        Tweens().Scale(*shown, 0.f, LABEL_SHRINK_SECONDS).Ease(Engine::Ease::InBack).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

Engine::Routine UI::SequenceYardAdmire() {
    UILevelAdmire* admire = m_levelAdmire.Get();
    if (admire) admire->Show();
    co_await WaitForClick(false);
    if (UILevelAdmire* shown = m_levelAdmire.Get()) shown->Hide();
}

// Looks at the pointer once a frame and returns on a press. It tests for held and not for newly
// pressed, so a finger that is already down ends the wait at once.
Engine::Routine UI::WaitForClick(bool ignoreUI) {
    while (true) {
        Game* game = Game::Instance();
        const Engine::PointerInput* pointer = game ? game->Pointer() : nullptr;
        // Without a game or pointer no press could arrive, so it returns at once and does not
        // block the sequence.
        if (!pointer) co_return;
        if (pointer->IsHeld()) {
            const InputControlLegacy* input = Game::InputMan();
            // Without an input control there is nothing to tell whether the press is over the UI,
            // so the press is accepted.
            if (ignoreUI || !input || !input->IsInputOverUI(*pointer)) co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void UI::QueueItemCard(const CatalogItemDefinition& item, std::function<void(Tarn::DialogResult)> onResult,
                       bool darkness) {
    // The hat is photographed in the equip screen's part booth, as the shop's cards are.
    ItemRenderCamBase* booth = EquipPanel() ? EquipPanel()->PartRenderCam() : nullptr;
    UIDialogItemOffer::Show(&item, OfferModifiers::NONE, UIDialogItemOffer::Variations::PROGRESS, booth,
                            std::move(onResult), darkness);
}

// ---- Advert offers between lawns ----

void UI::ShowRewardedAdOffer(std::function<void(Tarn::DialogResult)> onAccept, int rewardAmount) {
    // The prompt is reused between offers; SetAcceptAction replaces the callback and the coin
    // amount of the last one.
    if (UIRewardedAd* offer = m_rewardedAd.Get()) {
        offer->ShowPanel(true);
        offer->SetAcceptAction(std::move(onAccept), rewardAmount);
    }
}

void UI::ShowRewardedInterstitialAdOffer(std::function<void(Tarn::DialogResult)> onAccept, int rewardAmount) {
    if (UIRewardedInterstitialAd* offer = m_rewardedInterstitial.Get()) {
        // SetAcceptAction also restarts the countdown and clears the earlier answer, so this
        // prompt needs the call each time it is shown.
        offer->ShowPanel(true);
        offer->SetAcceptAction(std::move(onAccept), rewardAmount);
    }
}

void UI::HideRewardedAdOffer() {
    // Up is as interactive as the prompt gets: it has no raycaster of its own to switch.
    if (UIRewardedAd* offer = m_rewardedAd.Get(); offer && offer->IsShowing()) {
        // Unsubscribed before hiding starts, so a press on a button during the hide animation
        // gives no second answer.
        offer->RemoveAllAcceptActions();
        offer->HidePanel(true);
    }
    // The advert that paused the game over this prompt has ended, whatever the prompt was doing.
    if (Game* game = Game::Instance()) game->SetGamePaused(false);
}

void UI::HideRewardedInterstitialAdOffer() {
    // A delayed hide that arrives after the prompt is already down does nothing.
    if (UIRewardedInterstitialAd* offer = m_rewardedInterstitial.Get(); offer && offer->IsShowing()) {
        offer->RemoveAllAcceptActions();
        offer->HidePanel(true);
    }
}

void UI::ShowRewardedAdSucessState() {
    // Sound is unmuted for either outcome and does not depend on the prompt being linked. The four
    // result methods differ in the prompt and look they use, and each leaves the hiding to
    // HideOfferLater.
    Sound::Mute(false);
    if (UIRewardedAd* offer = m_rewardedAd.Get()) offer->ShowSucessState();
    HideOfferLater(false);
}

void UI::ShowRewardedAdFailState() {
    if (UIRewardedAd* offer = m_rewardedAd.Get()) offer->ShowFailState();
    Sound::Mute(false);
    HideOfferLater(false);
}

void UI::ShowRewardedInterstitialSucessState() {
    Sound::Mute(false);
    if (UIRewardedInterstitialAd* offer = m_rewardedInterstitial.Get()) offer->ShowSucessState();
    HideOfferLater(true);
}

void UI::ShowRewardedInterstitialFailState() {
    if (UIRewardedInterstitialAd* offer = m_rewardedInterstitial.Get()) offer->ShowFailState();
    Sound::Mute(false);
    HideOfferLater(true);
}

// The result icon starts to grow after 0.25 seconds and takes 0.3, so of these 1.5 seconds about
// 0.95 remain to see it at full size. Shortening the time below 0.55 would hide the prompt in the
// middle of the animation.
void UI::HideOfferLater(bool interstitial) {
    // Real time: the game may still be paused behind the prompt.
    Tweens()
        .DelayedCall(*this, OFFER_RESULT_SECONDS,
                     [this, interstitial] {
                         if (interstitial)
                             HideRewardedInterstitialAdOffer();
                         else
                             HideRewardedAdOffer();
                     })
        .Unscaled();
}

// ---- New street and tutorial ----

Engine::Routine UI::SequenceShowAndTallyCash(bool hideOnComplete, bool ignoreTimeScale) {
    // Without a tally panel the routine ends at once, so the sequence that awaits it goes straight
    // on.
    if (UICashTally* cash = m_cashTally.Get())
        co_await cash->ShowAndTally(hideOnComplete, ignoreTimeScale, 0, TALLY_VIEWING_SECONDS);
}

Engine::Routine UI::DoNewStreetSequence() {
    // Finishes when the home panel's own routine does, or immediately if no home panel is linked.
    if (UIHome* home = m_home.Get()) co_await home->ShowHome(true);
}

} // namespace Game
