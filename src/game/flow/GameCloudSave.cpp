/*
 * Turns the live game into a cloud record and brings a downloaded record back into the live game.
 * Building and parsing hand out the record as a shared pointer to the framework's base type, and
 * the description queries cast it back down through RecordOf. A downloaded record is parked in
 * m_waiting with its merge type, and Update passes it to Apply as soon as CanApplyNow agrees.
 * Apply merges items, stats, onboarding and chests first, then decides from the count of completed
 * levels whether TakeProgress overwrites the player's progress. It finishes by refitting and
 * placing the mower and saving the game.
 */
#include "game/flow/GameCloudSave.h"

#include "engine/records/Json.h"
#include "features/cloudsave/CloudSaveDataArgs.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/StringTable.h"
#include "game/economy/OfferManager.h"
#include "game/flow/CloudSaveDataMowing.h"
#include "game/flow/Game.h"
#include "game/flow/GameSaveMowing.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"

namespace Game {

namespace {

constexpr float RESTORE_FLASH_SECONDS = 0.6f;

// The pointer is borrowed from the record that the args own, so use it only while the args live.
// Missing args, args of another type, an empty record and a record of another class all come back
// as null.
const CloudSaveDataMowing* RecordOf(const Tarn::GameFeatureArgs* args) {
    const auto* cloud = args ? args->GetArgsAsValidType<Tarn::CloudSaveDataArgs>() : nullptr;
    return cloud ? dynamic_cast<const CloudSaveDataMowing*>(cloud->cloudSave.get()) : nullptr;
}

// Both description queries use this text, so the progress line and the restore body agree on the
// street shown.
std::string StreetsText(const CloudSaveDataMowing& record) {
    return Tarn::StringTable::LocaliseWithInsertions(GameCloudSave::TERM_STREETS, record.progress.currentStreet);
}

} // namespace

GameCloudSave::~GameCloudSave() = default;

// Both handlers capture this object, so it has to live as long as the queries can be asked.
void GameCloudSave::RegisterQueries(Tarn::FeatureManager& features) {
    features.RegisterCustomGameQuery(
        Tarn::GameQueryKeys::Cloud::ProgressDescription,
        [this](const Tarn::GameFeatureArgs* args) { return Tarn::FeatureValue(GetProgressDescription(args)); });
    features.RegisterCustomGameQuery(
        Tarn::GameQueryKeys::Cloud::CloudSaveBody,
        [this](const Tarn::GameFeatureArgs* args) { return Tarn::FeatureValue(GetCloudSaveBody(args)); });
}

// Gives null without a timestamp, an inventory or player data. The user, stats, onboarding and
// chests are optional: when one is absent, its part of the record keeps the value a new record
// starts with.
Tarn::FeatureValue GameCloudSave::BuildCloudSaveData(const Tarn::GameFeatureArgs* args) const {
    const auto* when = args ? args->GetArgsAsValidType<Tarn::TimestampEventArgs>() : nullptr;
    InventoryLawnMower* inventory = Game::Inventory();
    if (!when || !inventory || !m_game.HasPlayerData()) return nullptr;
    auto record = std::make_shared<CloudSaveDataMowing>();
    record->version = m_game.Version();
    record->timestamp = when->timestamp;
    if (Tarn::UserInfo* user = Game::UserInfo()) record->userInfo = user->State();
    if (Tarn::StatsFeature* stats = Game::Stats()) record->stats = stats->PersistentStats();
    // The live records are taken through their saved form: the cloud record is written out at once and
    // must not hold on to the inventory's indexes.
    Engine::FromJson(Engine::ToJson(inventory->Owned()), record->ownedItems);
    if (const OnboardingManager* onboarding = Game::Onboarding())
        record->onboarding.points = onboarding->GetOnboardingState().points;
    Engine::FromJson(Engine::ToJson(m_game.GetPlayerData()), record->progress);
    if (OfferManager* offers = Game::Offers(); offers && offers->IsInited())
        Engine::FromJson(Engine::ToJson(offers->Chests()), record->chests);
    for (const auto& [code, amount] : inventory->CurrencyBalances())
        record->currency.emplace_back(code, amount);
    // Wrapped as the base type, the same type SerialiseCloudSaveData returns, so callers see one
    // kind of value from both.
    return std::shared_ptr<Tarn::CloudSaveData>(record);
}

// Despite the name, this reads text into a record. The text goes through the upgrade step before
// it is parsed, and missing or unreadable text gives null.
Tarn::FeatureValue GameCloudSave::SerialiseCloudSaveData(const Tarn::GameFeatureArgs* args) const {
    const auto* text = args ? args->GetArgsAsValidType<Tarn::StringEventArgs>() : nullptr;
    if (!text) return nullptr;
    std::shared_ptr<CloudSaveDataMowing> record =
        CloudSaveDataMowing::FromSaveFormat(CloudSaveDataMowing::UpgradeUserDataToTarnData(text->value));
    if (!record) return nullptr;
    return std::shared_ptr<Tarn::CloudSaveData>(record);
}

bool GameCloudSave::ShouldAllowCloudSave() const {
    // The player data is read only once it is known to exist. With a first cloud street of 3, a
    // player on street 2 is refused and one on street 3 is allowed.
    return m_game.HasPlayerData() && m_game.GetPlayerData().currentStreet >= FIRST_CLOUD_STREET;
}

std::string GameCloudSave::GetProgressDescription(const Tarn::GameFeatureArgs* args) const {
    const CloudSaveDataMowing* record = RecordOf(args);
    return record ? StreetsText(*record) : UNKNOWN;
}

std::string GameCloudSave::GetCloudSaveBody(const Tarn::GameFeatureArgs* args) const {
    const CloudSaveDataMowing* record = RecordOf(args);
    if (!record) return UNKNOWN;
    // The stamp is the device's local reading, so it is shown as it stands.
    const std::string date = Engine::DateTime::FromUnixMilliseconds(record->timestamp, Engine::DateTimeKind::Local)
                                 .ToIsoString()
                                 .substr(0, 10);
    return Tarn::StringTable::Localise(TERM_RESTORE_BODY) + "\n\n" +
           Tarn::StringTable::LocaliseWithInsertions(TERM_SAVE_DATE, date) + "\n" + StreetsText(*record);
}

// On the idle home screen the record is applied before this returns, through the call to Update.
// Otherwise it stays in m_waiting, and the per-frame Update tries again.
void GameCloudSave::OnApplyNewCloudData(const Tarn::GameFeatureArgs& args) {
    const auto* cloud = args.GetArgsAsValidType<Tarn::CloudSaveDataArgs>();
    if (!cloud) return;
    auto record = std::dynamic_pointer_cast<CloudSaveDataMowing>(cloud->cloudSave);
    if (!record) {
        Tarn::Logging::LogError(WRONG_RECORD);
        return;
    }
    // A later download replaces one still waiting: it is the newer word from the cloud.
    m_waiting = std::move(record);
    // Kept beside the record because the args may be gone by the time the record is applied.
    m_waitingMerge = cloud->mergeType;
    Update();
}

bool GameCloudSave::CanApplyNow() const {
    const GameStateMachine* states = Game::State();
    const auto* home = states ? states->GetCurrentState<GameStateHome>() : nullptr;
    return home && home->IsIdle() && m_game.IsGameInited();
}

void GameCloudSave::Update() {
    if (!m_waiting || !CanApplyNow()) return;
    // The record leaves m_waiting before Apply runs, so it is applied once and the next frame
    // finds nothing to do.
    std::shared_ptr<CloudSaveDataMowing> record = std::move(m_waiting);
    m_waiting.reset();
    Apply(*record, m_waitingMerge);
}

// The merges run whatever the level counts say; only the progress itself depends on them. With 40
// levels here and 35 in the cloud, REPLACE takes the cloud progress and any other merge type keeps
// the local one. With equal counts the local progress stays in both cases.
void GameCloudSave::Apply(const CloudSaveDataMowing& record, Tarn::MergeType merge) {
    const bool replace = merge == Tarn::MergeType::REPLACE;
    // The notes a player has seen on another phone are not shown again here.
    if (OnboardingManager* onboarding = Game::Onboarding()) onboarding->MergeOnboardingFromCloud(&record.onboarding);
    if (InventoryLawnMower* inventory = Game::Inventory())
        inventory->MergeOwnedItemsFromCloud(record.ownedItems, record.Balances(), replace);
    if (Tarn::StatsFeature* stats = Game::Stats()) stats->MergeStats(&record.stats, merge);
    if (OfferManager* offers = Game::Offers(); offers && offers->IsInited()) offers->MergeFromCloud(record.chests);

    PlayerData& live = m_game.GetPlayerData();
    // Copied by value, because live is a reference into the data that TakeProgress overwrites. The
    // comparison near the end needs the rider from before.
    const int localRider = live.character;
    const int localLevels = live.numLevelsCompleted;
    const int cloudLevels = record.progress.numLevelsCompleted;
    bool take = false;
    if (replace) {
        // This happens on every REPLACE, even when equal level counts leave the progress alone.
        Game::Save()->SetStringValue(GameSaveMowing::Key(GameSaveMowing::KeyString::EVENT_CURRENT), "");
        take = cloudLevels != localLevels;
    } else {
        take = cloudLevels > localLevels;
    }
    if (take) TakeProgress(record);

    // Comes after the inventory merge and the progress, so the mower is fitted from the merged
    // state.
    if (Mower* mower = m_game.GetMower()) mower->InitEquippedItems();
    PlaceMowerAtHome();
    if (m_game.GetPlayerData().character != localRider)
        m_game.SetPlayerCharacter(m_game.GetPlayerData().character, true);
    // Saved last, so that one save covers all the merges above.
    m_game.SaveGame(true);
}

void GameCloudSave::TakeProgress(const CloudSaveDataMowing& record) {
    PlayerData& live = m_game.GetPlayerData();
    // Read before the copy below replaces the live data; afterwards the old street could not be
    // compared with the new one.
    const int localStreet = live.currentStreet;
    // The record is copied into the live one, which the street plan reads through.
    Engine::FromJson(Engine::ToJson(const_cast<PlayerData&>(record.progress)), live);
    StreetManager* streets = Game::Streets();
    // The street comes first: checking the yard against the old street could lose one.
    if (streets && live.currentStreet != localStreet) streets->GenerateCurrentStreetDefinition(live.currentStreet);
    if (streets) live.Validate(*streets);
    // The lawn is rebuilt behind a flash, so the new yard does not simply pop into place.
    if (UI* ui = UI::Get(); ui && Game::State() && Game::State()->GetCurrentState<GameStateHome>())
        ui->DoScreenFlash(RESTORE_FLASH_SECONDS, 0.f);
    // Runs after Validate, so the home state restarts from progress that has already been checked.
    m_game.ResetHomeStateProgress();
}

// Sets the mower facing north at the level's centre x, one turn radius above the path: a path at y
// 2 and a radius of 0.5 give y 2.5. The camera blend has time 0, so the home framing is there at
// once and does not glide over from the old place.
void GameCloudSave::PlaceMowerAtHome() {
    Mower* mower = m_game.GetMower();
    Level* level = m_game.GetLevel();
    if (!mower || !level) return;
    mower->SetDirectionImmidiate(Mower::MowerDirection::NORTH);
    mower->SetPosition(level->GetLevelCenter().x, m_game.GetMowerPathY() + mower->GetTurnRadius());
    if (GameCamera* camera = Game::GetCamera()) m_game.StartRoutine(camera->SetMode(GameCamera::CameraMode::HOME, 0.f));
}

} // namespace Game
