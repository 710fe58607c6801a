// The options as someone outside types them: strict numbers, indexes that can be indexes, runs
// that can be counted, and the flags the ads and the wall clock read.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

namespace {
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> args;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (c == '\'') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            // Skipping empty words lets several blanks in a row count as one separator.
            if (!word.empty()) args.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) args.push_back(word);
    return args;
}

struct Refused {
    const char* line;       // single quotes keep blanks inside one argument
    const char* complaint;  // the start of the message
};

class RefusedLine : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedLine, IsOneLineNamingTheOption) {
    const ParseResult parsed = ParseCommandLine(Split(GetParam().line));
    // rfind from position 0 can match only at the very start, which makes it a starts-with test.
    // An empty error, meaning the line was accepted, fails here too.
    EXPECT_EQ(parsed.error.rfind(GetParam().complaint, 0), 0u) << GetParam().line << " -> " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

// The values probe the edges of strict parsing: blanks and a plus sign around a number, 1e-999 too
// small for a double, 1e39 too large for a float, 99999999999 too large for a 32-bit int. The
// dates include 30 February and 29 February of a year that is not a leap year. Screenshot and
// headless are refused in either order, so the check cannot depend on which flag is read first.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedLine,
    ::testing::Values(
        Refused{"--dt ' 0.1'", "--dt"}, Refused{"--dt '0.1 '", "--dt"}, Refused{"--dt +0.1", "--dt"},
        Refused{"--dt 0x1p-4", "--dt"}, Refused{"--dt 1e-999", "--dt"}, Refused{"--seconds nan", "--seconds"},
        Refused{"--seconds inf", "--seconds"}, Refused{"--autoplay 1e300", "--autoplay"},
        Refused{"--two-players 1e39,2", "--two-players"}, Refused{"--games 1.5", "--games"},
        Refused{"--games 99999999999", "--games"}, Refused{"--seed -1", "--seed"},
        Refused{"--choose 2147483647,0", "--choose"}, Refused{"--choose 0,1000", "--choose"},
        Refused{"--choose -1,0", "--choose"}, Refused{"--choose 1,", "--choose"},
        Refused{"--choose ' 1,2'", "--choose"}, Refused{"--now 2024-02-30T00:00:00Z", "--now"},
        Refused{"--now 2023-02-29T00:00:00Z", "--now"}, Refused{"--now '2024-01-01 00:00:00Z'", "--now"},
        Refused{"--now 2024-01-01T24:00:00Z", "--now"}, Refused{"--now 2024-01-01T00:00:60Z", "--now"},
        Refused{"--now 2024-01-01T00:00:00", "--now"}, Refused{"--now 2024-1-01T00:00:00Z", "--now"},
        Refused{"--now", "--now"}, Refused{"--ads-fill 1.5", "--ads-fill"},
        Refused{"--ads-fill -0.1", "--ads-fill"}, Refused{"--ads-viewer skip", "--ads-viewer"},
        Refused{"--ads-viewer", "--ads-viewer"},
        Refused{"--headless --screenshot shot.png", "--screenshot needs a window"},
        Refused{"--screenshot shot.png --headless", "--screenshot needs a window"}));

TEST(CommandLine, TheNewFlagsAreReadAndDefaultAsDocumented) {
    const ParseResult defaults = ParseCommandLine({});
    EXPECT_FALSE(defaults.options.now);
    EXPECT_EQ(defaults.options.adsFill, 1.0f);
    EXPECT_EQ(defaults.options.adsViewer, AdViewer::Watch);

    // Uses accepted values close to refused ones: 999 is taken as an index where 1000 is not, a
    // fill of 0 is within range, and 29 February exists in 2024.
    const ParseResult given = ParseCommandLine(
        Split("--now 2024-02-29T12:34:56Z --ads-fill 0 --ads-viewer click --choose 999,0 --dt 0.02"));
    ASSERT_EQ(given.error, "");
    // 1704067200 for the start of 2024, plus 59 days (5097600) and 12:34:56 (45296), makes
    // 1709210096.
    EXPECT_EQ(given.options.now, 1709210096);
    EXPECT_EQ(given.options.adsFill, 0.0f);
    EXPECT_EQ(given.options.adsViewer, AdViewer::Click);
    EXPECT_EQ(given.options.choice, std::make_pair(999, 0));
    EXPECT_EQ(ParseCommandLine({"--ads-viewer", "close"}).options.adsViewer, AdViewer::Close);
    const std::string usage = UsageText();
    for (const char* flag : {"--now", "--ads-fill", "--ads-viewer"})
        EXPECT_NE(usage.find(flag), std::string::npos);
}

TEST(CommandLine, UtcTimesAcrossTheCalendar) {
    // -1 is a real time, one second before the epoch, so it cannot double as a failure value. 1
    // March 2000 lies 60 days into its year, which holds only if 2000 counts as a leap year
    // although it divides by 100.
    const std::pair<const char*, std::int64_t> cases[] = {{"1970-01-01T00:00:00Z", 0},
                                                          {"1969-12-31T23:59:59Z", -1},
                                                          {"2000-03-01T00:00:00Z", 951868800},
                                                          {"9999-12-31T23:59:59Z", 253402300799}};
    for (const auto& [text, seconds] : cases) EXPECT_EQ(ParseUtcTime(text), seconds) << text;
}

TEST(CommandLine, FrameCountsThatCannotBeCountedAreNone) {
    // 0.02f is slightly less than 0.02, so the quotient is about 100.000002; rounding it up would
    // give 101 frames.
    EXPECT_EQ(FrameCount(2.0, 0.02f), 100);
    EXPECT_EQ(FrameCount(0.0, 0.5f), 0);
    // 1e18 seconds at 60 frames each is 6e19, past the signed 64-bit limit of about 9.22e18. The
    // next two get there through a tiny step and by a narrow margin.
    EXPECT_FALSE(FrameCount(1e18, 1.0f / 60.0f));
    EXPECT_FALSE(FrameCount(10.0, 1e-45f));
    EXPECT_FALSE(FrameCount(9.3e18, 1.0f));
}

// Both of these used to overflow the frame count and end at once with status 0.
TEST(CommandLine, AHeadlessRunTooLongToCountIsStatusTwoInOneLine) {
    for (const char* line :
         {"--headless --scene Demo --seconds 1e18", "--headless --scene Demo --dt 1e-45"}) {
        const ParseResult parsed = ParseCommandLine(Split(line));
        // Each option is valid by itself, so parsing accepts the line and the refusal has to come
        // from the run.
        ASSERT_EQ(parsed.error, "") << line;
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunHeadless(parsed.options), 2) << line;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("pocket-duels: ", 0), 0u) << said;
        // The first line break being the last character means exactly one line was written, and
        // that it was finished.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
}
}  // namespace

namespace {
// A player that gives up before the second frame.
class GivingUpPlayer : public IAutoPlayer {
public:
    void BeforeFrame(World&, double) override { ++frames; }
    std::optional<int> StopStatus() const override {
        // An empty result lets the run go on. The status appears once BeforeFrame has been called
        // twice.
        return frames > 1 ? std::optional(2) : std::nullopt;
    }
    int frames = 0;
};
}  // namespace

TEST(CommandLine, AHeadlessRunEndsAtOnceWithTheStatusOfAPlayerThatGaveUp) {
    // A store of its own, removed before and after, so that neither an earlier run nor the user's
    // saved progress plays a part.
    const std::string prefs = testing::TempDir() + "/giving-up-prefs.db";
    std::remove(prefs.c_str());
    const ParseResult parsed = ParseCommandLine(Split("--headless --scene Demo --seconds 5 --prefs " + prefs));
    ASSERT_EQ(parsed.error, "");
    GivingUpPlayer player;
    // The player lives on this stack and is only lent to the run, so its counter can be read
    // afterwards.
    EXPECT_EQ(RunHeadless(parsed.options, &player), 2);
    // Five seconds would take far more than two frames; a count of 2 shows the run asked for the
    // status straight after the second call.
    EXPECT_EQ(player.frames, 2);
    std::remove(prefs.c_str());
}
