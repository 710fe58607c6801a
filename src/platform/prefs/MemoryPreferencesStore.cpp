/*
 * Both kinds of value share one hash map, and each write replaces the whole entry, so a key's kind
 * is that of its last write and a number and a text can't coexist under one key.
 */
#include "platform/prefs/MemoryPreferencesStore.h"

bool MemoryPreferencesStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

int MemoryPreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // get_if gives null for the other kind, so after SetString(key, "3") a GetInt(key, 5) returns
    // 5.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void MemoryPreferencesStore::SetInt(const std::string& key, int value) {
    values.insert_or_assign(key, value);
}

std::string MemoryPreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void MemoryPreferencesStore::SetString(const std::string& key, const std::string& value) {
    values.insert_or_assign(key, value);
}

void MemoryPreferencesStore::DeleteKey(const std::string& key) {
    values.erase(key);
}
