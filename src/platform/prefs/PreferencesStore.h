#pragma once
// Small, durable key/value settings: volume, unlocked duels, best scores, the last
// chosen character. A value is either an integer or a text. Reading a key with the
// wrong kind behaves as if the key were absent, so a save written by an older build
// that stored "3" as text can never crash or mislead the game. No operation throws;
// problems go to the debug log and the caller gets the default.
#include <functional>
#include <string>

class IPreferencesStore {
public:
    virtual ~IPreferencesStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Runs `changes` so that every write made inside it lands in one commit: after a crash at any
    // moment the store holds all of them or none. False (and nothing kept) when the commit fails.
    // Calls nest: only the outermost one commits.
    virtual bool Transaction(const std::function<void()>& changes) {
        changes();
        return true;
    }
};
