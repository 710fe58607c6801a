/*
 * Checks how the path of the preferences file is derived from XDG_DATA_HOME and HOME. Each case
 * sets or unsets both variables through scoped guards, asks for the path while the log is
 * captured, and compares the path and the number of warnings. The guards put the old values back
 * when the test ends, so cases do not affect one another. The environment belongs to the whole
 * process, so these tests must not run beside other threads that use it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Debug.h"
#include "platform/prefs/DataFolder.h"

namespace fs = std::filesystem;

namespace {
// Sets (or unsets, for nullopt) one environment variable and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name(name) {
        // Copied into a string before Apply, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    const char* name;
    // Empty optional means the variable was unset, which differs from set to an empty string.
    std::optional<std::string> previous;
};

struct PathCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    fs::path expected;  // relative means: inside the current folder
    int warnings = 0;   // a relative folder is ignored, and the player told
    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }
};

class DefaultPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultPath, FollowsTheEnvironment) {
    const auto& param = GetParam();
    ScopedEnv dataHome("XDG_DATA_HOME", param.dataHome);
    ScopedEnv home("HOME", param.home);
    const fs::path expected =
        param.expected.is_absolute() ? param.expected : fs::current_path() / param.expected;
    LogCapture log;
    EXPECT_EQ(DefaultPreferencesPath(), expected);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), param.warnings);
    EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(param.warnings));
}

// Each relative folder passed over costs one warning, so BothRelative expects two. An empty value
// counts as unset and gives none.
INSTANTIATE_TEST_SUITE_P(
    DataFolder, DefaultPath,
    ::testing::Values(
        PathCase{"DataHomeWins", "/srv/data", "/home/ann", "/srv/data/pocket-duels/preferences.db"},
        PathCase{"DataHomeWithoutHome", "/srv/data", std::nullopt, "/srv/data/pocket-duels/preferences.db"},
        PathCase{"RelativeDataHomeIgnored", "data", "/home/ann",
                 "/home/ann/.local/share/pocket-duels/preferences.db", 1},
        PathCase{"RelativeHomeIgnored", std::nullopt, "ann", "preferences.db", 1},
        PathCase{"BothRelative", "data", "./ann", "preferences.db", 2},
        PathCase{"EmptyDataHomeIgnored", "", "/home/ann",
                 "/home/ann/.local/share/pocket-duels/preferences.db"},
        PathCase{"NoDataHome", std::nullopt, "/home/ann",
                 "/home/ann/.local/share/pocket-duels/preferences.db"},
        PathCase{"NothingSet", std::nullopt, std::nullopt, "preferences.db"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
