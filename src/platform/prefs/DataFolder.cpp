#include "platform/prefs/DataFolder.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr std::array<std::string_view, 3> kSideFileSuffixes{"-wal", "-shm", "-journal"};

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// A dangling symlink still counts: renaming onto it would replace it.
bool NameTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool NameAndSideFilesFree(const fs::path& path) {
    if (NameTaken(path)) return false;
    for (auto suffix : kSideFileSuffixes) {
        if (NameTaken(WithSuffix(path, suffix))) return false;
    }
    return true;
}

fs::path CurrentFolderFile(const fs::path& name) {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    return error ? name : folder / name;
}
}  // namespace

fs::path DefaultPreferencesPath() {
    const fs::path appFile = fs::path("pocket-duels") / "preferences.db";
    const fs::path dataHome = EnvironmentValue("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / appFile;
    const fs::path home = EnvironmentValue("HOME");
    if (!home.empty()) return home / ".local" / "share" / appFile;
    return CurrentFolderFile("preferences.db");
}

fs::path FreeAsideName(const fs::path& file, std::string_view tag) {
    const fs::path base = WithSuffix(file, fmt::format(".{}", tag));
    fs::path candidate = base;
    for (int counter = 2; !NameAndSideFilesFree(candidate); ++counter) {
        candidate = WithSuffix(base, fmt::format("-{}", counter));
    }
    return candidate;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view tag, std::error_code& error) {
    const fs::path target = FreeAsideName(file, tag);
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    for (auto suffix : kSideFileSuffixes) {
        const fs::path side = WithSuffix(file, suffix);
        std::error_code sideError;
        if (NameTaken(side)) fs::rename(side, WithSuffix(target, suffix), sideError);
    }
    return target;
}
