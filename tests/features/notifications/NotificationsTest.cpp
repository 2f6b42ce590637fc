// Reminders scheduled when the app is left, on the desktop's notification stand-in.

#include "../FeatureFixture.h"
#include "../RecordingDialogs.h"

#include "features/notifications/NotificationOptionDefines.h"
#include "features/notifications/NotificationsFeaturePlatform.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/PlayerOptions.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/DesktopNotifications.h"

#include <nlohmann/json.hpp>

using namespace Tarn;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {
DateTime Local(int day, int hour, int minute) {
    return *DateTime::FromParts(2027, 3, day, hour, minute, 0, 0, DateTimeKind::Local);
}
// The ticks are those of the local wall clock and no zone shift is applied, so this gives seconds
// since the epoch as the local clock reads them, the form in which fireAtLocal is stored.
int64_t LocalSeconds(DateTime t) {
    return (t.Ticks() - Engine::UNIX_EPOCH_TICKS) / Engine::TICKS_PER_SECOND;
}

// Time stands still here, so fire times can be checked to the second.
struct FixedClock final : ITimeManager {
    DateTime now = Local(1, 12, 0);
    DateTime NowAntiTamper() const override { return now; }
    DateTime NowSystem() const override { return now; }
};
} // namespace

// 08:00 and 21:59 stay as they are, while 23:10 moves to 08:00 the next day and 06:30 to 08:00 the
// same day. The fourth case is due four hours before now, which makes a negative wait that comes
// back unchanged.
TEST(NotificationHoursTest, RemindersFallInTheDayHours) {
    struct Case {
        DateTime now;
        DateTime due;
        DateTime expected;
    };
    const Case cases[] = {
        {Local(1, 12, 0), Local(1, 23, 10), Local(2, 8, 0)},   {Local(1, 12, 0), Local(2, 6, 30), Local(2, 8, 0)},
        {Local(1, 12, 0), Local(1, 21, 59), Local(1, 21, 59)}, {Local(1, 12, 0), Local(1, 8, 0), Local(1, 8, 0)},
        {Local(1, 23, 30), Local(2, 0, 15), Local(2, 8, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due.ToIsoString());
        // The function works on waits, not dates: at 12:00 a reminder due at 23:10 is a wait of 11
        // h 10 min, and it comes back as 20 h.
        TimeSpan wait = NotificationFeature::MoveIntoDayHours(c.now, c.due - c.now);
        EXPECT_EQ((c.now + wait).ToIsoString(), c.expected.ToIsoString());
    }
}

class NotificationsTest : public FeatureFixture {
protected:
    NotificationsTest() {
        m_assets["notificationSettings"] =
            R"({"icon": "notify_icon", "android": {"channelId": "1", "channelName": "general", "channelDescription": "general"}})";
        // The launcher passed in keeps the command line and reports success, so no process is
        // started and a test can read exactly what would have been run.
        m_standIn = std::make_unique<Platform::DesktopNotifications>(File("notifications.json"),
                                                                     [this](const std::vector<std::string>& argv) {
                                                                         m_launched.push_back(argv);
                                                                         return true;
                                                                     });
        m_services.notifications = m_standIn.get();
        m_options = std::make_unique<PlayerOptions>(*m_features);
        m_features->SetSharedProperty(SharedFeatureKeys::PLAYER_OPTIONS, m_options.get());
        m_features->SetSharedProperty(SharedFeatureKeys::TIME_MANAGER, static_cast<ITimeManager*>(&m_clock));
        m_features->SetSharedProperty(FeatureDialogs::SHARED_PROPERTY, static_cast<FeatureDialogs*>(&m_dialogs));
        m_registry.Module("features").Add<NotificationFeature>().Add<NotificationsFeaturePlatform>();
        Start();
        m_feature = m_features->GetFeature<NotificationFeature>();
    }
    void Leave() { m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnLeavingApp, nullptr); }
    nlohmann::json FileSchedule() const {
        return nlohmann::json::parse(*Platform::AtomicFile::Read(File("notifications.json")))["scheduled"];
    }

    std::unique_ptr<Platform::DesktopNotifications> m_standIn;
    std::vector<std::vector<std::string>> m_launched;
    std::unique_ptr<PlayerOptions> m_options;
    FixedClock m_clock;
    RecordingDialogs m_dialogs;
    NotificationFeature* m_feature = nullptr;
};

TEST_F(NotificationsTest, LeavingWritesOneReminderPerProviderAndReturningClearsThem) {
    ASSERT_TRUE(m_feature);
    m_feature->RegisterNotification(2, 1, [] {
        return NotificationInfo{"A chest is ready to open.", "Chests", "", TimeSpan::FromSeconds(90.9)};
    });
    // The first provider for an id stays and the second is dropped, as the title and body checks
    // below confirm. A provider may also return nothing, as id 4 does, and then no reminder is
    // written.
    m_feature->RegisterNotification(2, 1, [] { return NotificationInfo{"second", "x", "", TimeSpan()}; });
    m_feature->RegisterNotification(4, 1, [] { return std::optional<NotificationInfo>(); });
    m_feature->RegisterNotification(-1, 1, [] { return std::optional<NotificationInfo>(); });
    EXPECT_TRUE(m_log.Has("Notifications: Duplicate id:2"));
    EXPECT_TRUE(m_log.Has("Notifications: Invalid Registration id:-1"));

    // After a refusal, leaving writes an empty schedule although a provider has a reminder to
    // give. The same registrations produce it once the state is ACCEPTED.
    m_feature->SetNotificationState(NotificationState::DECLINED_REQUESTED);
    Leave();
    EXPECT_TRUE(FileSchedule().empty());

    m_feature->SetNotificationState(NotificationState::ACCEPTED);
    Leave();
    nlohmann::json scheduled = FileSchedule();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0]["id"], 2);
    EXPECT_EQ(scheduled[0]["title"], "Chests");
    EXPECT_EQ(scheduled[0]["body"], "A chest is ready to open.");
    EXPECT_EQ(scheduled[0]["icon"], "notify_icon");
    // The provider's 90.9 s is cut to 90 whole seconds, not rounded to 91.
    EXPECT_EQ(scheduled[0]["fireAtLocal"], LocalSeconds(m_clock.now) + 90);

    // Shown by notify-send once due, started directly with the texts after "--".
    EXPECT_EQ(m_standIn->ShowDue(LocalSeconds(m_clock.now) + 89), 0);
    // A reminder is due at its exact second: none is shown at 89 and one at 90.
    EXPECT_EQ(m_standIn->ShowDue(LocalSeconds(m_clock.now) + 90), 1);
    ASSERT_EQ(m_launched.size(), 1u);
    EXPECT_EQ(m_launched[0].front(), "notify-send");
    EXPECT_EQ(std::vector<std::string>(m_launched[0].end() - 3, m_launched[0].end()),
              (std::vector<std::string>{"--", "Chests", "A chest is ready to open."}));

    // Leaving again fills the schedule, so the return has something to clear.
    Leave();
    m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::OnReturningToApp, nullptr);
    EXPECT_TRUE(FileSchedule().empty());
}

TEST_F(NotificationsTest, TheScheduleFileStaysBounded) {
    // Fire times fall as ids rise, from 1040 for id 0 to 1001 for id 39, so keeping the soonest
    // means keeping the highest ids. Each body is 1002 bytes before it is cut, the last two being
    // one UTF-8 character.
    for (int id = 0; id < 40; ++id)
        m_standIn->Schedule({id, "1", "Title", std::string(1000, 'x') + "é", "", 1000 + 40 - id});
    nlohmann::json scheduled = FileSchedule();
    ASSERT_EQ(scheduled.size(), Platform::DesktopNotifications::MAX_SCHEDULED);
    for (const auto& n : scheduled) {
        EXPECT_GE(n["id"].get<int>(), 8) << "the soonest are kept";
        EXPECT_LE(n["body"].get<std::string>().size(), Platform::DesktopNotifications::MAX_TEXT_BYTES);
    }

    // A damaged entry is skipped when the file is read back.
    Platform::AtomicFile::Write(File("notifications.json"),
                                R"({"scheduled": [{"id": "two"}, {"id": 3, "channel": "1", "fireAtLocal": 5}]})");
    Platform::DesktopNotifications reread(File("notifications.json"));
    ASSERT_EQ(reread.Scheduled().size(), 1u);
    EXPECT_EQ(reread.Scheduled()[0].id, 3);
}

TEST_F(NotificationsTest, ToggleWhileTheSystemBlocksShowsWhereToAllowThem) {
    m_standIn->SetSystemEnabled(false);
    m_feature->SetNotificationState(NotificationState::DECLINED_REQUESTED);
    // The choice is stored as ACCEPTED even though the system blocks notifications, and a dialog
    // tells the player how to allow them.
    m_feature->SetNotificationsEnabledFromToggle(true);
    EXPECT_EQ(m_feature->State(), NotificationState::ACCEPTED);
    ASSERT_EQ(m_dialogs.titles, std::vector<std::string>{"GAME/HOW_TO_NOTIFICATIONS_TITLE"});

    // The options screen makes the toggle's handler by the name its option gives.
    std::unique_ptr<UIOptionHandler> handler =
        m_options->Handlers().Create(NotificationOptionDefines::NOTIFICATIONS().HandlerClass());
    ASSERT_TRUE(handler);
    UIOptionHandler& toggle = *handler;
    EXPECT_EQ(toggle.GetOptionState(), 0) << "nothing gets through while the system blocks it";
    m_standIn->SetSystemEnabled(true);
    // The option's state follows both the stored choice and the system's switch at each call, so
    // lifting the block turns it on with no further input.
    EXPECT_EQ(toggle.GetOptionState(), 1);
    EXPECT_TRUE(toggle.OnUIValueChanged(0));
    EXPECT_EQ(m_feature->State(), NotificationState::DECLINED_REQUESTED);
}

TEST_F(NotificationsTest, MissingSettingsRefuseTheModule) {
    // The constructor has already started a manager with the settings present. This test empties
    // the assets, makes a new manager and registers the module in a fresh registry before starting
    // again, and the feature is then absent.
    m_assets.clear();
    MakeManager();
    m_registry = FeatureRegistry();
    m_registry.Module("features").Add<NotificationFeature>().Add<NotificationsFeaturePlatform>();
    Start();
    EXPECT_FALSE(m_features->HasFeature<NotificationFeature>());
    EXPECT_TRUE(m_log.Has("Notifications: Settings to found at resource path notificationSettings"));
}
