/*
 * Keeps the settings in memory and saves them to an SQLite file in batches. The constructor loads
 * the table into m_values, falling back on the last good copy when the file is damaged and on
 * memory alone when nothing can be read. Getters read m_values, while setters also record the
 * change in m_changes. Flush writes those changes, or the whole of memory when m_rewriteAll is
 * set, in one transaction, then has the last good copy renewed. m_disk does that on its own thread
 * and reaches the file by name, so its pass must finish before the file is closed, moved or
 * reopened.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps the type that was bound, and ReadFile can
// tell an int from a float by it.
constexpr std::string_view CREATE_TABLE = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
constexpr std::string_view SELECT_ALL = "SELECT key, value FROM settings";
constexpr std::string_view UPSERT = "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)";
constexpr std::string_view REMOVE = "DELETE FROM settings WHERE key = ?1";
constexpr std::string_view LAST_GOOD_SUFFIX = ".last-good";
// What a set-aside file is called after: save.db.damaged-1, save.db.unread-1, ...
constexpr std::string_view DAMAGED_TAG = "damaged";
constexpr std::string_view UNREAD_TAG = "unread";
// SQLite's companions of a database file; they belong to the file they were written for and move with it.
constexpr std::string_view COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool HasContent(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0;
}

} // namespace

SettingsStore::SettingsStore(fs::path file)
    : m_file(std::move(file)), m_disk(m_file, WithSuffix(m_file, LAST_GOOD_SUFFIX)) {
    Load();
}

// Does not flush: changes made since the last Flush are lost unless the caller flushes first.
SettingsStore::~SettingsStore() = default;

void SettingsStore::WaitForDisk() {
    m_disk.WaitUntilIdle();
}

fs::path SettingsStore::LastGoodCopy() const {
    return WithSuffix(m_file, LAST_GOOD_SUFFIX);
}

template <class T>
T SettingsStore::Get(std::string_view key, T missing) const {
    auto found = m_values.find(key);
    if (found == m_values.end()) return missing;
    // The stored type must match exactly: after SetFloat, GetInt on that key gives 0, not a
    // rounded value.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : missing;
}

int32_t SettingsStore::GetInt(std::string_view key) const {
    return Get<int32_t>(key, 0);
}
float SettingsStore::GetFloat(std::string_view key) const {
    return Get<float>(key, 0.f);
}
std::string SettingsStore::GetString(std::string_view key) const {
    return Get<std::string>(key, {});
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    // Copied here and moved on the next line, so the order matters. Setting a key twice before a
    // flush leaves one change, the later.
    m_values.insert_or_assign(std::string(key), value);
    m_changes.insert_or_assign(std::string(key), std::move(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    return keys;
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = m_values.find(key);
    if (found == m_values.end()) return;
    m_values.erase(found);
    // An empty optional stands for a deletion, which WriteChanges turns into a DELETE.
    m_changes.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
    m_values.clear();
    // Earlier changes no longer matter: the next flush empties the table and writes what m_values
    // holds by then.
    m_changes.clear();
    m_rewriteAll = true;
}

void SettingsStore::Load() {
    // Measured before ReadFile, whose CREATE TABLE can itself give an empty file content.
    bool hadContent = HasContent(m_file);
    ReadOutcome outcome = ReadFile();
    if (outcome == ReadOutcome::Damaged) {
        outcome = RecoverFromDamage();
        hadContent = HasContent(m_file);
    }
    if (outcome != ReadOutcome::Read) PlayOnFromMemory(hadContent);
}

// Reads again at most twice. A damaged save.db becomes save.db.damaged-1 and the copy takes its
// place; if that proves damaged too, it becomes save.db.damaged-2 and the store starts empty. When
// the first move fails, the file is still there, so the copy is not restored over it.
SettingsStore::ReadOutcome SettingsStore::RecoverFromDamage() {
    SetAside(m_file, DAMAGED_TAG, "damaged: " + m_db.LastError());
    bool restored = !fs::exists(m_file) && RestoreLastGoodCopy();
    ReadOutcome outcome = ReadFile();
    if (outcome == ReadOutcome::Damaged && restored) {
        SetAside(m_file, DAMAGED_TAG, "damaged: " + m_db.LastError());
        restored = false;
        outcome = ReadFile();
    }
    if (outcome != ReadOutcome::Read) return outcome;
    if (restored)
        Log::Errorf("Using the last good copy of the saved settings, {}.", LastGoodCopy().string());
    else
        Log::Error("No good copy of the saved settings was found; starting without them.");
    return outcome;
}

void SettingsStore::PlayOnFromMemory(bool fileHasContent) {
    Log::Errorf("The saved settings in {} cannot be read ({}); the game plays on and tries again at the next flush.",
                m_file.string(), m_db.LastError());
    m_db.Close();
    m_values.clear();
    m_rewriteAll = true;
    // A file still there unread is set aside before the first flush that manages to write, rather than mixed
    // with a game it never saw.
    m_fileUnread = fileHasContent;
    // The failure is already logged, so the next failing flush stays quiet, and the first that
    // works reports the recovery.
    m_flushFailing = true;
}

SettingsStore::ReadOutcome SettingsStore::ReadFile() {
    m_values.clear();
    auto failed = [this] {
        return m_db.LastFault() == SqliteDatabase::Fault::Damaged ? ReadOutcome::Damaged : ReadOutcome::Unavailable;
    };
    if (!m_db.Open(m_file, true, SqliteDatabase::Commits::Deferred) || !m_db.CheckIntegrity() ||
        !m_db.Execute(CREATE_TABLE))
        return failed();
    SqliteDatabase::Statement select = m_db.Prepare(SELECT_ALL);
    using Column = SqliteDatabase::Statement::ColumnType;
    while (select.Step()) {
        std::string key = select.Text(0);
        switch (select.TypeOf(1)) {
        case Column::Integer:
            m_values.insert_or_assign(std::move(key), static_cast<int32_t>(select.Int(1)));
            break;
        case Column::Float:
            m_values.insert_or_assign(std::move(key), static_cast<float>(select.Double(1)));
            break;
        case Column::Null:
            // SQLite has no NaN: binding one stores NULL, and only a NaN float is written that way.
            m_values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
            break;
        case Column::Text:
        case Column::Blob:
            m_values.insert_or_assign(std::move(key), select.Text(1));
            break;
        }
    }
    // Step also ends the loop on an error, so the fault is checked here; a partly read table is
    // dropped rather than taken for the whole.
    if (m_db.LastFault() != SqliteDatabase::Fault::None) {
        m_values.clear();
        return failed();
    }
    return ReadOutcome::Read;
}

bool SettingsStore::RestoreLastGoodCopy() {
    fs::path copy = LastGoodCopy();
    if (!fs::exists(copy)) return false;
    SqliteDatabase source;
    if (!source.Open(copy, false) || !source.CheckIntegrity()) {
        // Only a damaged copy is moved away; one that merely could not be opened stays for another
        // attempt.
        if (source.LastFault() == SqliteDatabase::Fault::Damaged) {
            source.Close();
            SetAside(copy, DAMAGED_TAG, "damaged: " + source.LastError());
        }
        return false;
    }
    if (!source.CopyTo(m_file)) {
        Log::Errorf("The last good copy of the saved settings could not be restored ({}).", source.LastError());
        return false;
    }
    return true;
}

// Takes the first free number and moves the companions after the file, so save.db-wal becomes
// save.db.damaged-1-wal and still matches its database by name. Failure is only logged, so a
// caller that needs the name free must check for itself.
void SettingsStore::SetAside(const fs::path& file, std::string_view tag, std::string_view why) {
    std::error_code error;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, fmt::format(".{}-{}", tag, n));
        if (!fs::exists(aside, error)) break;
    }
    fs::rename(file, aside, error);
    if (error) {
        Log::Errorf("The saved settings in {} ({}) could not be set aside: {}.", file.string(), why, error.message());
        return;
    }
    for (std::string_view suffix : COMPANION_SUFFIXES) {
        fs::path companion = WithSuffix(file, suffix);
        if (fs::exists(companion, error)) fs::rename(companion, WithSuffix(aside, suffix), error);
    }
    Log::Errorf("The saved settings in {} were set aside as {}: {}.", file.string(), aside.string(), why);
}

// True means committed, which with deferred commits may not yet be on the disk; WaitForDisk waits
// for that. Only the first failure in a run is logged.
bool SettingsStore::Flush() {
    if (!HasUnflushedChanges()) return true;
    std::string why;
    if (!OpenForWriting(why) || !WriteChanges(why)) {
        if (!m_flushFailing) {
            Log::Errorf("Saving the settings to {} failed ({}); the game plays on and tries again at the next flush.",
                        m_file.string(), why);
        }
        m_flushFailing = true;
        // The next attempt opens the file afresh by its name, which may by then be another file, so it writes
        // the whole of memory rather than the changes.
        CloseFile();
        m_rewriteAll = true;
        return false;
    }
    m_changes.clear();
    m_rewriteAll = false;
    if (m_flushFailing) Log::Infof("Saving the settings to {} works again.", m_file.string());
    m_flushFailing = false;
    // With deferred commits the background pass does the checkpoint and the copy; otherwise the
    // copy is made here and the caller waits for it.
    if (m_db.DefersCommits())
        m_disk.Request();
    else
        RefreshLastGoodCopy();
    return true;
}

void SettingsStore::CloseFile() {
    // The pass in hand reads the file by its name; it finishes before the name may be given to another file.
    m_disk.WaitUntilIdle();
    m_db.Close();
}

bool SettingsStore::OpenForWriting(std::string& why) {
    if (m_db.IsOpen()) {
        if (m_db.StillAt(m_file)) return true;
        // The file was moved or replaced while open: what the name holds now gets the whole of memory, and a
        // folder that has gone refuses the flush rather than let it land in the moved file.
        CloseFile();
        m_rewriteAll = true;
    }
    m_disk.WaitUntilIdle();
    if (m_fileUnread && HasContent(m_file)) {
        SetAside(m_file, UNREAD_TAG, "it could not be read when the game started");
        // SetAside returns no result, so a file still there means the move failed; m_fileUnread
        // stays set and the next flush tries again.
        if (fs::exists(m_file)) {
            why = "an unread file is in the way";
            return false;
        }
    }
    m_fileUnread = false;
    if (m_db.Open(m_file, true, SqliteDatabase::Commits::Deferred) && m_db.Execute(CREATE_TABLE)) return true;
    why = m_db.LastError();
    return false;
}

namespace {
// std::visit picks the overload by the type held, and ReadFile meets the type bound here again: 5
// returns as an int, 5.0f as a float.
void BindValue(SqliteDatabase::Statement& statement, int index, int32_t value) {
    statement.BindInt(index, value);
}
void BindValue(SqliteDatabase::Statement& statement, int index, float value) {
    if (std::isnan(value))
        statement.BindNull(index);
    else
        statement.BindDouble(index, value);
}
void BindValue(SqliteDatabase::Statement& statement, int index, const std::string& value) {
    statement.BindText(index, value);
}
} // namespace

// Everything goes into one transaction, so the file holds either the old settings or the new.
// BEGIN IMMEDIATE takes the write lock at once, so a busy database shows before a row is touched.
bool SettingsStore::WriteChanges(std::string& why) {
    bool written = m_db.Execute("BEGIN IMMEDIATE");
    SqliteDatabase::Statement upsert = m_db.Prepare(UPSERT);
    SqliteDatabase::Statement remove = m_db.Prepare(REMOVE);
    auto write = [&](const std::string& key, const Value* value) {
        SqliteDatabase::Statement& statement = value ? upsert : remove;
        if (!statement.IsValid()) return false;
        // The two statements are reused from key to key, and SQLite takes new bindings only after
        // a reset.
        statement.Reset();
        statement.BindText(1, key);
        if (value) std::visit([&](const auto& v) { BindValue(statement, 2, v); }, *value);
        statement.Step();
        return m_db.LastFault() == SqliteDatabase::Fault::None;
    };
    if (written && m_rewriteAll) {
        // Rows whose keys are no longer in memory go too; the roll-back restores them if a later
        // write fails.
        written = m_db.Execute("DELETE FROM settings");
        for (auto it = m_values.begin(); written && it != m_values.end(); ++it)
            written = write(it->first, &it->second);
    } else {
        // After SetInt("a", 1) and the deletion of an existing "b", this upserts a, deletes b and
        // leaves the other rows alone.
        for (auto it = m_changes.begin(); written && it != m_changes.end(); ++it)
            written = write(it->first, it->second ? &*it->second : nullptr);
    }
    if (written && m_db.Execute("COMMIT")) return true;
    // Keep the first failure's words: they say why, the roll-back's would not.
    why = m_db.LastError();
    m_db.Execute("ROLLBACK");
    return false;
}

// A failure here does not fail the flush, as the settings are committed by then. It is logged once
// until a copy succeeds again.
void SettingsStore::RefreshLastGoodCopy() {
    if (m_db.CopyTo(LastGoodCopy())) {
        m_copyFailing = false;
        return;
    }
    if (!m_copyFailing) {
        Log::Warningf("The last good copy of the saved settings could not be refreshed ({}); the older one stays.",
                      m_db.LastError());
    }
    m_copyFailing = true;
}

} // namespace Engine
