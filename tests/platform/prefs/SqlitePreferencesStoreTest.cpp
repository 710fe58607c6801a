// What only the file-backed store promises: values outlive the process, the file is
// plain SQLite, a missing or empty file is a fresh start, and no failure stops the game.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "PrefsTestSupport.h"
#include "platform/Debug.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace fs = std::filesystem;

namespace {
bool IsSqlite(const IPreferencesStore& store) {
    return dynamic_cast<const SqlitePreferencesStore*>(&store) != nullptr;
}

// Runs `sql` on its own connection, the way another tool would look at the file.
std::string Scalar(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

void Exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// Runs `body` in a child that then dies the hardest way possible: no destructor, no close, no
// checkpoint. True when it died that way (and not earlier, of something else).
bool KilledInChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

TEST(SqlitePreferencesStore, ValuesSurviveReopen) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        auto store = SqlitePreferencesStore::Open(file);
        store->SetInt("coins", 250);
        store->SetString("name", "Ann");
        store->SetString("slot", "was text");
        store->SetInt("slot", 2);
        store->SetInt("temporary", 1);
        store->DeleteKey("temporary");
    }
    LogCapture log;
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(IsSqlite(*store));
    EXPECT_EQ(store->GetInt("coins"), 250);
    EXPECT_EQ(store->GetString("name"), "Ann");
    EXPECT_EQ(store->GetInt("slot"), 2);
    EXPECT_EQ(store->GetString("slot", "default"), "default");
    EXPECT_FALSE(store->HasKey("temporary"));
    EXPECT_TRUE(log.lines.empty());
}

// The child is killed right after the calls return. What SetInt acknowledged must still be in the file.
TEST(SqlitePreferencesStore, AcknowledgedWriteSurvivesKilledProcess) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    ASSERT_TRUE(KilledInChild([&] {
        auto store = SqlitePreferencesStore::Open(file);
        store->SetInt("coins", 77);
        store->SetString("name", "Bo");
    }));
    auto store = SqlitePreferencesStore::Open(file);
    EXPECT_EQ(store->GetInt("coins"), 77);
    EXPECT_EQ(store->GetString("name"), "Bo");
}

TEST(SqlitePreferencesStore, FileIsPlainSqliteInWalMode) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        auto store = SqlitePreferencesStore::Open(file);
        store->SetInt("coins", 5);
        store->SetString("name", "5");
    }
    EXPECT_EQ(Scalar(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Scalar(file, "SELECT typeof(value) FROM prefs WHERE key = 'coins'"), "integer");
    EXPECT_EQ(Scalar(file, "SELECT typeof(value) FROM prefs WHERE key = 'name'"), "text");
}

// The log may stay on disk between runs, but a clean close leaves nothing in it: every save is in
// the main file, and the next start has nothing to replay or to write back at its own close.
TEST(SqlitePreferencesStore, ACleanCloseLeavesEverySaveInTheMainFile) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    for (int run = 1; run <= 2; ++run) {
        auto store = SqlitePreferencesStore::Open(file);
        store->SetInt("coins", run);
    }
    const fs::path log = file.string() + "-wal";
    EXPECT_TRUE(!fs::exists(log) || fs::file_size(log) == 0);
    const fs::path alone = folder / "alone.db";
    fs::copy_file(file, alone);
    EXPECT_EQ(Scalar(alone, "SELECT value FROM prefs WHERE key = 'coins'"), "2");
}

struct FreshStartCase {
    const char* name;
    std::function<fs::path(const TempFolder&)> prepare;  // returns the store path
    friend void PrintTo(const FreshStartCase& c, std::ostream* out) { *out << c.name; }
};

class FreshStart : public ::testing::TestWithParam<FreshStartCase> {};

// None of these is damage: nothing is logged and nothing is moved aside.
TEST_P(FreshStart, StartsEmptyAndPersists) {
    TempFolder folder;
    const fs::path file = GetParam().prepare(folder);
    {
        LogCapture log;
        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(IsSqlite(*store));
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 9);
        EXPECT_TRUE(log.lines.empty());
    }
    EXPECT_EQ(SqlitePreferencesStore::Open(file)->GetInt("coins"), 9);
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(SqlitePreferencesStore, FreshStart,
                         ::testing::Values(FreshStartCase{"MissingFileInMissingFolders",
                                                          [](const TempFolder& f) {
                                                              return f / "a" / "b" / "prefs.db";
                                                          }},
                                           FreshStartCase{"EmptyFile",
                                                          [](const TempFolder& f) {
                                                              WriteBytes(f / "prefs.db", "");
                                                              return f / "prefs.db";
                                                          }},
                                           FreshStartCase{"SqliteDatabaseWithNoTables",
                                                          [](const TempFolder& f) {
                                                              sqlite3* db = nullptr;
                                                              sqlite3_open((f / "prefs.db").c_str(), &db);
                                                              sqlite3_exec(db, "PRAGMA user_version = 3",
                                                                           nullptr, nullptr, nullptr);
                                                              sqlite3_close(db);
                                                              return f / "prefs.db";
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnusablePathCase {
    const char* name;
    std::function<fs::path(const TempFolder&)> prepare;
    friend void PrintTo(const UnusablePathCase& c, std::ostream* out) { *out << c.name; }
};

class UnusablePath : public ::testing::TestWithParam<UnusablePathCase> {};

TEST_P(UnusablePath, FallsBackToMemoryWithOneError) {
    TempFolder folder;
    const fs::path file = GetParam().prepare(folder);
    LogCapture log;
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_NE(dynamic_cast<MemoryPreferencesStore*>(store.get()), nullptr);
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    EXPECT_NE(log.lines[0].text.find(file.string()), std::string::npos) << log.lines[0].text;
    EXPECT_TRUE(fs::exists(file.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(SqlitePreferencesStore, UnusablePath,
                         ::testing::Values(UnusablePathCase{"FolderIsAFile",
                                                            [](const TempFolder& f) {
                                                                WriteBytes(f / "blocker", "x");
                                                                return f / "blocker" / "prefs.db";
                                                            }},
                                           UnusablePathCase{"PathIsAFolder",
                                                            [](const TempFolder& f) {
                                                                fs::create_directories(f / "prefs.db" /
                                                                                       "inside");
                                                                return f / "prefs.db";
                                                            }},
                                           UnusablePathCase{"SymlinkLoop",
                                                            [](const TempFolder& f) {
                                                                fs::create_symlink(f / "b.db", f / "a.db");
                                                                fs::create_symlink(f / "a.db", f / "b.db");
                                                                return f / "a.db";
                                                            }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another connection holding the write lock makes writes fail for a moment; the failed
// write is reported once with its key, reads keep working, and later writes land.
TEST(SqlitePreferencesStore, WriteBlockedByLockIsLoggedAndPlayGoesOn) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    store->SetInt("coins", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    Exec(other, "BEGIN IMMEDIATE");
    {
        LogCapture log;
        store->SetInt("coins", 2);
        EXPECT_EQ(store->GetInt("coins"), 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_NE(log.lines[0].text.find("'coins'"), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(file.string()), std::string::npos) << log.lines[0].text;
    }
    Exec(other, "ROLLBACK");
    sqlite3_close(other);
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
}

// Someone editing the file by hand may leave kinds this game never writes.
TEST(SqlitePreferencesStore, ForeignValueKindsCountAsAbsentForReads) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    Exec(other,
         "INSERT INTO prefs VALUES ('real', 1.5), ('blob', x'01'), ('null', NULL), ('wide', 9000000000), "
         "('narrow', -2147483648)");
    sqlite3_close(other);
    for (const char* key : {"real", "blob", "null", "wide"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key, -1), -1);
        EXPECT_EQ(store->GetString(key, "default"), "default");
    }
    EXPECT_EQ(store->GetInt("narrow"), -2147483647 - 1);
}
}  // namespace

namespace {
// Runs `body` in a child process and returns its exit status (-1 when it did not exit normally).
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Permissions bind everyone but root, so as root the child first becomes nobody.
bool BecomeUnprivileged() {
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

// The child dies between the two writes of a purchase: the coins must not be gone without the item.
TEST(SqlitePreferencesStore, AKillInsideATransactionLeavesNoneOfItsWrites) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    SqlitePreferencesStore::Open(file)->SetInt("coins", 100);
    ASSERT_TRUE(KilledInChild([&] {
        auto store = SqlitePreferencesStore::Open(file);
        store->Transaction([&] {
            store->SetInt("coins", 40);
            std::raise(SIGKILL);
            store->SetInt("hat", 1);
        });
    }));
    auto store = SqlitePreferencesStore::Open(file);
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_FALSE(store->HasKey("hat"));
    EXPECT_EQ(Scalar(file, "PRAGMA integrity_check"), "ok");
}

TEST(SqlitePreferencesStore, NestedTransactionsCommitOnceWithTheOuterOne) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    bool inner = false;
    const bool outer = store->Transaction([&] {
        store->SetInt("coins", 40);
        inner = store->Transaction([&] { store->SetInt("hat", 1); });
        // Another connection sees nothing before the outer commit.
        EXPECT_EQ(Scalar(file, "SELECT count(*) FROM prefs"), "0");
        EXPECT_EQ(store->GetInt("hat"), 1);  // this one reads its own writes
    });
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer);
    EXPECT_EQ(Scalar(file, "SELECT count(*) FROM prefs"), "2");
}

// A write refused inside the transaction (here by a trigger standing in for a full disk) undoes
// the writes before it, also those of a nested call, and the call says so.
TEST(SqlitePreferencesStore, AFailedWriteRollsBackTheWholeTransaction) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    store->SetInt("coins", 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    Exec(other,
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'hat' BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END");
    sqlite3_close(other);
    LogCapture log;
    const bool committed = store->Transaction([&] {
        store->Transaction([&] { store->SetInt("coins", 40); });
        store->SetInt("hat", 1);
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_FALSE(store->HasKey("hat"));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);  // the write, then the transaction
    store->SetInt("coins", 90);                     // the store goes on working
    EXPECT_EQ(SqlitePreferencesStore::Open(file)->GetInt("coins"), 90);
}

// A lock released within the wait costs nothing; one held for good leaves a memory store, and
// the file as it was.
TEST(SqlitePreferencesStore, ALockHeldByAnotherProcessIsWaitedFor) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    SqlitePreferencesStore::Open(file)->SetInt("coins", 7);
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "held");
        int ready[2];
        int release[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        const pid_t holder = fork();
        ASSERT_NE(holder, -1);
        if (holder == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            if (read(release[0], &byte, 1) != 1) _exit(1);  // held until the parent says so
            _exit(0);
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        auto letGo = [&] { return write(release[1], &byte, 1) == 1; };
        std::thread releaser;
        if (released) {
            // The holder lets go while the store is waiting (longer than one busy timeout).
            releaser = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                letGo();
            });
        }
        LogCapture log;
        auto store = SqlitePreferencesStore::Open(file);
        if (releaser.joinable()) releaser.join();
        if (!released) {
            EXPECT_TRUE(letGo());
        }
        waitpid(holder, nullptr, 0);
        for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
        EXPECT_EQ(IsSqlite(*store), released);
        if (released) {
            EXPECT_EQ(store->GetInt("coins"), 7);
            EXPECT_TRUE(log.lines.empty());
        } else {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].text.find("held it locked"), std::string::npos) << log.lines[0].text;
        }
    }
    EXPECT_EQ(SqlitePreferencesStore::Open(file)->GetInt("coins"), 7);
}

struct ReadOnlyCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }
};

class ReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

// Nothing could be saved: the session runs from memory, says so once, and the file is untouched.
TEST_P(ReadOnly, FallsBackToMemoryAndLeavesTheFileAsItWas) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    SqlitePreferencesStore::Open(file)->SetInt("coins", 7);
    const std::string before = ReadBytes(file);
    fs::permissions(file, GetParam().file);
    fs::permissions(folder.path, GetParam().folder);
    const int status = InChild([&] {
        if (!BecomeUnprivileged()) return 10;
        LogCapture log;
        auto store = SqlitePreferencesStore::Open(file);
        if (IsSqlite(*store)) return 11;
        store->SetInt("coins", 8);
        if (store->GetInt("coins") != 8) return 12;
        return log.CountLevel(LogLevel::Error) == 1 ? 0 : 13;
    });
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(file), before);
}

constexpr fs::perms kAllRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kAllEnter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kAllWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

INSTANTIATE_TEST_SUITE_P(SqlitePreferencesStore, ReadOnly,
                         ::testing::Values(ReadOnlyCase{"File", kAllRead | kAllEnter | kAllWrite, kAllRead},
                                           ReadOnlyCase{"Folder", kAllRead | kAllEnter,
                                                        kAllRead | kAllWrite}),
                         [](const auto& info) { return std::string(info.param.name); });

// Long texts are the store's own business: kept in place and read back whole.
TEST(SqlitePreferencesStore, HugeStringsAreKeptAndReadBack) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    const std::string huge(20 * 1024 * 1024, 'q');
    SqlitePreferencesStore::Open(file)->SetString("note", huge);
    LogCapture log;
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(IsSqlite(*store));
    EXPECT_EQ(store->GetString("note"), huge);
    EXPECT_TRUE(log.lines.empty());
}
}  // namespace
