#include "engine/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace Engine {

namespace {

SqliteDatabase::Fault FaultOf(int code) {
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return SqliteDatabase::Fault::None;
    // A foreign layout (a missing column, say) is as useless to us as a corrupt page.
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
        return SqliteDatabase::Fault::Damaged;
    default:
        return SqliteDatabase::Fault::Unavailable;
    }
}

// A rename is only durable once the folder that holds the name is on the disk.
void SyncFolderOf(const std::filesystem::path& file) {
    int fd = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SqliteDatabase::Statement::Statement(Statement&& other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr)), m_statement(std::exchange(other.m_statement, nullptr)) {}

SqliteDatabase::Statement& SqliteDatabase::Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_owner = std::exchange(other.m_owner, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

SqliteDatabase::Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

void SqliteDatabase::Statement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void SqliteDatabase::Statement::BindInt(int index, int64_t value) {
    sqlite3_bind_int64(m_statement, index, value);
}
void SqliteDatabase::Statement::BindDouble(int index, double value) {
    sqlite3_bind_double(m_statement, index, value);
}
void SqliteDatabase::Statement::BindNull(int index) {
    sqlite3_bind_null(m_statement, index);
}

bool SqliteDatabase::Statement::Step() {
    if (!m_statement) return false;
    m_owner->m_fault = Fault::None;
    int code = sqlite3_step(m_statement);
    m_owner->NoteResult(code);
    return code == SQLITE_ROW;
}

void SqliteDatabase::Statement::Reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

SqliteDatabase::Statement::ColumnType SqliteDatabase::Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return ColumnType::Integer;
    case SQLITE_FLOAT:
        return ColumnType::Float;
    case SQLITE_TEXT:
        return ColumnType::Text;
    case SQLITE_BLOB:
        return ColumnType::Blob;
    default:
        return ColumnType::Null;
    }
}

int64_t SqliteDatabase::Statement::Int(int column) const {
    return sqlite3_column_int64(m_statement, column);
}
double SqliteDatabase::Statement::Double(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string SqliteDatabase::Statement::Text(int column) const {
    // Ask for the bytes first: the length must describe the same conversion.
    const void* bytes = TypeOf(column) == ColumnType::Blob ? sqlite3_column_blob(m_statement, column)
                                                           : sqlite3_column_text(m_statement, column);
    int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

bool SqliteDatabase::Open(const std::filesystem::path& file, bool create, Commits commits) {
    Close();
    m_fault = Fault::None;
    m_error.clear();
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int code = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        NoteResult(code);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    struct stat opened {};
    if (::stat(file.c_str(), &opened) == 0) {
        m_device = opened.st_dev;
        m_inode = opened.st_ino;
    }
    if (commits == Commits::Deferred && UseWriteAheadLog()) {
        // OFF: a commit writes the log and returns; the log's checksums let a power loss cost the commits since
        // the last checkpoint, never the file. Checkpoints are left to whoever can wait for the disk.
        m_deferred = Execute("PRAGMA synchronous = OFF") && Execute("PRAGMA wal_autocheckpoint = 0");
        if (m_deferred) return true;
    }
    // FULL: a commit returns only once the journal and the file are on the disk, so a kill or power loss
    // afterwards keeps the transaction, and one before it rolls back as a whole.
    return Execute("PRAGMA synchronous = FULL");
}

bool SqliteDatabase::UseWriteAheadLog() {
    Statement mode = Prepare("PRAGMA journal_mode = WAL");
    // The answer is the mode now in force; a file system without shared memory keeps the old one.
    return mode.Step() && mode.Text(0) == "wal";
}

bool SqliteDatabase::StillAt(const std::filesystem::path& file) const {
    struct stat now {};
    return m_db && ::stat(file.c_str(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode;
}

void SqliteDatabase::Close() {
    if (m_db) {
        // The last connection to close checkpoints what the log holds; with FULL that reaches the disk too.
        if (m_deferred) Execute("PRAGMA synchronous = FULL");
        sqlite3_close_v2(m_db);
    }
    m_db = nullptr;
    m_deferred = false;
    m_device = m_inode = 0;
}

bool SqliteDatabase::Execute(std::string_view sql) {
    Statement statement = Prepare(sql);
    if (!statement.m_statement) return false;
    while (statement.Step()) {
    }
    return m_fault == Fault::None;
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view sql) {
    m_fault = Fault::None;
    if (!m_db) {
        NoteFault(Fault::Unavailable, "the database is not open");
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    NoteResult(code);
    if (code != SQLITE_OK) return {};
    return Statement(this, statement);
}

bool SqliteDatabase::CheckIntegrity() {
    Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!check.Step()) {
        if (m_fault == Fault::None) NoteFault(Fault::Damaged, "the integrity check gave no answer");
        return false;
    }
    std::string verdict = check.Text(0);
    if (verdict != "ok") {
        NoteFault(Fault::Damaged, verdict);
        return false;
    }
    return true;
}

bool SqliteDatabase::CopyTo(const std::filesystem::path& target) {
    m_fault = Fault::None;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    SqliteDatabase copy;
    if (!copy.Open(temporary, true)) {
        NoteFault(copy.LastFault(), copy.LastError());
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.m_db, "main", m_db, "main");
    if (!backup) {
        NoteFault(FaultOf(sqlite3_errcode(copy.m_db)), sqlite3_errmsg(copy.m_db));
        return false;
    }
    sqlite3_backup_step(backup, -1);
    int code = sqlite3_backup_finish(backup);
    if (code != SQLITE_OK) {
        NoteFault(FaultOf(code), sqlite3_errmsg(copy.m_db));
        copy.Close();
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    copy.Close();
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        NoteFault(Fault::Unavailable, error.message());
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    SyncFolderOf(target);
    return true;
}

bool SqliteDatabase::Checkpoint() {
    // PASSIVE waits for no writer and blocks none; it still syncs the log (every commit in it) before it copies.
    Statement checkpoint = Prepare("PRAGMA wal_checkpoint(PASSIVE)");
    checkpoint.Step();
    return checkpoint.IsValid() && m_fault == Fault::None;
}

void SqliteDatabase::NoteResult(int code) {
    Fault fault = FaultOf(code);
    if (fault == Fault::None) return;
    NoteFault(fault, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
}

void SqliteDatabase::NoteFault(Fault fault, std::string error) {
    m_fault = fault;
    m_error = std::move(error);
}

} // namespace Engine
