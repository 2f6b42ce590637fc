#pragma once
/// The game's stored settings: ints, floats and strings by key. Values live in memory and reach the file only
/// when flushed; a flush is one transaction, so a kill at any instant leaves the file as of the last complete flush.
/// A flush returns as soon as the system holds the transaction, which a kill of the game cannot undo; waiting for
/// the disk itself (and refreshing the last good copy) happens on a thread of its own, so a power loss in that
/// moment may cost the last flush but never damages the file. Where the file system cannot keep a write-ahead log,
/// a flush waits for the disk as well.
/// Opening never fails. A damaged file is set aside under a new name (never deleted) and the last good copy,
/// refreshed after each successful flush, is used instead. A disk that refuses a flush (full, read-only) leaves
/// the game playing on from memory: the failure is logged once, the changes are kept and the next flush retries.
/// Main thread only.

#include "engine/storage/DiskSync.h"
#include "engine/storage/SqliteDatabase.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class SettingsStore {
public:
    /// Reads the store kept in `file` (SQLite, table `settings(key TEXT PRIMARY KEY, value)`), creating it when
    /// missing.
    explicit SettingsStore(std::filesystem::path file);
    /// Closes WITHOUT flushing: what was not flushed is dropped, exactly as a kill would drop it. What was flushed
    /// is on the disk once it returns.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The value under `key`; 0, 0.f or "" when the key is missing or holds a value of another type.
    int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    /// Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    /// Every key held, in order.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last successful flush in one transaction and refreshes the last good copy.
    /// False when the disk refused: nothing of it reached the file, the changes stay and the next flush retries.
    bool Flush();
    /// Returns once what was flushed is on the disk and the last good copy matches it.
    void WaitForDisk();
    bool HasUnflushedChanges() const { return m_rewriteAll || !m_changes.empty(); }

    const std::filesystem::path& File() const { return m_file; }
    /// Where the copy as of the last successful flush lives.
    std::filesystem::path LastGoodCopy() const;

private:
    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class ReadOutcome { Read, Damaged, Unavailable };

    void Load();
    ReadOutcome ReadFile();
    ReadOutcome RecoverFromDamage();
    void PlayOnFromMemory(bool fileHasContent);
    bool RestoreLastGoodCopy();
    void SetAside(const std::filesystem::path& file, std::string_view tag, std::string_view why);
    bool OpenForWriting(std::string& why);
    void CloseFile();
    bool WriteChanges(std::string& why);
    void RefreshLastGoodCopy();
    void Set(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T missing) const;

    std::filesystem::path m_file;
    SqliteDatabase m_db;
    Values m_values;
    // Changed keys since the last successful flush; no value means deleted.
    std::map<std::string, std::optional<Value>, std::less<>> m_changes;
    // Set when the file no longer matches memory plus m_changes (after a delete-all, or a failed flush that
    // may have left a different file behind): the next flush then writes the whole of memory.
    bool m_rewriteAll = false;
    // The file holds settings that were never read into memory; set it aside before writing over it.
    bool m_fileUnread = false;
    bool m_flushFailing = false;
    bool m_copyFailing = false;
    // Declared after the database: it goes first, finishing its pass while the store's connection is still open.
    DiskSync m_disk;
};

} // namespace Engine
