#include "game/flow/GameStateHome.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/analytics/AnalyticsFeature.h"
#include "features/consent/ConsentFeature.h"
#include "features/deeplinks/DynamicLinksFeature.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/TimeManager.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "framework/ui/UIDialogSetupCustom.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/OfferManager.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Rider.h"
#include "game/screens/UI.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/screens/UIHome.h"
#include "game/screens/UITutorial.h"
#include "game/screens/equip/UIEquip.h"
#include "game/world/Background.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

namespace Game {

namespace {

/// Disables every collider of that name under an object (the tutorial's blockers).
void DisableCollidersNamed(Engine::Object& root, const std::string& name) {
    if (root.Name() == name) {
        std::vector<Engine::Collider2D*> colliders;
        root.GetComponents(colliders);
        for (Engine::Collider2D* collider : colliders)
            collider->SetEnabled(false);
    }
    for (Engine::Object* child : root.Children())
        DisableCollidersNamed(*child, name);
}

/// The marks the guided yard has for its steps: objects tagged for the tutorial under an object.
int CountTutorialMarks(const Engine::Object& root) {
    int marks = root.CompareTag(GameStateHome::TUTORIAL_TAG) ? 1 : 0;
    for (const Engine::Object* child : root.Children())
        marks += CountTutorialMarks(*child);
    return marks;
}

void StartMusicUnlessPlaying() {
    if (!Tarn::Sound::IsMusicPlaying()) Tarn::Sound::StartMusic(GameStateHome::MUSIC_PLAYLIST);
}

} // namespace

void GameStateHome::OnEnter() {
    GameStateBase::OnEnter();
    m_subState = SUB_STATE_HOME;
    m_mower = GameParent().GetMower();
    if (Mower* mower = m_mower.Get()) mower->InitSession();
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager())
        time->RegisterOnSecond(m_secondsOwner, [this] { OnSecond(); });
    ListenForUnexpectedPurchases();
    m_currentSequence = GameParent().StartRoutine(SequenceEnter());
    if (m_restorePurchasesNextEntry) {
        m_restorePurchasesNextEntry = false;
        StoreOnUnexpectedPurchase();
    }
}

void GameStateHome::OnExit() {
    GameStateBase::OnExit();
    if (Tarn::TimeManager* time = Tarn::GameTarn::TimeManager()) time->UnregisterOnSecond(m_secondsOwner);
    m_cameraRoutine.Kill();
    if (UI* ui = UI::Get()) ui->HideHome();
}

void GameStateHome::UpdateState(float) {
    // The base timer stays at 0 at home; the accepted swipe hands over to mowing.
    Mower* mower = m_mower.Get();
    if (mower && (mower->IsPlayerInControl() || mower->PlayerHasNoInput()))
        Game::State()->SwitchState(GameStateMowing::ID);
}

Engine::Routine GameStateHome::SequenceEnter() {
    Game& game = GameParent();
    PlayerData& player = game.GetPlayerData();
    UI* ui = UI::Get();
    bool homeShown = false;
    if (m_firstEntry) {
        if (ui) ui->ShowWhiteScreen();
        for (int i = 0; i < FIRST_ENTRY_WAIT_FRAMES; ++i)
            co_await Engine::NextFrame{};
        m_firstEntry = false;
        const bool firstEverGame = player.numLevelsCompleted == 0;
        SetUpFirstYard(firstEverGame);
        Mower* mower = m_mower.Get();
        GameCamera* camera = Game::GetCamera();
        if (ui) ui->DoScreenFlash(ENTRY_FLASH_SECONDS, ENTRY_FLASH_DELAY);
        co_await SequenceConsentOnEntry();
        if (firstEverGame) {
            co_await DoIntroAndTutorial();
            game.SaveGame(false);
            Game::State()->SwitchState(GameStateLawnChange::ID);
            m_currentSequence = {};
            co_return;
        }
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, 0.f));
        if (ui) ui->InitNewYard();
        mower->StartEngine();
        co_await Engine::WaitSeconds(ENGINE_START_WAIT);
    } else if (player.currentHouse == 0 && player.ShouldShowNewStreet()) {
        if (ui) co_await ui->DoNewStreetSequence();
        if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
        player.AckNewStreet();
        homeShown = true;
    }
    if (auto* store = Tarn::GameTarn::GetFeature<Tarn::StoreManagerFeature>(); store && store->PeekUnexpectedPurchase())
        StoreOnUnexpectedPurchase();
    if (IsNewDay()) {
        co_await SubSequenceFirstLawn();
        homeShown = false;
        game.Tweens().DelayedCall(game, NEW_DAY_MUSIC_DELAY, [] { StartMusicUnlessPlaying(); });
    } else {
        StartMusicUnlessPlaying();
    }
    if (game.ShouldShowWhatsNew()) co_await ShowWhatsNew();
    if (!homeShown && ui) {
        ui->ShowHome();
        co_await Engine::NextFrame{};
    }
    TriggerCloudSavePoints();
    game.SaveGame(true);
    co_await SequenceWaitForGuidedNotes();
    // The hunt's announcement waits for the home's own notes, so that one thing at a time asks for a tap.
    co_await OfferEventStart();
    co_await ProcessDeepLinks();
    if (Mower* mower = m_mower.Get(); mower && m_subState == SUB_STATE_HOME)
        mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    m_currentSequence = {};
}

// The level of the first entry, with the mower at its centre: turned away for the first game's introduction,
// which the camera watches from the side, and facing the lawn otherwise.
void GameStateHome::SetUpFirstYard(bool firstEverGame) {
    Game& game = GameParent();
    game.CreateLevel(Engine::Vec3(0.f), !firstEverGame);
    Level* level = game.GetLevel();
    Mower* mower = m_mower.Get();
    GameCamera* camera = Game::GetCamera();
    mower->SetPosition(level->GetLevelCenter().x, game.GetMowerPathY() + mower->GetTurnRadius());
    mower->PositionMowBot();
    if (firstEverGame) {
        mower->SetRotation(FIRST_GAME_MOWER_ANGLE);
        mower->SetRider(static_cast<int>(Rider::RiderCharacter::NONE));
        Engine::Vec3 origin = level->Pos();
        camera->SetPos(origin.x + FIRST_GAME_CAMERA_OFFSET[0], origin.y + FIRST_GAME_CAMERA_OFFSET[1],
                       origin.z + FIRST_GAME_CAMERA_OFFSET[2]);
        camera->GetObject().SetLocalEuler({FIRST_GAME_CAMERA_ANGLE, 0.f, 0.f});
    } else {
        mower->SetDirectionImmidiate(Mower::MowerDirection::NORTH);
        game.SetPlayerCharacter(game.GetPlayerData().character, true);
    }
}

Engine::Routine GameStateHome::SequenceConsentOnEntry() {
    auto* consent = Tarn::GameTarn::GetFeature<Tarn::ConsentFeature>();
    if (!consent) co_return;
    if (consent->SpecialRegion() == Tarn::ConsentFeature::SpecialRegions::UNKNOWN) {
        // The store's list tells the region on most devices; without it the questions go by what is known.
        Game& game = GameParent();
        for (float waited = 0.f;
             waited < CONSENT_REGION_WAIT && !Tarn::StoreManagerFeature::HasReceivedInventory(*game.FeatureManager());
             waited += Engine::FrameTime::TICK_SECONDS)
            co_await Engine::NextFrame{};
    }
    if (Tarn::GameTarn::GetFeature<Tarn::ConsentFeature>()->IsPromptRequiredAgeGate()) co_await HandleConsent();
}

// The home screen runs the due onboarding points one after another; the swipe waits for the last, and for
// its darkening to fade, which would otherwise take the swipe for itself.
Engine::Routine GameStateHome::SequenceWaitForGuidedNotes() {
    // A point that falls due on a new day waits for the day's first lawn, as the home screen holds it back.
    auto guiding = [] {
        UI* shown = UI::Get();
        const bool due =
            Game::Onboarding() && Game::Onboarding()->GetNextAutotriggeredPoint() && !UIHome::HoldsNotesForTheDay();
        return due || (shown && shown->Onboarding() && shown->Onboarding()->IsShowing());
    };
    // A guided step may send the player on to the equip screen, whose own way back readies the mower.
    m_onlyGuiding = true;
    while (guiding())
        co_await Engine::NextFrame{};
    m_onlyGuiding = false;
}

void GameStateHome::TriggerCloudSavePoints() {
    Tarn::GameTarn::TriggerCloudSavePoint();
    // A player who may be signed in without asking gets a second chance at the upload once signed in.
    if (auto* consent = Tarn::GameTarn::GetFeature<Tarn::ConsentFeature>();
        consent && consent->IsAutomaticGameServicesLoginAllowed())
        Tarn::GameTarn::TriggerCloudSavePoint();
}

Engine::Routine GameStateHome::ShowWhatsNew() {
    co_await Engine::WaitRealSeconds(WHATS_NEW_WAIT);
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!ui) co_return;
    auto setup = std::make_shared<Tarn::UIDialogSetupCustomDefault>();
    setup->customDialog = WHATS_NEW_DIALOG;
    setup->title = Tarn::StringTable::LocaliseWithInsertions(WHATS_NEW_TITLE, GameParent().VersionString());
    // The title is filled in already; the dialog localises its own lines and its button.
    setup->localiseFlags = Tarn::UIDialogManager::MESSAGE | Tarn::UIDialogManager::BUTTONS;
    auto answered = std::make_shared<bool>(false);
    setup->action = [answered](Tarn::DialogResult) { *answered = true; };
    Tarn::UIDialogManager& dialogs = ui->DialogManager();
    dialogs.QueueDialog(setup);
    // Queued behind another dialog or the waiting blocker, it is not up yet; one that cannot be built is dropped.
    while (!*answered && (dialogs.IsDialogUp() || dialogs.IsDialogsOnStack()))
        co_await Engine::NextFrame{};
    co_await dialogs.CoWaitForDialogClose();
    // Seen means closed: a game that stops while the notice is up shows it again at the next start.
    GameParent().AcknowledgeWhatsNewShown();
}

Engine::Routine GameStateHome::ProcessDeepLinks() {
    auto* links = Tarn::GameTarn::GetFeature<Tarn::DynamicLinksFeature>();
    if (!links || !links->PeekDynamicLinks()) co_return;
    co_await Engine::WaitRealSeconds(DEEP_LINK_WAIT);
    // The feature may have gone with the wait (the game shutting down).
    if (auto* still = Tarn::GameTarn::GetFeature<Tarn::DynamicLinksFeature>()) still->ProcessDynamicLinks();
    if (Tarn::TarnUI* ui = Game::TarnUI()) co_await ui->DialogManager().CoWaitForDialogClose();
}

bool GameStateHome::IsNewDay() {
    OfferManager* offers = Game::Offers();
    return offers && offers->IsInited() && offers->DailyRewards().IsNewDay();
}

Engine::Routine GameStateHome::SubSequenceFirstLawn() {
    if (UI* ui = UI::Get()) ui->HideHome();
    Tarn::Sound::PauseMusic(SUNRISE_MUSIC_FADE);
    co_await Engine::WaitSeconds(SUNRISE_START_WAIT);
    if (Background* background = GameParent().GetBackground()) background->DoSunrise();
    Tarn::Sound::Play("rooster");
    co_await Engine::WaitSeconds(SUNRISE_EFFECTS_WAIT);
    if (Level* level = GameParent().GetLevel()) level->SetupDailyRewardEffects();
    co_await Engine::WaitSeconds(SUNRISE_CHIME_WAIT);
    Tarn::Sound::Play("sunriseChime");
}

Engine::Routine GameStateHome::OfferEventStart() {
    CritterHost* host = CritterHost::Get();
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!host || !ui || EventDefinesHiddenObject::HasStartedEvent(*host) ||
        !EventDefinesHiddenObject::IsAbleToStartEvent(*host))
        co_return;
    // The hunt starts when its announcement closes, whatever the answer.
    UIDialogEventHiddenObject::ShowDialogEventHiddenObject(
        ui->DialogManager(),
        [](Tarn::DialogResult) {
            if (CritterHost* h = CritterHost::Get()) EventDefinesHiddenObject::StartEvent(*h);
            if (UI* shown = UI::Get()) shown->ShowHiddenObjects();
        },
        UIDialogEventHiddenObject::Variation::EVENT_STARTED);
    co_await ui->DialogManager().CoWaitForDialogClose();
    GameParent().SaveGame(true);
}

Engine::Routine GameStateHome::HandleConsent() {
    using Consent = Tarn::ConsentFeature;
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!ui || !Tarn::GameTarn::GetFeature<Consent>()) co_return;
    Tarn::UIDialogManager& dialogs = ui->DialogManager();
    auto consent = [] { return Tarn::GameTarn::GetFeature<Consent>(); };
    const bool privacyRegion = consent()->IsUserInGDPR();
    if (consent()->IsPromptRequiredAgeGate()) {
        co_await Engine::WaitSeconds(CONSENT_DIALOG_DELAY);
        DialogExtensions::ShowMowingAgeGate(dialogs, AGE_GATE_DIALOG, {});
        co_await dialogs.CoWaitForDialogClose();
        // In the privacy region the consent question depends on the age, so nothing goes on without one.
        if (privacyRegion)
            co_await Engine::WaitWhile([consent] { return consent() && consent()->IsPromptRequiredAgeGate(); });
    }
    if (privacyRegion && consent()) {
        if (consent()->IsPromptRequiredTracking()) {
            co_await Engine::WaitSeconds(CONSENT_DIALOG_DELAY);
            dialogs.ShowCustomDialog(SERVER_CONSENT_DIALOG, SERVER_CONSENT_TITLE, [](Tarn::DialogResult result) {
                Consent* answered = Tarn::GameTarn::GetFeature<Consent>();
                if (!answered) return;
                if (result == Tarn::DialogResult::YES)
                    answered->SetConsentServerConnect(Consent::ConsentStateType::YES);
                else if (result == Tarn::DialogResult::NO)
                    answered->SetConsentServerConnect(Consent::ConsentStateType::NO);
            });
        } else {
            // A child in the privacy region is never asked, and answers no to both.
            consent()->SetConsentServerConnect(Consent::ConsentStateType::NO);
            consent()->SetConsentTargettedAds(Consent::ConsentStateType::NO);
        }
        co_await dialogs.CoWaitForDialogClose();
    }
    if (Tarn::FeatureManager* features = GameParent().FeatureManager())
        features->BroadcastGameFeatureEvent(Tarn::AnalyticsEventTypes::AGE_VERIFIED, this);
}

Engine::Routine GameStateHome::DoIntroAndTutorial() {
    Game& game = GameParent();
    GameCamera* camera = Game::GetCamera();
    UI* ui = UI::Get();
    if (ui) {
        ui->InitTutorial();
        ui->InitNewYard();
    }
    co_await SequenceTutorialIntro();

    PlayerData& player = game.GetPlayerData();
    AnalyticsExtensions::DriverChanged(Tarn::GameTarn::GetFeature<Tarn::AnalyticsFeature>(),
                                       Rider::CharacterName(player.character));
    player.zeroTurn = Game::FlowTesting()->ZeroTurn();
    Engine::Ref<Mower> mower = m_mower;
    TurnMowerToYard(ui);
    co_await camera->SetMode(GameCamera::CameraMode::HOME, TUTORIAL_CAMERA_SECONDS);
    if (ui) ui->ShowTutorialLetsGo();
    co_await Engine::WaitSeconds(LETS_GO_WAIT);

    AnalyticsExtensions::StartedControlTute(Tarn::GameTarn::GetFeature<Tarn::AnalyticsFeature>());
    m_waitingForTutorialSwipe = true;
    co_await SequenceTutorialYard();
    m_waitingForTutorialSwipe = false;
    if (Level* level = game.GetLevel())
        if (Chunk* chunk = level->GetPrimaryChunk()) DisableCollidersNamed(chunk->GetObject(), TUTORIAL_BLOCKER);
    AnalyticsExtensions::FinishedControlTute(Tarn::GameTarn::GetFeature<Tarn::AnalyticsFeature>());
    Tarn::Logging::LogAlways(std::string("Tutorial: ") + AnalyticsExtensions::TUTORIAL_COMPLETE);
    if (Mower* m = mower.Get(); m && !(game.GetLevel() && game.GetLevel()->IsComplete()))
        m->SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
    co_await Engine::WaitUntil([&game] { return game.LevelComplete(); });
    co_await Engine::WaitUntil([mower] { return !mower || mower->IsLeaveLevelComplete(); });
    if (UI* done = UI::Get()) done->FinishTutorial();
}

// The introduction, the camera's move to the equip view and the choice of driver.
Engine::Routine GameStateHome::SequenceTutorialIntro() {
    Game& game = GameParent();
    GameCamera* camera = Game::GetCamera();
    UI* ui = UI::Get();
    const bool intro = Game::FlowTesting()->ShowIntro();
    if (intro && ui) {
        co_await ui->ShowTutorialIntro();
        m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::EQUIP, INTRO_CAMERA_SECONDS));
        co_await Engine::WaitSeconds(INTRO_PAUSE);
    } else {
        co_await camera->SetMode(GameCamera::CameraMode::EQUIP, 0.f);
    }
    StartMusicUnlessPlaying();
    co_await Engine::WaitSeconds(intro ? INTRO_PAUSE : NO_INTRO_PAUSE);
    if (intro && ui) {
        ui->FadeOutIntro();
        co_await Engine::WaitSeconds(INTRO_FADE_WAIT);
    }
    if (ui && ui->Tutorial())
        co_await ui->ShowTutorialChoice();
    else
        game.SetPlayerCharacter(0, true);
}

// The mower swings round from where the choice of driver showed it to face the yard.
void GameStateHome::TurnMowerToYard(UI* ui) {
    Game& game = GameParent();
    Engine::Ref<Mower> mower = m_mower;
    if (Mower* m = mower.Get()) {
        m->SetZeroTurn(game.GetPlayerData().zeroTurn);
        m->StartEngine();
        const UITutorial* tutorial = ui ? ui->Tutorial() : nullptr;
        const float from = tutorial ? tutorial->ShownMowerRotation() : FIRST_GAME_MOWER_ANGLE;
        game.GetScene()
            .Tweens()
            .Value(*m, from, MOWER_FACES_YARD_ANGLE, TUTORIAL_CAMERA_SECONDS,
                   [mower](float degrees) {
                       if (mower) mower->SetRotation(degrees);
                   })
            .Ease(Engine::Ease::InOutCubic)
            .OnComplete([mower] {
                if (mower) mower->SetDirectionImmidiate(Mower::MowerDirection::NORTH);
            });
    }
}

// The guide's steps over the first yard, or, without a guide, a first yard like any other.
Engine::Routine GameStateHome::SequenceTutorialYard() {
    Game& game = GameParent();
    UI* ui = UI::Get();
    const std::vector<TutorialYard>* yards = Game::TutorialYards();
    if (yards && !yards->empty() && ui && ui->Tutorial()) {
        const TutorialYard yard = yards->front();
        const int last = static_cast<int>(yard.Steps().size()) - 1;
        Level* level = game.GetLevel();
        // A step leads the mower to its mark (the marks stand in the yard's chunks); a yard built without them
        // goes straight to the last step, which hands the lawn over, rather than waiting at a mark that is not
        // there.
        const int marks = level ? CountTutorialMarks(level->GetObject()) : 0;
        auto lawnDone = [&game] { return game.GetLevel() && game.GetLevel()->IsComplete(); };
        for (int step = 0; yard.IsValidStep(step) && !lawnDone(); ++step)
            if (step == last || step < marks) co_await ui->ShowTutorialStep(yard, step);
    } else if (Mower* m = m_mower.Get()) {
        // Without the guide the first yard starts as any other: one swipe up.
        m->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
        co_await Engine::WaitUntil([&game] { return !game.LevelComplete(); });
    }
}

void GameStateHome::TryStartMowing(const std::function<void(bool)>& onComplete) {
    if (IsHomeSequenceRunning() && !m_waitingForTutorialSwipe) return;
    if (m_subState != SUB_STATE_HOME) return;
    if (UI* ui = UI::Get(); ui && ui->IsTransitioning()) return;
    if (!ShouldWarnChestsFull()) {
        onComplete(true);
        return;
    }
    // Asked once a run of the app: the street's chest would find no slot, and a player who goes on anyway
    // knows it.
    m_warnedChestsFullThisSession = true;
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!ui) {
        onComplete(true);
        return;
    }
    m_askingChestsFull = true;
    ui->DialogManager().ShowDialogYesNo(
        Tarn::Localisation::Localise(CHESTS_FULL_TITLE), Tarn::Localisation::Localise(CHESTS_FULL_WARNING),
        [this, onComplete](Tarn::DialogResult result) {
            m_askingChestsFull = false;
            onComplete(result == Tarn::DialogResult::YES);
        },
        Tarn::UIDialogManager::BUTTONS);
}

bool GameStateHome::ShouldWarnChestsFull() {
    if (m_warnedChestsFullThisSession) return false;
    OfferManager* offers = Game::Offers();
    const StreetManager* streets = Game::Streets();
    if (!offers || !offers->IsInited() || !streets || offers->Chests().HasFreeSlots()) return false;
    const PlayerData& player = GameParent().GetPlayerData();
    // Only the street's last yard wins a chest, and a street that raises the rank gives its reward instead.
    return player.IsOnLastYardInStreet(*streets) && !player.IsLevelUpStreet(false);
}

void GameStateHome::HomeToOptions() {
    if (m_subState != SUB_STATE_HOME || m_currentSequence.IsRunning()) return;
    m_subState = SUB_STATE_OPTIONS;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
    if (UI* ui = UI::Get()) ui->HomeToOptions();
}

void GameStateHome::OptionsToHome() {
    if (m_subState != SUB_STATE_OPTIONS) return;
    m_subState = SUB_STATE_HOME;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    GameParent().SaveGame(true);
    if (UI* ui = UI::Get()) ui->OptionsToHome();
}

void GameStateHome::HomeToProfile() {
    if (m_subState != SUB_STATE_HOME || m_currentSequence.IsRunning()) return;
    m_subState = SUB_STATE_PROFILE;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
    if (UI* ui = UI::Get()) ui->HomeToProfile();
}

void GameStateHome::ProfileToHome() {
    if (m_subState != SUB_STATE_PROFILE) return;
    m_subState = SUB_STATE_HOME;
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
    if (UI* ui = UI::Get()) ui->ProfileToHome();
}

// ---- The equip screen ----

void GameStateHome::SetSubState(const std::string& subState) {
    m_previousSubState = m_subState;
    m_subState = subState;
}

void GameStateHome::HomeToEquip() {
    if (m_subState != SUB_STATE_HOME || (m_currentSequence.IsRunning() && !m_onlyGuiding)) return;
    if (UI* ui = UI::Get(); !ui || ui->IsTransitioning() || !ui->EquipPanel()) return;
    SetEquipToUnseenItems();
    SetSubState(SUB_STATE_EQUIP);
    if (UI* ui = UI::Get()) ui->HomeToEquip();
    SetMowerView(MowerView::EQUIP);
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED);
}

void GameStateHome::BackFromEquip() {
    if (m_subState != SUB_STATE_EQUIP) return;
    if (UI* ui = UI::Get(); ui && ui->IsTransitioning()) return;
    const bool toShop = m_previousSubState == SUB_STATE_SHOP;
    SetSubState(toShop ? SUB_STATE_SHOP : SUB_STATE_HOME);
    SetMowerView(MowerView::HOME);
    // The rider may have changed, and the player expects that kept even if the game is closed at home.
    GameParent().SaveGame(true);
    if (toShop) {
        if (UI* ui = UI::Get()) ui->EquipToShop();
        return;
    }
    if (UI* ui = UI::Get()) ui->EquipToHome();
    if (Mower* mower = m_mower.Get()) mower->SetControlState(Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT);
}

void GameStateHome::SetMowerView(MowerView view) {
    Game& game = GameParent();
    GameCamera* camera = Game::GetCamera();
    m_cameraRoutine.Kill();
    if (view == MowerView::EQUIP) {
        if (camera)
            m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::EQUIP, MOWER_VIEW_SECONDS));
        return;
    }
    if (camera) m_cameraRoutine = game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, MOWER_VIEW_SECONDS));
    if (Mower* mower = m_mower.Get()) {
        Engine::Object& o = mower->GetObject();
        game.Tweens().Cancel(o);
        const float from = o.LocalEuler().z;
        float to = HOME_MOWER_ANGLE;
        while (to - from > 180.f)
            to -= 360.f;
        while (to - from < -180.f)
            to += 360.f;
        Engine::Ref<Mower> ref = *mower;
        game.Tweens()
            .Value(o, from, to, MOWER_VIEW_SECONDS,
                   [ref](float z) {
                       if (ref) ref->SetRotation(z);
                   })
            .Ease(Engine::Ease::InOutCubic);
    }
}

void GameStateHome::SetEquipToUnseenItems() {
    InventoryLawnMower* inventory = Game::Inventory();
    UI* ui = UI::Get();
    UIEquip* equip = ui ? ui->EquipPanel() : nullptr;
    const OwnedItem* unseen = nullptr;
    if (!inventory || !equip || !inventory->HasUnAckedParts(&unseen) || !unseen) return;
    if (const CatalogItemDefinition* part = unseen->CatalogItem())
        equip->SetHighlightedItem(part, UIEquip::HighlightItemOptions::SHOW_SET);
}

bool GameStateHome::UiEquip(const std::string& itemId) {
    InventoryLawnMower* inventory = Game::Inventory();
    OwnedItem* owned = inventory ? inventory->GetOwnedItem(itemId) : nullptr;
    if (!owned || owned->ackLevel == OwnedItem::AcknowledgeLevel::EQUIPPED) return false;
    const CatalogItemDefinition* item = inventory->GetCatalogItemById(itemId);
    if (!item) return false;
    if (Mower* mower = m_mower.Get()) mower->ApplyItem(*item, true);
    inventory->EquipOwnedItem(itemId);
    AnalyticsExtensions::ItemEquipped(Game::GetFeature<Tarn::AnalyticsFeature>(), itemId,
                                      InventoryLawnMower::GetSetId(*item));
    return true;
}

} // namespace Game
