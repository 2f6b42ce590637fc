#pragma once
/// A thin owner of one SQLite connection and its statements, private to the storage folder. It turns result codes
/// into a small health verdict so that the settings store can tell a damaged file from a disk that refuses work.
/// Every value reaches SQL as a bound parameter; no statement is ever built from data.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteDatabase {
public:
    /// What a failed call says about the file.
    enum class Fault {
        None,
        Damaged,    // not a database, or its contents are corrupt
        Unavailable // the disk or the file system refused (full, read-only, missing folder, I/O error)
    };

    /// One prepared statement; finalised when it goes.
    class Statement {
    public:
        Statement() = default;
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        /// False when preparing failed.
        bool IsValid() const { return m_statement != nullptr; }
        void BindText(int index, std::string_view text);
        void BindInt(int index, int64_t value);
        void BindDouble(int index, double value);
        void BindNull(int index);
        /// True when a row is ready, false when done or failed (the database's LastFault tells which).
        bool Step();
        /// Ready to run again with new bindings.
        void Reset();

        enum class ColumnType { Integer, Float, Text, Blob, Null };
        ColumnType TypeOf(int column) const;
        int64_t Int(int column) const;
        double Double(int column) const;
        std::string Text(int column) const;

    private:
        friend class SqliteDatabase;
        Statement(SqliteDatabase* owner, sqlite3_stmt* statement) : m_owner(owner), m_statement(statement) {}

        SqliteDatabase* m_owner = nullptr;
        sqlite3_stmt* m_statement = nullptr;
    };

    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    /// When a commit returns.
    enum class Commits {
        // Once the journal and the file are on the disk: a kill or a power loss afterwards keeps it.
        Durable,
        // Once the system holds it, in the file's write-ahead log: a kill of the program afterwards keeps it, and a
        // power loss before a Checkpoint() may lose it but never damages the file. Where the file system cannot keep
        // such a log, commits stay durable (DefersCommits says which).
        Deferred
    };

    /// Opens (creating when missing and `create` is set).
    bool Open(const std::filesystem::path& file, bool create, Commits commits = Commits::Durable);
    /// Closing waits for the disk, whatever the commits: what a deferred connection left in the log is then on it.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    bool DefersCommits() const { return m_deferred; }
    /// Whether `file` still names the file this connection has open (it may have been moved or replaced since).
    bool StillAt(const std::filesystem::path& file) const;

    bool Execute(std::string_view sql);
    /// An invalid statement when preparing fails (LastFault says why).
    Statement Prepare(std::string_view sql);
    /// Runs the integrity check; Damaged when it reports anything but "ok".
    bool CheckIntegrity();
    /// Writes a complete copy of this database to `target` through a temporary file and a rename, so that
    /// `target` is always either the old copy or the new one.
    bool CopyTo(const std::filesystem::path& target);
    /// Moves what is committed in the write-ahead log into the file and waits until both are on the disk. Takes
    /// no lock that a writer on another connection would wait for; nothing to do without a log.
    bool Checkpoint();

    Fault LastFault() const { return m_fault; }
    const std::string& LastError() const { return m_error; }

private:
    bool UseWriteAheadLog();
    void NoteResult(int code);
    void NoteFault(Fault fault, std::string error);

    sqlite3* m_db = nullptr;
    bool m_deferred = false;
    // Which file was opened (device and inode), to tell when its name has come to mean another.
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    Fault m_fault = Fault::None;
    std::string m_error;
};

} // namespace Engine
