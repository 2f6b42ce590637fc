#pragma once
/// The single root of the app: a component on the root object "Game", which the game's own root
/// derives. It owns the framework's services (the feature manager first, then the save store, user
/// info, the clock and the options), publishes them as shared properties, registers the queries the
/// feature modules ask of the game, runs the load routine and then four update loops (each frame, each
/// late frame, each physics step, once a second). It turns focus changes and quitting into save points
/// and bus events. Everything else reaches the services through its static accessors.
///
/// Order of a run: constructed (services made, nothing loaded) -> created (settings, user info, queries,
/// OnGamePreInit, Init: clock, options, products, features, sound) -> loading (CoLoadGame) -> running
/// (loops) <-> in the background (loops stopped after losing focus) -> quitting (focus ignored).

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/core/ARNCallback.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameSave.h"
#include "framework/core/GameSettings.h"
#include "framework/core/OrlBuildGame.h"
#include "framework/core/PlayerOptions.h"
#include "framework/core/StoreManagerSettings.h"
#include "framework/core/TimeManager.h"
#include "framework/core/UserInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class HangWatchdog;
}

namespace Engine {
class Camera;
}

namespace Tarn {

class StatsFeature;
class TarnHost;
class TarnUI;

class GameTarn : public OrlBuildGame {
public:
    static constexpr const char* Sku = "google";

    GameTarn();
    ~GameTarn() override;

    // ---- Static accessors (the one live root) ----
    static GameTarn* InstanceTarn() { return s_instanceTarn; }
    static Tarn::FeatureManager* FeatureManager();
    static GameSave* Save();
    static Tarn::GameSettings* GameSettings();
    static Tarn::TimeManager* TimeManager();
    static Tarn::PlayerOptions* PlayerOptions();
    static Tarn::UserInfo* UserInfo();
    static StatsFeature* Stats();
    static bool IsOnline() { return s_instanceTarn && s_instanceTarn->m_isOnlineCached; }
    template <class T>
    static T* GetFeature() {
        return FeatureManager() ? FeatureManager()->GetFeature<T>() : nullptr;
    }
    template <class T>
    static T* GetRequiredFeature() {
        return FeatureManager() ? FeatureManager()->GetRequiredFeature<T>() : nullptr;
    }
    template <class T>
    static bool HasFeature() {
        return FeatureManager() && FeatureManager()->HasFeature<T>();
    }
    static void TriggerCloudSavePoint();
    /// The UI root once SetupUI has kept it; null before.
    static Tarn::TarnUI* TarnUI();

    // ---- Build ----
    int Version() const override { return m_gameSettings ? m_gameSettings->Version() : 0; }
    std::string VersionString() const override { return m_gameSettings ? m_gameSettings->VersionString() : ""; }
    int Build() const override { return m_gameSettings ? m_gameSettings->Build() : 0; }
    bool IsInited() const { return m_isInited; }
    bool IsQuitting() const { return m_isQuitting; }
    bool VersionJustUpdated() const { return m_userInfo->IsVersionJustUpdated(); }

    // ---- Operations ----
    /// "OnGameSaved" (every record is written into the store), then OnGameSave; a flush only when forced.
    void SaveGame(bool forceWrite);
    void DoGameEventChangeScreen(const std::string& screen);
    void AcknowledgeWhatsNewShown() { m_userInfo->AcknowledgeWhatsNewShown(Version()); }
    /// Saves without a flush, marks the quit and loads the scene "quit", whose QuitTrigger ends the app.
    void Quit();
    /// A step for CoLoadGame: reports progress, then waits one frame.
    Engine::NextFrame GameLoadProgressPoint(float prog);
    void InitSingleton() { s_instanceTarn = this; }
    /// Keeps the scene's UI root, initialises it (once) and announces "OnUIReady" again with it as the
    /// sender, for elements made before it existed.
    void SetupUI(Tarn::TarnUI& ui);
    void StartUpdateLoops();
    void StopUpdateLoops();
    void UpdateOnlineState(bool reachable);
    void ReturningToApp() { OnReturningToApp(); }
    void LeavingApp();

    // ---- Hooks of the game's root ----
    virtual bool IsInExitState() = 0;
    virtual bool ShouldShowWhatsNew();
    virtual void OnGameLoadBegin();
    virtual void OnGamePreInit() {}
    virtual void OnPostFeaturesInit() { SetupDynamicLinkProcessors(); }
    virtual void OnGameLoadUpdate(float prog);
    virtual void OnGameLoadComplete();
    virtual void OnGameUpdate() {}
    virtual void OnGameLateUpdate() {}
    virtual void OnGameUpdateFixed() {}
    virtual void OnGameUpdateOnSecond() {}
    virtual void OnLeavingApp();
    virtual void OnReturningToApp();
    virtual std::unique_ptr<Tarn::PlayerOptions> PlayerOptionsCreate();
    /// Readies the sound facade with the player's options and re-applies them on every change.
    virtual void InitSound();
    /// The camera that draws the interface; none until the game has one.
    virtual Engine::Camera* GetUICamera() { return nullptr; }
    virtual void OnCurrentSoundSettingsApplied() {}
    virtual FeatureValue TarnQueryIsInGame(const GameFeatureArgs* args) = 0;
    virtual FeatureValue BuildCloudSaveData(const GameFeatureArgs* args) = 0;
    virtual FeatureValue SerialiseCloudSaveData(const GameFeatureArgs* args) = 0;
    virtual FeatureValue ShouldAllowCloudSave(const GameFeatureArgs* args) = 0;
    virtual void OnApplyNewCloudData(const std::string& eventType, const void* sender, const GameFeatureArgs& args) = 0;
    virtual void CreateStore() {}
    virtual void SetupProductIds();
    virtual void SetupDynamicLinkProcessors() = 0;
    virtual FeatureValue GameIsItemOwned(const GameFeatureArgs* args) = 0;
    virtual std::string GetRemoteConfigSupportString() = 0;
    virtual std::vector<StoreManagerSettings::IapItem> StoreGetProductIds();
    /// The game's part of loading; the base waits one frame.
    virtual Engine::Routine CoLoadGame();
    virtual void OnGameSave() {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    /// What the app handed over; never null once created.
    TarnHost& Host() const { return *m_host; }
    ARNCallback* AnrCallback() const { return m_anrCallback.get(); }

private:
    void Init();
    Engine::Routine CoLoadRoutine();
    Engine::Routine CoFrameLoop();
    Engine::Routine CoLateLoop();
    Engine::Routine CoOnSecondLoop();
    Engine::Routine CoFixedLoop();
    void OnSoundOptionChanged(bool);

    static GameTarn* s_instanceTarn;

    // The feature manager is made first and goes last: every other service subscribes to its bus.
    std::unique_ptr<Tarn::FeatureManager> m_featureManager;
    std::unique_ptr<GameSave> m_save;
    Tarn::GameSettings* m_gameSettings = nullptr;
    std::unique_ptr<Tarn::TimeManager> m_timeMan;
    std::unique_ptr<Tarn::PlayerOptions> m_options;
    std::unique_ptr<Tarn::UserInfo> m_userInfo;
    bool m_isOnlineCached = true;
    bool m_isQuitting = false;
    bool m_isInited = false;
    Engine::RoutineHandle m_updateLoopHandle;
    Engine::RoutineHandle m_lateUpdateLoopHandle;
    Engine::RoutineHandle m_onSecondHandle;
    Engine::RoutineHandle m_fixedUpdateHandle;
    std::unique_ptr<ARNCallback> m_anrCallback;
    std::unique_ptr<Platform::HangWatchdog> m_anrNotifier;
    TarnHost* m_host = nullptr;
    Engine::Ref<Tarn::TarnUI> m_tarnUI;
    std::unique_ptr<TarnHost> m_ownHost; // an empty host when the app gave none
};

} // namespace Tarn
