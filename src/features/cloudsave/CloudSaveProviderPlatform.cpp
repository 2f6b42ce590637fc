/*
 * Saves and restores the player's progress through asynchronous snapshot calls whose callbacks
 * hand over to one another. Writing and reading both go through the service's Open and come back
 * to OnGameOpened, where a filled m_saveData means commit and an empty one means read. A restore
 * runs from ShowGames through OnGameSelected, OpenForRead and OnGameOpened to OnGameLoaded, and
 * EndSelection reports how it ended. A load started by a sign-in joins the same read path at
 * OpenForRead, so it may have no selection callback waiting. Init must run first, since it finds
 * the service and the sign-in feature.
 */
#include "features/cloudsave/CloudSaveProviderPlatform.h"

#include "engine/base/Utf.h"
#include "features/common/FeatureDialogs.h"
#include "features/common/FeatureServices.h"
#include "features/gameservices/GameServicesSocial.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

#include <stdexcept>

namespace Tarn {

namespace {
using Events = GameFeatureEventTypes::Cloud;
using Platform::SavedGamesService;
} // namespace

// Withdraws the sign-in listener only if Init got as far as adding it. The callback names the same
// object and method as the one registered there, and the two must stay in step.
CloudSaveProviderPlatform::~CloudSaveProviderPlatform() {
    if (m_listeningToLogin)
        Features().StopListeningForGameFeatureEvent(
            Events::OnGamesServicesLoginChanged,
            GameFeatureEventCallback::Bind(*this, &CloudSaveProviderPlatform::OnSignInChanged));
}

void CloudSaveProviderPlatform::Init() {
    CloudSaveFeature::Init();
    if (const Platform::PlatformServices* services = FindPlatformServices(Features())) m_service = services->savedGames;
    // The cast also gives null when the registered feature is some other implementation. Init then
    // stops before listening, and IsReady stays false.
    m_gameServices = dynamic_cast<GameServicesSocial*>(Features().GetFeature<GameServicesFeature>());
    if (!m_gameServices) {
        Logging::LogError("CloudSaveProviderPlatform requires GameServicesSocial to be implimented");
        return;
    }
    Features().ListenForGameFeatureEvent(
        Events::OnGamesServicesLoginChanged,
        GameFeatureEventCallback::Bind(*this, &CloudSaveProviderPlatform::OnSignInChanged));
    m_listeningToLogin = true;
}

bool CloudSaveProviderPlatform::IsReady() const {
    return m_service && m_gameServices && m_gameServices->IsLoggedIn();
}

CloudSaveFeature::CloudStatusDisplayMode CloudSaveProviderPlatform::GetCloudStatusDisplayMode() const {
    // The order matters: an install that has both restored and saved hides the button, because the
    // restored case is tested first.
    if (State().HasRestored()) return CloudStatusDisplayMode::HIDE_RESTORE_BUTTON;
    if (State().HasSaved()) return CloudStatusDisplayMode::SHOW_RESTORE_BUTTON;
    return CloudStatusDisplayMode::SKIP_TO_RESTORE;
}

std::string CloudSaveProviderPlatform::GetData(const std::string&) {
    // There is no synchronous read here: a snapshot's text arrives later in OnGameLoaded, which
    // passes it on to OnFreshData.
    throw std::logic_error("CloudSaveProviderPlatform: GetData is not supported");
}

std::vector<std::string> CloudSaveProviderPlatform::GetSavedGames() {
    throw std::logic_error("CloudSaveProviderPlatform: GetSavedGames is not supported");
}

void CloudSaveProviderPlatform::SaveData(const std::string& key, const std::string& description,
                                         const std::string& data, std::function<void(bool)> written) {
    if (!IsReady()) return;
    Logging::LogAlways("Saving progress to the cloud... [" + key + "](" + description + ")");
    // The write is parked here because the service needs an opened snapshot before it can commit.
    // OnGameOpened finds it and takes it from there.
    m_saveData = PendingWrite{key, description, data, std::move(written)};
    m_service->Open(key, SavedGamesService::ConflictPolicy::UseUnmerged,
                    m_life.GuardAs<Status, Snapshot>(
                        [this](Status status, Snapshot snapshot) { OnGameOpened(status, std::move(snapshot)); }));
}

// Shared end of the opens made by SaveData and OpenForRead. The callback does not say which of
// them asked, so m_saveData alone decides between commit and read.
void CloudSaveProviderPlatform::OnGameOpened(Status status, Snapshot snapshot) {
    if (status != Status::Success) {
        Logging::LogWarning(std::string("Error opening game: ") + Platform::ToString(status));
        if (m_saveData) {
            // The callback is moved out and the pending write cleared before the call, so a
            // callback that starts another save does not have its new write erased.
            auto written = std::move(m_saveData->written);
            m_saveData.reset();
            if (written) written(false);
        }
        EndSelection(SaveSelectResult::ERROR);
        return;
    }
    if (m_saveData) {
        PendingWrite write = std::move(*m_saveData);
        // Cleared before the commit, so that the next snapshot to open is not taken as the target
        // of this write.
        m_saveData.reset();
        // Copied out because it is needed twice: for the commit, and for the log line once the
        // write has finished and this local record is gone.
        std::string description = write.decription;
        m_service->Commit(snapshot, description, Engine::Utf8ToUtf16LE(write.data),
                          m_life.GuardAs<Status>([this, description, written = std::move(write.written)](Status done) {
                              OnGameWritten(done, description, written);
                          }));
        return;
    }
    // The read delivers bytes without a name, so the snapshot is kept for OnGameLoaded to name the
    // record it passes on.
    m_selectedSave = snapshot;
    m_service->Read(snapshot, m_life.GuardAs<Status, std::vector<uint8_t>>(
                                  [this](Status done, std::vector<uint8_t> bytes) { OnGameLoaded(done, bytes); }));
}

void CloudSaveProviderPlatform::OnGameWritten(Status status, const std::string& description,
                                              std::function<void(bool)> written) {
    bool ok = status == Status::Success;
    if (ok)
        Logging::LogAlways("Game " + description + " written");
    else
        Logging::LogWarning(std::string("Error saving game: ") + Platform::ToString(status));
    if (written) written(ok);
}

void CloudSaveProviderPlatform::OnGameLoaded(Status status, const std::vector<uint8_t>& bytes) {
    if (status != Status::Success) {
        Logging::LogWarning(std::string("Error reading game: ") + Platform::ToString(status));
        EndSelection(SaveSelectResult::ERROR);
        return;
    }
    if (!m_selectedSave) return;
    std::string name = m_selectedSave->name;
    // The name was copied first, because the reset destroys the snapshot that holds it.
    m_selectedSave.reset();
    std::optional<std::string> text = Engine::Utf16LEToUtf8Strict(bytes);
    // Unconvertible bytes and empty text both end in ERROR, but are tested apart so that the log
    // tells a damaged snapshot from one with nothing in it.
    if (!text) {
        Logging::LogWarning("Cloud Save: snapshot " + name + " is not UTF-16LE text");
        EndSelection(SaveSelectResult::ERROR);
        return;
    }
    if (text->empty()) {
        Logging::LogAlways("Cloud Save: snapshot.snapshotData is null. Probably no save there.");
        EndSelection(SaveSelectResult::ERROR);
        return;
    }
    // Reading the text is not enough for LOADED: OnFreshData must also accept the record.
    EndSelection(OnFreshData(name, *text) ? SaveSelectResult::LOADED : SaveSelectResult::ERROR);
}

// Runs on each change of login, so it asks for the current state: a sign-out loads nothing. An
// install that has neither saved nor restored is also left alone, and gets its progress through
// the restore prompt instead.
void CloudSaveProviderPlatform::OnSignInChanged(const std::string&, const void*, const GameFeatureArgs&) {
    bool signedIn = m_gameServices && m_gameServices->IsLoggedIn();
    bool mayUpdate = Settings().cloudSaveMode == CloudSaveSettings::CloudSaveMode::ALLOW_UPDATE_FROM_CLOUD;
    if (signedIn && mayUpdate && (State().HasRestored() || State().HasSaved())) LoadSavedGame();
}

void CloudSaveProviderPlatform::LoadSavedGame() {
    std::string id = ThisUserId();
    Logging::LogAlways("Loading saved game: " + id);
    // The id doubles as the snapshot's name, so without one there is nothing to open.
    if (!id.empty() && m_service) OpenForRead(id);
}

// Requires m_service to be set, which both callers see to. Conflicting copies are settled in
// favour of the one saved last, whereas SaveData opens with UseUnmerged.
void CloudSaveProviderPlatform::OpenForRead(const std::string& name) {
    m_service->Open(name, SavedGamesService::ConflictPolicy::MostRecentlySaved,
                    m_life.GuardAs<Status, Snapshot>(
                        [this](Status status, Snapshot snapshot) { OnGameOpened(status, std::move(snapshot)); }));
}

void CloudSaveProviderPlatform::TriggerRestorePrompt() {
    FeatureDialogs* dialogs = Dialogs();
    if (!dialogs) {
        State().RegisterRestorePrompt();
        return;
    }
    GenericDialog dialog{"GAME/CLOUDSAVE_RESTORE_TITLE", "GAME/CLOUDSAVE_RESTORE_BODY_GOOGLE", "Tarn/OK", "Tarn/BACK",
                         ""};
    dialog.onResult = [this, dialogs](DialogAnswer answer) {
        // Registered for whichever answer comes, so declining counts as having been prompted too.
        State().RegisterRestorePrompt();
        if (answer != DialogAnswer::YES) return;
        // The blocker goes up before ShowGames, which can finish within the call when there is no
        // service. In the other order it would be hidden first and then stay on screen.
        dialogs->ShowWaiting(true);
        ShowGames(dialogs->Localise("GAME/GAME_NAME"), [dialogs](SaveSelectResult result) {
            dialogs->ShowWaiting(false);
            // Only ERROR gets a message: a cancelled picker was the player's own choice, and
            // LOADED needs no notice.
            if (result == SaveSelectResult::ERROR)
                dialogs->ShowGeneric({"GAME/RESTORE_FAIL_TITLE", "GAME/RESTORE_FAIL_MSG", "Tarn/OK", "", ""});
        });
    };
    dialogs->ShowGeneric(std::move(dialog));
}

void CloudSaveProviderPlatform::ShowGames(const std::string& title, SelectCallback onComplete) {
    // Stored before the service is checked, so that a missing service is reported to this caller
    // as ERROR.
    m_selectGameOnComplete = std::move(onComplete);
    Logging::LogAlways("Loading game progress from the cloud.");
    // A write waiting for its snapshot would land on the one the player is about to pick.
    m_saveData.reset();
    if (!m_service) {
        EndSelection(SaveSelectResult::ERROR);
        return;
    }
    m_service->ShowPicker(title, MAX_SHOWN, false, true,
                          m_life.GuardAs<Status, Snapshot>([this](Status status, Snapshot snapshot) {
                              OnGameSelected(status, std::move(snapshot));
                          }));
}

void CloudSaveProviderPlatform::OnGameSelected(Status status, Snapshot snapshot) {
    if (status == Status::Success) {
        if (snapshot.name.empty()) {
            Logging::LogAlways("No game / filename specified");
            EndSelection(SaveSelectResult::ERROR);
            return;
        }
        m_selectedSave = snapshot;
        OpenForRead(snapshot.name);
        return;
    }
    Logging::LogWarning(std::string("Error selecting save game: ") + Platform::ToString(status));
    // Closing the picker is no failure: UserClosed becomes CANCELLED, and any other unsuccessful
    // status becomes ERROR.
    EndSelection(status == Status::UserClosed ? SaveSelectResult::CANCELLED : SaveSelectResult::ERROR);
}

void CloudSaveProviderPlatform::EndSelection(SaveSelectResult result) {
    if (!m_selectGameOnComplete) return;
    // The member is emptied before the call, so each callback runs once, and one that opens the
    // picker again keeps its newly stored callback. A moved-from std::function has no specified
    // state, hence the explicit null.
    SelectCallback done = std::move(m_selectGameOnComplete);
    m_selectGameOnComplete = nullptr;
    done(result);
}

} // namespace Tarn
