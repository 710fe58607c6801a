#pragma once
// Preferences kept in one SQLite file. Every write is its own committed transaction,
// so once SetInt/SetString/DeleteKey returns, the change survives the process being
// killed (the WAL is on disk; with synchronous=NORMAL only a power cut can lose the
// last writes; in the web page, each commit is then copied to the browser's storage, see
// DurableStorage.h); writes inside Transaction() land in one commit instead. Not
// thread-safe: call it from the game thread.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/prefs/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePreferencesStore final : public IPreferencesStore {
public:
    // Never fails: a file that is not a readable store of ours (damaged, another kind of
    // database, or anything non-empty that is not SQLite) is moved aside byte for byte
    // (and logged) and a fresh one is started in its place; only a missing or empty file
    // is created in place. A lock held by another process is waited for a few seconds.
    // If no file can be used at all (still locked, read-only), the error is logged and a
    // MemoryPreferencesStore is returned so the game still runs, without saving. That is
    // why the result is the interface: check with dynamic_cast if it matters.
    static std::unique_ptr<IPreferencesStore> Open(const std::filesystem::path& file);

    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // One BEGIN IMMEDIATE ... COMMIT around every write made inside; a nested call joins the
    // outer one. A failed write inside or a failed commit rolls back, logs and returns false.
    bool Transaction(const std::function<void()>& changes) override;

    const std::filesystem::path& File() const { return file; }

private:
    // monostate: a kind this game never writes (real, blob, null) put there by hand.
    using Stored = std::variant<std::monostate, long long, std::string>;

    SqlitePreferencesStore(std::filesystem::path file, sqlite3* db);
    static std::unique_ptr<IPreferencesStore> Adopt(const std::filesystem::path& file, sqlite3* db);
    bool PrepareStatements();
    // nullopt when the key is absent or cannot be read (the latter is logged).
    std::optional<Stored> Read(const std::string& key) const;
    void RunWrite(sqlite3_stmt* statement, bool bound, const std::string& key, const char* action);
    void ReportFailure(const char* action, const std::string& key) const;
    bool Execute(const char* sql);
    void RollBack();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    int transactionDepth = 0;
    bool transactionFailed = false;
};
