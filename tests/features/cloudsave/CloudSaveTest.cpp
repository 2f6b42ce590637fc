// The cloud save end to end on the desktop stand-ins: a signed-in local profile and snapshot files.

#include "../FeatureFixture.h"
#include "../RecordingDialogs.h"

#include "engine/base/Utf.h"
#include "features/cloudsave/CloudSaveDataArgs.h"
#include "features/cloudsave/CloudSaveProviderPlatform.h"
#include "features/consent/ConsentFeature.h"
#include "features/gameservices/GameServicesSocial.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/PlayerOptions.h"
#include "framework/toolkit/ExtensionsTime.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopSavedGames.h"

#include <fstream>

using namespace Tarn;
using Platform::DesktopSavedGames;

namespace {

struct MowingRecord : CloudSaveData {
    // The base call keeps the shared fields, such as the user and the timestamp, in the record
    // beside progress. Without it the owner's guid would be lost on the way through a snapshot.
    void Fields(Engine::FieldVisitor& v) override {
        CloudSaveData::Fields(v);
        v.Field("progress", progress);
    }
    // Copies as the derived type, so progress survives when the caller holds just a CloudSaveData.
    std::unique_ptr<CloudSaveData> Copy() const override { return std::make_unique<MowingRecord>(*this); }
    std::string progress;
};

// Time stands still until a test changes now, so a timestamp taken during a save equals NowMs
// exactly. Both readings share the value, and no clock tampering shows up.
struct FixedClock final : ITimeManager {
    Engine::DateTime now = *Engine::DateTime::FromParts(2027, 3, 1, 9, 0, 0, 0, Engine::DateTimeKind::Local);
    Engine::DateTime NowAntiTamper() const override { return now; }
    Engine::DateTime NowSystem() const override { return now; }
};

// Builds the contents of a snapshot as another install would have written it: the record's save
// format, encoded as UTF-16LE. The guid decides whether the feature sees it as its own.
std::vector<uint8_t> RecordBytes(const std::string& guid, int64_t timestamp, const std::string& progress) {
    MowingRecord record;
    record.userInfo.guid = guid;
    record.timestamp = timestamp;
    record.progress = progress;
    return Engine::Utf8ToUtf16LE(record.ToSaveFormat());
}

} // namespace

class CloudSaveTest : public FeatureFixture {
protected:
    // Everything the features look up has to be in place before Start: the settings texts, the
    // services, the shared properties and the query answers. The profile is made first because the
    // snapshot store is built on it.
    CloudSaveTest() {
        m_assets["cloudSettings"] = R"({"saveKey": "cloud", "cloudSaveMode": 0})";
        m_assets["gameServicesSettings"] = R"({"m_leaderboards": []})";
        m_assets["consentSettings"] = R"({"saveKey": "consent"})";
        m_profile = std::make_unique<Platform::DesktopGameServices>(m_queue, File("profile.json"));
        m_cloud = std::make_unique<DesktopSavedGames>(m_queue, File("cloud"), *m_profile);
        // Keeps each picker request instead of showing it, so a test can inspect it and reply
        // later through AnswerPicker.
        m_cloud->SetPickerPresenter([this](const DesktopSavedGames::Picker& p) { m_pickers.push_back(p); });
        m_services.gameServices = m_profile.get();
        m_services.savedGames = m_cloud.get();
        m_options = std::make_unique<PlayerOptions>(*m_features);
        m_features->SetSharedProperty(SharedFeatureKeys::PLAYER_OPTIONS, m_options.get());
        m_features->SetSharedProperty(SharedFeatureKeys::TIME_MANAGER, static_cast<ITimeManager*>(&m_clock));
        m_features->SetSharedProperty(FeatureDialogs::SHARED_PROPERTY, static_cast<FeatureDialogs*>(&m_dialogs));
        AnswerQueries();
        m_registry.Module("features")
            .Add<ConsentFeature>()
            .Add<GameServicesFeature>()
            .Add<GameServicesSocial>()
            .Add<CloudSaveFeature>()
            .Add<CloudSaveProviderPlatform>();
        Start();
        // Two frames deliver the queued start-up answers, so the tests begin with the feature
        // ready.
        Frame(2);
        // Looked up by the base feature and cast to the platform provider. The result is null if
        // another class took that place, which the first test checks.
        m_feature = dynamic_cast<CloudSaveProviderPlatform*>(m_features->GetFeature<CloudSaveFeature>());
    }

    // The game's side: its record, its readiness and what it does with a restored record.
    void AnswerQueries() {
        using Q = GameQueryKeys::Cloud;
        // The answers read the fixture's members when asked, so a test can change readiness, user
        // id or progress between two save points.
        m_features->RegisterCustomGameQuery(Q::IsReadyForCloudSave,
                                            [this](const GameFeatureArgs*) { return FeatureValue(m_ready); });
        m_features->RegisterCustomGameQuery(Q::CloudUserId,
                                            [this](const GameFeatureArgs*) { return FeatureValue(m_userId); });
        m_features->RegisterCustomGameQuery(
            Q::ProgressDescription, [](const GameFeatureArgs*) { return FeatureValue(std::string("Street 3")); });
        m_features->RegisterCustomGameQuery(Q::BuildCloudSaveData, [this](const GameFeatureArgs* args) {
            auto record = std::make_shared<MowingRecord>();
            record->userInfo.guid = m_userId;
            // The timestamp comes from the feature's request rather than from the clock here, so
            // the record and the feature's own note of the save agree.
            record->timestamp = args->GetArgsAsValidType<TimestampEventArgs>()->timestamp;
            record->progress = m_progress;
            return FeatureValue(std::shared_ptr<CloudSaveData>(record));
        });
        // Text that cannot be read gives an empty FeatureValue instead of a null record, which is
        // how the feature learns that the snapshot is unusable.
        m_features->RegisterCustomGameQuery(Q::DeserialiseCloudSaveData, [](const GameFeatureArgs* args) {
            std::shared_ptr<CloudSaveData> record =
                CloudSaveData::UpgradeAndDeserialise<MowingRecord>(args->GetArgsAsValidType<StringEventArgs>()->value);
            return record ? FeatureValue(record) : FeatureValue();
        });
        m_features->ListenForGameFeatureEvent(
            GameFeatureEventTypes::Cloud::OnApplyCloudSaveData,
            GameFeatureEventCallback(this, [this](const std::string&, const void*, const GameFeatureArgs& args) {
                const auto* applied = args.GetArgsAsValidType<CloudSaveDataArgs>();
                // The cast holds because the restore query above creates MowingRecord objects. The
                // record is copied, so it can be examined after the event is over.
                m_applied.push_back(static_cast<MowingRecord&>(*applied->cloudSave));
                m_merges.push_back(applied->mergeType);
            }));
    }

    // Opening and writing a snapshot are answered through the queue on later frames. Three frames
    // let that chain finish, so the result can be checked right after the call.
    void SavePoint() {
        m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::Cloud::OnCloudSavePointTriggered, nullptr);
        Frame(3);
    }
    // Writes through the store directly, past the feature, to put another install's data or
    // damaged bytes in place. The frame between Open and Commit is needed because the opened
    // snapshot arrives through the queue.
    void WriteSnapshot(const std::string& name, std::vector<uint8_t> bytes) {
        Platform::SavedGamesService::Snapshot opened;
        m_cloud->Open(name, Platform::SavedGamesService::ConflictPolicy::UseUnmerged,
                      [&](auto, Platform::SavedGamesService::Snapshot s) { opened = s; });
        Frame();
        m_cloud->Commit(opened, "Street 9", std::move(bytes), {});
        Frame();
    }
    /// The player taps the cloud button, agrees to restore and picks the snapshot.
    void RestoreFromPicker(const std::string& name) {
        m_feature->UIClickedCloudButton();
        ASSERT_EQ(m_dialogs.open.size(), 1u);
        ASSERT_EQ(m_dialogs.open.front().title, "GAME/CLOUDSAVE_RESTORE_TITLE");
        m_dialogs.Answer(DialogAnswer::YES);
        EXPECT_TRUE(m_dialogs.waiting);
        Frame();
        ASSERT_EQ(m_pickers.size(), 1u);
        EXPECT_LE(m_pickers.back().shown.size(), 4u);
        EXPECT_FALSE(m_pickers.back().allowCreate);
        m_cloud->AnswerPicker(name);
        Frame(4);
        EXPECT_FALSE(m_dialogs.waiting);
    }
    int64_t NowMs() const { return ExtensionsTime::ToJsMillis(m_clock.now); }

    std::unique_ptr<Platform::DesktopGameServices> m_profile;
    // Declared after the profile it is built on, so it is destroyed before it.
    std::unique_ptr<DesktopSavedGames> m_cloud;
    std::unique_ptr<PlayerOptions> m_options;
    FixedClock m_clock;
    RecordingDialogs m_dialogs;
    CloudSaveProviderPlatform* m_feature = nullptr;
    std::vector<DesktopSavedGames::Picker> m_pickers;
    std::vector<MowingRecord> m_applied;
    std::vector<MergeType> m_merges;
    bool m_ready = true;
    std::string m_userId = "install-a";
    std::string m_progress = "street 3";
};

TEST_F(CloudSaveTest, LastSaveMovesOnlyWhenTheSnapshotIsWritten) {
    ASSERT_TRUE(m_feature && m_feature->IsReady());
    // While the game is not ready, a save point must leave no file behind.
    m_ready = false;
    SavePoint();
    EXPECT_FALSE(std::filesystem::exists(m_cloud->FileOf("install-a")));

    // A directory where the snapshot belongs makes the write fail.
    m_ready = true;
    std::filesystem::create_directories(m_cloud->FileOf("install-a"));
    SavePoint();
    EXPECT_TRUE(m_log.Has("Error opening game: IoError"));
    // The failed write must not count as a save, or the player would be told that progress is
    // stored when it is not.
    EXPECT_FALSE(m_feature->State().HasSaved());

    // With the obstacle gone the next save point succeeds, so the earlier failure does not block
    // later saves.
    std::filesystem::remove_all(m_cloud->FileOf("install-a"));
    SavePoint();
    EXPECT_EQ(m_feature->GetLastCloudSaveTimestamp(), NowMs());
    auto snapshots = m_cloud->List();
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].description, "Street 3");

    m_feature->UIClickedCloudButton();
    ASSERT_EQ(m_dialogs.open.size(), 1u);
    EXPECT_EQ(m_dialogs.open[0].message, "[GAME/CLOUDSAVE_SAVED_OK]\ndate:" + std::to_string(NowMs()));
    EXPECT_EQ(m_dialogs.open[0].other, "GAME/CLOUDSAVE_FIND_MY_GAME");

    m_profile->SignOut();
    // Closes the status dialog from before, then the next save point runs signed out and is turned
    // down with a log line.
    m_dialogs.Answer(DialogAnswer::YES);
    SavePoint();
    EXPECT_TRUE(m_log.Has("Cloud Save: Client not ready!"));
    m_feature->UIClickedCloudButton();
    EXPECT_EQ(m_dialogs.open.back().title, "GAME/CLOUDSAVE_OFFLINE_TITLE");
    // Showing the offline dialog counts as a warning, and the state remembers it.
    EXPECT_EQ(m_feature->State().numWarnings, 1);
}

TEST_F(CloudSaveTest, SnapshotNameThatClimbsOutIsRefused) {
    // The user id becomes the snapshot's name, so this one would put the file beside the cloud
    // folder instead of in it.
    m_userId = "../escape";
    SavePoint();
    EXPECT_FALSE(std::filesystem::exists(File("escape.snapshot")));
    EXPECT_FALSE(std::filesystem::exists(File("cloud/../escape.snapshot")));
    // Nothing may be stored under a changed name either: the save is refused as a whole and the
    // feature does not record it.
    EXPECT_TRUE(m_cloud->List().empty());
    EXPECT_TRUE(m_log.Has("Error opening game: BadName"));
    EXPECT_FALSE(m_feature->State().HasSaved());
}

TEST_F(CloudSaveTest, AnotherInstallsSnapshotIsRestoredWithItsText) {
    // The umlaut and the emoji test the conversion both ways. The emoji lies outside the basic
    // plane and takes two UTF-16 units, or four bytes.
    const std::string progress = "Gärtner 🌱 street 12";
    WriteSnapshot("install-b", RecordBytes("install-b", 1234, progress));
    RestoreFromPicker("install-b");

    ASSERT_EQ(m_applied.size(), 1u);
    EXPECT_EQ(m_applied[0].progress, progress);
    EXPECT_EQ(m_merges[0], MergeType::REPLACE);
    EXPECT_TRUE(m_feature->State().HasRestored());
    EXPECT_TRUE(m_feature->State().HasBeenPromptedToRestore());
    // The last save time is taken from the restored record, 1234, and not from the clock at the
    // moment of the restore.
    EXPECT_EQ(m_feature->GetLastCloudSaveTimestamp(), 1234);
    ASSERT_EQ(m_dialogs.open.size(), 1u);
    EXPECT_EQ(m_dialogs.open[0].message, "GAME/RESTORE_OK_MSG");

    // Once restored, the status prompt no longer offers to find a game.
    m_dialogs.Answer(DialogAnswer::YES);
    m_feature->UIClickedCloudButton();
    EXPECT_EQ(m_dialogs.open.back().other, "");
}

TEST_F(CloudSaveTest, OwnSnapshotIsIgnoredInRestoreOnlyMode) {
    // The guid matches this install's m_userId, and that makes the feature skip the record
    // although the player picked it.
    WriteSnapshot("install-a", RecordBytes("install-a", 99, "older"));
    RestoreFromPicker("install-a");
    EXPECT_TRUE(m_applied.empty());
    EXPECT_TRUE(m_log.Has("CloudSaveFeature: Ignoring fresh data"));
    // The restore question was answered and no result dialog follows: an ignored record is neither
    // a success nor a failure to the player.
    EXPECT_TRUE(m_dialogs.open.empty());
}

TEST_F(CloudSaveTest, UnreadableSnapshotEndsWithTheFailureDialog) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The cases break at different stages: the first two are not valid UTF-16, the third is proper
    // text but no record, and the last is empty. All have to end in the same dialog.
    const Case cases[] = {
        {"an odd byte count", {0x7B, 0x00, 0x7D}},
        {"a lone surrogate", {0x00, 0xD8, 0x41, 0x00}},
        {"text that is no record", Engine::Utf8ToUtf16LE("mown grass")},
        {"no bytes", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure dialog of the case before is still open, and RestoreFromPicker expects to
        // begin with none. Assigning in place keeps the address that the features were given.
        m_dialogs = RecordingDialogs();
        m_pickers.clear();
        WriteSnapshot("install-b", c.bytes);
        RestoreFromPicker("install-b");
        EXPECT_TRUE(m_applied.empty());
        EXPECT_FALSE(m_feature->State().HasRestored());
        ASSERT_EQ(m_dialogs.open.size(), 1u);
        EXPECT_EQ(m_dialogs.open[0].title, "GAME/RESTORE_FAIL_TITLE");
    }
}

TEST_F(CloudSaveTest, ClosingThePickerCancelsQuietly) {
    m_feature->UIClickedCloudButton();
    m_dialogs.Answer(DialogAnswer::YES);
    Frame();
    // An empty answer stands for closing the picker without a choice.
    m_cloud->AnswerPicker(std::nullopt);
    Frame(2);
    EXPECT_FALSE(m_dialogs.waiting);
    EXPECT_TRUE(m_dialogs.open.empty());
    // The player was asked and agreed, so the prompt counts as given even though nothing was
    // restored.
    EXPECT_TRUE(m_feature->State().HasBeenPromptedToRestore());
}

// Needs no fixture, as the upgrade works on the text alone. The older uid must end up in guid,
// which the feature compares to tell its own records from others.
TEST(CloudSaveDataTest, OldRecordsGetTheirUserFromTheUid) {
    auto record = CloudSaveData::UpgradeAndDeserialise<MowingRecord>(
        R"({"version": 3, "userInfo" : { "uid" : "old-phone" }, "progress": "street 5"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userInfo.guid, "old-phone");
    EXPECT_EQ(record->progress, "street 5");
    // Valid JSON that is an array and not an object gives null instead of an empty record.
    EXPECT_EQ(CloudSaveData::UpgradeAndDeserialise<MowingRecord>("[1, 2]"), nullptr);
}

TEST_F(CloudSaveTest, SignedOutForDaysWarnsOnce) {
    SavePoint();
    ASSERT_TRUE(m_feature->State().HasSaved());
    m_profile->SignOut();
    m_clock.now += Engine::TimeSpan(5 * Engine::TICKS_PER_DAY);
    // Signed out, this save point writes nothing and so leaves the last save time where it was,
    // five days back.
    SavePoint();
    EXPECT_FALSE(m_feature->NeedsCloudSaveWarning()) << "five days are not more than five";
    // Six days now lie between the last save and the clock, which is past the limit of five.
    m_clock.now += Engine::TimeSpan(Engine::TICKS_PER_DAY);
    EXPECT_TRUE(m_feature->NeedsCloudSaveWarning());
    m_feature->TriggerCloudSavePrompts();
    // titles keeps the dialogs already answered too, so comparing the whole list shows that the
    // warning was the one dialog of this test.
    EXPECT_EQ(m_dialogs.titles, std::vector<std::string>{"GAME/CLOUDSAVE_OFFLINE_TITLE"});
    EXPECT_FALSE(m_feature->NeedsCloudSaveWarning()) << "warned once";
}
