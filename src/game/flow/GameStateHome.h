#pragma once
/// The state "home": the yard to be mowed, the mower waiting at the street and the home screen. Its
/// entry sequence builds the lawn when the app starts, frames it, brings the home screen in and leaves
/// the game idle and waiting for the player's upward swipe; a swipe that is accepted hands over to
/// "mowing". The first game ever runs the intro, the rider choice and the guided first lawn instead.
/// From the home screen the player can step into a sub-screen (the options); the swipe starts mowing
/// only in the sub-state "home".

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tracked.h"
#include "framework/ui/DialogResult.h"
#include "game/economy/OfferDefines.h"
#include "game/flow/GameStateMachine.h"

#include <functional>
#include <string>

namespace Game {

class CatalogItemDefinition;
class ChestsInfo;
class InventoryLawnMower;
class Mower;
class UI;

class GameStateHome : public GameStateMachine::GameStateBase {
public:
    static constexpr const char* ID = "home";
    static constexpr const char* SUB_STATE_HOME = "home";
    static constexpr const char* SUB_STATE_OPTIONS = "options";
    static constexpr const char* SUB_STATE_PROFILE = "profile";
    /// The first-ever game looks down at the yard from here, off the level, before its intro.
    static constexpr float FIRST_GAME_CAMERA_OFFSET[3] = {2.f, 3.1f, -20.f};
    static constexpr float FIRST_GAME_CAMERA_ANGLE = -83.f;
    static constexpr int FIRST_ENTRY_WAIT_FRAMES = 3;
    static constexpr float ENGINE_START_WAIT = 0.5f;
    /// The sunrise of a new day: the music fades out, the sun comes up with the rooster, the lawn takes the daily
    /// reward's look, a chime; the music comes back a little after.
    static constexpr float SUNRISE_MUSIC_FADE = 2.f;
    static constexpr float SUNRISE_START_WAIT = 1.f;
    static constexpr float SUNRISE_EFFECTS_WAIT = 0.5f;
    static constexpr float SUNRISE_CHIME_WAIT = 1.5f;
    static constexpr float NEW_DAY_MUSIC_DELAY = 0.8f;
    static constexpr float ENTRY_FLASH_SECONDS = 0.6f;
    static constexpr float ENTRY_FLASH_DELAY = 0.1f;
    /// The first-ever game's mower stands askew at the kerb before the intro turns it to the yard.
    static constexpr float FIRST_GAME_MOWER_ANGLE = -60.f;
    static constexpr float INTRO_CAMERA_SECONDS = 6.f;
    static constexpr float INTRO_PAUSE = 1.5f;
    static constexpr float NO_INTRO_PAUSE = 1.f;
    static constexpr float INTRO_FADE_WAIT = 3.f;
    static constexpr float TUTORIAL_CAMERA_SECONDS = 1.f;
    static constexpr float MOWER_FACES_YARD_ANGLE = 90.f;
    static constexpr float LETS_GO_WAIT = 1.f;
    static constexpr const char* TUTORIAL_BLOCKER = "tutorialBlocker";
    static constexpr const char* TUTORIAL_TAG = "Tutorial";
    static constexpr const char* MUSIC_PLAYLIST = "playlistMain";
    /// Before the first question about age the game waits this long (device time) for the region to be known.
    static constexpr float CONSENT_REGION_WAIT = 2.f;
    static constexpr float CONSENT_DIALOG_DELAY = 0.1f;
    static constexpr const char* AGE_GATE_DIALOG = "dialogAgeGateScreen";
    static constexpr const char* SERVER_CONSENT_DIALOG = "dialogServerConsentScreen";
    static constexpr const char* SERVER_CONSENT_TITLE = "GAME/GDPR_SERVERCONSENT_TITLE";
    /// After an update, once a version: what the new version brings, titled with its version string.
    static constexpr const char* WHATS_NEW_DIALOG = "dialogWhatsNew";
    static constexpr const char* WHATS_NEW_TITLE = "GAME/WHATS_NEW_UPDATE";
    static constexpr float WHATS_NEW_WAIT = 1.f;
    static constexpr const char* CHESTS_FULL_TITLE = "GAME/CHESTS_FULL";
    static constexpr const char* CHESTS_FULL_WARNING = "GAME/CHESTS_FULL_WARNING";

    std::string GetId() const override { return ID; }
    void OnEnter() override;
    void OnExit() override;
    /// Hands over to mowing once the mower has taken the player's swipe. The base timer is not advanced.
    void UpdateState(float) override;

    /// Asked by the mower when the player swipes up while it waits; calls back true to start mowing.
    /// During a home sequence, a screen change or a sub-screen the swipe is ignored and nothing is called back.
    void TryStartMowing(const std::function<void(bool)>& onComplete);
    /// The question about full chest slots is up, waiting for its yes (mow on) or no (stay home).
    bool IsAskingChestsFull() const { return m_askingChestsFull; }
    /// The next entry builds the lawn from scratch (after quitting a lawn).
    void SetFirstEntry() { m_firstEntry = true; }
    /// The entry sequence has finished and nothing else runs: the home screen is idle.
    bool IsIdle() const { return !m_currentSequence.IsRunning() && !m_chestSequence.IsRunning(); }
    const std::string& SubState() const { return m_subState; }

    void HomeToOptions();
    void OptionsToHome();
    void HomeToProfile();
    void ProfileToHome();

    // ---- The shop ----
    static constexpr float SHOP_CHEST_HIDE_WAIT = 0.2f;
    void HomeToShop();
    void ShopToHome();
    /// A mower part among the specials, for coins at its full price; the slots holding it are claimed.
    void UITryPurchaseShopOffer(const CatalogItemDefinition& item, std::function<void(bool)> onComplete);
    /// A chest among the specials, at its slot's price; bought, it is opened at once.
    void UITryPurchaseChest(const CatalogItemDefinition& chest, OfferModifiers modifier,
                            std::function<void(bool)> onComplete);
    /// A store product; saved with a flush once bought.
    void UITryPurchaseIAP(const CatalogItemDefinition& item,
                          std::function<void(const CatalogItemDefinition*, bool)> onComplete);
    bool IsOpeningShopChest() const { return m_shopChestSequence.IsRunning(); }
    // ---- The equip screen ----
    static constexpr const char* SUB_STATE_EQUIP = "equip";
    static constexpr const char* SUB_STATE_SHOP = "shop";
    static constexpr float MOWER_VIEW_SECONDS = 0.9f;
    static constexpr float HOME_MOWER_ANGLE = 90.f;
    enum class MowerView { HOME = 0, EQUIP = 1 };
    void HomeToEquip();
    /// Leaves the equip screen for home, the mower turned back to the street and waiting for the swipe.
    void BackFromEquip();
    /// Equips an owned item on the live mower and in the inventory; false when it already was.
    bool UiEquip(const std::string& itemId);
    bool IsOnEquip() const { return m_subState == SUB_STATE_EQUIP; }
    const std::string& PreviousSubState() const { return m_previousSubState; }

    // ---- Chests, deferred purchases and the once-a-second prompts ----
    static constexpr float CHEST_MUSIC_FADE = 2.f;
    static constexpr float CHEST_TALLY_VIEWING = 0.5f;
    static constexpr float CHEST_FANFARE_DELAY = 0.5f;
    static constexpr float CHEST_DUPLICATE_DELAY = 0.6f;
    static constexpr float CHEST_RETURN_DELAY = 0.3f;
    static constexpr float DEFERRED_PURCHASE_GAP = 2.f;
    static constexpr const char* DEFERRED_TITLE = "GAME/DEFERRED_COMPLETE_TITLE";
    static constexpr const char* DEFERRED_MSG = "GAME/DEFERRED_COMPLETE_MSG";
    static constexpr const char* SECOND_CHEST_POINT = "firstChest2";
    /// A tap on a home chest slot: a zero-time or ready chest opens; otherwise its dialog asks what to do.
    void UITapChest(int slot);
    /// Opens a chest that is not the unlocking one, for a price.
    void ForceOpenChest(int slot, const CatalogItemDefinition& chest, int price);
    /// A purchase the store finished outside a purchase flow: paid out and saved at once, then told.
    void StoreOnUnexpectedPurchase();
    void OnSecond();
    /// A chest opening or the entry sequence is under way (swipes and prompts wait).
    bool IsHomeSequenceRunning() const { return m_currentSequence.IsRunning() || m_chestSequence.IsRunning(); }
    bool IsOpeningChest() const { return m_chestSequence.IsRunning(); }
    // ---- End of chests ----

private:
    Engine::Routine SequenceEnter();
    void SetUpFirstYard(bool firstEverGame);
    Engine::Routine SequenceConsentOnEntry();
    Engine::Routine SequenceWaitForGuidedNotes();
    /// The player's age, and in the privacy region the server-connection consent, while the rules ask for them.
    Engine::Routine HandleConsent();
    /// The sunrise of a new day (see SUNRISE_MUSIC_FADE).
    Engine::Routine SubSequenceFirstLawn();
    /// Whether the home is entered on a day the daily reward has not seen yet.
    static bool IsNewDay();
    /// The first game ever: from the kerb to the end of the tutorial yard.
    Engine::Routine DoIntroAndTutorial();
    Engine::Routine SequenceTutorialIntro();
    void TurnMowerToYard(UI* ui);
    Engine::Routine SequenceTutorialYard();
    /// Announces the seasonal hunt once the player's rank allows it; closing the announcement starts it.
    Engine::Routine OfferEventStart();
    /// The notice of what this version brings, once after an update; acknowledged when it has closed.
    Engine::Routine ShowWhatsNew();
    /// A link the player opened the game with is handled once the home screen is up.
    Engine::Routine ProcessDeepLinks();
    static constexpr float DEEP_LINK_WAIT = 1.f;
    /// One point at every entry, and a second where the game services sign the player in by themselves.
    static void TriggerCloudSavePoints();
    /// The chest bought in the shop, opened in front of the chest panel, then back to the shop.
    Engine::Routine SequenceOpenShopChest(const CatalogItemDefinition* chest, const CatalogItemDefinition* reward,
                                          bool duplicate, int priceTallyOffset);
    /// A part bought in the shop: the coins counted down, then the equip screen with the part chosen.
    Engine::Routine SequenceShopPartToEquip(std::function<void(bool)> onComplete);
    Engine::RoutineHandle m_shopChestSequence;

    Engine::Ref<Mower> m_mower;
    /// The tutorial yard waits for the swipe while the first game's sequence runs on.
    bool m_waitingForTutorialSwipe = false;

    bool m_firstEntry = true;
    /// All chest slots are full on a street's last yard: the player is asked before the chest would be lost.
    bool ShouldWarnChestsFull();
    bool m_warnedChestsFullThisSession = false;
    bool m_askingChestsFull = false;
    std::string m_subState = SUB_STATE_HOME;
    std::string m_previousSubState = SUB_STATE_HOME;
    void SetSubState(const std::string& subState);
    void SetMowerView(MowerView view);
    void SetEquipToUnseenItems();
    /// The entry sequence only waits for guided steps to end, which may lead to the equip screen.
    bool m_onlyGuiding = false;
    Engine::RoutineHandle m_currentSequence;
    Engine::RoutineHandle m_cameraRoutine;

    // ---- Chests, deferred purchases and the once-a-second prompts ----
    /// A chest opening: slot -1 is a chest bought in the shop.
    Engine::Routine SequenceOpenChest(int slot, const CatalogItemDefinition* prize, const CatalogItemDefinition* chest,
                                      bool isDuplicate, int appliedPrice, int priceTallyOffset);
    void OnChestPrizeClosed(int slot, const CatalogItemDefinition* prize, bool isDuplicate, Tarn::DialogResult result);
    static bool AwardChestPrize(ChestsInfo& chests, InventoryLawnMower& inventory, int slot,
                                const CatalogItemDefinition& prize, bool hatching, int appliedPrice);
    void OnHurryChestAnswered(int slot, Tarn::DialogResult result);
    bool HurryAndOpenChest(int slot, const CatalogItemDefinition* chest, int price);
    void OnOpenChestNowAnswered(int slot, Tarn::DialogResult result);
    static void OnStartUnlockAnswered(int slot, Tarn::DialogResult result);
    void StartChestOpening(int slot, const CatalogItemDefinition* prize, const CatalogItemDefinition* chest,
                           bool isDuplicate, int appliedPrice, int priceTallyOffset);
    /// A chest may open while only the guided notes hold the entry sequence: they point at it.
    bool IsChestBusy() const {
        return m_chestSequence.IsRunning() || (m_currentSequence.IsRunning() && !m_onlyGuiding);
    }
    void ListenForUnexpectedPurchases();
    Engine::RoutineHandle m_chestSequence;
    bool m_restorePurchasesNextEntry = false;
    bool m_listeningForPurchases = false;
    /// Owns the once-a-second subscription, which lasts while the state is current.
    Engine::Tracked m_secondsOwner;
    // ---- End of chests ----
};

} // namespace Game
