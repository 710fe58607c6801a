// A run's console: log lines in the runner's format, label changes traced, and what was there
// before restored when the run ends.
#include "app/ConsoleOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/World.h"
#include "platform/audio/AudioSource.h"

namespace {
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

TEST(ConsoleOutput, WritesLogLinesAndLabelChangesThenRestoresWhatWasThere) {
    LogCapture outer;
    World world;
    UILabel& label = world.CreateGameObject("ScoreLabel").AddComponent<UILabel>();
    AudioSource& source = world.CreateGameObject("RewardController").AddComponent<AudioSource>();
    const auto deny = std::make_shared<AudioClip>("wah", 0.5f);
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    testing::internal::CaptureStdout();
    {
        const ConsoleOutput console(log, true);
        Debug::LogWarning("careful");
        label.SetText("12");
        source.PlayOneShot(deny);
    }
    const std::string traced = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadAll(log), "[warning] careful\n");
    EXPECT_EQ(traced, "[ui] ScoreLabel: 12\n[sound] RewardController: wah\n");
    std::fclose(log);

    Debug::Log("after");
    label.SetText("13");  // no tracer any more: nothing is printed, nothing crashes
    source.PlayOneShot(deny);
    ASSERT_EQ(outer.lines.size(), 1u);
    EXPECT_EQ(outer.lines[0].text, "after");
}

// Text from outside (a path, a name, an SQLite message) must never start lines of its own.
TEST(ConsoleOutput, EveryLogLineAndTracedLabelIsOneLine) {
    World world;
    UILabel& label = world.CreateGameObject("Score\nLabel").AddComponent<UILabel>();
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    testing::internal::CaptureStdout();
    {
        const ConsoleOutput console(log, true);
        Debug::LogError("cannot use /tmp/a\nb.db (row 3\r\nrow 4\x1b[2J)");
        label.SetText("1\n2");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ui] Score\\x0aLabel: 1\\x0a2\n");
    EXPECT_EQ(ReadAll(log), "[error] cannot use /tmp/a\\x0ab.db (row 3\\x0d\\x0arow 4\\x1b[2J)\n");
    std::fclose(log);
}
}  // namespace
