#pragma once
// The one place game code reads and writes preferences. The app opens the real store at
// start-up and hands it over with Use(); until then (and in tests that never call Use)
// a process-wide memory store answers, so a call made too early is harmless.
#include <string>

#include "platform/prefs/PreferencesStore.h"

class PlayerPrefs {
public:
    // Does not take ownership: the caller keeps the store alive until it calls
    // Use(nullptr) or Use() with another store. nullptr returns to the memory store.
    static void Use(IPreferencesStore* store);
    // Never null.
    static IPreferencesStore* Current();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // Every write inside `changes` in one commit (see IPreferencesStore::Transaction).
    static bool Transaction(const std::function<void()>& changes);
};
