// The link button: hidden before its first frame where the android flag is off, and opening the
// android link through the URL opener on click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "menu/OpenUrl.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/ui/UICamera.h"

namespace {
// Runs one OpenUrl button through setup, a single frame and a click for each table row, then
// checks whether its object is still active and which links got through. ScopedOpener takes the
// place of the application's opener, so links land in a vector, and its destructor puts the
// previous opener back.
class ScopedOpener {
public:
    ScopedOpener() {
        previous = Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The installed lambda holds this object's address, so it has to be replaced before `opened`
    // goes away.
    ~ScopedOpener() { Application::SetUrlOpener(std::move(previous)); }
    std::vector<std::string> opened;

private:
    Application::UrlOpener previous;
};

struct LinkCase {
    std::string name;
    bool android;
    std::string andoidURL;
    // Follows the flag and not the link: the refused link still leaves its button visible.
    bool activeAfterStart;
    std::vector<std::string> opened;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkButtonTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkButtonTest, ShowsAndOpensAsItsFlagSays) {
    const LinkCase& c = GetParam();
    World world;
    ScopedOpener opener;
    LogCapture log;
    OpenUrl& button = AddConfigured<OpenUrl>(world, "LinkButton", [&](OpenUrl& b) {
        b.android = c.android;
        b.andoidURL = c.andoidURL;
        // These differ from the Android link, so opening the wrong one fails the comparison below.
        b.iosURL = "https://ios.example.com";
        b.wp8URL = "https://wp8.example.com";
    });
    world.Step(0.1f);
    EXPECT_EQ(button.gameObject().activeSelf(), c.activeAfterStart);
    UICamera::NotifyClick(button.gameObject());
    EXPECT_EQ(opener.opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkButtonTest,
    ::testing::Values(
        LinkCase{"AndroidOpensItsLink", true, "https://example.com/game", true, {"https://example.com/game"}},
        LinkCase{"AndroidOffHidesTheButton", false, "https://example.com/game", false, {}},
        LinkCase{"UnsafeLinkIsRefused", true, "javascript:alert(1)", true, {}}),
    [](const auto& info) { return info.param.name; });
}  // namespace
