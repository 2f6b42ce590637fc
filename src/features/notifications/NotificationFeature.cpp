/*
 * Keeps a priority-ordered list of reminder providers and turns it into scheduled notifications
 * each time the app is left. Init hooks the leave and return events, offers the toggle handler to
 * the player options and then announces that providers may register. The player's answer lives in
 * the player options, not here, and both the prompt and the toggle change it through
 * SetNotificationState. Actual delivery is left to virtual methods that a platform subclass fills
 * in.
 */
#include "features/notifications/NotificationFeature.h"

#include "features/common/FeatureDialogs.h"
#include "features/common/UIFeatureDialogs.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/PlayerOptions.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/ui/UIOptionToggle.h"

#include <algorithm>
#include <chrono>

namespace Tarn {

namespace {
using Events = GameFeatureEventTypes::Notifications;
}

// Init sets m_listening, so an object destroyed before Init has nothing to undo. The callbacks are
// bound to the same object and methods as in Init.
NotificationFeature::~NotificationFeature() {
    if (!m_listening) return;
    Features().StopListeningForGameFeatureEvent(
        GameFeatureEventTypes::OnLeavingApp, GameFeatureEventCallback::Bind(*this, &NotificationFeature::OnLeavingApp));
    Features().StopListeningForGameFeatureEvent(
        GameFeatureEventTypes::OnReturningToApp,
        GameFeatureEventCallback::Bind(*this, &NotificationFeature::OnReturningToApp));
    Features().StopImmediatelyNotifyingListeners(
        Events::OnNotificationsReady, QueryOnListenStartArgs::Bind(*this, &NotificationFeature::ProvideReady));
}

// Settings() dereferences m_settings without a check, so it may be used only after this has
// returned true.
bool NotificationFeature::LoadSettings() {
    if (!Features().HasResource(NotificationSettings::RESOURCE_PATH)) {
        Logging::LogError("Notifications: Settings to found at resource path notificationSettings");
        return false;
    }
    m_settings = &Features().LoadSettings<NotificationSettings>(NotificationSettings::RESOURCE_PATH);
    return true;
}

// The old registrations are dropped before the ready event goes out; clearing them later would
// lose providers that register in response to it.
void NotificationFeature::Init() {
    NotificationClearPending();
    m_registrations.clear();
    Features().ListenForGameFeatureEvent(GameFeatureEventTypes::OnLeavingApp,
                                         GameFeatureEventCallback::Bind(*this, &NotificationFeature::OnLeavingApp));
    Features().ListenForGameFeatureEvent(GameFeatureEventTypes::OnReturningToApp,
                                         GameFeatureEventCallback::Bind(*this, &NotificationFeature::OnReturningToApp));
    m_listening = true;
    if (Tarn::PlayerOptions* options = Options())
        options->Handlers().Register(NotificationToggleHandler::CLASS_NAME,
                                     [this] { return std::make_unique<NotificationToggleHandler>(*this); });
    Features().BroadcastGameFeatureEvent(Events::OnNotificationsReady, this);
    Features().ImmediatelyNotifyListeners(Events::OnNotificationsReady,
                                          QueryOnListenStartArgs::Bind(*this, &NotificationFeature::ProvideReady));
}

Tarn::PlayerOptions* NotificationFeature::Options() const {
    Tarn::PlayerOptions* options = nullptr;
    Features().GetSharedProperty<Tarn::PlayerOptions*>(SharedFeatureKeys::PLAYER_OPTIONS, options);
    return options;
}

// Without player options the state reads as UNREQUESTED, which also keeps reminders from being
// scheduled and hides the toggle.
NotificationState NotificationFeature::State() const {
    Tarn::PlayerOptions* options = Options();
    return options ? options->Notifications() : NotificationState::UNREQUESTED;
}

// Prefers the shared time manager and falls back to the system clock when none is shared or the
// shared pointer is null.
Engine::DateTime NotificationFeature::NowLocal() const {
    ITimeManager* clock = nullptr;
    if (Features().GetSharedProperty<ITimeManager*>(SharedFeatureKeys::TIME_MANAGER, clock) && clock)
        return clock->NowSystem();
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return Engine::DateTime::FromUnixMilliseconds(ms.count(), Engine::DateTimeKind::Local);
}

// The id is also what the platform schedules under, so it must be unique and not negative. A
// duplicate is logged and dropped, and the first registration stays.
void NotificationFeature::RegisterNotification(int id, int priority, Provider provider) {
    if (!provider || id < 0) {
        Logging::LogError("Notifications: Invalid Registration id:" + std::to_string(id));
        return;
    }
    if (HasNotificationId(id)) {
        Logging::LogError("Notifications: Duplicate id:" + std::to_string(id));
        return;
    }
    m_registrations.push_back({priority, id, std::move(provider), std::nullopt});
    // Lower numbers come first, and the stable sort keeps equal priorities in the order they
    // registered.
    std::stable_sort(
        m_registrations.begin(), m_registrations.end(),
        [](const NotificationRegistration& a, const NotificationRegistration& b) { return a.priority < b.priority; });
}

bool NotificationFeature::HasNotificationId(int id) const {
    return std::any_of(m_registrations.begin(), m_registrations.end(),
                       [id](const NotificationRegistration& r) { return r.id == id; });
}

// Stores the answer before telling anyone, so a listener that calls State() already sees the new
// value. Accepting registers with the system even if the state was ACCEPTED before, while the
// consent event goes out only on a real change.
void NotificationFeature::SetNotificationState(NotificationState state) {
    Tarn::PlayerOptions* options = Options();
    if (!options) {
        Logging::LogError("Notifications: no player options to keep the answer in");
        return;
    }
    NotificationState previous = options->Notifications();
    options->SetNotifications(state);
    if (state == NotificationState::ACCEPTED) RegisterNotificationsWithOS();
    if (state != previous) {
        NotificationConsentArgs args(state);
        Features().BroadcastGameFeatureEvent(Events::OnConsentChanged, this, args);
    }
}

void NotificationFeature::SetNotificationsEnabledFromToggle(bool enable) {
    NotificationState state = State();
    if (!enable) {
        // Only an accepted state turns into DECLINED_REQUESTED. UNREQUESTED and
        // DECLINED_NEVER_REQUESTED stay as they are, because the second one decides below whether
        // the how-to dialog appears when the toggle is switched on.
        if (state == NotificationState::ACCEPTED) SetNotificationState(NotificationState::DECLINED_REQUESTED);
        return;
    }
    if (NotificationPermissionsGranted()) {
        SetNotificationState(NotificationState::ACCEPTED);
    } else if (state == NotificationState::DECLINED_NEVER_REQUESTED) {
        RegisterNotificationsWithOS();
        SetNotificationState(NotificationState::ACCEPTED);
    } else {
        // The system blocks them: the answer is kept, and the player is shown where to allow them.
        SetNotificationState(NotificationState::ACCEPTED);
        ShowNotificationsHowTo();
    }
}

// Only YES opens the app's system settings; any other answer just closes the matter. With no
// dialogs available the request is logged and not repeated later.
void NotificationFeature::ShowNotificationsHowTo() {
    FeatureDialogs* dialogs = FindFeatureDialogs(Features());
    if (!dialogs) {
        Logging::LogWarning("Notifications: the how-to dialog cannot be shown yet");
        return;
    }
    GenericDialog dialog{"GAME/HOW_TO_NOTIFICATIONS_TITLE", "GAME/HOW_TO_NOTIFICATIONS_MSG",
                         "GAME/ACTION_GOTO_SETTINGS", "Tarn/BACK", ""};
    dialog.onResult = [](DialogAnswer answer) {
        if (answer == DialogAnswer::YES) NativeUtils::OpenAppSettings();
    };
    dialogs->ShowGeneric(std::move(dialog));
}

// Returns a wait, not a time, measured from the same nowLocal. At 20:00 a wait of 3 hours ends at
// 23:00, so it moves to 08:00 the next day and becomes 12 hours. At 22:00 a wait of 5 hours ends
// at 03:00, moves to 08:00 that same date and becomes 10 hours.
Engine::TimeSpan NotificationFeature::MoveIntoDayHours(Engine::DateTime nowLocal, Engine::TimeSpan wait) {
    Engine::DateTime fire = nowLocal + wait;
    int hour = fire.Hour();
    // Compares whole hours with both ends included, so 21:59 is left alone and 22:00 is moved.
    if (hour >= MIN_PUSH_HOUR && hour <= MAX_PUSH_HOUR) return wait;
    Engine::TimeSpan morning(MIN_PUSH_HOUR * Engine::TICKS_PER_HOUR);
    Engine::DateTime moved =
        hour > MAX_PUSH_HOUR ? fire.Date() + Engine::TimeSpan(Engine::TICKS_PER_DAY) + morning : fire.Date() + morning;
    return moved - nowLocal;
}

void NotificationFeature::OnLeavingApp(const std::string&, const void*, const GameFeatureArgs&) {
    SetupLocalNotifications();
}

// Cancels before checking the state, so a player who has since declined also loses the reminders
// set earlier.
void NotificationFeature::SetupLocalNotifications() {
    NotificationClearCurrent();
    NotificationClearPending();
    if (State() != NotificationState::ACCEPTED) return;
    // One reading of the clock serves all providers, so their waits are shifted against the same
    // moment.
    Engine::DateTime now = NowLocal();
    // Each provider is asked afresh on every leave, and an empty result means no reminder this
    // time.
    for (NotificationRegistration& r : m_registrations) {
        r.currentNotification = r.SetNotification();
        if (r.currentNotification)
            r.currentNotification->timeTillFire = MoveIntoDayHours(now, r.currentNotification->timeTillFire);
    }
    for (NotificationRegistration& r : m_registrations) {
        if (!r.currentNotification) continue;
        const NotificationInfo& n = *r.currentNotification;
        PlatformSetNotification(r.id, n.body, n.action, n.sound.empty() ? m_settings->defaultSound : n.sound,
                                m_settings->icon, 1, n.timeTillFire);
        // The reminder is dropped once handed over, since its wait counts from this departure
        // only.
        r.currentNotification.reset();
    }
}

// A player who has not answered the prompt yet gets no toggle at all.
void NotificationFeature::NotificationToggleHandler::Init(const OptionDefine& option, UIOptionToggle* toggle) {
    UIOptionHandler::Init(option, toggle);
    if (toggle && m_feature.State() == NotificationState::UNREQUESTED) toggle->GetObject().SetActive(false);
}

// Shows on only if the player accepted and the system lets notifications through. An accepted
// state on a phone that blocks them therefore reads 0.
int32_t NotificationFeature::NotificationToggleHandler::GetOptionState() const {
    return m_feature.AreNotificationsActive() && m_feature.NotificationPermissionsGranted() ? 1 : 0;
}

bool NotificationFeature::NotificationToggleHandler::OnUIValueChanged(int32_t value) {
    // Read before the change, because the call below can alter it. Moving from a shown 0 to 1
    // returns true even if the system still blocks notifications and the toggle would read 0
    // again.
    int32_t shown = GetOptionState();
    m_feature.SetNotificationsEnabledFromToggle(value > 0);
    return value != shown;
}

} // namespace Tarn
