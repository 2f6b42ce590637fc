#include "game/flow/Game.h"

#include "engine/base/Random.h"
#include "engine/records/Json.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "framework/core/GameFeatureArgs.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/TarnHost.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameSaveMowing.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/flow/GameStateMowing.h"

#include <fmt/format.h>

namespace Game {

namespace {

using Tarn::Logging;
using Key = GameSaveMowing::KeyInt;

constexpr int RATE_US_STATUS_FIRST_RUN = 3;
constexpr int NEXT_RATE_US_PROMPT_FIRST_RUN = 10;

/// Fills "{0}" of a text term with one insertion; the text table comes with the interface, and until it
/// is there the term itself stands in.
std::string FillTerm(const std::string& term, const std::string& insertion) {
    std::string text = term;
    size_t at = text.find("{0}");
    if (at != std::string::npos) return text.replace(at, 3, insertion);
    return text + " " + insertion;
}

} // namespace

Game* Game::s_instance = nullptr;

float Game::YardInPlay::TotalWidth() const {
    return LawnSize().x + 2.f * YARD_BORDER;
}

Engine::Vec2 Game::YardInPlay::LawnSize() const {
    int i = std::clamp(static_cast<int>(size), 0, 3);
    return {LAWN_WIDTHS[i], LAWN_HEIGHTS[i]};
}

Game::Game() : m_flowTesting(std::make_unique<GameFlowTesting>()), m_input(std::make_unique<InputControlLegacy>()) {
    // The framework's part has been made by now; the game's instance is set last, as the accessors expect.
    s_instance = this;
}

Game::~Game() {
    if (s_instance == this) s_instance = nullptr;
}

InventoryLawnMower* Game::Inventory() {
    return s_instance ? s_instance->m_inventory.get() : nullptr;
}
::Game::StreetManager* Game::Streets() {
    return s_instance ? s_instance->m_streetManager.get() : nullptr;
}
GameStateMachine* Game::State() {
    return s_instance ? s_instance->m_state.get() : nullptr;
}
GameCamera* Game::GetCamera() {
    return s_instance ? s_instance->m_camera.Get() : nullptr;
}
InputControlLegacy* Game::InputMan() {
    return s_instance ? s_instance->m_input.get() : nullptr;
}
GameFlowTesting* Game::FlowTesting() {
    return s_instance ? s_instance->m_flowTesting.get() : nullptr;
}
const std::vector<TutorialYard>* Game::TutorialYards() {
    return s_instance ? &s_instance->m_tutorialYards : nullptr;
}

void Game::Fields(Engine::FieldVisitor& v) {
    v.Field("m_onlyShowInEnglish", m_onlyShowInEnglish);
    v.Field("m_inventory", m_inventoryAsset);
    v.Field("m_streetManager", m_streetManagerAsset);
    v.Field("m_cameraTemplate", m_cameraTemplate);
    v.Field("m_tutorialYards", m_tutorialYards);
    v.Field("m_flowTesting", *m_flowTesting);
    v.Field("STARTING_BALANCE", STARTING_BALANCE);
}

Engine::PointerInput* Game::Pointer() const {
    GameHost* host = GetScene().GetSystem<GameHost>();
    return host ? host->input : nullptr;
}

// ---- Start-up ----

bool Game::LoadAuthored() {
    Engine::Resources& resources = Engine::Resources::Shared();
    std::string error;
    m_inventory = std::make_unique<InventoryLawnMower>();
    if (!resources.LoadRecord(m_inventoryAsset, *m_inventory, &error)) return FailLoad(error);
    m_streetManager = std::make_unique<::Game::StreetManager>();
    if (!resources.LoadRecord(m_streetManagerAsset, *m_streetManager, &error)) return FailLoad(error);
    std::vector<std::string> broken = m_streetManager->Validate();
    if (!broken.empty()) {
        std::string all = m_streetManagerAsset + ":";
        for (const std::string& line : broken)
            all += "\n  " + line;
        return FailLoad(all);
    }
    return true;
}

bool Game::FailLoad(const std::string& error) {
    if (m_loadError.empty()) m_loadError = error;
    Logging::LogError(error);
    return false;
}

void Game::OnGamePreInit() {
    GameTarn::OnGamePreInit();
    m_lastPlayedVersion = Save()->GetIntValue(GameSaveMowing::Key(Key::LAST_PLAYED_VERSION));
    if (!LoadAuthored()) return;
    m_inventory->Init(Save());
    // Only owning the item turns network time off; the catalogue merely defining it does not.
    if (m_inventory->IsUnlocked(MiscDefines::ITEM_ID_NOINTERNET)) TimeManager()->SetNetworkTimeDisabled();
}

void Game::OnPostFeaturesInit() {
    GameTarn::OnPostFeaturesInit();
    PatchSaveContainersToTarn();
}

void Game::PatchSaveContainersToTarn() {
    Engine::SettingsStore* store = Host().store;
    Tarn::PlayerOptions* options = PlayerOptions();
    if (!store || !options) return;
    auto has = [&](Key key) { return store->HasKey(GameSaveMowing::Key(key)); };
    auto value = [&](Key key) { return store->GetInt(GameSaveMowing::Key(key)); };
    constexpr int OFF = static_cast<int>(GameSaveMowing::GameOptionValue::OFF);

    if (has(Key::NOTIFICATION_STATE)) {
        int state = value(Key::NOTIFICATION_STATE);
        if (state >= 0 && state <= 3) options->SetNotifications(static_cast<Tarn::NotificationState>(state));
    }
    if (has(Key::OPTION_ENABLED_SFX)) options->SetSoundEffects(value(Key::OPTION_ENABLED_SFX) != OFF);
    if (has(Key::OPTION_ENABLED_MUSIC)) options->SetMusic(value(Key::OPTION_ENABLED_MUSIC) != OFF);
    options->SaveOptions();
    for (Key key : {Key::NOTIFICATION_STATE, Key::OPTION_ENABLED_SFX, Key::OPTION_ENABLED_MUSIC})
        store->DeleteKey(GameSaveMowing::Key(key));
}

void Game::InitStates() {
    m_state = std::make_unique<GameStateMachine>(*this);
    m_state->AddState(std::make_unique<GameStateHome>());
    m_state->AddState(std::make_unique<GameStateMowing>());
    m_state->AddState(std::make_unique<GameStateLawnChange>());
}

Engine::Routine Game::CoLoadGame() {
    if (!m_loadError.empty()) co_return;
    Engine::Object* rig = Engine::Templates::Shared().Instantiate(GetScene(), m_cameraTemplate);
    if (rig) m_camera = rig->GetComponent<GameCamera>();
    if (!m_camera) {
        FailLoad("Game: the camera template " + m_cameraTemplate + " has no GameCamera");
        co_return;
    }

    m_playerData = Save()->GetJson<::Game::PlayerData>(PLAYER_DATA_KEY);
    if (!m_playerData)
        m_playerData = std::make_unique<::Game::PlayerData>(::Game::PlayerData::CreateNew(Engine::SharedRandom()));

    if (VersionJustUpdated()) {
        m_playerData->OnVersionUpdate();
        if (m_playerData->VersionUpdateDoGrassPictureReposition(m_streetManager->GetNumGrassPics()))
            Save()->SetJsonStringValue(PLAYER_DATA_KEY, *m_playerData);
    }
    if (m_lastPlayedVersion < MiscDefines::VERSION_RANKING_FIX_1_0 &&
        Version() >= MiscDefines::VERSION_RANKING_FIX_1_0) {
        m_playerData->DoRankFixForV1_0();
        Save()->SetJsonStringValue(PLAYER_DATA_KEY, *m_playerData);
    }

    InitStates();

    const bool firstRun = m_lastPlayedVersion == 0;
    if (firstRun) {
        Save()->SetIntValue(GameSaveMowing::Key(Key::RATE_US_STATUS), RATE_US_STATUS_FIRST_RUN);
        Save()->SetIntValue(GameSaveMowing::Key(Key::NEXT_RATE_US_PROMPT), NEXT_RATE_US_PROMPT_FIRST_RUN);
        m_playerData->firstPlayedVersion = Version();
    }

    ::Game::StreetManager::PlanContext plan;
    plan.gameSeed = m_gameSeed;
    plan.numShortStreets = m_flowTesting->NumShortStreets();
    ::Game::PlayerData* player = m_playerData.get();
    plan.currentStreet = [player] { return player->currentStreet; };
    plan.streetOnLastUpdate = [player] { return player->streetOnLastUpdate; };
    plan.grassPicOffset = [player] { return player->grassPicOffset; };
    plan.localise = FillTerm;
    plan.templateExists = [](const std::string& path) { return Engine::Templates::Shared().Exists(path); };
    m_streetManager->Init(std::move(plan));

    m_inventory->OnItemAwarded().Subscribe(*this, [this](OwnedItem& item, int count) { OnItemAwarded(item, count); });
    Save()->SetIntValue(GameSaveMowing::Key(Key::LAST_PLAYED_VERSION), Version());
    m_playerData->Validate(*m_streetManager);
    m_isGameInited = true;
    m_inventory->PostInit(m_playerData->GetCurrentProgress().rank);
    // The starting coins come with the first run only, not with every start before the first yard is done.
    if (firstRun && m_playerData->numLevelsCompleted == 0) UpdateBalance(STARTING_BALANCE);
    m_camera->Init();
    m_state->SwitchState(GameStateHome::ID);
}

// ---- Each frame ----

void Game::OnGameUpdate() {
    if (!m_state) return;
    const float unscaled = GetScene().Time().UnscaledDeltaTime();
    if (Engine::PointerInput* pointer = Pointer())
        m_input->Update(*pointer, GetScene(), m_camera ? m_camera->Camera() : nullptr, unscaled);
    m_state->UpdateFSM(unscaled);
}

void Game::OnGameUpdateFixed() {
    if (m_state) m_state->UpdateFSMFixed();
}

void Game::OnReturningToApp() {
    GameTarn::OnReturningToApp();
    if (m_isGameInited && m_state && m_state->CurrentState()) m_state->CurrentState()->OnReturnToApp();
}

// ---- Level ----

void Game::CreateLevel(Engine::Vec3 worldShift, bool canGiveRewards) {
    YardInPlay yard;
    // The yard in play always stands at the world origin; the world moves around it.
    (void)worldShift;
    yard.canGiveRewards = canGiveRewards;
    if (const StreetDefinition* street = m_streetManager->CurrentStreetDefinition())
        yard.size = street->GetYard(m_playerData->currentHouse).Size();
    m_yard = yard;
    if (m_camera) {
        Engine::Vec2 lawn = yard.LawnSize();
        GameCamera::LevelFrame frame;
        frame.center = yard.origin + Engine::Vec3(lawn.x * 0.5f, lawn.y * 0.5f, 0.f);
        frame.extents = {lawn.x * 0.5f, lawn.y * 0.5f, 0.f};
        frame.levelScale = lawn.x;
        m_camera->SetLevelFrame(frame);
    }
}

// ---- Small services ----

void Game::UpdateBalance(int amount) {
    if (amount == 0) return;
    m_inventory->EarnCash(amount);
    SaveGame(false);
    Save()->ForceWrite();
}

void Game::SetPlayerCharacter(int rider, bool force) {
    constexpr int RIDER_COUNT = 6;
    if (rider >= RIDER_COUNT || rider < 0) rider = 0;
    if (rider == m_playerData->character && !force) return;
    m_playerData->character = rider;
}

void Game::OnItemAwarded(OwnedItem& item, int count) {
    if (item.ItemId == MiscDefines::ITEM_ID_NOINTERNET) {
        TimeManager()->SetNetworkTimeDisabled();
    } else if (item.ItemId == MiscDefines::ITEM_ID_UPDATE_PROGRESS) {
        m_playerData->GiftSetStreet(count, *m_streetManager);
    }
}

// ---- Queries and saving ----

bool Game::IsInExitState() {
    return m_state && m_state->CurrentStateID() == GameStateHome::ID;
}

bool Game::ShouldShowWhatsNew() {
    return GameTarn::ShouldShowWhatsNew();
}

Tarn::FeatureValue Game::TarnQueryIsInGame(const Tarn::GameFeatureArgs*) {
    return std::make_shared<Tarn::BoolEventArgs>(m_state && m_state->CurrentStateID() == GameStateMowing::ID);
}

Tarn::FeatureValue Game::BuildCloudSaveData(const Tarn::GameFeatureArgs*) {
    // No cloud record is built until the game's cloud glue exists; the cloud feature then uploads nothing.
    return nullptr;
}

Tarn::FeatureValue Game::SerialiseCloudSaveData(const Tarn::GameFeatureArgs*) {
    return nullptr;
}

Tarn::FeatureValue Game::ShouldAllowCloudSave(const Tarn::GameFeatureArgs*) {
    constexpr int FIRST_CLOUD_STREET = 3;
    return m_playerData && m_playerData->currentStreet >= FIRST_CLOUD_STREET;
}

void Game::OnApplyNewCloudData(const std::string&, const void*, const Tarn::GameFeatureArgs&) {
    Logging::LogWarning("Game: cloud data arrived, but this build does not apply cloud records yet");
}

Tarn::FeatureValue Game::GameIsItemOwned(const Tarn::GameFeatureArgs* args) {
    const auto* query = args ? args->GetArgsAsValidType<Tarn::ItemQueryArgs>() : nullptr;
    return query && m_inventory && m_inventory->IsUnlocked(query->itemId);
}

std::vector<Tarn::StoreManagerSettings::IapItem> Game::StoreGetProductIds() {
    return m_inventory ? m_inventory->GetIapProductIds() : std::vector<Tarn::StoreManagerSettings::IapItem>{};
}

void Game::OnGameSave() {
    if (m_playerData) Save()->SetJsonStringValue(PLAYER_DATA_KEY, *m_playerData);
    if (m_inventory) m_inventory->Save();
}

} // namespace Game
