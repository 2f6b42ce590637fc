/*
 * Builds the whole game and ties its parts together: the inventory, streets, economy, onboarding,
 * state machine, mower, backdrop and yards. Start-up runs in steps: OnGamePreInit loads the
 * authored records, OnPostFeaturesInit moves old settings over, and CoLoadGame makes everything
 * else and enters the home state. The first failure is kept in m_loadError and stops the loading,
 * so much of the code checks for parts that were not made. After that OnGameUpdate drives each
 * frame, while the states call CreateLevel and its neighbours to change yards. OnGameSave writes
 * the player data, the inventory and the economy.
 */
#include "game/flow/Game.h"

#include "engine/base/Random.h"
#include "engine/input/PointerInput.h"
#include "engine/model/FlatShape.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelView.h"
#include "engine/records/Json.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "features/ads/AdProviderFeature.h"
#include "features/analytics/AnalyticsFeature.h"
#include "features/consent/ConsentFeature.h"
#include "features/rating/AppRatingFeature.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureArgs.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/Logging.h"
#include "framework/core/PlayerOptions.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/TarnHost.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "game/economy/OfferManager.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/GameCloudSave.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameEconomy.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameSaveMowing.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/ChunkMeshes.h"
#include "game/lawn/GrassSettings.h"
#include "game/lawn/Level.h"
#include "game/lawn/MowBotLawnGrass.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Rider.h"
#include "game/lawn/Yard.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIOnboarding.h"
#include "game/world/Background.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/Street.h"
#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/LevelCritters.h"

#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/toolkit/EntityManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Game {

namespace {

using Tarn::Logging;
using Key = GameSaveMowing::KeyInt;

// The first run writes this status to the save, and the rating prompt is due only while the saved
// status still equals it.
constexpr int RATE_US_STATUS_FIRST_RUN = 3;
constexpr float MIN_YARDS_THIS_RUN_FOR_RATING = 3.f;
constexpr int NEXT_RATE_US_PROMPT_FIRST_RUN = 10;

/// The translation of a text term with one insertion for its "{0}".
std::string FillTerm(const std::string& term, const std::string& insertion) {
    return Tarn::StringTable::LocaliseWithInsertions(term, insertion);
}

/// The address style that a chunk template's Chunk names, looked for through what it extends; 0 (DEFAULT)
/// when it names none.
int ChunkAddressStyle(const std::string& path) {
    std::string at = path;
    // The nearest template that names a style wins, because the search starts at the chunk itself
    // and goes outward. Eight steps at most are taken, so templates that extend each other in a
    // circle end with 0.
    for (int depth = 0; depth < 8 && !at.empty(); ++depth) {
        const auto text = Engine::Resources::Shared().LoadText(at);
        if (!text) return 0;
        // Exceptions are turned off here: broken JSON gives a discarded value, which is not an
        // object and so ends the search with 0.
        const nlohmann::json chunk = nlohmann::json::parse(*text, nullptr, false);
        if (!chunk.is_object()) return 0;
        for (const auto& component : chunk.value("components", nlohmann::json::array()))
            if (component.is_object() && component.value("type", "") == "Chunk" && component.contains("m_addressStyle"))
                return component["m_addressStyle"].is_number_integer() ? component["m_addressStyle"].get<int>() : 0;
        at = chunk.value("extends", "");
    }
    return 0;
}

/// The paving round a theme's yards: the fill of its paving shape, or the warm sand that every theme without
/// one shares. A broken shape is an authoring fault; it is logged and the sand stands in.
std::string ThemePavingColour(const std::string& path, const char* fallback) {
    const auto file = Engine::Resources::Shared().Find(path, Engine::FlatShape::EXTENSION);
    const auto text = Engine::Resources::Shared().LoadText(path, Engine::FlatShape::EXTENSION);
    if (!file || !text) return fallback;
    try {
        const Engine::Color c = Engine::FlatShape::Read(*text, file->string()).fill;
        // Clamping keeps each channel within two hex digits. A channel of 0.5 becomes 127.5,
        // rounds to 128 and is written as 80.
        auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
    } catch (const Engine::ModelError& error) {
        Logging::LogError(error.what());
        return fallback;
    }
}

} // namespace

// The static accessors below go through this pointer. Each gives null when there is no game or
// when its part has not been made yet, so callers have to check.
Game* Game::s_instance = nullptr;

// The flow switches are made here, before the root template is read, because Fields writes
// straight into *m_flowTesting.
Game::Game() : m_flowTesting(std::make_unique<GameFlowTesting>()), m_input(std::make_unique<InputControlLegacy>()) {
    // The framework's part has been made by now; the game's instance is set last, as the accessors expect.
    s_instance = this;
}

Game::~Game() {
    // The screens hold a plain pointer to offers that this game's economy owns. It is cleared
    // before the economy goes, and only if it is still ours, so that the offers of another game
    // stay in place.
    if (m_economy && ScreenEconomy::Offers() == m_economy->Offers()) ScreenEconomy::SetOffers(nullptr);
    // A newer game may have taken the place already; then its pointer is left alone.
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
OnboardingManager* Game::Onboarding() {
    return s_instance ? s_instance->m_onboarding.get() : nullptr;
}
OfferManager* Game::Offers() {
    // The offers belong to the economy, so they are null until OnGamePreInit has made it.
    return s_instance && s_instance->m_economy ? s_instance->m_economy->Offers() : nullptr;
}
GameEconomy* Game::Economy() {
    return s_instance ? s_instance->m_economy.get() : nullptr;
}

// Most entries are paths of assets and templates that LoadAuthored and CoLoadGame resolve later.
// The flow switches are nested in the same record.
void Game::Fields(Engine::FieldVisitor& v) {
    v.Field("m_onlyShowInEnglish", m_onlyShowInEnglish);
    v.Field("m_inventory", m_inventoryAsset);
    v.Field("m_streetManager", m_streetManagerAsset);
    v.Field("m_cameraTemplate", m_cameraTemplate);
    v.Field("m_mowerTemplate", m_mowerTemplate);
    v.Field("m_streetTemplate", m_streetTemplate);
    v.Field("m_grassSettings", m_grassSettingsAsset);
    v.Field("m_entities", m_entityManagerAsset);
    v.Field("m_ui", m_uiTemplate);
    v.Field("m_tutorialYards", m_tutorialYards);
    v.Field("m_flowTesting", *m_flowTesting);
    v.Field("STARTING_BALANCE", STARTING_BALANCE);
}

Engine::PointerInput* Game::Pointer() {
    // The pointer input belongs to the host system of the scene; without a host there is no input,
    // and the callers test for null.
    GameHost* host = GetScene().GetSystem<GameHost>();
    return host ? host->input : nullptr;
}

Engine::AudioSystem* Game::HostAudio() const {
    // The cast lets const methods such as AudioClockSeconds look up the host; nothing in the game
    // is changed by it.
    GameHost* host = const_cast<Game*>(this)->GetScene().GetSystem<GameHost>();
    return host ? host->audio : nullptr;
}

Level* Game::GetLevel() const {
    return m_level.Get();
}

Level* Game::GetPreviousLevel() const {
    return m_previousLevel.Get();
}

Mower* Game::GetMower() const {
    return m_mower.Get();
}

Street* Game::GetStreet() const {
    return m_street.Get();
}

Background* Game::GetBackground() const {
    return m_background.Get();
}

float Game::GetMowerPathY() const {
    const Street* street = m_street.Get();
    return street ? street->GetMowerPathY() : 0.f;
}

// ---- Start-up ----

bool Game::LoadAuthored() {
    Engine::Resources& resources = Engine::Resources::Shared();
    std::string error;
    m_inventory = std::make_unique<InventoryLawnMower>();
    // The first record that fails ends the loading, and what comes after it is not tried.
    if (!resources.LoadRecord(m_inventoryAsset, *m_inventory, &error)) return FailLoad(error);
    // The leading :: is needed because a plain Game inside this class means the class and not the
    // namespace.
    m_streetManager = std::make_unique<::Game::StreetManager>();
    if (!resources.LoadRecord(m_streetManagerAsset, *m_streetManager, &error)) return FailLoad(error);
    // The faults are gathered into one message, one line each, so an author sees them together
    // instead of one per start.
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
    // Later errors are often results of the first, so only the first is kept; each one is still
    // logged. The result is false every time, so that callers can return it directly.
    if (m_loadError.empty()) m_loadError = error;
    Logging::LogError(error);
    return false;
}

void Game::OnGamePreInit() {
    GameTarn::OnGamePreInit();
    // Read before CoLoadGame stores the running version under the same key. The member keeps the
    // older number for the rest of the run, and the first-run and upgrade checks depend on that.
    m_lastPlayedVersion = Save()->GetIntValue(GameSaveMowing::Key(Key::LAST_PLAYED_VERSION));
    // The root template's switches are the defaults that a remote value replaces field by field.
    m_flowTesting->InitRemoteConfig(*FeatureManager());
    // After a failure there is no economy, and CoLoadGame leaves at once because m_loadError is
    // set.
    if (!LoadAuthored()) return;
    // The inventory gets the save before the economy is built and before ownership is asked about
    // below.
    m_inventory->Init(Save());
    m_economy = std::make_unique<GameEconomy>(*this);
    m_economy->PreInit();
    // Only owning the item turns network time off; the catalogue merely defining it does not.
    if (m_inventory->IsUnlocked(MiscDefines::ITEM_ID_NOINTERNET)) TimeManager()->SetNetworkTimeDisabled();
}

void Game::OnPostFeaturesInit() {
    GameTarn::OnPostFeaturesInit();
    PatchSaveContainersToTarn();
    SetUpAdChecks();
}

void Game::SetUpAdChecks() {
    // Without an ads feature there is nothing to register.
    auto* ads = GetFeature<Tarn::AdProviderFeature>();
    if (!ads) return;
    // No-ads ends interstitials and banners; the offers the player asks for stay while the option allows them.
    auto noAdsOwned = [this] { return m_inventory && m_inventory->HasPurchasedNoAds(); };
    // The callbacks look at the current state each time they are asked, so buying no-ads or
    // changing the option counts at once without registering again. Until the player data is
    // loaded, rewarded offers are allowed.
    auto rewardedAllowed = [this] { return !m_playerData || m_playerData->rewardedOffers; };
    ads->SetCustomOfferReadyCallback(Tarn::AdOfferTypes::INTERSTITIAL, [noAdsOwned] { return !noAdsOwned(); });
    ads->SetCustomOfferReadyCallback(Tarn::AdOfferTypes::BANNER, [noAdsOwned] { return !noAdsOwned(); });
    ads->SetCustomOfferReadyCallback(Tarn::AdOfferTypes::REWARDED, rewardedAllowed);
    ads->SetCustomOfferReadyCallback(Tarn::AdOfferTypes::REWARDED_INTERSTITIAL, rewardedAllowed);
}

// Moves settings from the keys of earlier versions into the consent feature and the player
// options. A key is deleted once it has been dealt with, so that a later start can't overwrite
// what the player has chosen since.
void Game::PatchSaveContainersToTarn() {
    Engine::SettingsStore* store = Host().store;
    Tarn::PlayerOptions* options = PlayerOptions();
    if (!store || !options) return;
    auto has = [&](Key key) { return store->HasKey(GameSaveMowing::Key(key)); };
    auto value = [&](Key key) { return store->GetInt(GameSaveMowing::Key(key)); };
    constexpr int OFF = static_cast<int>(GameSaveMowing::GameOptionValue::OFF);

    // The consent answers of earlier versions count only where the consent record has none of its own; a value
    // that is no answer stays where it was.
    if (auto* consent = GetFeature<Tarn::ConsentFeature>()) {
        using Consent = Tarn::ConsentFeature::ConsentStateType;
        // Answers run from 0 to the number of NO; anything else is no answer.
        auto isAnswer = [](int state) { return state >= 0 && state <= static_cast<int>(Consent::NO); };
        if (has(Key::TARGETED_ADVERTISING_CONSENT_STATE) && isAnswer(value(Key::TARGETED_ADVERTISING_CONSENT_STATE))) {
            consent->OverrideConsentTargettedAdsIfUnrequested(
                static_cast<Consent>(value(Key::TARGETED_ADVERTISING_CONSENT_STATE)));
            store->DeleteKey(GameSaveMowing::Key(Key::TARGETED_ADVERTISING_CONSENT_STATE));
        }
        if (has(Key::SERVER_CONSENT_STATE) && isAnswer(value(Key::SERVER_CONSENT_STATE))) {
            consent->OverrideConsentServerConnectIfUnrequested(static_cast<Consent>(value(Key::SERVER_CONSENT_STATE)));
            store->DeleteKey(GameSaveMowing::Key(Key::SERVER_CONSENT_STATE));
        }
        if (has(Key::PLAYER_AGE)) {
            consent->OverridAgeIfNotSet(value(Key::PLAYER_AGE));
            store->DeleteKey(GameSaveMowing::Key(Key::PLAYER_AGE));
        }
    }
    if (has(Key::NOTIFICATION_STATE)) {
        int state = value(Key::NOTIFICATION_STATE);
        // A number outside 0 to 3 is not cast to the enum and leaves the option as it is. Its key
        // is deleted below all the same.
        if (state >= 0 && state <= 3) options->SetNotifications(static_cast<Tarn::NotificationState>(state));
    }
    if (has(Key::OPTION_ENABLED_SFX)) options->SetSoundEffects(value(Key::OPTION_ENABLED_SFX) != OFF);
    if (has(Key::OPTION_ENABLED_MUSIC)) options->SetMusic(value(Key::OPTION_ENABLED_MUSIC) != OFF);
    // The new options are saved before the old keys go. In the other order, a stop in between
    // could lose the player's settings.
    options->SaveOptions();
    for (Key key : {Key::NOTIFICATION_STATE, Key::OPTION_ENABLED_SFX, Key::OPTION_ENABLED_MUSIC})
        store->DeleteKey(GameSaveMowing::Key(key));
}

bool Game::IsLegacyGameOptionOn(const std::string& key) const {
    return Save()->GetIntValue(key) != static_cast<int>(GameSaveMowing::GameOptionValue::OFF);
}

void Game::InitStates() {
    // The states are only registered here. None is entered until CoLoadGame switches to the home
    // state at its end.
    m_state = std::make_unique<GameStateMachine>(*this);
    m_state->AddState(std::make_unique<GameStateHome>());
    m_state->AddState(std::make_unique<GameStateMowing>());
    m_state->AddState(std::make_unique<GameStateLawnChange>());
}

Engine::Routine Game::CoLoadGame() {
    // The order of the steps below matters, as later parts read the earlier ones: player data
    // before streets, economy before the screens' offers, mower before the rider. A step that
    // fails leaves the routine early, and the home state is then never entered.
    if (!m_loadError.empty()) co_return;
    Engine::Object* rig = Engine::Templates::Shared().Instantiate(GetScene(), m_cameraTemplate);
    if (rig) m_camera = rig->GetComponent<GameCamera>();
    if (!m_camera) {
        FailLoad("Game: the camera template " + m_cameraTemplate + " has no GameCamera");
        co_return;
    }

    m_playerData = Save()->GetJson<::Game::PlayerData>(PLAYER_DATA_KEY);
    // Whether the hunt has started is read from this save, not from a game that ran before in this process.
    EventDefinesHiddenObject::ResetCache();
    // No saved record means a new player, whose data starts from the shared random numbers.
    if (!m_playerData)
        m_playerData = std::make_unique<::Game::PlayerData>(::Game::PlayerData::CreateNew(Engine::SharedRandom()));

    m_grassSettings = GrassSettings::Load(m_grassSettingsAsset);
    if (!m_grassSettings) {
        FailLoad("Grass Settings have failed to load!");
        co_return;
    }

    // The upgrade comes before the streets are planned, since the plan reads the street and
    // picture offset from the player data.
    UpgradePlayerData();

    // The reminders and the cloud prompt speak the player's language.
    Tarn::StringTable::Init();
    InitStates();
    InitOnboarding();

    // A stored version of 0 stands for a save that no run has finished loading. The flag is taken
    // now because it is needed again further down, for the starting coins.
    const bool firstRun = m_lastPlayedVersion == 0;
    if (firstRun) {
        Save()->SetIntValue(GameSaveMowing::Key(Key::RATE_US_STATUS), RATE_US_STATUS_FIRST_RUN);
        Save()->SetIntValue(GameSaveMowing::Key(Key::NEXT_RATE_US_PROMPT), NEXT_RATE_US_PROMPT_FIRST_RUN);
        m_playerData->firstPlayedVersion = Version();
    }

    // The economy loads before its offers are handed to the screens.
    m_economy->Load();
    // The chest slots and the daily reward read the offers the game owns.
    ScreenEconomy::SetOffers(m_economy->Offers());

    InitStreets();
    // The worker meshes the first yard's chunks while the rest of the game loads.
    MeshChunksAhead();

    Logging::LogAlways("BEFORE MOWER INIT");
    if (!CreateMower()) co_return;
    // Forced, because the saved rider equals the one passed in: without the flag the call would
    // return early and the new mower would get no rider.
    SetPlayerCharacter(m_playerData->character, true);
    Logging::LogAlways("AFTER MOWER INIT");
    m_particleRoot = GetScene().CreateObject("particles");
    Engine::Object& entities = GetScene().CreateObject("entities");
    m_entityRoot = entities;
    m_entities = &FeatureManager()->LoadSettings<Tarn::EntityManager>(m_entityManagerAsset);
    m_entities->Init(entities);
    // The backdrop and the yards come after the street; without a street the loading ends here.
    if (!CreateStreet()) co_return;
    CreateBackground();

    // Awards can change the player's street, so the handler is added only now that the player data
    // and the street manager exist.
    m_inventory->OnItemAwarded().Subscribe(*this, [this](OwnedItem& item, int count) { OnItemAwarded(item, count); });
    m_inventory->OnCurrenciesUpdated().Subscribe(*this, [](const std::string& code, int delta) {
        AnalyticsExtensions::ModifyCurrency(GetFeature<Tarn::AnalyticsFeature>(), code, delta);
    });
    // From the next start on, this run no longer counts as the first.
    Save()->SetIntValue(GameSaveMowing::Key(Key::LAST_PLAYED_VERSION), Version());
    // Progress is checked against the streets as planned, so InitStreets must have run.
    m_playerData->Validate(*m_streetManager);
    m_isGameInited = true;
    m_inventory->PostInit(m_playerData->GetCurrentProgress().rank);
    // The starting coins come with the first run only, not with every start before the first yard is done.
    if (firstRun && m_playerData->numLevelsCompleted == 0) UpdateBalance(STARTING_BALANCE);
    m_camera->Init();
    // The interface has to exist before the home state is entered; if it can't be made, no state
    // is entered.
    if (!CreateUI()) co_return;
    m_state->SwitchState(GameStateHome::ID);
}

// A save written by an older version is brought up to this one.
void Game::UpgradePlayerData() {
    // The data is written here only if moving the grass pictures reports a change.
    if (VersionJustUpdated()) {
        m_playerData->OnVersionUpdate();
        if (m_playerData->VersionUpdateDoGrassPictureReposition(m_streetManager->GetNumGrassPics()))
            Save()->SetJsonStringValue(PLAYER_DATA_KEY, *m_playerData);
    }
    // The fix runs when the last version is older than the one that brought it and the running
    // version is not. Once the running version is stored as the last played, the condition no
    // longer holds, so the fix is not applied twice.
    if (m_lastPlayedVersion < MiscDefines::VERSION_RANKING_FIX_1_0 &&
        Version() >= MiscDefines::VERSION_RANKING_FIX_1_0) {
        m_playerData->DoRankFixForV1_0();
        Save()->SetJsonStringValue(PLAYER_DATA_KEY, *m_playerData);
    }
}

void Game::InitStreets() {
    ::Game::StreetManager::PlanContext plan;
    plan.gameSeed = m_gameSeed;
    // These two are copied once, when the plan is made, unlike the callbacks that follow.
    plan.numShortStreets = m_flowTesting->NumShortStreets();
    ::Game::PlayerData* player = m_playerData.get();
    // The callbacks read the player data when called, so the plan follows the player from street
    // to street. They hold a plain pointer: m_playerData has to stay the same object for as long
    // as the street manager uses the plan, so change its contents and don't replace it.
    plan.currentStreet = [player] { return player->currentStreet; };
    plan.streetOnLastUpdate = [player] { return player->streetOnLastUpdate; };
    plan.grassPicOffset = [player] { return player->grassPicOffset; };
    plan.localise = FillTerm;
    plan.chunkAddress = ChunkAddressStyle;
    plan.templateExists = [](const std::string& path) { return Engine::Templates::Shared().Exists(path); };
    // A German phone's first street is a German one, not only after a visit to the language picker.
    plan.languageCode = Tarn::StringTable::GetLanguageCode();
    plan.systemLocale = Tarn::StringTable::SystemLocale();
    m_streetManager->Init(std::move(plan));
}

bool Game::CreateUI() {
    Tarn::Localisation::Init();
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_uiTemplate);
    UI* ui = object ? object->GetComponent<UI>() : nullptr;
    if (!ui) {
        // A template without a UI component would otherwise leave its objects in the scene.
        if (object) object->Destroy();
        return FailLoad("Game: the interface template " + m_uiTemplate + " has no UI");
    }
    m_uiObject = object;
    SetupUI(*ui);
    return true;
}

namespace {
/// What the second-chest note gives toward opening that chest now (the home screen pays it).
constexpr int SECOND_CHEST_NOTE_COINS = 200;
} // namespace

// Registers the points first, then binds them to their place in the save and gives them input and
// a way to run, and only then starts them with Init. The conditions keep plain pointers to the
// player data, inventory and flow switches, which this game owns.
void Game::InitOnboarding() {
    m_onboarding = std::make_unique<OnboardingManager>();
    OnboardingManager& o = *m_onboarding;
    RegisterProgressPoints(o);
    RegisterChestPoints(o);
    RegisterItemPoints(o);
    RegisterPromptPoints(o);
    o.Bind(Save(), GameSaveMowing::Key(GameSaveMowing::KeyString::ONBOARDING));
    o.SetInputProbe([this] {
        // A released touch and a held back key count alike as input from the player.
        const Engine::PointerInput* pointer = Pointer();
        return pointer && (pointer->WentUp() || pointer->IsBackHeld());
    });
    o.SetSequenceRunner([](const std::string& id) {
        UI* ui = UI::Get();
        // Chest points play on the home screen and the others on the onboarding overlay. With no
        // interface or no overlay the result is false, which tells the manager that no sequence
        // ran.
        if (ui && ui->Home() && UIHome::IsChestPoint(id)) return ui->Home()->RunChestPoint(id);
        UIOnboarding* overlay = ui ? ui->Onboarding() : nullptr;
        return overlay && overlay->DoSequence(id, nullptr);
    });
    o.Init();
}

void Game::RegisterProgressPoints(OnboardingManager& o) {
    using T = OnboardingTriggers;
    const PlayerData* player = m_playerData.get();
    const GameFlowTesting* flow = m_flowTesting.get();
    o.RegisterOnboardingPoint(T::FIRST_HOUSE, {}, true);
    o.RegisterOnboardingPoint(
        T::READY_FOR_INTERSTITIALS,
        [player, flow] { return player->numLevelsCompleted >= flow->MinYardsForAdsStart(); }, false);
    o.RegisterOnboardingPoint(
        T::READY_FOR_ADVERTS_REWARDED,
        [player, flow] { return player->numLevelsCompleted >= flow->MinYardsForRewardedAdsStart(); }, false);
}

void Game::RegisterChestPoints(OnboardingManager& o) {
    using T = OnboardingTriggers;
    const InventoryLawnMower* inventory = m_inventory.get();
    auto stat = [this](const char* key) { return GetStat(key); };
    // The chest records come with the economy's offers, read when asked: before they load, no chest point is due.
    auto chests = []() -> const ChestsInfo* {
        OfferManager* offers = Game::Offers();
        return offers && offers->IsInited() ? &offers->Chests() : nullptr;
    };
    auto holdsChest = [chests] { return chests() && chests()->HasOccupiedSlots(); };
    auto holdsLightningChest = [chests] { return chests() && chests()->GetFirstLightningChest() >= 0; };
    // A second timed chest while the first unlocks, and coins (with the 200 the note gives) to open it now.
    auto secondChest = [chests, inventory, stat] {
        const ChestsInfo* held = chests();
        // Each test here can rule the note out: no waiting timed chest (slot below 0), no more
        // than one chest won, or no chest unlocking at the moment.
        const int slot = held ? held->GetFirstUnhatchingChestSlot() : -1;
        if (slot < 0 || stat("chestsWon") <= 1.f || !held->IsHatching()) return false;
        const CatalogItemDefinition* chest = inventory->GetCatalogItemById(held->GetSlotItem(slot));
        // With 150 coins of their own, the player is shown the note for a chest that costs up to
        // 150 + 200 = 350 to open now.
        return chest && inventory->TotalCash() + SECOND_CHEST_NOTE_COINS >= held->GetCostToImmediateOpen(*chest);
    };
    o.RegisterOnboardingPoint(T::FIRST_CHEST, holdsChest, true);
    o.RegisterOnboardingPoint(T::FIRST_CHEST_2, secondChest, true);
    o.RegisterOnboardingPoint(T::FIRST_CHEST_LIGHTNING, holdsLightningChest, true);
}

void Game::RegisterItemPoints(OnboardingManager& o) {
    using T = OnboardingTriggers;
    const PlayerData* player = m_playerData.get();
    const InventoryLawnMower* inventory = m_inventory.get();
    auto stat = [this](const char* key) { return GetStat(key); };
    o.RegisterOnboardingPoint(
        T::EQUIP_FIRST_ITEM, [inventory] { return inventory->IsUnlocked(FIRST_HAT); }, true);
    o.RegisterOnboardingPoint(
        T::FIRST_CRITTER,
        [inventory, player] {
            int critters = 0;
            for (const CatalogItemDefinition* item : inventory->GetCatalogItemsByClass("critter"))
                if (item && inventory->IsUnlocked(item->ItemId)) ++critters;
            // One unlocked critter is enough, but the point waits while the player stands at house
            // 0 of a street.
            return critters > 0 && player->currentHouse != 0;
        },
        true);
    o.RegisterOnboardingPoint(
        T::SHOP_AVAILABLE,
        [inventory, player, stat] {
            // Due from the second interstitial seen, since the count has to be above 1, and not
            // for owners of no-ads.
            return !inventory->HasPurchasedNoAds() && stat("numInterstitialsSeen") > 1.f && player->currentHouse != 0;
        },
        true);
    OnboardingManager* self = &o;
    // The van's points form a chain: the intro needs the first critter point, and the item and
    // special points need the intro. Above 14 means that at least 15 levels are done.
    o.RegisterOnboardingPoint(
        T::VAN_SHOP_INTRO,
        [player, self] {
            return player->numLevelsCompleted > 14 && self->HasTriggered(OnboardingTriggers::FIRST_CRITTER);
        },
        false);
    o.RegisterOnboardingPoint(
        T::VAN_SHOP_ITEM, [self] { return self->HasTriggered(OnboardingTriggers::VAN_SHOP_INTRO); }, false);
    o.RegisterOnboardingPoint(
        T::VAN_SHOP_SPECIAL_INTRO,
        [player, self] {
            // The special offers wait for 20 levels, later than the intro's 15, even if the intro
            // has been seen.
            return player->numLevelsCompleted >= 20 && self->HasTriggered(OnboardingTriggers::VAN_SHOP_INTRO);
        },
        false);
}

void Game::RegisterPromptPoints(OnboardingManager& o) {
    using T = OnboardingTriggers;
    auto stat = [this](const char* key) { return GetStat(key); };
    o.RegisterOnboardingPoint(
        T::NOTIFICATIONS_PROMPT,
        [this, stat] {
            const Tarn::PlayerOptions* options = PlayerOptions();
            // Once the player has answered, the state is no longer UNREQUESTED and the prompt is
            // not due again.
            return stat("chestsWon") > 0.f && options &&
                   options->Notifications() == Tarn::NotificationState::UNREQUESTED;
        },
        false);
    // Asked only of a player who has mowed a few yards in this sitting, never in the first minutes of one.
    o.RegisterOnboardingPoint(
        T::RATE_PROMPT,
        [this] {
            const auto* rating = GetFeature<Tarn::AppRatingFeature>();
            const Tarn::StatsFeature* stats = Stats();
            // The tests run from the player's own status to the yards of this sitting, and the
            // rating feature decides last. One that fails is enough to keep the prompt away.
            if (!rating || !stats) return false;
            if (Save()->GetIntValue(GameSaveMowing::Key(Key::RATE_US_STATUS)) != RATE_US_STATUS_FIRST_RUN) return false;
            if (stats->GetStatSession(StatDefines::YARDS_TOTAL) < MIN_YARDS_THIS_RUN_FOR_RATING) return false;
            // The lifetime count is a float and is cut to whole yards before the rating feature
            // sees it.
            return rating->IsTimeForRatingReminder(std::trunc(stats->GetStatPersistent(StatDefines::YARDS_TOTAL)));
        },
        false);
    o.RegisterOnboardingPoint(
        T::START_USING_NETWORK_TIME_CHECK, [stat] { return stat("chestsOpen") >= 4.f; }, false);
}

void Game::IngameQuitToTitle() {
    // OnGameUpdate leaves the mower still while this is set, so quitting from the pause screen has
    // to clear it.
    m_isPaused = false;
    UI* ui = UI::Get();
    if (ui) {
        ui->DoScreenFlash(1.f, 0.2f);
        ui->HideInGame();
        ui->HideCritterTutorial();
    }
    Tarn::Sound::Play("glockGlissUp", 0.4f);
    // The lawn paused the music at its start; the home screen has it back.
    Tarn::Sound::UnpauseMusic();
    // The mower leaves the lawn before the yard under it is destroyed.
    if (Mower* mower = m_mower.Get()) mower->InGameQuitToTitle();
    DestroyLevel();
    // The home state is told before the switch, so that it knows on entry that it is being entered
    // afresh.
    if (auto* home = m_state ? m_state->GetState<GameStateHome>() : nullptr) home->SetFirstEntry();
    m_state->SwitchState(GameStateHome::ID);
    if (ui) ui->UpdateAddress(true);
}

// ---- Each frame ----

void Game::OnGameUpdate() {
    // Until CoLoadGame has made the states, there is nothing to update.
    if (!m_state) return;
    // Models that the worker has finished since the last frame are passed to the view here, before
    // the parts below update.
    ChunkMeshes::Shared().HandOver(
        [](const std::string& path, const Engine::Model& model) { Engine::ModelView::Adopt(path, model); });
    // Input and the states run on unscaled time, so they go on when the game's time is slowed or
    // stopped.
    const float unscaled = GetScene().Time().UnscaledDeltaTime();
    if (m_entities) m_entities->UpdateEntities();
    if (Engine::PointerInput* pointer = Pointer())
        m_input->Update(*pointer, GetScene(), m_camera ? m_camera->Camera() : nullptr, unscaled);
    // Pausing stops only the mower in this method; the states and entities still update.
    if (m_mower && !m_isPaused) m_mower->UpdateMower();
    m_state->UpdateFSM(unscaled);
    UpdateParticles();
    if (m_economy) m_economy->Update();
}

void Game::OnGameUpdateFixed() {
    if (!m_state) return;
    if (m_entities) m_entities->UpdateEntitiesFixed();
    if (m_mower && !m_isPaused) m_mower->MowerUpdateFixed();
    m_state->UpdateFSMFixed();
}

void Game::OnReturningToApp() {
    GameTarn::OnReturningToApp();
    // The app can come back in the middle of loading, when there may be no current state to tell.
    if (m_isGameInited && m_state && m_state->CurrentState()) m_state->CurrentState()->OnReturnToApp();
}

// ---- Level ----

bool Game::CreateMower() {
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_mowerTemplate);
    Mower* mower = object ? object->GetComponent<Mower>() : nullptr;
    if (!mower) return FailLoad("Game: the mower template " + m_mowerTemplate + " has no Mower");
    // Set before Init, which receives the game and can then already find the mower through it.
    m_mower = mower;
    mower->Init(*this);
    if (m_camera) m_camera->SetTrackTarget(object);
    return true;
}

bool Game::CreateStreet() {
    Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_streetTemplate);
    Street* street = object ? object->GetComponent<Street>() : nullptr;
    if (!street) return FailLoad("Game: the street template " + m_streetTemplate + " has no Street");
    m_street = street;
    street->HideIntersection();
    return true;
}

void Game::CreateBackground() {
    const StreetDefinition* street = m_streetManager ? m_streetManager->CurrentStreetDefinition() : nullptr;
    if (!street) return;
    std::string name = street->GetBackgroundEvent();
    // The same event name means the backdrop already fits and stays, so this can be called on each
    // change of street or restored save.
    if (m_background && m_backgroundName == name) return;
    // The old backdrop goes first. If the new one can't be made, the game runs on with none, and
    // the cleared name lets the next call try again.
    if (Background* old = m_background.Get()) old->GetObject().Destroy();
    m_background = {};
    m_backgroundName.clear();

    Engine::Templates& templates = Engine::Templates::Shared();
    if (!templates.Exists(name)) {
        Logging::LogWarning("Event Background doesn't exists, loading default version.  Tried to load : " + name);
        name = street->GetBackground();
    }
    Engine::Object* object = templates.Instantiate(GetScene(), name);
    Background* background = object ? object->GetComponent<Background>() : nullptr;
    if (!background) {
        if (object) object->Destroy();
        Logging::LogError("Game: the backdrop " + name + " has no Background");
        return;
    }
    object->SetName(name);
    m_background = background;
    // The event name is kept even when the default backdrop was loaded in its place. If the loaded
    // name were kept, the comparison above would differ each time and rebuild the same backdrop on
    // every call.
    m_backgroundName = street->GetBackgroundEvent();
    background->Init(*this);
    RestartAmbientSounds();
}

void Game::RestartAmbientSounds() {
    const Background* background = m_background.Get();
    const std::string group = background ? background->AmbientSound() : std::string();
    // The voice is tested as well as the name: if no sound could be started last time, for example
    // with sound effects switched off, the same group is tried again.
    if (m_ambienceSound && m_ambienceGroup == group) return;
    m_ambienceSound.Stop();
    m_ambienceSound = {};
    m_ambienceGroup.clear();
    // Most themes are quiet; only a theme that names a sound plays one.
    if (group.empty()) return;
    Engine::PlayOptions options;
    options.volume = AMBIENT_VOLUME;
    m_ambienceSound = PlaySound(group, options);
    m_ambienceSound.SetLooping(true);
    m_ambienceGroup = group;
}

LevelPlan Game::MakeLevelPlan() const {
    // Collects what a yard needs to know, so the level is built from the plan. Without a current
    // street it holds only the player's street, house and level count.
    LevelPlan plan;
    const PlayerData& player = *m_playerData;
    plan.playerStreet = player.currentStreet;
    plan.numLevelsCompleted = player.numLevelsCompleted;
    plan.houseNum = player.currentHouse;
    const StreetDefinition* street = m_streetManager->CurrentStreetDefinition();
    if (!street) return plan;
    const YardDefinition& yard = street->GetYard(player.currentHouse);
    plan.address = street->GetAddressOfYard(player.currentHouse);
    plan.yardId = yard.Id();
    plan.isPicture = yard.IsPicture();
    // The picture is loaded only for a picture yard; other yards leave it unset.
    if (plan.isPicture) plan.pictureTexture = m_streetManager->LoadCurrentGrassPicTexture();
    plan.isSpecial = yard.IsSpecial();
    plan.size = yard.Size();
    plan.streetNumber = street->StreetNum();
    plan.levelSeed = street->GetLevelSeed(player.currentHouse);
    plan.grassSeed = street->GetGrassSeed();
    // Each size is copied under its own name, so the level can still choose chunks by size.
    for (LevelSize size :
         {LevelSize::EXTRA_SMALL, LevelSize::SMALL, LevelSize::MEDIUM, LevelSize::LARGE, LevelSize::ANY}) {
        for (const std::string& chunk : street->HouseChunks().List(size))
            plan.houseChunks.Add(chunk, size);
        for (const std::string& chunk : street->DecoChunks().List(size))
            plan.decoChunks.Add(chunk, size);
    }
    plan.specialChunk = street->GetSpecialChunk();
    plan.lightColor = street->LightColor();
    plan.darkColor = street->DarkColor();
    plan.stripeColor = street->StripeColor();
    plan.pattern = static_cast<GrassPatternType>(street->Pattern());
    const StreetYardAssets& assets = street->YardAssets();
    plan.yardAssets.pavingBorder = assets.pavingBorder;
    plan.yardAssets.paving = ThemePavingColour(assets.paving, PAVING_COLOUR);
    // A theme's fence that is not authored (yet) leaves the yard's own fence standing.
    auto fence = [](const std::string& path) {
        return !path.empty() && Engine::Resources::Shared().Find(path, FENCE_MODEL_EXTENSION) ? path : std::string();
    };
    // The order is extra small, small, medium, large. An empty path keeps its place, so the later
    // sizes don't move up.
    plan.yardAssets.fences = {fence(assets.fenceMeshExtraSmall), fence(assets.fenceMeshSmall),
                              fence(assets.fenceMeshMedium), fence(assets.fenceMeshLarge)};
    return plan;
}

void Game::MeshChunksAhead() {
    const StreetDefinition* street = m_streetManager ? m_streetManager->CurrentStreetDefinition() : nullptr;
    // CoLoadGame and CreateLevel both call this, but the work is ordered once per street: the
    // number of the last street handled is kept, and the other yards of that street return here.
    if (!street || street->StreetNum() == m_chunksMeshedAheadFor) return;
    m_chunksMeshedAheadFor = street->StreetNum();
    std::vector<std::string> templates;
    // Gathers the houses and decorations of all sizes, since which of them a yard will use is not
    // known here.
    for (const StreetChunkSizes* chunks : {&street->HouseChunks(), &street->DecoChunks()})
        for (LevelSize size :
             {LevelSize::EXTRA_SMALL, LevelSize::SMALL, LevelSize::MEDIUM, LevelSize::LARGE, LevelSize::ANY})
            for (const std::string& chunk : chunks->List(size))
                templates.push_back(chunk);
    for (const std::string& other :
         {street->GetSpecialChunk(), street->GetNatureStripSide(), street->GetNatureStripBack()})
        if (!other.empty()) templates.push_back(other);
    const StreetYardAssets& assets = street->YardAssets();
    std::vector<std::string> models = {assets.fenceMeshExtraSmall, assets.fenceMeshSmall, assets.fenceMeshMedium,
                                       assets.fenceMeshLarge};
    // Every street of a theme has all of its houses and decorations: the next theme's can be made from here on.
    const StreetChunkSet* next = m_streetManager->SelectChunkSet(street->StreetNum() + 1);
    // If the next street shares this chunk set, its houses and decorations are on the list
    // already. Only another set adds its own, one street before they are needed.
    if (next && street->ChunkSet() && next->m_setName != street->ChunkSet()->m_setName) {
        // The backdrop is built in the frame that finishes the street.
        if (!next->m_backgroundResource.empty())
            templates.push_back(next->m_backgroundResource + StreetDefinition::SEASON_NAME);
        for (const auto* list : {&next->m_houses, &next->m_decorations})
            for (const StreetChunkSet::ChunkReference& chunk : *list)
                templates.push_back(chunk.m_resource);
    }
    ChunkMeshes::Shared().MakeAhead(std::move(templates), std::move(models));
}

void Game::CreateLevel(Engine::Vec3 worldShift, bool canGiveRewards) {
    MeshChunksAhead();
    // Two yards at most exist at a time. Going from A to B keeps A as the previous yard; going on
    // to C destroys A here, and B takes its place.
    if (m_previousLevel) DespawnPreviousLevel();
    m_previousLevel = m_level;
    // The yard in play always stands at the world origin; the world moves around it.
    Engine::Object& object = GetScene().CreateObject("Level");
    object.SetPosition(Engine::Vec3(0.f));
    Level& level = object.AddComponent<Level>();
    object.AddComponent<LevelCritters>();
    m_level = level;
    // The spawner tells the level whether the effect exists, and is set before Init so that it is
    // there while the yard is built.
    level.SetEffectSpawner([this](std::string_view name, Engine::Vec3 at) {
        SpawnParticle(name, at);
        return Engine::Templates::Shared().Exists(std::string(name));
    });
    level.Init(canGiveRewards, worldShift, MakeLevelPlan(), m_grassSettings);
    // The clippings take their colours from the new yard's grass, which is known only after Init.
    if (Mower* mower = m_mower.Get()) mower->SetClippings(level.GetGrassParams().color0, level.GetGrassParams().color1);
    if (const StreetDefinition* street = m_streetManager->CurrentStreetDefinition())
        m_natureStrips.Create(GetScene(), m_previousLevel.Get(), level, m_playerData->currentHouse,
                              street->GetNatureStripSide(), street->GetNatureStripBack());
    // The camera is framed last, because it needs the area and ground colour that Init has set up.
    FrameLevel();
}

void Game::FrameLevel() {
    Level* level = m_level.Get();
    if (!m_camera || !level) return;
    const Engine::Vec2 lawn = level->GetLevelArea();
    GameCamera::LevelFrame frame;
    // The level's position is its corner, so half the lawn is added to reach the middle. A lawn of
    // 10 by 6 at the origin gets the centre (5, 3) and extents of 5 and 3.
    frame.center = level->Pos() + Engine::Vec3(lawn.x * 0.5f, lawn.y * 0.5f, 0.f);
    frame.extents = {lawn.x * 0.5f, lawn.y * 0.5f, 0.f};
    frame.levelScale = level->LevelScale();
    m_camera->SetLevelFrame(frame);
    // At home the yard's ground colour is there at once; a yard made on the way from the last one fades it in.
    if (CurrentStateId().empty() || CurrentStateId() == "home")
        m_camera->SetBackgroundColor(level->BackgroundColor());
    else
        m_camera->TransitionBackgroundColor(level->BackgroundColor());
}

void Game::DespawnPreviousLevel() {
    if (Level* previous = m_previousLevel.Get()) {
        // Despawn comes first, while the yard's object still exists; after Destroy the reference
        // is cleared, so the same yard is not handled twice.
        previous->Despawn();
        previous->GetObject().Destroy();
    }
    m_previousLevel = {};
}

void Game::DestroyLevel() {
    DespawnPreviousLevel();
    if (Level* level = m_level.Get()) {
        level->Despawn();
        level->GetObject().Destroy();
    }
    m_level = {};
    // The strips lie between and beside the yards, so they go once both yards are gone.
    m_natureStrips.DestroyAll();
}

void Game::ResetHomeStateProgress() {
    // The progress may have jumped to another street, so neither the current nor the previous yard
    // can be kept.
    DestroyLevel();
    CreateLevel(Engine::Vec3(0.f), true);
    // A restore may land on a street of another theme.
    CreateBackground();
    // The address painted on the kerb is the new yard's.
    if (UI* ui = UI::Get()) ui->UpdateAddress(true);
}

void Game::ShiftEntities(Engine::Vec3 shift) {
    if (m_entities) m_entities->ShiftAll(shift);
}

bool Game::LevelReady() const {
    const auto* mowing = m_state ? m_state->GetCurrentState<GameStateMowing>() : nullptr;
    // Outside the mowing state no yard counts as ready.
    return mowing && mowing->LevelReady();
}

bool Game::LevelComplete() const {
    const auto* mowing = m_state ? m_state->GetCurrentState<GameStateMowing>() : nullptr;
    // Outside the mowing state the answer is true, the opposite default to LevelReady.
    // IsLevelComplete below asks the yard itself instead of the state.
    return !mowing || mowing->LevelComplete();
}

// ---- What the mower needs ----

std::string_view Game::CurrentStateId() const {
    // The ids are the states' constants, so the view outlives the call.
    if (!m_state) return {};
    if (m_state->GetCurrentState<GameStateHome>()) return GameStateHome::ID;
    if (m_state->GetCurrentState<GameStateMowing>()) return GameStateMowing::ID;
    if (m_state->GetCurrentState<GameStateLawnChange>()) return GameStateLawnChange::ID;
    return {};
}

void Game::TryStartMowing(std::function<void(bool started)> done) {
    auto* home = m_state ? m_state->GetCurrentState<GameStateHome>() : nullptr;
    // Only the home state can start a lawn. In another state nothing happens and done is not
    // called.
    if (home) home->TryStartMowing(done);
}

int Game::CutGrass(const Engine::Collider2D& cutter, float& volume) {
    // Set first, so that the caller gets a volume of 0 and not an old value when there is no yard.
    volume = 0.f;
    Level* level = m_level.Get();
    return level ? level->CutGrassMower(cutter, volume) : 0;
}

std::unique_ptr<MowBotGrass> Game::CreateMowBotGrass() {
    Level* level = m_level.Get();
    GrassMesh* grass = level ? level->GetGrassMesh() : nullptr;
    if (!grass) return nullptr;
    return std::make_unique<MowBotLawnGrass>(*grass);
}

bool Game::IsLevelComplete() const {
    const Level* level = m_level.Get();
    return !level || level->IsComplete();
}

bool Game::IsBottomGateClosed() const {
    const Level* level = m_level.Get();
    const Yard* yard = level ? level->GetYard() : nullptr;
    return yard && yard->IsBottomGateClosed();
}

std::vector<Engine::Vec2> Game::CalcExitPath(Engine::Vec2 from) {
    const Level* level = m_level.Get();
    // An empty path means that there is no yard to leave.
    return level ? level->CalcExitPath(from) : std::vector<Engine::Vec2>{};
}

float Game::LevelCenterX() const {
    const Level* level = m_level.Get();
    return level ? level->GetLevelCenter().x : 0.f;
}

Engine::Vec3 Game::CameraPosition() const {
    return m_camera ? m_camera->GetPos() : Engine::Vec3(0.f);
}

Engine::Vec3 Game::MowerPosition() const {
    const Mower* mower = m_mower.Get();
    return mower ? Engine::Vec3(mower->Pos(), 0.f) : Engine::Vec3(0.f);
}

int Game::CurrentStreet() const {
    return m_playerData ? m_playerData->currentStreet : 0;
}

bool Game::HasPurchasedNoAds() const {
    return m_inventory && m_inventory->HasPurchasedNoAds();
}

bool Game::IsMusicOn() const {
    const Tarn::PlayerOptions* options = PlayerOptions();
    // Before the options exist, music counts as on.
    return !options || options->Music();
}

float Game::GetStat(const std::string& key) const {
    const Tarn::StatsFeature* stats = Stats();
    // Without the statistics every value reads as 0, so onboarding conditions that need a count
    // stay false.
    return stats ? stats->GetStatPersistent(key) : 0.f;
}

void Game::SetStat(const std::string& key, float value) {
    if (Tarn::StatsFeature* stats = Stats()) stats->SetStat(key, value, true);
}

void Game::OnTutorialTrigger(Engine::Object&) {
    if (UI* ui = UI::Get()) ui->OnTutorialTrigger();
}

MowerOptions Game::Options() const {
    MowerOptions options;
    // Until the player data is loaded, the mower runs on the defaults of MowerOptions.
    if (!m_playerData) return options;
    options.speed = m_playerData->mowerSpeed;
    options.turnArrows = m_playerData->turnArrows;
    options.zeroTurn = m_playerData->zeroTurn;
    return options;
}

bool Game::IsOnEquip() const {
    const GameStateHome* home = m_state ? m_state->GetCurrentState<GameStateHome>() : nullptr;
    return home && home->IsOnEquip();
}

std::string Game::EquippedPartPath(std::string_view slot) {
    const OwnedItem* owned =
        m_inventory ? m_inventory->GetEquippedItemInSet(std::string(slot), InventoryLawnMower::ITEM_CLASS_MOWER_PART)
                    : nullptr;
    // With nothing equipped in the slot, the slot's default part is used. An equipped item that
    // the catalogue doesn't know gives an empty path, not the default.
    if (!owned) return DefaultPartPath(slot);
    const CatalogItemDefinition* item = m_inventory->GetCatalogItemById(owned->ItemId);
    return item ? item->path : std::string();
}

std::string Game::DefaultPartPath(std::string_view slot) {
    const CatalogItemDefinition* item = m_inventory ? m_inventory->GetDefaultItem(std::string(slot)) : nullptr;
    return item ? item->path : std::string();
}

bool Game::HasMowBotGadget() {
    return m_inventory && m_inventory->HasGadgetMowBot();
}

const CatalogItemDefinition* Game::EquippedPet() {
    const OwnedItem* pet =
        m_inventory ? m_inventory->GetFirstEquippedItemInClass(InventoryLawnMower::ITEM_CLASS_CRITTER) : nullptr;
    return pet ? m_inventory->GetCatalogItemById(pet->ItemId) : nullptr;
}

Engine::Voice Game::PlaySound(std::string_view group, const Engine::PlayOptions& options) {
    Engine::AudioSystem* audio = HostAudio();
    Tarn::PlayerOptions* playerOptions = PlayerOptions();
    // The player's sound option is applied here, for everything that goes through this method. The
    // empty voice returned then tests false, as RestartAmbientSounds relies on.
    if (!audio || (playerOptions && !playerOptions->SoundEffects())) return {};
    return audio->Play(group, options);
}

double Game::AudioClockSeconds() const {
    const Engine::AudioSystem* audio = HostAudio();
    // With no audio system the scene's time stands in, so timing by this clock still moves on.
    return audio ? audio->ClockSeconds() : GetScene().Time().Time();
}

void Game::SpawnParticle(std::string_view name, Engine::Vec3 position) {
    const std::string path(name);
    Engine::Templates& templates = Engine::Templates::Shared();
    if (!templates.Exists(path)) {
        // An effect that is not authored yet is named once, then left out.
        if (std::find(m_missingEffects.begin(), m_missingEffects.end(), path) == m_missingEffects.end()) {
            m_missingEffects.push_back(path);
            Logging::LogWarning("Game: no effect named " + path);
        }
        return;
    }
    Engine::Object* effect = templates.Instantiate(GetScene(), path, m_particleRoot.Get());
    if (!effect) return;
    effect->SetPosition(position);
    if (auto* system = effect->GetComponent<Engine::ParticleSystem>()) system->Play();
    // The list lets UpdateParticles find the effect and remove it when it has played out.
    m_liveEffects.emplace_back(*effect);
}

void Game::UpdateParticles() {
    // An effect whose object is already gone is just dropped from the list, and one still alive is
    // kept. A finished effect, or one with no particle system on its root object, is destroyed and
    // dropped.
    std::erase_if(m_liveEffects, [](Engine::Ref<Engine::Object>& ref) {
        Engine::Object* effect = ref.Get();
        if (!effect) return true;
        auto* system = effect->GetComponent<Engine::ParticleSystem>();
        if (system && system->IsEffectAlive()) return false;
        effect->Destroy();
        return true;
    });
}

// ---- Small services ----

void Game::UpdateBalance(int amount) {
    // A change of 0 would otherwise cost a full save.
    if (amount == 0) return;
    m_inventory->EarnCash(amount);
    SaveGame(false);
    // The write is forced so that the coins are stored now and not at some later save.
    Save()->ForceWrite();
}

void Game::SetPlayerCharacter(int rider, bool force) {
    constexpr int RIDER_COUNT = 6;
    // A number outside 0 to 5, from an old save for instance, becomes rider 0.
    if (rider >= RIDER_COUNT || rider < 0) rider = 0;
    // Choosing the same rider again does nothing, which also avoids sending the user property once
    // more.
    if (rider == m_playerData->character && !force) return;
    m_playerData->character = rider;
    if (m_mower) m_mower->SetRider(rider);
    AnalyticsExtensions::SetUserProperty(GetFeature<Tarn::AnalyticsFeature>(), AnalyticsExtensions::PROPERTY_RIDER,
                                         Rider::CharacterName(rider));
}

void Game::OnItemAwarded(OwnedItem& item, int count) {
    // Some items act at the moment they are awarded instead of only being owned. For the streak
    // and progress gifts the count is not a number of pieces: it is passed on as the streak
    // adjustment or the street.
    if (item.ItemId == MiscDefines::ITEM_ID_NOINTERNET) {
        TimeManager()->SetNetworkTimeDisabled();
    } else if (item.ItemId == MiscDefines::ITEM_ID_FIX_STREAK) {
        if (OfferManager* offers = Offers()) offers->GiftAdjustStreak(count);
        SaveGame(false);
    } else if (item.ItemId == MiscDefines::ITEM_ID_UPDATE_PROGRESS) {
        m_playerData->GiftSetStreet(count, *m_streetManager);
    }
}

// ---- Queries and saving ----

bool Game::IsInExitState() {
    // Only the home screen itself offers to quit, not a screen off it (nor one still on its way in).
    const GameStateHome* home = m_state ? m_state->GetCurrentState<GameStateHome>() : nullptr;
    // The sub-state is checked too, since the home state is also current while one of its other
    // screens is open.
    return home && home->SubState() == GameStateHome::SUB_STATE_HOME;
}

bool Game::ShouldShowWhatsNew() {
    return GameTarn::ShouldShowWhatsNew() &&
           (!m_onlyShowInEnglish || Tarn::StringTable::GetLanguageCode() == Tarn::Localisation::CODE_ENGLISH);
}

Tarn::FeatureValue Game::TarnQueryIsInGame(const Tarn::GameFeatureArgs*) {
    return std::make_shared<Tarn::BoolEventArgs>(m_state && m_state->CurrentStateID() == GameStateMowing::ID);
}

Tarn::FeatureValue Game::BuildCloudSaveData(const Tarn::GameFeatureArgs* args) {
    // The cloud calls can come before the economy exists; null then means that there is no record
    // to give.
    return m_economy ? m_economy->Cloud().BuildCloudSaveData(args) : nullptr;
}

Tarn::FeatureValue Game::SerialiseCloudSaveData(const Tarn::GameFeatureArgs* args) {
    return m_economy ? m_economy->Cloud().SerialiseCloudSaveData(args) : nullptr;
}

Tarn::FeatureValue Game::ShouldAllowCloudSave(const Tarn::GameFeatureArgs*) {
    return m_economy && m_economy->Cloud().ShouldAllowCloudSave();
}

void Game::OnApplyNewCloudData(const std::string&, const void*, const Tarn::GameFeatureArgs& args) {
    if (m_economy) m_economy->Cloud().OnApplyNewCloudData(args);
}

Tarn::FeatureValue Game::GameIsItemOwned(const Tarn::GameFeatureArgs* args) {
    const auto* query = args ? args->GetArgsAsValidType<Tarn::ItemQueryArgs>() : nullptr;
    // A query of the wrong type, or one asked before the inventory is loaded, is answered with
    // false.
    return query && m_inventory && m_inventory->IsUnlocked(query->itemId);
}

std::vector<Tarn::StoreManagerSettings::IapItem> Game::StoreGetProductIds() {
    return m_inventory ? m_inventory->GetIapProductIds() : std::vector<Tarn::StoreManagerSettings::IapItem>{};
}

void Game::OnGameSave() {
    // A save can be asked for before loading has finished or after it has failed. The null checks
    // then leave the stored data as it was, instead of writing empty records over it.
    if (m_playerData) Save()->SetJsonStringValue(PLAYER_DATA_KEY, *m_playerData);
    if (m_inventory) m_inventory->Save();
    if (m_economy) m_economy->Save();
}

} // namespace Game
