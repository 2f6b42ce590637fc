/*
 * Runs the game's root object from construction through loading, the update loops, focus changes
 * and quitting. The constructor builds and publishes the shared services; OnCreate attaches them
 * to the host, loads settings and registers queries, and Init then starts the features and the
 * load routine. Once loading ends, four routines drive the frame, late, once-a-second and fixed
 * work until focus is lost or the game quits. The flag m_isInited, set when loading ends, decides
 * whether focus changes and quitting act on the game.
 */
#include "framework/core/GameTarn.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/TarnHost.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "platform/HangWatchdog.h"

#include <fmt/format.h>

namespace Tarn {

// The pointers the static accessors hand out are borrowed from this root, so they must not be kept
// past its destruction.
GameTarn* GameTarn::s_instanceTarn = nullptr;

GameTarn::GameTarn() {
    m_featureManager = std::make_unique<Tarn::FeatureManager>();
    // Online is assumed until the first check, so a start with a connection broadcasts nothing,
    // while a start without one is announced as a change.
    m_isOnlineCached = true;
    s_instanceTarn = this;
    m_save = std::make_unique<GameSave>();
    m_featureManager->SetSharedProperty(SharedFeatureKeys::GAME_SAVE, m_save.get());
    // The next three build their record containers from "save", so it comes first. Nothing loads yet.
    m_userInfo = std::make_unique<Tarn::UserInfo>(*m_featureManager);
    m_featureManager->SetSharedProperty(SharedFeatureKeys::USER_INFO, m_userInfo.get());
    m_timeMan = std::make_unique<Tarn::TimeManager>(*m_featureManager);
    // Published as the interface pointer: asking for ITimeManager* succeeds, but asking for the
    // concrete TimeManager* gives nothing, because FeatureValue cannot catch a thrown base pointer
    // as a derived one.
    m_featureManager->SetSharedProperty(SharedFeatureKeys::TIME_MANAGER, static_cast<ITimeManager*>(m_timeMan.get()));
    // The options come from the virtual PlayerOptionsCreate, which only reaches the game's override once
    // construction is over: they are made first thing at creation, still before anything loads.
}

GameTarn::~GameTarn() {
    // Clears the pointer only while it still names this object, so destroying an older root does
    // not hide a newer one.
    if (s_instanceTarn == this) s_instanceTarn = nullptr;
}

// ---- Accessors ----

Tarn::FeatureManager* GameTarn::FeatureManager() {
    return s_instanceTarn ? s_instanceTarn->m_featureManager.get() : nullptr;
}
GameSave* GameTarn::Save() {
    return s_instanceTarn ? s_instanceTarn->m_save.get() : nullptr;
}
Tarn::GameSettings* GameTarn::GameSettings() {
    return s_instanceTarn ? s_instanceTarn->m_gameSettings : nullptr;
}
Tarn::TimeManager* GameTarn::TimeManager() {
    return s_instanceTarn ? s_instanceTarn->m_timeMan.get() : nullptr;
}
// Also null between construction and OnCreate, where the options are made.
Tarn::PlayerOptions* GameTarn::PlayerOptions() {
    return s_instanceTarn ? s_instanceTarn->m_options.get() : nullptr;
}
Tarn::UserInfo* GameTarn::UserInfo() {
    return s_instanceTarn ? s_instanceTarn->m_userInfo.get() : nullptr;
}
StatsFeature* GameTarn::Stats() {
    return GetRequiredFeature<StatsFeature>();
}

// ---- Start-up ----

void GameTarn::OnCreate() {
    m_options = PlayerOptionsCreate();
    m_featureManager->SetSharedProperty(SharedFeatureKeys::PLAYER_OPTIONS, m_options.get());
    m_host = GetScene().GetSystem<TarnHost>();
    if (!m_host) {
        Logging::LogError("GameTarn: no TarnHost in the scene; running without storage, clock or features");
        m_ownHost = std::make_unique<TarnHost>();
        m_host = m_ownHost.get();
    }
    // Binding comes before the settings and user info are set up, since an unbound save answers
    // with defaults and stored records would look new.
    m_save->Bind(m_host->store);
    m_featureManager->SetResourceReader(m_host->resources);
    m_featureManager->SetFeatureRegistry(m_host->features);
    // Static, so the reference passed on stays valid after this function returns.
    static const Engine::SystemClock s_systemClock;
    m_timeMan->Attach(m_host->clock ? *m_host->clock : s_systemClock, GetScene().Time());
    m_timeMan->SetNtpHost(m_host->ntpHost);
    NativeUtils::Bind(m_host->urls, m_host->device, m_featureManager.get());

    m_gameSettings = &m_featureManager->LoadSettings<Tarn::GameSettings>(Tarn::GameSettings::RESOURCE_PATH);
    m_featureManager->SetSharedProperty(SharedFeatureKeys::GAME_VERSION, Version());
    m_userInfo->Init(Version());

    // Wraps a member function as a query handler. It captures this, so the handlers must not be
    // called once the root is gone; a virtual method called this way still reaches the game's
    // override.
    auto bind = [this](FeatureValue (GameTarn::*method)(const GameFeatureArgs*)) {
        return [this, method](const GameFeatureArgs* args) { return (this->*method)(args); };
    };
    m_featureManager->RegisterCustomGameQuery(GameQueryKeys::General::IsInGame, bind(&GameTarn::TarnQueryIsInGame));
    m_featureManager->RegisterCustomGameQuery(GameQueryKeys::Cloud::DeserialiseCloudSaveData,
                                              bind(&GameTarn::SerialiseCloudSaveData));
    m_featureManager->RegisterCustomGameQuery(GameQueryKeys::Cloud::BuildCloudSaveData,
                                              bind(&GameTarn::BuildCloudSaveData));
    m_featureManager->RegisterCustomGameQuery(GameQueryKeys::Cloud::IsReadyForCloudSave,
                                              bind(&GameTarn::ShouldAllowCloudSave));
    m_featureManager->RegisterCustomGameQuery(GameQueryKeys::Inventory::ItemOwned, bind(&GameTarn::GameIsItemOwned));
    // The id is read when the query is asked, not when it is registered, so a later change of id
    // is seen.
    m_featureManager->RegisterCustomGameQuery(GameQueryKeys::Cloud::CloudUserId, [this](const GameFeatureArgs*) {
        return FeatureValue(m_userInfo->GetUserId());
    });

    // The game's hook between the two stages: settings are loaded and queries registered, but the
    // feature modules are not initialised yet.
    OnGamePreInit();
    Init();
}

// The order matters: clock, options and product ids are in place before the feature manager's
// Init, whose modules may use them, and the cloud listener is subscribed by then, so an event
// raised during that call is not missed.
void GameTarn::Init() {
    m_timeMan->Init();
    m_options->Init();
    SetupProductIds();
    m_featureManager->ListenForGameFeatureEvent(GameFeatureEventTypes::Cloud::OnApplyCloudSaveData,
                                                GameFeatureEventCallback::Bind(*this, &GameTarn::OnApplyNewCloudData));
    // Passed as a function rather than a value, so each call gives the current cached state.
    m_featureManager->Init([this] { return m_isOnlineCached; });
    OnPostFeaturesInit();
    CreateStore();
    InitSound();
    StartRoutine(CoLoadRoutine(), Engine::Segment::Frame);
}

void GameTarn::SetupProductIds() {
    // Written through the reference that LoadSettings returns, as a copy would lose the list.
    // Items the asset brought along are replaced, not extended.
    auto& store = m_featureManager->LoadSettings<StoreManagerSettings>(StoreManagerSettings::RESOURCE_PATH);
    store.m_iapItems = StoreGetProductIds();
}

std::vector<StoreManagerSettings::IapItem> GameTarn::StoreGetProductIds() {
    using Type = StoreManagerSettings::IapItem::IapItemType;
    return {{Type::DURABLE, "com.oriel.tarn.nonconsumable0"},
            {Type::CONSUMABLE, "com.oriel.tarn.consumable0"},
            {Type::SUBSCRIPTION, "com.oriel.tarn.testsubscription0"}};
}

void GameTarn::InitSound() {
    Sound::Init();
    m_options->OnSetOptionMusic.Subscribe(*this, [this](bool on) { OnSoundOptionChanged(on); });
    m_options->OnSetOptionSoundEffects.Subscribe(*this, [this](bool on) { OnSoundOptionChanged(on); });
}

// One handler serves both options, so the flag cannot tell which of them changed and is ignored.
void GameTarn::OnSoundOptionChanged(bool) {
    // Applying ends with OnCurrentSoundSettingsApplied.
    Sound::ApplyCurrentSoundSettings();
}

Tarn::TarnUI* GameTarn::TarnUI() {
    return s_instanceTarn ? s_instanceTarn->m_tarnUI.Get() : nullptr;
}

void GameTarn::SetupUI(Tarn::TarnUI& ui) {
    // Read before the assignment, which would make it false. While a UI is already held, another
    // call replaces it and broadcasts again but does not call Init.
    bool first = !m_tarnUI;
    m_tarnUI = &ui;
    if (first) ui.Init();
    m_featureManager->BroadcastGameFeatureEvent("OnUIReady", &ui);
}

Engine::Routine GameTarn::CoLoadRoutine() {
    // Texts first: whatever loads after may already speak to the player.
    Localisation::Init();
    StringTable::Init();
    OnGameLoadBegin();
    OnGameLoadUpdate(0.f);
    co_await CoLoadGame();
    OnGameLoadUpdate(1.f);
    // From here on, losing focus and quitting save the game. Before it they skip the save, so a
    // half-loaded state is not written out.
    m_isInited = true;
    OnGameLoadComplete();
    // Started last, so the game's first update comes after the OnGameLoaded listeners have run.
    StartUpdateLoops();
}

Engine::Routine GameTarn::CoLoadGame() {
    co_await Engine::NextFrame{};
}

// For use inside a load routine as co_await GameLoadProgressPoint(0.5f): it reports 0.5, then
// resumes on the next frame. Without the co_await the report is made but the load does not pause.
Engine::NextFrame GameTarn::GameLoadProgressPoint(float prog) {
    OnGameLoadUpdate(prog);
    return {};
}

void GameTarn::OnGameLoadBegin() {
    Logging::LogAlways("Tarn OnLoadBegin");
}

// CoLoadRoutine itself reports 0 and 1, so a CoLoadGame override only needs the steps between.
// Each report also drives the features' UpdateLoading.
void GameTarn::OnGameLoadUpdate(float prog) {
    Logging::LogAlways(fmt::format("Tarn OnLoadUpdate {}", prog));
    m_featureManager->UpdateLoading();
}

void GameTarn::OnGameLoadComplete() {
    Logging::LogAlways("Tarn OnLoadComplete");
    // Made before the watchdog, which receives a reference to it and so must be destroyed first.
    m_anrCallback = std::make_unique<ARNCallback>(*m_featureManager);
    if (m_host->makeWatchdog) m_anrNotifier = m_host->makeWatchdog(*m_anrCallback);
    m_featureManager->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameLoaded, this);
}

bool GameTarn::ShouldShowWhatsNew() {
    return m_userInfo->ShouldShowWhatsNew(m_gameSettings ? m_gameSettings->WhatsNewCutoffVersion() : 0);
}

std::unique_ptr<Tarn::PlayerOptions> GameTarn::PlayerOptionsCreate() {
    return std::make_unique<Tarn::PlayerOptions>(*m_featureManager);
}

// ---- Loops ----

void GameTarn::StartUpdateLoops() {
    // Each handle is tested on its own, so a second call, such as a focus gain with no loss before
    // it, does not run any loop twice.
    if (!m_updateLoopHandle.IsRunning()) m_updateLoopHandle = StartRoutine(CoFrameLoop(), Engine::Segment::Frame);
    if (!m_lateUpdateLoopHandle.IsRunning())
        m_lateUpdateLoopHandle = StartRoutine(CoLateLoop(), Engine::Segment::LateFrame);
    if (!m_onSecondHandle.IsRunning()) m_onSecondHandle = StartRoutine(CoOnSecondLoop(), Engine::Segment::Frame);
    if (!m_fixedUpdateHandle.IsRunning()) m_fixedUpdateHandle = StartRoutine(CoFixedLoop(), Engine::Segment::Fixed);
}

void GameTarn::StopUpdateLoops() {
    m_updateLoopHandle.Kill();
    m_lateUpdateLoopHandle.Kill();
    m_onSecondHandle.Kill();
    m_fixedUpdateHandle.Kill();
}

Engine::Routine GameTarn::CoFrameLoop() {
    for (;;) {
        // Time advances first, so the features and then the game work with this frame's time.
        m_timeMan->UpdateTime();
        m_featureManager->Update();
        OnGameUpdate();
        co_await Engine::NextFrame{};
    }
}

Engine::Routine GameTarn::CoLateLoop() {
    for (;;) {
        OnGameLateUpdate();
        co_await Engine::NextFrame{};
    }
}

Engine::Routine GameTarn::CoOnSecondLoop() {
    for (;;) {
        // The first pass runs without waiting, so the connection is checked as soon as the loops
        // start. A host without a check counts as online.
        UpdateOnlineState(m_host->isReachable ? m_host->isReachable() : true);
        OnGameUpdateOnSecond();
        co_await m_timeMan->GetWait(1.f);
    }
}

// The pace comes from the Fixed segment given in StartUpdateLoops; the body has the same shape as
// CoLateLoop.
Engine::Routine GameTarn::CoFixedLoop() {
    for (;;) {
        OnGameUpdateFixed();
        co_await Engine::NextFrame{};
    }
}

void GameTarn::UpdateOnlineState(bool reachable) {
    if (reachable == m_isOnlineCached) return;
    // Stored before the broadcast, so a listener that asks for the online state gets the new one.
    // Checks of true, false, false after a start at true cause one broadcast, with false.
    m_isOnlineCached = reachable;
    m_featureManager->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnOnlineStatusChanged, this, reachable);
}

void GameTarn::OnUpdate() {
    // The watchdog hears the main thread every frame; its reports reach the bus here, on this thread.
    if (m_anrNotifier) m_anrNotifier->Beat();
    if (m_anrCallback) m_anrCallback->DeliverPending();
}

// ---- Saving, focus and quitting ----

void GameTarn::SaveGame(bool forceWrite) {
    // Listeners are told first, so what they store is included in the forced write below.
    m_featureManager->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, this);
    OnGameSave();
    if (forceWrite) m_save->ForceWrite();
}

void GameTarn::TriggerCloudSavePoint() {
    if (s_instanceTarn)
        s_instanceTarn->m_featureManager->BroadcastGameFeatureEvent(
            GameFeatureEventTypes::Cloud::OnCloudSavePointTriggered, s_instanceTarn);
}

void GameTarn::DoGameEventChangeScreen(const std::string& screen) {
    m_featureManager->BroadcastGameFeatureEvent("screen_opened_", this, screen);
}

void GameTarn::Quit() {
    SaveGame(false);
    // Makes OnFocus ignore changes from now on; OnQuit still saves once more.
    m_isQuitting = true;
    if (m_host && m_host->loadScene) m_host->loadScene("quit");
}

void GameTarn::LeavingApp() {
    if (!m_isInited) return;
    SaveGame(false);
    OnLeavingApp();
}

void GameTarn::OnLeavingApp() {
    // Listeners hear of it while the loops still exist. The watchdog is suspended last, so that
    // missing beats while away do not count as a hang.
    m_featureManager->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnLeavingApp, this);
    StopUpdateLoops();
    if (m_anrNotifier) m_anrNotifier->Suspend();
}

void GameTarn::OnReturningToApp() {
    if (m_anrNotifier) m_anrNotifier->Resume();
    // The clock is corrected before the broadcast, so listeners already see the time after the
    // absence, and the loops resume only after them.
    m_timeMan->OnReturnToApp();
    m_featureManager->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnReturningToApp, this);
    StartUpdateLoops();
}

void GameTarn::OnFocus(bool focused) {
    // During loading a focus gain must not start the loops, as they would update a game that is
    // not ready.
    if (m_isQuitting || !m_isInited) return;
    if (focused)
        OnReturningToApp();
    else
        LeavingApp();
}

void GameTarn::OnQuit() {
    m_isQuitting = true;
    // Tweens and routines end before the save, so neither changes the state while it is written.
    // This also ends a load still under way, in which case nothing is saved.
    GetScene().Tweens().CancelAll();
    GetScene().Routines().KillAll();
    if (m_isInited) SaveGame(false);
    m_anrNotifier.reset();
}

void GameTarn::OnDestroy() {
    // Covers destruction without a preceding OnQuit; after one, the second reset does nothing.
    m_anrNotifier.reset();
}

} // namespace Tarn
