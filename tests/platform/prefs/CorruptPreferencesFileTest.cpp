// A preferences file that cannot be read must never stop the game or be destroyed:
// it is kept under a new name for support to look at, and play starts from scratch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "platform/Debug.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace fs = std::filesystem;

namespace {
// The length test comes first: with a suffix longer than the text the subtraction would wrap round
// and compare would throw std::out_of_range.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The moved-aside copies of `name`, without their SQLite side files.
std::vector<fs::path> AsideFiles(const TempFolder& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        const std::string file = entry.path().filename().string();
        const bool side = EndsWith(file, "-wal") || EndsWith(file, "-shm") || EndsWith(file, "-journal");
        // rfind from position 0 can match at the start alone, so this is a prefix test. Side files
        // share the prefix and are dropped, which lets callers count one entry for each database
        // moved aside.
        if (file.rfind(name + ".corrupt-", 0) == 0 && !side) found.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Bytes of a genuine store, for the cases that cut or damage it. The inner block ends the store's
// life before the read, since SQLite may keep recent writes in a side file while a connection is
// open. The 300 values of 40 characters alone come to 12,000 bytes, so a cut at 5000 falls well
// inside the file.
std::string RealStoreBytes() {
    TempFolder scratch;
    {
        auto store = SqlitePreferencesStore::Open(scratch / "prefs.db");
        store->SetInt("coins", 250);
        for (int i = 0; i < 300; ++i) store->SetString("level-" + std::to_string(i), std::string(40, 'a'));
    }
    return ReadBytes(scratch / "prefs.db");
}

// Builds a valid SQLite file from the given statements. The check is EXPECT because ASSERT needs a
// function returning void, and the connection is closed before the file is read.
std::string DatabaseBytes(const char* sql) {
    TempFolder scratch;
    sqlite3* db = nullptr;
    sqlite3_open((scratch / "other.db").c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    return ReadBytes(scratch / "other.db");
}

struct CorruptCase {
    const char* name;
    // A function and not a string, so the databases are built when the test runs and not while the
    // cases are being registered.
    std::function<std::string()> bytes;
    friend void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }
};

class CorruptFile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFile, IsMovedAsideAndReplacedByAnEmptyStore) {
    const std::string original = GetParam().bytes();
    // SQLite opens an empty file as a new database, so a case whose bytes came out empty would not
    // test a damaged file.
    ASSERT_FALSE(original.empty());
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    WriteBytes(file, original);
    {
        // The block closes the store and drops this log capture before the file is opened again
        // below.
        LogCapture log;
        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_NE(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr);
        const auto aside = AsideFiles(folder, "prefs.db");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), original);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
        // The one error must name both the unreadable file and the place its copy went to, or
        // nobody could find the copy from the log.
        EXPECT_NE(log.lines[0].text.find(file.string()), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(aside[0].string()), std::string::npos) << log.lines[0].text;
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 12);
    }
    LogCapture log;
    // The second opening shows that the replacement is itself a sound store: it logs nothing,
    // still holds the value written above, and moves no further file aside.
    auto reopened = SqlitePreferencesStore::Open(file);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(reopened->GetInt("coins"), 12);
    EXPECT_EQ(AsideFiles(folder, "prefs.db").size(), 1u);
}

// A linear congruential generator with a fixed seed, so each run gets the same bytes. The state is
// unsigned because its overflow is then defined, and the shift takes higher bits, as the lowest
// ones repeat after a short period.
std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    unsigned state = 12345;
    for (char& b : bytes) b = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// SQLite itself takes a file shorter than its header for an empty database and writes over it.
CorruptCase TruncatedAt(const char* name, std::size_t bytes) {
    // The length is captured by value because the lambda runs long after this call has returned.
    return {name, [bytes] { return RealStoreBytes().substr(0, bytes); }};
}

// SQLite's header is 100 bytes long, so the cuts at 99 and 100 stand on either side of its end.
// The explicit length of 16 keeps the zero byte that closes the magic string. The last three cases
// are intact databases with the wrong tables, so they fail on their schema and not on damage. Case
// names become test names and must therefore be unique.
INSTANTIATE_TEST_SUITE_P(
    SqlitePreferencesStore, CorruptFile,
    ::testing::Values(
        CorruptCase{"OneByte", [] { return std::string("x"); }},
        CorruptCase{"OneLineOfText", [] { return std::string("coins=250\n"); }},
        CorruptCase{"RandomBytes", [] { return RandomBytes(3000); }},
        CorruptCase{"SqliteMagicOnly", [] { return std::string("SQLite format 3\0", 16); }},
        TruncatedAt("TruncatedAt1", 1), TruncatedAt("TruncatedAt99", 99), TruncatedAt("TruncatedAt100", 100),
        TruncatedAt("TruncatedAt512", 512), TruncatedAt("TruncatedAt1024", 1024),
        TruncatedAt("TruncatedAt5000", 5000),
        CorruptCase{"GarbageBytes",
                    [] { return std::string("PK\x03\x04 saved game?\n") + std::string(5000, '\xA5'); }},
        CorruptCase{"TruncatedHeader", [] { return RealStoreBytes().substr(0, 60); }},
        CorruptCase{"TruncatedStore",
                    [] {
                        const std::string bytes = RealStoreBytes();
                        return bytes.substr(0, bytes.size() / 2);
                    }},
        CorruptCase{"DamagedPageInside",
                    [] {
                        std::string bytes = RealStoreBytes();
                        // Overwrites 512 bytes in the middle without changing the length. The
                        // header stays intact, so looking at that alone would not reveal the
                        // damage.
                        bytes.replace(bytes.size() / 2, 512, 512, '\xFF');
                        return bytes;
                    }},
        CorruptCase{
            "OtherProgramsDatabase",
            [] {
                return DatabaseBytes(
                    "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('Ann', 3)");
            }},
        CorruptCase{"PrefsTableOfAnotherShape",
                    [] {
                        return DatabaseBytes(
                            "CREATE TABLE prefs(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO prefs "
                            "VALUES(1, 'x')");
                    }},
        CorruptCase{"PrefsValueColumnWithTextType",
                    [] {
                        // The table has no rows, so the declared type of the value column is all
                        // that can give it away.
                        return DatabaseBytes(
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each round writes a bad file over the fresh store the round before left behind. The store
// returned by Open is dropped at once, so it is closed before the next write.
TEST(SqlitePreferencesStore, LaterBadFilesNeverOverwriteEarlierOnes) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    const std::vector<std::string> originals = {"first bad file", "second bad file", "third bad file"};
    for (const auto& bytes : originals) {
        WriteBytes(file, bytes);
        LogCapture log;
        SqlitePreferencesStore::Open(file);
    }
    // Comparing contents as a multiset leaves the chosen names and their order open, yet a lost or
    // doubled copy still shows.
    std::multiset<std::string> kept;
    for (const auto& aside : AsideFiles(folder, "prefs.db")) kept.insert(ReadBytes(aside));
    EXPECT_EQ(kept, std::multiset<std::string>(originals.begin(), originals.end()));
}

struct AsideNameCase {
    const char* name;
    std::vector<std::string> existing;
    std::string expected;
    friend void PrintTo(const AsideNameCase& c, std::ostream* out) { *out << c.name; }
};

class FreeAside : public ::testing::TestWithParam<AsideNameCase> {};

TEST_P(FreeAside, PicksTheFirstUnusedName) {
    TempFolder folder;
    for (const auto& name : GetParam().existing) WriteBytes(folder / name, "taken");
    // fs::exists follows links and reports a dangling one as absent, so the search has to look at
    // the link itself to count this name as taken.
    fs::create_symlink(folder / "nowhere", folder / "p.db.tag-3");
    // With p.db.tag and p.db.tag-2 present, the link takes -3 and the answer is -4. A lone
    // p.db.tag-wal rules out p.db.tag as well, since a log moved along with the database would
    // land on it.
    EXPECT_EQ(FreeAsideName(folder / "p.db", "tag"), folder / GetParam().expected);
}

// A dangling symlink p.db.tag-3 is present in every case: it is taken too.
INSTANTIATE_TEST_SUITE_P(
    DataFolder, FreeAside,
    ::testing::Values(AsideNameCase{"NothingTaken", {}, "p.db.tag"},
                      AsideNameCase{"BaseTaken", {"p.db.tag"}, "p.db.tag-2"},
                      AsideNameCase{"CountersTaken", {"p.db.tag", "p.db.tag-2"}, "p.db.tag-4"},
                      AsideNameCase{"OnlySideFileTaken", {"p.db.tag-wal"}, "p.db.tag-2"},
                      AsideNameCase{"GapIsReused", {"p.db.tag", "p.db.tag-4"}, "p.db.tag-2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag goes before the side file's suffix, p.db-wal becoming p.db.tag-wal, because SQLite looks
// for the log under the database's full name plus -wal. A log left behind would lie beside the
// next p.db.
TEST(DataFolder, MoveAsideTakesSideFilesAlong) {
    TempFolder folder;
    WriteBytes(folder / "p.db", "main");
    WriteBytes(folder / "p.db-wal", "log");
    std::error_code error;
    const auto moved = MoveAside(folder / "p.db", "tag", error);
    ASSERT_TRUE(moved) << error.message();
    EXPECT_EQ(*moved, folder / "p.db.tag");
    EXPECT_EQ(ReadBytes(folder / "p.db.tag"), "main");
    EXPECT_EQ(ReadBytes(folder / "p.db.tag-wal"), "log");
    EXPECT_FALSE(fs::exists(folder / "p.db"));
    EXPECT_FALSE(fs::exists(folder / "p.db-wal"));
}
}  // namespace
