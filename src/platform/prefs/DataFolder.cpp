/*
 * Picks the path of the preferences database, and moves an existing file out of the way under an
 * unused name. The folder comes from XDG_DATA_HOME, then HOME, then the current folder; nothing
 * here creates it. Moving aside treats the file and its three side files as one set, so a new name
 * counts as free only when all four names are.
 */
#include "platform/prefs/DataFolder.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/Debug.h"

namespace fs = std::filesystem;

namespace {
// SQLite finds these files by the database's own name, so they have to follow it to the new one.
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

// A relative folder would move with the current folder, so the XDG rules say to ignore it; the
// player is told, since the saves then live somewhere else than the variable says.
fs::path AbsoluteFolderFrom(const char* variable) {
    const fs::path folder = EnvironmentValue(variable);
    if (folder.empty() || folder.is_absolute()) return folder;
    Debug::LogWarning(fmt::format("preferences: {} is not an absolute path (\"{}\"); ignoring it", variable,
                                  folder.string()));
    return {};
}
}  // namespace

fs::path DefaultPreferencesPath() {
    const fs::path appFile = fs::path("pocket-duels") / "preferences.db";
    if (const fs::path dataHome = AbsoluteFolderFrom("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / appFile;
    if (const fs::path home = AbsoluteFolderFrom("HOME"); !home.empty())
        return home / ".local" / "share" / appFile;
    return CurrentFolderFile("preferences.db");
}

fs::path FreeAsideName(const fs::path& file, std::string_view tag) {
    // For preferences.db and the tag "old" the tries are preferences.db.old, preferences.db.old-2,
    // preferences.db.old-3 and so on; each is built from base, so the counters don't pile up.
    const fs::path base = WithSuffix(file, fmt::format(".{}", tag));
    fs::path candidate = base;
    for (int counter = 2; !NameAndSideFilesFree(candidate); ++counter) {
        candidate = WithSuffix(base, fmt::format("-{}", counter));
    }
    return candidate;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view tag, std::error_code& error) {
    const fs::path target = FreeAsideName(file, tag);
    // The main file goes first: if it can't be moved, its side files stay beside it and the caller
    // gets the error.
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    for (auto suffix : kSideFileSuffixes) {
        const fs::path side = WithSuffix(file, suffix);
        std::error_code sideError;
        // A side file that fails to move stays behind unreported, since the main file has already
        // moved and error speaks for that alone.
        if (NameTaken(side)) fs::rename(side, WithSuffix(target, suffix), sideError);
    }
    return target;
}
