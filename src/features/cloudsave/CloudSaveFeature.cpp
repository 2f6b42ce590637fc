/*
 * Moves the player's progress between the game and the platform's saved games, with the game
 * building and reading the records through queries. Going out, a save point leads through the
 * readiness checks to SaveData, and the state notes the time once the write is confirmed. Coming
 * in, OnFreshData either holds the player's own record until the game is ready for it or restores
 * another one at once. The prompts choose between these paths from the saved state, the platform's
 * readiness and whether a save was tried. LoadSettings must succeed first, because the state is
 * read through the container it creates.
 */
#include "features/cloudsave/CloudSaveFeature.h"

#include "features/cloudsave/CloudSaveDataArgs.h"
#include "features/common/FeatureDialogs.h"
#include "features/common/UIFeatureDialogs.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/GameSettings.h"
#include "framework/core/GameTarn.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/toolkit/ExtensionsTime.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace Tarn {

namespace {
using Events = GameFeatureEventTypes::Cloud;
using Queries = GameQueryKeys::Cloud;
} // namespace

CloudSaveFeature::~CloudSaveFeature() {
    // m_listening is set only by Init, so a feature that was never initialised has nothing to
    // remove.
    if (!m_listening) return;
    Features().StopListeningForGameFeatureEvent(Events::OnCloudSavePointTriggered,
                                                GameFeatureEventCallback::Bind(*this, &CloudSaveFeature::OnSavePoint));
    Features().StopListeningForGameFeatureEvent(
        Events::OnGameReadyForCloudUpdate, GameFeatureEventCallback::Bind(*this, &CloudSaveFeature::OnReadyForUpdate));
}

bool CloudSaveFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<CloudSaveSettings>(CloudSaveSettings::RESOURCE_PATH);
    m_saveStateContainer = StateSaveContainer<CloudSaveState>::CreateFromSettings(m_settings, Features());
    if (m_saveStateContainer) m_saveStateContainer->LoadState();
    // State() and SaveStateNow() use the container without a null test, so a false answer here
    // means the rest of the feature must not be used.
    return m_saveStateContainer != nullptr;
}

void CloudSaveFeature::Init() {
    m_hasTriedToSave = false;
    // The state record writes itself at every "OnGameSaved" through its container.
    Features().ListenForGameFeatureEvent(Events::OnCloudSavePointTriggered,
                                         GameFeatureEventCallback::Bind(*this, &CloudSaveFeature::OnSavePoint));
    Features().ListenForGameFeatureEvent(Events::OnGameReadyForCloudUpdate,
                                         GameFeatureEventCallback::Bind(*this, &CloudSaveFeature::OnReadyForUpdate));
    m_listening = true;
    for (const char* query : {Queries::DeserialiseCloudSaveData, Queries::IsReadyForCloudSave,
                              Queries::ProgressDescription, Queries::CloudSaveBody, Queries::CloudUserId})
        Features().HasRequiredQuery(query, "CloudSaveFeature");
}

bool CloudSaveFeature::IsReadyForCloudSave() const {
    // When the game gives no answer the default is false, so nothing is pushed.
    return Features().QueryCustomGameData<bool>(Queries::IsReadyForCloudSave, false);
}

std::string CloudSaveFeature::ThisUserId() const {
    return Features().QueryCustomGameData<std::string>(Queries::CloudUserId, std::string());
}

// May answer null, after logging a warning, so each caller tests the result before showing
// anything.
FeatureDialogs* CloudSaveFeature::Dialogs() const {
    FeatureDialogs* dialogs = FindFeatureDialogs(Features());
    if (!dialogs) Logging::LogWarning("Cloud Save: no dialog can be shown yet");
    return dialogs;
}

// The shared clock gives the device's local reading, while the fallback is UTC. At UTC+2 the
// fallback is therefore 7,200,000 ms lower for the same moment.
int64_t CloudSaveFeature::NowLocalMs() const {
    ITimeManager* clock = nullptr;
    if (Features().GetSharedProperty<ITimeManager*>(SharedFeatureKeys::TIME_MANAGER, clock) && clock)
        return ExtensionsTime::ToJsMillis(clock->NowSystem());
    Logging::LogError("Cloud Save: no clock; the record is stamped with UTC");
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void CloudSaveFeature::TriggerSaveToCloud() {
    // Set before the readiness checks on purpose: NeedsCloudSaveWarning requires a tried save, and
    // a try made while the platform is not ready must count too.
    m_hasTriedToSave = true;
    if (!IsReadyForCloudSave()) return;
    if (!IsReady()) {
        Logging::LogAlways("Cloud Save: Client not ready!");
        return;
    }
    Logging::LogAlways("Cloud Save: Saving!");
    SaveCloudSaveDataEntry(NowLocalMs());
}

// One timestamp serves both ends: the game gets it for building the record, and the state keeps it
// after the write. OnFreshData compares a record's timestamp with the state to recognise a save it
// already knows.
void CloudSaveFeature::SaveCloudSaveDataEntry(int64_t timestamp) {
    TimestampEventArgs when(timestamp);
    auto record =
        Features().QueryCustomGameData<std::shared_ptr<CloudSaveData>>(Queries::BuildCloudSaveData, nullptr, &when);
    if (!record) {
        Logging::LogError("CloudSaveData from QueryCustomGameData 'BuildCloudSaveData' was invalid, can't save to "
                          "cloud, have you registered it in the game and ensured that it is both building and "
                          "returning a valid CloudSaveData instance");
        return;
    }
    CloudSaveDataArgs described(record);
    std::string description =
        Features().QueryCustomGameData<std::string>(Queries::ProgressDescription, std::string(), &described);
    // Only a write the platform has kept counts as the last save.
    SaveData(record->userInfo.guid, description, record->ToSaveFormat(), [this, timestamp](bool written) {
        if (!written) return;
        State().UpdateLastSaveTimestamp(timestamp);
        SaveStateNow();
    });
}

// True means the text was read or deliberately ignored; false means it was empty or unreadable.
// Another player's key is ignored unless the provider restores from fresh data, and the player's
// own key is ignored unless the settings allow updates from the cloud.
bool CloudSaveFeature::OnFreshData(const std::string& key, const std::string& json) {
    std::string me = ThisUserId();
    if (key != me) {
        if (!DoesProviderRestoreFromFreshData()) return true;
    } else if (Settings().cloudSaveMode != CloudSaveSettings::CloudSaveMode::ALLOW_UPDATE_FROM_CLOUD) {
        Logging::LogAlways("CloudSaveFeature: Ignoring fresh data");
        return true;
    }
    if (json.empty()) {
        Logging::LogError("CloudSaveFeature: Data is null. Ignoring.");
        return false;
    }
    bool readable = false;
    try {
        Logging::LogAlways("CloudSaveFeature: Got Cloud Data update");
        StringEventArgs text(json);
        auto record = Features().QueryCustomGameData<std::shared_ptr<CloudSaveData>>(Queries::DeserialiseCloudSaveData,
                                                                                     nullptr, &text);
        if (!record) {
            Logging::LogError("Failed to get custom CloudSaveData, have you forgoten to impliment "
                              "'DeserialiseCloudSaveData' custom query or is it returning the correct type "
                              "CloudSaveData?");
        } else {
            readable = true;
            // The id inside the record decides here, not the key. The player's own record waits in
            // m_incomingCloudData for TriggerCloudUpdate, and one whose timestamp the state
            // already knows is left out.
            if (record->userInfo.guid == me) {
                if (!State().CompareTimeStampEqual(record->timestamp)) m_incomingCloudData = record;
            } else {
                RestoreFromFreshData(record);
            }
        }
    } catch (const std::exception& e) {
        Logging::LogError(std::string("Invalid dataz received: ") + e.what());
        // The exception may come from applying a record that had already been marked readable, so
        // the mark is taken back. The broadcast below still goes out after a failure.
        readable = false;
    }
    Features().BroadcastGameFeatureEvent(Events::OnCloudDataRecieved, this);
    return readable;
}

void CloudSaveFeature::TriggerCloudUpdate() {
    if (!m_incomingCloudData) return;
    CloudSaveDataArgs args(m_incomingCloudData, MergeType::ADDITIVE);
    // Cleared before the broadcast, while args still holds the record. A listener that triggers
    // another update then finds nothing waiting, and the record is applied once.
    m_incomingCloudData.reset();
    Features().BroadcastGameFeatureEvent(Events::OnApplyCloudSaveData, this, args);
}

void CloudSaveFeature::RestoreSave(std::shared_ptr<CloudSaveData> record) {
    // A record without a user id is refused before anything is changed.
    if (!record || record->userInfo.guid.empty()) return;
    m_hasTriedToSave = false;
    Logging::LogAlways("Restoring data " + record->userInfo.guid);
    CloudSaveDataArgs args(record, MergeType::REPLACE);
    // The game replaces its progress first; only when the broadcast has returned is the restore
    // noted with the record's own timestamp and written. The message comes last, so a missing
    // dialog does not undo or block the restore.
    Features().BroadcastGameFeatureEvent(Events::OnApplyCloudSaveData, this, args);
    State().OnCloudRestored(std::string(), record->timestamp);
    SaveStateNow();
    if (FeatureDialogs* dialogs = Dialogs())
        dialogs->ShowGeneric({"GAME/CLOUDSAVE_GENERAL_TITLE", "GAME/RESTORE_OK_MSG", "Tarn/OK", "", ""});
}

void CloudSaveFeature::UIClickedCloudButton() {
    if (IsReady())
        ShowCloudStatusPrompt();
    else
        DoWarningPrompt();
}

void CloudSaveFeature::ShowCloudStatusPrompt() {
    if (!IsReady()) return;
    CloudStatusDisplayMode mode = GetCloudStatusDisplayMode();
    // In this mode the status dialog is skipped and the button leads straight to the restore.
    if (mode == CloudStatusDisplayMode::SKIP_TO_RESTORE) {
        RestoreButtonClicked();
        return;
    }
    FeatureDialogs* dialogs = Dialogs();
    if (!dialogs) return;
    std::string body = State().HasSaved() ? dialogs->Localise("GAME/CLOUDSAVE_SAVED_OK") + "\n" +
                                                dialogs->LongDate(State().lastCloudSave)
                                          : dialogs->Localise("GAME/CLOUDSAVE_NOT_SAVED_YET");
    GenericDialog dialog{"GAME/CLOUDSAVE_GENERAL_TITLE", body, "Tarn/OK", "",
                         mode == CloudStatusDisplayMode::SHOW_RESTORE_BUTTON ? "GAME/CLOUDSAVE_FIND_MY_GAME" : ""};
    // The body is already translated and may have a date joined to it, so it is no longer a key
    // that could be looked up.
    dialog.localiseMessage = false;
    dialog.onResult = [this](DialogAnswer answer) {
        if (answer == DialogAnswer::OTHER) RestoreButtonClicked();
    };
    dialogs->ShowGeneric(std::move(dialog));
}

void CloudSaveFeature::DoWarningPrompt() {
    State().RegisterWarningPrompt();
    FeatureDialogs* dialogs = Dialogs();
    if (!dialogs) return;
    GenericDialog dialog{"GAME/CLOUDSAVE_OFFLINE_TITLE", "GAME/CLOUDSAVE_OFFLINE_BODY_GOOGLE",
                         "GAME/CLOUDSAVE_BUTTON_INFO", "Tarn/BACK", ""};
    // Captures nothing, so the answer can arrive without relying on this feature still existing.
    dialog.onResult = [](DialogAnswer answer) {
        if (answer != DialogAnswer::YES) return;
        GameSettings* settings = GameTarn::GameSettings();
        NativeUtils::OpenUrl(settings ? settings->CloudSaveHelpLink() : std::string(), "");
    };
    dialogs->ShowGeneric(std::move(dialog));
}

bool CloudSaveFeature::NeedsCloudSaveWarning() const {
    // The warning is for a player whose game wants to save and has tried, but whose platform is
    // not ready, and who has not been warned before.
    if (State().HasDoneWarningPrompt() || !m_hasTriedToSave || !IsReadyForCloudSave() || IsReady()) return false;
    ITimeManager* clock = nullptr;
    if (!Features().GetSharedProperty<ITimeManager*>(SharedFeatureKeys::TIME_MANAGER, clock) || !clock) return false;
    // Strictly more than the limit: 5 days gives no warning, 6 days does. Without a clock the age
    // can't be told, and the answer above is false.
    return State().GetTimeSinceLastSave(*clock).Days() > DAYS_BEFORE_WARNING;
}

// At most one branch runs per call, in this order. The first saves after an update if the platform
// is ready but nothing has been saved yet. The second needs a platform that is not ready. The last
// is for a player never prompted or restored whose game is not ready to save, and does nothing
// unless a subclass overrides PromptAtTriggerTime.
void CloudSaveFeature::TriggerCloudSavePrompts() {
    GameTarn* game = GameTarn::InstanceTarn();
    bool justUpdated = game && game->VersionJustUpdated();
    if (justUpdated && IsReady() && !State().HasSaved() && IsReadyForCloudSave()) {
        TriggerSaveToCloud();
    } else if (NeedsCloudSaveWarning()) {
        DoWarningPrompt();
    } else if (!State().HasBeenPromptedToRestore() && !State().HasRestored() && IsReady() && !IsReadyForCloudSave()) {
        PromptAtTriggerTime();
    }
}

void CloudSaveFeature::RecursiveShowRestorePrompts(std::vector<std::shared_ptr<CloudSaveData>> records) {
    // The empty test must come before records.front() below, which needs at least one record.
    if (records.empty()) return;
    FeatureDialogs* dialogs = Dialogs();
    if (!dialogs) return;
    CloudSaveDataArgs first(records.front());
    std::string body = Features().QueryCustomGameData<std::string>(Queries::CloudSaveBody, std::string(), &first);
    GenericDialog dialog{"GAME/CLOUDSAVE_RESTORE_TITLE", body, "GAME/CLOUDSAVE_BUTTON_RESTORE", "Tarn/BACK",
                         records.size() >= 2 ? "GAME/CLOUDSAVE_BUTTON_MORE" : ""};
    dialog.localiseMessage = false;
    // The callback owns its copy of the list and is mutable so that it can reorder it. Passing the
    // list on empties that copy, so each dialog must answer only once. Any answer other than YES
    // or OTHER ends the chain without a restore.
    dialog.onResult = [this, records](DialogAnswer answer) mutable {
        if (answer == DialogAnswer::YES) {
            RestoreSave(records.front());
        } else if (answer == DialogAnswer::OTHER) {
            // Moves the record just shown to the end: A, B, C becomes B, C, A, so asking for more
            // goes round the list and returns to A after three steps.
            std::rotate(records.begin(), records.begin() + 1, records.end());
            RecursiveShowRestorePrompts(std::move(records));
        }
    };
    dialogs->ShowGeneric(std::move(dialog));
}

} // namespace Tarn
