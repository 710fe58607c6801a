#pragma once
// Sets (or removes) an environment variable for a scope and puts the old value back after it.
#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : key(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (previous) {
            setenv(key, previous->c_str(), 1);
        } else {
            unsetenv(key);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* key;
    std::optional<std::string> previous;
};
