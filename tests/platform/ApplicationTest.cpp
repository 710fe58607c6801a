// The URL opener takes only http and https links with a host, free of blanks and control
// characters; everything else is refused with one error line and never reaches the opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Debug.h"

namespace {
// Sends links to Application::OpenURL with a recording opener installed and checks both what
// reached the opener and what was logged. SetUp keeps the previous opener and TearDown puts it
// back, so the recording lambda, which points into the fixture, does not outlive it. The two
// parameterized fixtures hold the refused and the accepted links, and a last test covers an opener
// that reports failure.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
    }
    void TearDown() override { Application::SetUrlOpener(std::move(previous)); }

    std::vector<std::string> opened;
    bool openerSucceeds = true;
    Application::UrlOpener previous;
};

class RefusedUrlTest : public ApplicationTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedUrlTest, IsRefusedWithOneErrorLine) {
    LogCapture log;
    Application::OpenURL(GetParam());
    EXPECT_TRUE(opened.empty());
    // An ASSERT, because the next lines index into the list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    // The echoed link cannot break the log into forged lines.
    EXPECT_EQ(log.lines[0].text.find_first_of("\n\r"), std::string::npos);
}

// The last value is given with its length, 19 characters plus a null and an x, since a plain
// literal would end at the null.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedUrlTest,
                         ::testing::Values("", "javascript:alert(1)", "file:///etc/passwd",
                                           "ftp://example.com", "http://", "https://", "http:///path",
                                           "http://?q=1", "http://:8080", "http://user@", "http://[]/",
                                           "http://exa mple.com", "http://example.com/a b",
                                           "http://example.com/\n[info] forged", "http://example.com\r",
                                           "http://example.com/\t", " http://example.com",
                                           "-http://example.com", "--help", "http//example.com",
                                           std::string("http://example.com/\0x", 21)));

class AcceptedUrlTest : public ApplicationTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AcceptedUrlTest, IsOpenedAsGiven) {
    LogCapture log;
    Application::OpenURL(GetParam());
    EXPECT_EQ(opened, std::vector<std::string>{GetParam()});
    EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedUrlTest,
                         ::testing::Values("http://example.com", "https://example.com/game?id=1&x=%20#top",
                                           "HTTPS://Example.com", "http://user@example.com:8080/p",
                                           "http://[::1]/", "https://example.com/-flag"));

TEST_F(ApplicationTest, OpenerThatFailsIsReported) {
    // The lambda reads this flag when it is called, so setting it after SetUp still works.
    openerSucceeds = false;
    LogCapture log;
    Application::OpenURL("https://example.com");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}
}  // namespace
