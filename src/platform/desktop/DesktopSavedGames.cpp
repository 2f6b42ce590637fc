/*
 * Keeps each snapshot as a JSON document with its bytes as Base64 text, and answers through the
 * main-thread queue. The file work is done inside the call itself; just the callback waits for the
 * queue. Open, Read and Commit check the sign-in, then the name, and then go through Load, where
 * snapshot files are parsed. ShowPicker stores the callback and the list, and AnswerPicker
 * consumes both.
 */
#include "platform/desktop/DesktopSavedGames.h"

#include "platform/GameServicesPlatform.h"
#include "platform/desktop/AtomicFile.h"

#include "engine/base/Base64.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace Platform {

using Json = nlohmann::json;

namespace {
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

DesktopSavedGames::DesktopSavedGames(MainThreadQueue& queue, std::filesystem::path folder,
                                     const GameServicesPlatform& profile)
    : m_queue(queue), m_folder(std::move(folder)), m_profile(profile) {}

// Keeps FileOf inside the folder: a name is joined to the path as it is, so a slash or a leading
// dot must be refused here. "slot-1" passes; "../slot", ".slot" and an empty name do not.
bool DesktopSavedGames::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because std::isalnum is undefined for most negative values, which a
        // plain char can hold for bytes above 127.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::optional<DesktopSavedGames::Stored> DesktopSavedGames::Load(const std::string& name, Status& status) const {
    std::error_code ec;
    std::filesystem::path file = FileOf(name);
    if (!std::filesystem::exists(file, ec)) {
        status = Status::NotFound;
        return std::nullopt;
    }
    // Set in advance, so that each early return below reports a file that exists but did not load;
    // Success replaces it only once everything is decoded.
    status = Status::IoError;
    std::optional<std::string> text = AtomicFile::Read(file);
    if (!text) return std::nullopt;
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.value("data", Json()).is_string()) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = Engine::Base64Decode(doc["data"].get<std::string>());
    if (!bytes) return std::nullopt;
    Stored stored;
    stored.meta.name = name;
    // A missing member takes its default, but one of the wrong type, such as a text version, makes
    // value() throw.
    try {
        stored.meta.description = doc.value("description", "");
        stored.meta.modifiedMs = doc.value("modifiedMs", int64_t{0});
        stored.meta.version = doc.value("version", int64_t{0});
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    stored.bytes = std::move(*bytes);
    status = Status::Success;
    return stored;
}

void DesktopSavedGames::Open(const std::string& name, ConflictPolicy, std::function<void(Status, Snapshot)> done) {
    Status status = Status::Success;
    Snapshot snapshot;
    snapshot.name = name;
    // Load runs inside a condition of this chain and fills status, which the branch after it then
    // tests; an IoError matches neither and goes to the caller as it is.
    if (!m_profile.IsAuthenticated()) {
        status = Status::NotSignedIn;
    } else if (!IsValidName(name)) {
        Engine::Log::Errorf("Saved games: refused the snapshot name '{}'", name);
        status = Status::BadName;
    } else if (std::optional<Stored> stored = Load(name, status)) {
        snapshot = stored->meta;
    } else if (status == Status::NotFound) {
        status = Status::Success; // opens as a new snapshot
    }
    Answer([done, status, snapshot] {
        if (done) done(status, snapshot);
    });
}

void DesktopSavedGames::Read(const Snapshot& snapshot, std::function<void(Status, std::vector<uint8_t>)> done) {
    Status status = Status::Success;
    std::vector<uint8_t> bytes;
    if (!m_profile.IsAuthenticated()) {
        status = Status::NotSignedIn;
    } else if (!IsValidName(snapshot.name)) {
        status = Status::BadName;
    } else if (std::optional<Stored> stored = Load(snapshot.name, status)) {
        bytes = std::move(stored->bytes);
    } else if (status == Status::NotFound) {
        status = Status::Success; // a new snapshot has no bytes yet
    }
    Answer([done, status, bytes = std::move(bytes)] {
        if (done) done(status, bytes);
    });
}

void DesktopSavedGames::Commit(const Snapshot& snapshot, const std::string& description, std::vector<uint8_t> bytes,
                               std::function<void(Status)> done) {
    Status status = Status::Success;
    if (!m_profile.IsAuthenticated()) {
        status = Status::NotSignedIn;
    } else if (!IsValidName(snapshot.name)) {
        status = Status::BadName;
    } else {
        Status current = Status::Success;
        std::optional<Stored> onDisk = Load(snapshot.name, current);
        int64_t version = onDisk ? onDisk->meta.version : 0;
        if (current == Status::IoError)
            Engine::Log::Warningf("Saved games: {} was unreadable and is replaced", snapshot.name);
        else if (version != snapshot.version)
            Engine::Log::Warningf("Saved games: {} changed since it was opened; keeping the version written now",
                                  snapshot.name);
        // The new version exceeds both known ones: opened at 3 with 5 on disk gives max(5, 3) + 1
        // = 6. The caller's snapshot is not updated, so a second commit with it is logged as
        // changed unless it is opened again.
        Json doc = {{"description", description},
                    {"modifiedMs", NowMs()},
                    {"version", std::max(version, snapshot.version) + 1},
                    {"data", Engine::Base64Encode(std::span<const uint8_t>(bytes))}};
        if (!AtomicFile::Write(FileOf(snapshot.name), doc.dump())) status = Status::IoError;
    }
    Answer([done, status] {
        if (done) done(status);
    });
}

std::vector<SavedGamesService::Snapshot> DesktopSavedGames::List() const {
    std::vector<Snapshot> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
        std::string file = entry.path().filename().string();
        std::string suffix = FILE_SUFFIX;
        // At least one character must stand before the suffix: "slot1.snapshot" gives "slot1",
        // while a file called just ".snapshot" is passed over.
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string name = file.substr(0, file.size() - suffix.size());
        Status status = Status::Success;
        if (!IsValidName(name)) continue;
        if (std::optional<Stored> stored = Load(name, status)) found.push_back(stored->meta);
    }
    std::sort(found.begin(), found.end(), [](const Snapshot& a, const Snapshot& b) {
        // Equal times fall back to the name, as directory order is unspecified and the list would
        // otherwise vary.
        return a.modifiedMs != b.modifiedMs ? a.modifiedMs > b.modifiedMs : a.name < b.name;
    });
    return found;
}

void DesktopSavedGames::ShowPicker(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                   std::function<void(Status, Snapshot)> done) {
    if (!m_profile.IsAuthenticated() || m_pickerDone) {
        Status why = m_pickerDone ? Status::InternalError : Status::NotSignedIn;
        Answer([done, why] {
            if (done) done(why, Snapshot{});
        });
        return;
    }
    m_pickerDone = std::move(done);
    m_pickerMax = maxShown;
    m_picker = Picker{title, {}, allowCreate, allowDelete};
    m_picker->shown = List();
    if (static_cast<int>(m_picker->shown.size()) > maxShown) m_picker->shown.resize(static_cast<size_t>(maxShown));
    if (!m_presenter) {
        Engine::Log::Warning("Saved games: no picker can be shown");
        AnswerPicker(std::nullopt);
        return;
    }
    Picker shown = *m_picker;
    Answer([this, shown] {
        if (m_presenter) m_presenter(shown);
    });
}

void DesktopSavedGames::AnswerPicker(const std::optional<std::string>& name) {
    if (!m_pickerDone) return;
    // The callback and the picker are both cleared before the answer is posted, so the callback
    // may open a new picker.
    auto done = std::move(m_pickerDone);
    m_pickerDone = nullptr;
    Status status = name ? Status::Success : Status::UserClosed;
    Snapshot picked;
    if (name && m_picker)
        for (const Snapshot& s : m_picker->shown)
            if (s.name == *name) picked = s;
    // Only names in the shown list count: with a limit of 3, the fourth newest snapshot gives
    // NotFound although its file exists.
    if (name && picked.name.empty()) status = Status::NotFound;
    m_picker.reset();
    Answer([done, status, picked] { done(status, picked); });
}

bool DesktopSavedGames::DeleteFromPicker(const std::string& name) {
    if (!m_picker || !m_picker->allowDelete || !IsValidName(name)) return false;
    std::error_code ec;
    // remove() also returns false for a file that was not there, in which case the picker is not
    // shown again.
    if (!std::filesystem::remove(FileOf(name), ec)) return false;
    // Listing anew lets a snapshot that the limit had cut off move up into the freed place.
    m_picker->shown = List();
    if (static_cast<int>(m_picker->shown.size()) > m_pickerMax)
        m_picker->shown.resize(static_cast<size_t>(m_pickerMax));
    if (m_presenter) m_presenter(*m_picker);
    return true;
}

} // namespace Platform
