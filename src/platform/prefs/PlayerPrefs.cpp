/*
 * Forwards each static call to the store that Current() picks at that moment, so a Use() takes
 * effect from the very next call. Nothing is copied between stores: what was written to the memory
 * store stays there and is out of sight while another store is in use.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryPreferencesStore.h"

namespace {
// Hands out the pointer by reference so Use() can assign through it. As a function-local static it
// is ready even for calls made during static initialisation.
IPreferencesStore*& Chosen() {
    static IPreferencesStore* chosen = nullptr;
    return chosen;
}

// Never destroyed, so a destructor of some other static object that saves a setting
// during exit still finds a live store.
IPreferencesStore& Fallback() {
    static auto* fallback = new MemoryPreferencesStore();
    return *fallback;
}
}  // namespace

void PlayerPrefs::Use(IPreferencesStore* store) {
    Chosen() = store;
}

IPreferencesStore* PlayerPrefs::Current() {
    return Chosen() ? Chosen() : &Fallback();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Current()->HasKey(key);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Current()->GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Current()->SetInt(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Current()->GetString(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Current()->SetString(key, value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Current()->DeleteKey(key);
}

bool PlayerPrefs::Transaction(const std::function<void()>& changes) {
    return Current()->Transaction(changes);
}
