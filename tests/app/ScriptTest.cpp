/*
 * Checks how script text becomes timed input events, and what is said when it cannot. Two tables
 * feed single lines to ParseLine, one with the event expected and one with part of the refusal
 * message. The remaining tests parse whole texts with Parse and files with Load, where events are
 * sorted by time and an error names its source and line. The file tests write to the system's
 * temporary folder and remove what they made.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Script.h"

namespace {
// An expected event. Fields the action does not use must keep their defaults: point (0, 0), an
// empty control name, KeyCode::None and finger 0.
struct GoodLine {
    const char* line;
    double time;
    ScriptAction action;
    glm::vec2 point;
    const char* control;
    KeyCode key;
    int finger;
};

class ScriptGoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLines, ParseIntoTheirEvent) {
    const GoodLine& c = GetParam();
    ScriptEvent event;
    std::string message;
    ASSERT_TRUE(Script::ParseLine(c.line, event, message)) << c.line << ": " << message;
    EXPECT_DOUBLE_EQ(event.time, c.time);
    EXPECT_EQ(event.action, c.action);
    EXPECT_FLOAT_EQ(event.point.x, c.point.x);
    EXPECT_FLOAT_EQ(event.point.y, c.point.y);
    EXPECT_EQ(event.control, c.control);
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(event.finger, c.finger);
}

// Actions and key names ignore case, and blanks around the line are dropped. A tap takes the rest
// of the line as its name, so "UI Root" keeps its inner space. The press at 0 1280 shows that the
// canvas edges are allowed.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptGoodLines,
    ::testing::Values(
        GoodLine{"0.5 press 360 200", 0.5, ScriptAction::Press, {360, 200}, "", KeyCode::None, 0},
        GoodLine{"0.6 release 360 200", 0.6, ScriptAction::Release, {360, 200}, "", KeyCode::None, 0},
        GoodLine{"  1 PRESS 0 1280  ", 1.0, ScriptAction::Press, {0, 1280}, "", KeyCode::None, 0},
        GoodLine{"1.0 tap PushFirstPlayer", 1.0, ScriptAction::Tap, {}, "PushFirstPlayer", KeyCode::None, 0},
        GoodLine{"1.0 tap  UI Root ", 1.0, ScriptAction::Tap, {}, "UI Root", KeyCode::None, 0},
        GoodLine{"2.0 key A down", 2.0, ScriptAction::KeyDown, {}, "", KeyCode::A, 0},
        GoodLine{"2.1 key l up", 2.1, ScriptAction::KeyUp, {}, "", KeyCode::L, 0},
        GoodLine{"2 key Space down", 2.0, ScriptAction::KeyDown, {}, "", KeyCode::Space, 0},
        GoodLine{"2 key escape down", 2.0, ScriptAction::KeyDown, {}, "", KeyCode::Escape, 0},
        GoodLine{"2 key Left up", 2.0, ScriptAction::KeyUp, {}, "", KeyCode::LeftArrow, 0},
        GoodLine{"2 key F11 down", 2.0, ScriptAction::KeyDown, {}, "", KeyCode::F11, 0},
        GoodLine{
            "3.0 finger 1 down 100 200", 3.0, ScriptAction::FingerDown, {100, 200}, "", KeyCode::None, 1},
        GoodLine{
            "3.1 finger 1 move 110 210", 3.1, ScriptAction::FingerMove, {110, 210}, "", KeyCode::None, 1},
        GoodLine{"3.2 finger 12 up", 3.2, ScriptAction::FingerUp, {}, "", KeyCode::None, 12},
        GoodLine{"4 ad close", 4.0, ScriptAction::AdClose, {}, "", KeyCode::None, 0},
        GoodLine{"4.5 AD Click", 4.5, ScriptAction::AdClick, {}, "", KeyCode::None, 0}));

struct BadLine {
    const char* line;
    const char* complaint;  // part of the message
};

class ScriptBadLines : public ::testing::TestWithParam<BadLine> {};

// Only a part of the message is compared, enough to show that the line was refused for the right
// reason.
TEST_P(ScriptBadLines, AreRefusedWithAReason) {
    const BadLine& c = GetParam();
    ScriptEvent event;
    std::string message;
    EXPECT_FALSE(Script::ParseLine(c.line, event, message)) << c.line;
    EXPECT_NE(message.find(c.complaint), std::string::npos) << c.line << " -> " << message;
}

// Numbers must be plain finite decimals: nan, the hexadecimal 0x1 and the overflowing 1e999 are
// refused although C's strtod accepts their form. Surplus words are refused too, as in "press 360
// 200 7", and finger up takes no point.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLines,
    ::testing::Values(
        BadLine{"press 1 2", "time"}, BadLine{"-1 press 1 2", "time"}, BadLine{"nan press 1 2", "time"},
        BadLine{"1.0", "time"}, BadLine{"1.0 jump 3 4", "unknown action jump"},
        BadLine{"1.0 press 360", "point"}, BadLine{"1.0 press 360 200 7", "point"},
        BadLine{"1.0 press x 200", "point"}, BadLine{"1.0 press 800 200", "off the 720x1280 canvas"},
        BadLine{"1.0 release 10 -1", "off the"}, BadLine{"1.0 tap", "name"}, BadLine{"1.0 key A", "key NAME"},
        BadLine{"1.0 key Meta down", "unknown key"}, BadLine{"1.0 key A sideways", "down or up"},
        BadLine{"1.0 finger one down 1 2", "finger ID"}, BadLine{"1.0 finger 1.5 down 1 2", "finger ID"},
        BadLine{"1.0 finger 1 down", "point"}, BadLine{"1.0 finger 1 up 3 4", "without a point"},
        BadLine{"1.0 finger 1 wiggle 3 4", "not wiggle"}, BadLine{"0x1 press 1 2", "time"},
        BadLine{"1e999 press 1 2", "time"}, BadLine{"1.0 press 0x10 200", "point"},
        BadLine{"1.0 ad", "ad close|click"}, BadLine{"1.0 ad skip", "ad close|click"},
        BadLine{"1.0 ad close now", "ad close|click"}));

TEST(Script, CommentsAndBlankLinesAreSkippedAndEventsComeInTimeOrder) {
    const ScriptParse parsed =
        Script::Parse("# a game\n\n2.0 key A up\n1.0 key A down   # first\n  \n1.0 tap Go\n", "s.txt");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.events.size(), 3u);
    EXPECT_EQ(parsed.events[0].action, ScriptAction::KeyDown);
    EXPECT_EQ(parsed.events[0].line, 4);
    EXPECT_EQ(parsed.events[1].action, ScriptAction::Tap);  // same time: file order
    EXPECT_EQ(parsed.events[2].line, 3);
}

TEST(Script, ABadLineIsOneErrorNamingFileAndLine) {
    const ScriptParse parsed =
        Script::Parse("0.5 press 1 1\n# fine\n0.7 hop\n0.9 key A down\n", "game.script");
    EXPECT_TRUE(parsed.events.empty());
    EXPECT_EQ(parsed.error, "game.script:3: unknown action hop (press, release, tap, key, finger, ad)");
}

// A folder exists but cannot be read as a script, so it must give an error just like a missing
// file.
TEST(Script, AnUnreadableFileIsAnErrorNamingIt) {
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "pd-no-such-script.txt";
    const ScriptParse parsed = Script::Load(missing);
    EXPECT_NE(parsed.error.find(missing.string()), std::string::npos) << parsed.error;
    const ScriptParse folder = Script::Load(std::filesystem::temp_directory_path());
    EXPECT_FALSE(folder.error.empty());
}

// A device or a runaway file must not be read whole: it is refused before any of it is read.
TEST(Script, OnlyARegularFileUpToTheLimitIsRead) {
    const ScriptParse device = Script::Load("/dev/zero");
    EXPECT_EQ(device.error, "/dev/zero:0: the script is not a regular file");

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pd-script-large.txt";
    const std::string line = "0 key A down\n";
    {
        std::ofstream out(file, std::ios::binary);
        // Lines are added until the size passes the limit. With 13 bytes a line, 80660 lines make
        // 1048580 bytes, 4 more than allowed. The inner block closes the stream, so everything is
        // on disk before Load looks at the size.
        for (std::uintmax_t written = 0; written <= Script::kMaxFileBytes; written += line.size())
            out << line;
    }
    const ScriptParse large = Script::Load(file);
    // Cutting the file to exactly the limit leaves the last line as "0 key A d", which does not
    // parse. That is why the check below only rules out the size complaint and does not expect an
    // empty error.
    std::filesystem::resize_file(file, Script::kMaxFileBytes);
    const ScriptParse atLimit = Script::Load(file);
    std::filesystem::remove(file);
    EXPECT_NE(large.error.find("larger than 1048576 bytes"), std::string::npos) << large.error;
    EXPECT_TRUE(large.events.empty());
    EXPECT_EQ(atLimit.error.find("larger"), std::string::npos) << atLimit.error;
}

TEST(Script, LoadsAFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pd-script-test.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. The CRLF endings must not end up as part of the last number on a line.
    std::ofstream(file) << "0 press 10 20\r\n0.1 release 10 20\r\n";
    const ScriptParse parsed = Script::Load(file);
    // Removed before the ASSERT, which would leave the test early and the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.events.size(), 2u);
}
}  // namespace
