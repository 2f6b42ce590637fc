/*
 * Keeps a local player profile in memory and mirrors it to a JSON file. The constructor loads the
 * file and fills in a missing id or name; afterwards each accepted score or achievement
 * improvement saves the whole profile again. Being signed in gates reports, scores and the
 * leaderboard screen. Answers to callers go through the main-thread queue, so a callback runs when
 * the queue is pumped and not inside the call that asked.
 */
#include "platform/desktop/DesktopGameServices.h"

#include "platform/desktop/AtomicFile.h"

#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>

namespace Platform {

using Json = nlohmann::json;

DesktopGameServices::DesktopGameServices(MainThreadQueue& queue, std::filesystem::path profileFile)
    : m_queue(queue), m_file(std::move(profileFile)) {
    Load();
    // Only a missing part is made, and the profile is saved at once, so the same id comes back at
    // the next start.
    bool made = m_playerId.empty() || m_playerName.empty();
    if (m_playerId.empty()) {
        Engine::Random random(
            static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
        m_playerId = "local-" + Engine::NewGuid(random);
    }
    if (m_playerName.empty()) {
        const char* user = std::getenv("USER");
        m_playerName = user && *user ? user : "Player";
    }
    if (made) Save();
}

// The refusal setting is taken at the time of the call, but m_signedIn changes only when the
// posted step runs, just before `done` hears of it.
void DesktopGameServices::Authenticate(std::function<void(bool success, std::string reason)> done) {
    bool refuse = m_refuse;
    m_queue.Post([this, done, refuse] {
        m_signedIn = !refuse;
        if (done) done(!refuse, refuse ? "no local profile may sign in" : "");
    });
}

void DesktopGameServices::ReportScore(const std::string& boardId, int64_t score) {
    if (!m_signedIn || boardId.empty()) return;
    auto it = m_best.find(boardId);
    // Only a higher score is stored: with a best of 500, a report of 500 or 400 writes nothing. A
    // board without an entry takes its first score whatever it is, even 0 or less.
    if (it != m_best.end() && it->second >= score) return;
    m_best[boardId] = score;
    Save();
}

void DesktopGameServices::ReportAchievementProgress(const std::string& achievementId, double percent) {
    // The lookup creates an unknown id at 0, so a first report of 0 percent returns here without a
    // save, and progress never goes down.
    if (!m_signedIn || achievementId.empty() || m_achievements[achievementId] >= percent) return;
    m_achievements[achievementId] = percent;
    Save();
}

void DesktopGameServices::ShowLeaderboard(const std::string& boardId) {
    if (!m_signedIn) return;
    if (!m_presenter) {
        Engine::Log::Warning("Game services: no leaderboard screen can be shown");
        return;
    }
    m_queue.Post([this, boardId] {
        // Checked again, since the presenter may have been cleared between the post and this call.
        if (m_presenter) m_presenter(boardId);
    });
}

void DesktopGameServices::RequestServerAuthCode(std::function<void(std::string)>) {
    Engine::Log::Info("Game services: a local profile has no server code to give");
}

void DesktopGameServices::LoadScores(const std::string& boardId,
                                     std::function<void(bool, std::vector<ScoreRow>)> done) {
    // The result is settled now and the rows are copied into the post, so later reports or a
    // sign-out don't change this answer. A board without a score succeeds with no rows.
    bool ok = m_signedIn;
    std::vector<ScoreRow> rows;
    auto it = m_best.find(boardId);
    if (ok && it != m_best.end()) rows.push_back({1, m_playerId, m_playerName, it->second});
    m_queue.Post([done, ok, rows] {
        if (done) done(ok, rows);
    });
}

std::vector<DesktopGameServices::BoardScores> DesktopGameServices::Scores() const {
    std::vector<BoardScores> out;
    for (const auto& [id, best] : m_best)
        out.push_back({id, best});
    return out;
}

double DesktopGameServices::AchievementProgress(const std::string& id) const {
    auto it = m_achievements.find(id);
    return it == m_achievements.end() ? 0.0 : it->second;
}

// With no file or an unreadable one the members stay empty, which makes the constructor create a
// new profile. Within a readable file each value is checked by type on its own, so one wrong entry
// is skipped and the others are kept.
void DesktopGameServices::Load() {
    std::optional<std::string> text = AtomicFile::Read(m_file);
    if (!text) return;
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Log::Warningf("Game services: {} is not readable; a new profile is made", m_file.string());
        return;
    }
    if (doc.value("playerId", Json()).is_string()) m_playerId = doc["playerId"].get<std::string>();
    if (doc.value("playerName", Json()).is_string()) m_playerName = doc["playerName"].get<std::string>();
    if (doc.contains("best") && doc["best"].is_object())
        for (auto it = doc["best"].begin(); it != doc["best"].end(); ++it)
            if (it.value().is_number_integer()) m_best[it.key()] = it.value().get<int64_t>();
    if (doc.contains("achievements") && doc["achievements"].is_object())
        for (auto it = doc["achievements"].begin(); it != doc["achievements"].end(); ++it)
            if (it.value().is_number()) m_achievements[it.key()] = it.value().get<double>();
}

void DesktopGameServices::Save() const {
    Json doc = {
        {"playerId", m_playerId}, {"playerName", m_playerName}, {"best", m_best}, {"achievements", m_achievements}};
    m_writer.Write(m_file, doc.dump(2));
}

} // namespace Platform
