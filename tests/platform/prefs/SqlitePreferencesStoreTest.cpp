// What only the file-backed store promises: values outlive the process, the file is
// plain SQLite, a missing or empty file is a fresh start, and no failure stops the game.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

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

// The child dies the hardest way possible right after the call returns: no destructor,
// no close, no checkpoint. What SetInt acknowledged must still be in the file.
TEST(SqlitePreferencesStore, AcknowledgedWriteSurvivesKilledProcess) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = SqlitePreferencesStore::Open(file);
        store->SetInt("coins", 77);
        store->SetString("name", "Bo");
        std::raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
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
