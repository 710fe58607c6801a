#pragma once
// Where the game keeps its files on disk, and how a damaged file is put out of the way.
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

// $XDG_DATA_HOME/pocket-duels/preferences.db when XDG_DATA_HOME is an absolute path,
// else $HOME/.local/share/pocket-duels/preferences.db when HOME is one, else
// preferences.db in the current folder (a stripped-down environment such as a CI
// container). A relative XDG_DATA_HOME or HOME is ignored with a warning.
std::filesystem::path DefaultPreferencesPath();

// "<file>.<tag>", or "<file>.<tag>-2", "-3", ...: the first name for which neither it
// nor its SQLite side files (-wal, -shm, -journal) exist yet.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view tag);

// Renames `file` and any SQLite side files next to it to FreeAsideName(file, tag).
// The side files travel along because a stale -wal left behind would be replayed into
// the fresh file created at the original path. Returns the new name of `file`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag,
                                               std::error_code& error);
