#pragma once
/// The root of the running game and its service locator. It derives the framework's root, which owns the
/// framework services, runs the start-up order and the four loops, and calls the hooks below. The game's
/// part owns the progress record, the street plan, the inventory, the camera rig, the pointer input and
/// the state machine, builds them in a fixed load order, and drives them each frame and physics step.
/// Other code reaches them through the static accessors, valid from the load step that fills them.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "framework/core/GameTarn.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameFlowTesting.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/InputControlLegacy.h"
#include "game/flow/PlayerData.h"
#include "game/world/StreetManager.h"
#include "game/world/TutorialYard.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class PointerInput;
}

namespace Game {

class Game : public Tarn::GameTarn {
public:
    static constexpr const char* FIRST_HAT = "hat.cap";
    static constexpr const char* ROOT_TEMPLATE = "Game/game";
    static constexpr const char* ROOT_NAME = "Game";
    static constexpr const char* PLAYER_DATA_KEY = "PLAYER_DATA";
    /// A yard's width and height by size, EXTRA_SMALL to LARGE, and the paving either side of it.
    static constexpr float LAWN_WIDTHS[4] = {4.f, 6.f, 7.f, 8.f};
    static constexpr float LAWN_HEIGHTS[4] = {7.5f, 11.f, 13.f, 15.f};
    static constexpr float YARD_BORDER = 1.2f;
    /// The crossroad between two streets.
    static constexpr float CROSSROAD_WIDTH = 7.2f;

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

    ::Game::PlayerData& GetPlayerData() { return *m_playerData; }
    bool HasPlayerData() const { return m_playerData != nullptr; }
    bool IsPaused() const { return m_isPaused; }
    void SetGamePaused(bool paused) { m_isPaused = paused; }
    int GameSeed() const { return m_gameSeed; }
    int GetLastPlayedVersion() const { return m_lastPlayedVersion; }
    bool IsGameInited() const { return m_isGameInited; }
    /// Why loading stopped, or empty.
    const std::string& LoadError() const { return m_loadError; }

    /// The yard in play, as far as the camera and the flow need it: where its lawn lies and its size.
    struct YardInPlay {
        Engine::Vec3 origin{0.f};
        LevelSize size = LevelSize::SMALL;
        bool canGiveRewards = true;
        float TotalWidth() const;
        Engine::Vec2 LawnSize() const;
    };
    const std::optional<YardInPlay>& Yard() const { return m_yard; }
    /// Replaces the yard in play with the player's current yard of the current street, moved by the shift.
    void CreateLevel(Engine::Vec3 worldShift, bool canGiveRewards);
    void DestroyLevel() { m_yard.reset(); }

    /// Adds coins (nothing for 0) and saves with a flush.
    void UpdateBalance(int amount);
    void SetPlayerCharacter(int rider, bool force);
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
    void SetupDynamicLinkProcessors() override {}
    Tarn::FeatureValue GameIsItemOwned(const Tarn::GameFeatureArgs* args) override;
    std::string GetRemoteConfigSupportString() override { return {}; }
    std::vector<Tarn::StoreManagerSettings::IapItem> StoreGetProductIds() override;
    Engine::Routine CoLoadGame() override;
    void OnGameSave() override;

    /// Moves the options of the earlier versions' keys into the framework's options record.
    void PatchSaveContainersToTarn();

private:
    bool LoadAuthored();
    bool FailLoad(const std::string& error);
    void InitStates();
    void OnItemAwarded(OwnedItem& item, int count);
    Engine::PointerInput* Pointer() const;

    static Game* s_instance;

    // ---- authored in the root template ----
    bool m_onlyShowInEnglish = false;
    std::string m_inventoryAsset = "inventory";
    std::string m_streetManagerAsset = "StreetManager/streetManager";
    std::string m_cameraTemplate = "Game/gameCamera";
    std::vector<TutorialYard> m_tutorialYards;
    int32_t STARTING_BALANCE = 0;

    // ---- runtime ----
    int m_gameSeed = 1;
    int m_lastPlayedVersion = 0;
    std::unique_ptr<GameFlowTesting> m_flowTesting;
    std::unique_ptr<InputControlLegacy> m_input;
    std::unique_ptr<InventoryLawnMower> m_inventory;
    std::unique_ptr<::Game::StreetManager> m_streetManager;
    std::unique_ptr<::Game::PlayerData> m_playerData;
    std::unique_ptr<GameStateMachine> m_state;
    Engine::Ref<GameCamera> m_camera;
    std::optional<YardInPlay> m_yard;
    bool m_isGameInited = false;
    bool m_isPaused = false;
    std::string m_loadError;
};

} // namespace Game
