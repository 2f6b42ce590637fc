/*
 * Keeps a list of reminders in memory and rewrites its JSON file after each change to the
 * schedule. Both Schedule and Load go through Add, which applies the limits on text length and
 * count, so a file edited by hand is bounded like new entries. ShowDue takes the due reminders off
 * the list and starts one program for each that may be shown. Channels are not written to the
 * file, so they must be registered in each run before ShowDue can show their reminders.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/XdgUrlOpener.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {

using Json = nlohmann::json;

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Launcher launcher)
    : m_file(std::move(file)), m_launcher(std::move(launcher)) {
    if (!m_launcher) m_launcher = [](const std::vector<std::string>& argv) { return SpawnDetached(argv); };
    Load();
}

void DesktopNotifications::RegisterChannel(const Channel& channel) {
    m_channels[channel.id] = channel;
}

namespace {
// Cut at a character boundary, so the file stays valid UTF-8.
std::string Bounded(std::string text) {
    if (text.size() <= DesktopNotifications::MAX_TEXT_BYTES) return text;
    size_t end = DesktopNotifications::MAX_TEXT_BYTES;
    // Bytes of the form 10xxxxxx continue a character. If a two-byte character occupies bytes 239
    // and 240, the cut moves from 240 to 239 and drops it whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}
} // namespace

void DesktopNotifications::Add(Notification n) {
    // An id is scheduled once at most: adding it again replaces the earlier reminder.
    std::erase_if(m_scheduled, [&](const Notification& s) { return s.id == n.id; });
    n.title = Bounded(std::move(n.title));
    n.body = Bounded(std::move(n.body));
    n.smallIcon = Bounded(std::move(n.smallIcon));
    m_scheduled.push_back(std::move(n));
    if (m_scheduled.size() <= MAX_SCHEDULED) return;
    // The list is one over the limit here, so dropping one is enough. The one furthest in the
    // future goes, which may be the one just added; among equal times it is the first in the list.
    auto latest = std::max_element(m_scheduled.begin(), m_scheduled.end(), [](const auto& a, const auto& b) {
        return a.fireAtLocalSeconds < b.fireAtLocalSeconds;
    });
    Engine::Log::Warningf("Notifications: more than {} scheduled; dropped reminder {}", MAX_SCHEDULED, latest->id);
    m_scheduled.erase(latest);
}

void DesktopNotifications::Schedule(const Notification& notification) {
    Add(notification);
    Save();
}

void DesktopNotifications::CancelAll() {
    m_scheduled.clear();
    Save();
}

bool DesktopNotifications::AreEnabled(const std::string& channelId) const {
    // A channel that was not registered counts as disabled.
    return m_systemEnabled && m_channels.count(channelId) > 0;
}

int DesktopNotifications::ShowDue(int64_t nowLocalSeconds) {
    std::vector<Notification> due;
    for (const Notification& n : m_scheduled)
        if (n.fireAtLocalSeconds <= nowLocalSeconds) due.push_back(n);
    if (due.empty()) return 0;
    // Due reminders leave the list and the file before any is started, so a restart in between
    // doesn't show them twice. They are gone for good even if their channel is disabled or the
    // launch fails, and only successful launches are counted.
    std::erase_if(m_scheduled, [&](const Notification& n) { return n.fireAtLocalSeconds <= nowLocalSeconds; });
    Save();
    int shown = 0;
    for (const Notification& n : due) {
        if (!AreEnabled(n.channelId)) continue;
        std::vector<std::string> argv = {"notify-send", std::string("--app-name=") + APP_NAME};
        if (!n.smallIcon.empty()) argv.push_back("--icon=" + n.smallIcon);
        // "--" ends the options, so a text starting with a dash is shown, not read as one.
        argv.insert(argv.end(), {"--", n.title, n.body});
        if (m_launcher(argv)) ++shown;
    }
    return shown;
}

void DesktopNotifications::Load() {
    std::optional<std::string> text = AtomicFile::Read(m_file);
    if (!text) return;
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scheduled") || !doc["scheduled"].is_array()) {
        Engine::Log::Warningf("Notifications: {} is not readable; the schedule starts empty", m_file.string());
        return;
    }
    for (const Json& j : doc["scheduled"]) {
        if (!j.is_object()) continue;
        Notification n;
        // A missing field takes its default, but one of the wrong type, such as a text for "id",
        // throws. Catching it here loses that entry alone and not the rest of the schedule.
        try {
            n.id = j.value("id", 0);
            n.channelId = j.value("channel", "");
            n.title = j.value("title", "");
            n.body = j.value("body", "");
            n.smallIcon = j.value("icon", "");
            n.fireAtLocalSeconds = j.value("fireAtLocal", int64_t{0});
        } catch (const Json::exception&) {
            Engine::Log::Warningf("Notifications: skipped a malformed entry of {}", m_file.string());
            continue;
        }
        // Doesn't save: entries dropped or shortened while loading stay in the file until the next
        // change rewrites it.
        Add(std::move(n));
    }
}

void DesktopNotifications::Save() const {
    Json list = Json::array();
    for (const Notification& n : m_scheduled)
        list.push_back({{"id", n.id},
                        {"channel", n.channelId},
                        {"title", n.title},
                        {"body", n.body},
                        {"icon", n.smallIcon},
                        {"fireAtLocal", n.fireAtLocalSeconds}});
    AtomicFile::Write(m_file, Json{{"scheduled", list}}.dump(2));
}

} // namespace Platform
