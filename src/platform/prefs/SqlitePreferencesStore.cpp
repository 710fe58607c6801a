#include "platform/prefs/SqlitePreferencesStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Debug.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/DurableStorage.h"
#include "platform/prefs/MemoryPreferencesStore.h"

namespace fs = std::filesystem;

namespace {
// Another copy of the game (or a backup tool) may hold the write lock for a moment;
// waiting longer than this would be a visible hitch, so the write is dropped and logged.
constexpr int kBusyTimeoutMs = 250;
// At start a held lock is worth waiting for: a store that cannot be used means a session whose
// progress is lost. The wait goes in growing steps up to this long.
constexpr auto kOpenWait = std::chrono::seconds(3);
constexpr auto kFirstOpenStep = std::chrono::milliseconds(25);
constexpr auto kLongestOpenStep = std::chrono::milliseconds(500);

// Every SQLite database starts with these 16 bytes, and its header is 100 bytes long.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::uintmax_t kSqliteHeaderBytes = 100;

enum class Problem { None, Unreadable, Unavailable };

struct Connection {
    sqlite3* db = nullptr;
    Problem problem = Problem::None;
    std::string reason;
    int code = SQLITE_OK;
};

using Rows = std::vector<std::vector<std::string>>;

// Damage is a property of the file; anything else (locks, permissions, a full disk)
// is a property of the moment, and moving a good file aside for it would lose data.
Problem ProblemFor(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Problem::Unreadable : Problem::Unavailable;
}

Connection Usable(sqlite3* db) {
    return {db, Problem::None, {}};
}

Connection Failed(sqlite3* db, Problem problem, std::string reason, int code = SQLITE_ERROR) {
    sqlite3_close(db);
    return {nullptr, problem, std::move(reason), code};
}

Connection FailedWithCode(sqlite3* db, int code) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return Failed(db, ProblemFor(code), std::move(reason), code);
}

bool IsHeldByOther(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite takes a file too short for its header for an empty database and writes over it, so
// whatever is in a non-empty file must be seen to be SQLite's before SQLite may touch it.
Connection CheckLooksLikeSqlite(const fs::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) return {};  // missing, or for SQLite to report
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size == 0) return {};
    // C stdio, not a file stream: this runs at every start, and a stream costs more to set up.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string start(kSqliteMagic.size(), '\0');
    if (!in || std::fread(start.data(), 1, start.size(), in.get()) != start.size()) {
        if (in && size < kSqliteHeaderBytes && std::feof(in.get()))
            return {nullptr, Problem::Unreadable,
                    fmt::format("{} byte{}, too short for an SQLite database", size, size == 1 ? "" : "s")};
        return {};  // cannot be read now: SQLite will say why
    }
    if (start != kSqliteMagic) return {nullptr, Problem::Unreadable, "not an SQLite database"};
    if (size < kSqliteHeaderBytes)
        return {nullptr, Problem::Unreadable,
                fmt::format("{} byte{}, too short for an SQLite database", size, size == 1 ? "" : "s")};
    return {};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// For the handful of fixed statements run while opening; returns the SQLite code.
int Query(sqlite3* db, const char* sql, Rows& rows) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ColumnText(statement, column));
        }
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool IsColumn(const std::vector<std::string>& info, std::string_view name, std::string_view type,
              std::string_view primaryKey) {
    // PRAGMA table_info: cid, name, type, notnull, dflt_value, pk.
    return info.size() == 6 && info[1] == name && info[2] == type && info[5] == primaryKey;
}

// The value column must have no declared type: any affinity would turn the text "42"
// into an integer (or 42 into text) and break telling the two apart.
bool HasOurShape(const Rows& columns) {
    return columns.size() == 2 && IsColumn(columns[0], "key", "TEXT", "1") &&
           IsColumn(columns[1], "value", "", "0");
}

Connection CheckSchema(sqlite3* db) {
    Rows tables;
    int code = Query(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables);
    if (code != SQLITE_OK) return FailedWithCode(db, code);
    if (tables.empty()) {
        Rows anything;
        code = Query(db, "SELECT 1 FROM sqlite_master LIMIT 1", anything);
        if (code != SQLITE_OK) return FailedWithCode(db, code);
        if (anything.empty()) return Usable(db);
        return Failed(db, Problem::Unreadable, "a database of another kind, without a prefs table");
    }
    Rows columns;
    code = Query(db, "PRAGMA table_info(prefs)", columns);
    if (code != SQLITE_OK) return FailedWithCode(db, code);
    if (!HasOurShape(columns))
        return Failed(db, Problem::Unreadable, "its prefs table has a different shape");
    return Usable(db);
}

// Read-only on purpose: nothing may be written to a file before it is known to be ours.
Connection CheckReadable(sqlite3* db) {
    Rows verdict;
    const int code = Query(db, "PRAGMA quick_check", verdict);
    if (code != SQLITE_OK) return FailedWithCode(db, code);
    if (verdict.empty() || verdict[0].empty() || verdict[0][0] != "ok") {
        const std::string detail = verdict.empty() || verdict[0].empty() ? "no result" : verdict[0][0];
        return Failed(db, Problem::Unreadable, "damaged: " + detail);
    }
    return CheckSchema(db);
}

// Small pages: preferences are a few hundred short rows, and every save appends whole
// pages to the log, so 1 KiB pages make a save about a third cheaper than 4 KiB ones.
// Only a file still without content takes the setting, which is why it comes first.
Connection Configure(sqlite3* db, const fs::path& file) {
    Rows none;
    Rows mode;
    int code = Query(db, "PRAGMA page_size = 1024", none);
    if (code == SQLITE_OK) code = Query(db, "PRAGMA journal_mode = WAL", mode);
    if (code == SQLITE_OK) code = Query(db, "PRAGMA synchronous = NORMAL", none);
    // The log and its index stay on disk between runs: making both again at every start and
    // removing them at every exit was about a fifth of the time the store takes to open and close.
    // A close still checkpoints first, so durability is the same; the size limit of 0 is what has
    // it empty the kept log, which would otherwise keep its old frames for every later close to
    // write back and sync again. Refused, either only costs that time, so neither is checked.
    if (code == SQLITE_OK) {
        Query(db, "PRAGMA journal_size_limit = 0", none);
        int persist = 1;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    if (code == SQLITE_OK) {
        code = Query(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID", none);
    }
    if (code != SQLITE_OK) return FailedWithCode(db, code);
    if (mode.empty() || mode[0].empty() || mode[0][0] != "wal") {
        Debug::LogWarning(fmt::format("preferences: {} cannot use a write-ahead log; saving will be slower",
                                      file.string()));
    }
    return Usable(db);
}

// Opening only reads; a store that then cannot take a write (a read-only file, a lock held by
// another process) would drop every save of the session, so a write is tried up front.
Connection CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1)
        return Failed(db, Problem::Unavailable, "the file is read-only", SQLITE_READONLY);
    Rows none;
    const int code = Query(db, "BEGIN IMMEDIATE", none);
    if (code != SQLITE_OK) return FailedWithCode(db, code);
    Query(db, "ROLLBACK", none);
    return Usable(db);
}

Connection ConnectOnce(const fs::path& file) {
    if (Connection foreign = CheckLooksLikeSqlite(file); foreign.problem != Problem::None) return foreign;
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return FailedWithCode(db, code);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    Connection checked = CheckReadable(db);
    if (checked.db) checked = Configure(db, file);
    return checked.db ? CheckWritable(db) : checked;
}

Connection Connect(const fs::path& file) {
    const auto giveUp = std::chrono::steady_clock::now() + kOpenWait;
    auto step = kFirstOpenStep;
    Connection connection = ConnectOnce(file);
    while (!connection.db && IsHeldByOther(connection.code) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(step);
        step = std::min(step * 2, kLongestOpenStep);
        connection = ConnectOnce(file);
    }
    if (!connection.db && IsHeldByOther(connection.code))
        connection.reason = "another program has held it locked for several seconds";
    return connection;
}

std::string CorruptTag() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("corrupt-") + stamp;
}

Connection MoveAsideAndReconnect(const fs::path& file, const std::string& reason) {
    std::error_code error;
    const auto aside = MoveAside(file, CorruptTag(), error);
    if (!aside) {
        return {nullptr, Problem::Unavailable,
                fmt::format("it is not a readable preferences store ({}) and could not be moved aside: {}",
                            reason, error.message())};
    }
    Debug::LogError(
        fmt::format("preferences: {} is not a readable preferences store ({}); moved it aside to {} and "
                    "starting with empty "
                    "preferences",
                    file.string(), reason, aside->string()));
    return Connect(file);
}

std::unique_ptr<IPreferencesStore> FallBackToMemory(const fs::path& file, const std::string& reason) {
    Debug::LogError(
        fmt::format("preferences: cannot use {} ({}); keeping preferences in memory, they will not be saved",
                    file.string(), reason));
    return std::make_unique<MemoryPreferencesStore>();
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
}  // namespace

std::unique_ptr<IPreferencesStore> SqlitePreferencesStore::Open(const fs::path& file) {
    std::error_code error;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), error);
    if (error) return FallBackToMemory(file, "cannot create its folder: " + error.message());
    Connection connection = Connect(file);
    if (connection.problem == Problem::Unreadable)
        connection = MoveAsideAndReconnect(file, connection.reason);
    if (!connection.db) return FallBackToMemory(file, connection.reason);
    return Adopt(file, connection.db);
}

std::unique_ptr<IPreferencesStore> SqlitePreferencesStore::Adopt(const fs::path& file, sqlite3* db) {
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, db));
    if (store->PrepareStatements()) return store;
    return FallBackToMemory(file, sqlite3_errmsg(db));
}

SqlitePreferencesStore::SqlitePreferencesStore(fs::path file, sqlite3* db) : file(std::move(file)), db(db) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close(db);
}

bool SqlitePreferencesStore::PrepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT value FROM prefs WHERE key = ?1", &select) &&
           prepare(
               "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
               "excluded.value",
               &upsert) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &remove);
}

std::optional<SqlitePreferencesStore::Stored> SqlitePreferencesStore::Read(const std::string& key) const {
    std::optional<Stored> result;
    int code = BindText(select, 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(select);
    if (code == SQLITE_ROW) {
        const int type = sqlite3_column_type(select, 0);
        if (type == SQLITE_INTEGER)
            result = sqlite3_column_int64(select, 0);
        else if (type == SQLITE_TEXT)
            result = ColumnText(select, 0);
        else
            result = std::monostate{};
    } else if (code != SQLITE_DONE) {
        ReportFailure("read", key);
    }
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
    return result;
}

bool SqlitePreferencesStore::HasKey(const std::string& key) const {
    return Read(key).has_value();
}

int SqlitePreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    const auto stored = Read(key);
    const long long* value = stored ? std::get_if<long long>(&*stored) : nullptr;
    // A wider integer written by something else is not one of ours either.
    if (!value || *value < INT_MIN || *value > INT_MAX) return defaultValue;
    return static_cast<int>(*value);
}

std::string SqlitePreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto stored = Read(key);
    std::string* value = stored ? std::get_if<std::string>(&*stored) : nullptr;
    return value ? std::move(*value) : defaultValue;
}

void SqlitePreferencesStore::SetInt(const std::string& key, int value) {
    const bool bound =
        BindText(upsert, 1, key) == SQLITE_OK && sqlite3_bind_int(upsert, 2, value) == SQLITE_OK;
    RunWrite(upsert, bound, key, "save");
}

void SqlitePreferencesStore::SetString(const std::string& key, const std::string& value) {
    const bool bound = BindText(upsert, 1, key) == SQLITE_OK && BindText(upsert, 2, value) == SQLITE_OK;
    RunWrite(upsert, bound, key, "save");
}

void SqlitePreferencesStore::DeleteKey(const std::string& key) {
    RunWrite(remove, BindText(remove, 1, key) == SQLITE_OK, key, "delete");
}

// Outside a transaction the statement is its own and is durable once step returns; inside one, a
// failed write spoils the whole transaction.
void SqlitePreferencesStore::RunWrite(sqlite3_stmt* statement, bool bound, const std::string& key,
                                      const char* action) {
    const bool written = bound && sqlite3_step(statement) == SQLITE_DONE;
    if (!written) {
        ReportFailure(action, key);
        if (transactionDepth > 0) transactionFailed = true;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (written && transactionDepth == 0) FlushToDurableStorage();
}

bool SqlitePreferencesStore::Execute(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite ends some failed transactions by itself; a second rollback would only add an error.
void SqlitePreferencesStore::RollBack() {
    if (!sqlite3_get_autocommit(db)) Execute("ROLLBACK");
}

bool SqlitePreferencesStore::Transaction(const std::function<void()>& changes) {
    struct Depth {
        int& depth;
        explicit Depth(int& value) : depth(value) { ++depth; }
        ~Depth() { --depth; }
    };
    if (transactionDepth > 0) {  // joins the outer one, which commits or rolls back for both
        const Depth inner(transactionDepth);
        changes();
        return !transactionFailed;
    }
    // IMMEDIATE takes the write lock now, so no other writer can come between the changes.
    if (!Execute("BEGIN IMMEDIATE")) {
        Debug::LogError(
            fmt::format("preferences: could not start a transaction in {} ({}); none of its "
                        "changes were made",
                        file.string(), sqlite3_errmsg(db)));
        return false;
    }
    transactionFailed = false;
    try {
        const Depth outer(transactionDepth);
        changes();
    } catch (...) {
        RollBack();
        throw;
    }
    if (transactionFailed) {
        RollBack();
        Debug::LogError(
            fmt::format("preferences: a write of a transaction in {} failed; none of its changes "
                        "were kept",
                        file.string()));
        return false;
    }
    if (!Execute("COMMIT")) {
        const std::string reason = sqlite3_errmsg(db);
        RollBack();
        Debug::LogError(
            fmt::format("preferences: could not commit a transaction in {} ({}); none of its "
                        "changes were kept",
                        file.string(), reason));
        return false;
    }
    FlushToDurableStorage();
    return true;
}

void SqlitePreferencesStore::ReportFailure(const char* action, const std::string& key) const {
    Debug::LogError(fmt::format("preferences: could not {} key '{}' in {} ({})", action, key, file.string(),
                                sqlite3_errmsg(db)));
}
