#pragma once
/// The root of the running game and its service locator. It derives the framework's root, which owns the
/// framework services, runs the start-up order and the four loops, and calls the hooks below. The game's
/// part owns the progress record, the street plan, the inventory, the camera rig, the pointer input and
/// the state machine, the road and the backdrop, builds them in a fixed load order, and drives them each
/// frame and physics step. Other code reaches them through the static accessors, valid from the load step
/// that fills them.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "features/ads/AdOfferTypes.h"
#include "framework/core/GameTarn.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameFlowTesting.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/InputControlLegacy.h"
#include "game/flow/NatureStrips.h"
#include "game/flow/OnboardingManager.h"
#include "game/flow/PlayerData.h"
#include "game/lawn/LevelPlan.h"
#include "game/lawn/MowerHost.h"
#include "game/world/StreetManager.h"
#include "game/world/TutorialYard.h"
#include "game/world/WorldHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioSystem;
class PointerInput;
} // namespace Engine

namespace Tarn {
class EntityManager;
}

namespace Game {

class Background;
class GameEconomy;
class GrassSettings;
class OfferManager;
class Level;
class Mower;
class Street;

class Game : public Tarn::GameTarn, public MowerHost, public WorldHost {
public:
    static constexpr const char* FIRST_HAT = "hat.cap";
    static constexpr const char* ROOT_TEMPLATE = "Game/game";
    static constexpr const char* ROOT_NAME = "Game";
    static constexpr const char* PLAYER_DATA_KEY = "PLAYER_DATA";
    /// The paving colour of a theme's yards when the theme brings no paving shape of its own.
    static constexpr const char* PAVING_COLOUR = "#E9DCC3";
    static constexpr const char* FENCE_MODEL_EXTENSION = ".model.json";
    /// The crossroad between two streets.
    static constexpr float CROSSROAD_WIDTH = 7.2f;
    static constexpr float AMBIENT_VOLUME = 0.2f;

    Game();
    ~Game() override;

    static Game* Instance() { return s_instance; }
    static InventoryLawnMower* Inventory();
    static ::Game::StreetManager* Streets();
    static GameStateMachine* State();
    static GameCamera* GetCamera();
    static InputControlLegacy* InputMan();
    static GameFlowTesting* FlowTesting();
    static const std::vector<TutorialYard>* TutorialYards();
    static OnboardingManager* Onboarding();
    /// The offers, from load on; the economy's other services besides.
    static OfferManager* Offers();
    static GameEconomy* Economy();

    ::Game::PlayerData& GetPlayerData() { return *m_playerData; }
    bool HasPlayerData() const { return m_playerData != nullptr; }
    bool IsPaused() const { return m_isPaused; }
    void SetGamePaused(bool paused) { m_isPaused = paused; }
    int GameSeed() const { return m_gameSeed; }
    int GetLastPlayedVersion() const { return m_lastPlayedVersion; }
    bool IsGameInited() const { return m_isGameInited; }
    /// Why loading stopped, or empty.
    const std::string& LoadError() const { return m_loadError; }

    /// The yard in play; null before the home state's entry has built one and after quitting a lawn.
    ::Game::Level* GetLevel() const;
    /// The live mower (from load on).
    ::Game::Mower* GetMower() const;
    /// The road (from load on) and the backdrop of the street's theme (from load on, replaced when a new
    /// street brings another theme).
    ::Game::Street* GetStreet() const;
    ::Game::Background* GetBackground() const;
    /// Loads the backdrop the current street asks for, unless it is already standing, and restarts the
    /// ambient sound.
    void CreateBackground();
    /// Plays the backdrop's ambient sound unless it is already the one playing.
    void RestartAmbientSounds();
    const std::shared_ptr<GrassSettings>& GetGrassSettings() const { return m_grassSettings; }
    /// Keeps the current level as the previous one and builds the player's current yard of the current street
    /// in its place; the new one is the current level before its set-up runs.
    void CreateLevel(Engine::Vec3 worldShift, bool canGiveRewards);
    /// Despawns and destroys the current and the previous level (quitting a lawn).
    void DestroyLevel();
    /// Rebuilds the home lawn from the progress record (after a cloud restore has moved it).
    void ResetHomeStateProgress();
    /// What the current street gives the player's current yard.
    LevelPlan MakeLevelPlan() const;
    /// Has the chunk models and nature strips of the current street made on a worker before its yards are built, and
    /// the houses, decorations and backdrop of the next street when it brings another theme; once per street.
    void MeshChunksAhead();
    /// The level that the last CreateLevel replaced; the lawn change despawns it once the world has moved on.
    ::Game::Level* GetPreviousLevel() const;
    void DespawnPreviousLevel();
    // Nature strips: the planting beside and behind each yard.
    /// The lawn change has left the finished yard behind: its strips go, bar the one the new yard shares.
    void FinishedLevelTransition() { m_natureStrips.FinishedLevelTransition(); }
    const NatureStrips& GetNatureStrips() const { return m_natureStrips; }
    /// Moves every active pooled entity with the world.
    void ShiftEntities(Engine::Vec3 shift);
    /// The road line the mower drives along between yards.
    float GetMowerPathY() const;
    /// The current state is "mowing" and the mower has passed the gate.
    bool LevelReady() const;
    /// True outside the mowing state, else the mowing state's flag.
    bool LevelComplete() const;

    /// Abandons the lawn from the pause screen and goes back to the home screen.
    void IngameQuitToTitle();

    /// Adds coins (nothing for 0) and saves with a flush.
    void UpdateBalance(int amount);
    void SetPlayerCharacter(int rider, bool force);
    /// The mower template, which item pictures copy.
    const std::string& MowerTemplatePath() const { return m_mowerTemplate; }
    /// Remembers the rider the saved record names; the mower puts it on.
    int PlayerCharacter() const { return m_playerData ? m_playerData->character : 0; }

    void Fields(Engine::FieldVisitor& v) override;

    // ---- Hooks ----
    bool IsInExitState() override;
    bool ShouldShowWhatsNew() override;
    void OnGamePreInit() override;
    void OnPostFeaturesInit() override;
    void OnGameUpdate() override;
    void OnGameUpdateFixed() override;
    void OnReturningToApp() override;
    Tarn::FeatureValue TarnQueryIsInGame(const Tarn::GameFeatureArgs* args) override;
    Tarn::FeatureValue BuildCloudSaveData(const Tarn::GameFeatureArgs* args) override;
    Tarn::FeatureValue SerialiseCloudSaveData(const Tarn::GameFeatureArgs* args) override;
    Tarn::FeatureValue ShouldAllowCloudSave(const Tarn::GameFeatureArgs* args) override;
    void OnApplyNewCloudData(const std::string& eventType, const void* sender,
                             const Tarn::GameFeatureArgs& args) override;
    /// The update notice for a link that needs a newer build, then the seasonal event's answer to a link naming it.
    void SetupDynamicLinkProcessors() override;
    Tarn::FeatureValue GameIsItemOwned(const Tarn::GameFeatureArgs* args) override;
    std::string GetRemoteConfigSupportString() override { return {}; }
    std::vector<Tarn::StoreManagerSettings::IapItem> StoreGetProductIds() override;
    Engine::Routine CoLoadGame() override;
    void OnGameSave() override;

    /// Moves the options of the earlier versions' keys into the framework's options record.
    void PatchSaveContainersToTarn();
    /// An option as the earlier versions stored it under `key`: anything but their OFF counts as on.
    bool IsLegacyGameOptionOn(const std::string& key) const;

    // ---- Adverts ----
    /// A rewarded advert, after the targeted-ads question when it is still owed; the callback hears whether
    /// it was watched to the end (false at once when none is ready). The game stays paused afterwards: the
    /// offer that asked for it unpauses when it closes.
    Engine::Routine ShowRewardedVideoAd(std::function<void(bool)> callback);
    Engine::Routine ShowRewardedInterstitialAd(std::function<void(bool)> callback);
    /// The interstitial after a yard, when the "postYard" placement has one due and ready; the callback
    /// hears only that one was shown.
    Engine::Routine ShowInterstitialAd(std::function<void()> onShown);
    /// Asks for targeted-ads consent and waits for the answer; leaves the game paused.
    Engine::Routine ShowAdvertisingConsentScreen();
    /// Our other games' dialog, one of the two by chance.
    Engine::Routine ShowXPromoAd();

    // ---- What the mower needs of the game ----
    Engine::PointerInput* Pointer() override;
    std::string_view CurrentStateId() const override;
    bool IsOnEquip() const override;
    void TryStartMowing(std::function<void(bool started)> done) override;
    int CutGrass(const Engine::Collider2D& cutter, float& volume) override;
    std::unique_ptr<MowBotGrass> CreateMowBotGrass() override;
    bool IsLevelComplete() const override;
    bool IsBottomGateClosed() const override;
    std::vector<Engine::Vec2> CalcExitPath(Engine::Vec2 from) override;
    float LevelCenterX() const override;
    float MowerPathY() const override { return GetMowerPathY(); }
    /// Also the world's view of the camera.
    Engine::Vec3 CameraPosition() const override;
    void OnTutorialTrigger(Engine::Object& trigger) override;
    MowerOptions Options() const override;
    std::string EquippedPartPath(std::string_view slot) override;
    std::string DefaultPartPath(std::string_view slot) override;
    bool HasMowBotGadget() override;
    const CatalogItemDefinition* EquippedPet() override;
    Engine::Voice PlaySound(std::string_view group, const Engine::PlayOptions& options = {}) override;
    double AudioClockSeconds() const override;
    void SpawnParticle(std::string_view name, Engine::Vec3 position) override;

    // ---- What the road and the backdrop need of the game ----
    Engine::Vec3 MowerPosition() const override;
    int CurrentStreet() const override;
    bool HasPurchasedNoAds() const override;
    bool IsMusicOn() const override;
    float GetStat(const std::string& key) const override;
    void SetStat(const std::string& key, float value) override;
    Engine::AudioSystem* Audio() override { return HostAudio(); }

private:
    bool LoadAuthored();
    bool FailLoad(const std::string& error);
    void InitStates();
    void UpgradePlayerData();
    void InitStreets();
    /// The advert kinds the player's purchases and options allow, asked by the ad feature before each advert.
    void SetUpAdChecks();
    Engine::Routine ShowRewardedAdvert(Tarn::AdOfferTypes type, std::function<void(bool)> callback,
                                       const char* invalidArgsError);
    bool CreateUI();
    void InitOnboarding();
    // The onboarding points in the order they are checked: progress, chests, items and the van, prompts.
    void RegisterProgressPoints(OnboardingManager& o);
    void RegisterChestPoints(OnboardingManager& o);
    void RegisterItemPoints(OnboardingManager& o);
    void RegisterPromptPoints(OnboardingManager& o);
    void OnItemAwarded(OwnedItem& item, int count);
    bool CreateMower();
    bool CreateStreet();
    void FrameLevel();
    void UpdateParticles();
    Engine::AudioSystem* HostAudio() const;

    static Game* s_instance;

    // ---- authored in the root template ----
    bool m_onlyShowInEnglish = false;
    std::string m_inventoryAsset = "inventory";
    std::string m_streetManagerAsset = "StreetManager/streetManager";
    std::string m_cameraTemplate = "Game/gameCamera";
    std::string m_mowerTemplate = "Mower/mower";
    std::string m_streetTemplate = "Street/street";
    std::string m_grassSettingsAsset = "GrassSettings/Default/grassSettings";
    std::string m_entityManagerAsset = "entityManager";
    std::string m_uiTemplate = "Ui/ui";
    std::vector<TutorialYard> m_tutorialYards;
    int32_t STARTING_BALANCE = 0;

    // ---- runtime ----
    int m_gameSeed = 1;
    int m_lastPlayedVersion = 0;
    std::unique_ptr<GameFlowTesting> m_flowTesting;
    std::unique_ptr<InputControlLegacy> m_input;
    std::unique_ptr<InventoryLawnMower> m_inventory;
    std::unique_ptr<GameEconomy> m_economy; // goes before the inventory it serves
    std::unique_ptr<::Game::StreetManager> m_streetManager;
    std::unique_ptr<::Game::PlayerData> m_playerData;
    std::unique_ptr<GameStateMachine> m_state;
    std::unique_ptr<OnboardingManager> m_onboarding;
    Engine::Ref<Engine::Object> m_uiObject;
    Engine::Ref<GameCamera> m_camera;
    std::shared_ptr<GrassSettings> m_grassSettings;
    Engine::Ref<::Game::Mower> m_mower;
    Engine::Ref<::Game::Level> m_level;
    Engine::Ref<::Game::Level> m_previousLevel;
    Engine::Ref<::Game::Street> m_street;
    Engine::Ref<::Game::Background> m_background;
    NatureStrips m_natureStrips;
    /// The street whose chunk models were last asked for ahead.
    int m_chunksMeshedAheadFor = -1;
    /// The resource the standing backdrop was made from.
    std::string m_backgroundName;
    /// The ambient sound playing, and the group it plays.
    Engine::Voice m_ambienceSound;
    std::string m_ambienceGroup;
    Engine::Ref<Engine::Object> m_particleRoot;
    Engine::Ref<Engine::Object> m_entityRoot;
    Tarn::EntityManager* m_entities = nullptr; // owned by the feature manager's settings
    /// Effects playing under the particle root; each goes once it has nothing left alive.
    std::vector<Engine::Ref<Engine::Object>> m_liveEffects;
    std::vector<std::string> m_missingEffects;
    bool m_isGameInited = false;
    bool m_isPaused = false;
    std::string m_loadError;
};

} // namespace Game
