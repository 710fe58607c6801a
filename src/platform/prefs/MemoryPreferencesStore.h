#pragma once
// Keeps preferences for the life of the process only: the store for tests, and the
// fallback when no file can be opened, so the game still runs (it just forgets).
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/prefs/PreferencesStore.h"

class MemoryPreferencesStore final : public IPreferencesStore {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

private:
    using Value = std::variant<int, std::string>;
    std::unordered_map<std::string, Value> values;
};
