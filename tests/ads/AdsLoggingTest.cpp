// The facade's messages: each operation's lines, word for word, and nothing at all while the
// facade's useLogging is off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"

namespace {
// Runs every row of a message table twice, once with the facade's logging on and once off, and
// compares the captured info lines as a whole list. A row says whether the provider registers
// before the capture starts, what action then runs, which lines must appear and which provider
// call must have been made. With logging off the list must be empty while the provider call is
// still expected, so silence cannot come from the work being skipped. A separate test checks the
// lines of a no-ads request made ahead of registration.
struct MessageCase {
    std::string name;
    bool registeredBefore;
    std::function<void(TestAdsProvider&, World&)> action;
    std::vector<std::string> lines;
    std::string providerCall;  // empty: none expected
};

// GoogleTest finds this by argument-dependent lookup, also for a case inside a tuple, and so
// prints the case's name in a failure instead of the struct's bytes.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

// Combine hands out tuples, hence the tuple parameter: 11 rows times 2 logging values give 22
// tests.
class AdsLoggingTest : public AdsFixture,
                       public ::testing::WithParamInterface<std::tuple<MessageCase, bool>> {};

// Keeps capture order and drops lines of other levels, so a warning or an error neither satisfies
// nor breaks the exact comparisons below.
std::vector<std::string> InfoLines(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogLine& line : log.lines) {
        if (line.level == LogLevel::Info) texts.push_back(line.text);
    }
    return texts;
}

TEST_P(AdsLoggingTest, WritesItsLinesOnlyWithLogging) {
    const auto& [c, logging] = GetParam();
    AddFacade([logging](AdsManager& f) { f.useLogging = logging; });
    TestAdsProvider& provider = AddProvider();
    // Registering before the capture exists keeps "AdsManager initialized!" out of the other rows'
    // lists; the Registration row leaves the flag false and registers inside its action instead.
    if (c.registeredBefore) provider.InitAds();
    LogCapture log;
    c.action(provider, world);
    // Whole lists are compared, so an extra, missing or reordered line fails as well as a misspelt
    // one.
    EXPECT_EQ(InfoLines(log), logging ? c.lines : std::vector<std::string>{});
    // The count must be exactly one after the whole action, which also catches a call that went
    // through twice. EndOfPause leaves the name empty and is judged by its lines alone.
    if (!c.providerCall.empty()) {
        EXPECT_EQ(provider.Count(c.providerCall), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsLoggingTest,
    ::testing::Combine(
        ::testing::
            Values(MessageCase{"Registration",
                               false,
                               [](TestAdsProvider& p, World&) { p.InitAds(); },
                               {"AdsManager initialized!"},
                               "InitAds"},
                   MessageCase{"ShowBanner",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::ShowBanner(); },
                               {"AdsManager ShowBanner!"},
                               "ShowBanner"},
                   MessageCase{"HideBanner",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::HideBanner(); },
                               {"AdsManager HideBanner!"},
                               "HideBanner"},
                   MessageCase{"PacedInterstitial",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::ShowInterstitial(false, {}); },
                               {"AdsManager ShowInterstitial!"},
                               "ShowInterstitial"},
                   MessageCase{
                       "InstantInterstitial",
                       true,
                       [](TestAdsProvider&, World&) { AdsManager::ShowInterstitial(true, {}); },
                       {"AdsManager ShowInterstitial! Instant!"},
                       "ShowInterstitial"},
                   MessageCase{
                       "PausedInterstitialIsSilent",
                       true,
                       [](TestAdsProvider&, World&) {
                           // The first request closes the door and no time passes before the
                           // second, which must therefore leave neither a line nor a provider
                           // call: one line and a count of one for two requests.
                           AdsManager::ShowInterstitial(false, {});
                           AdsManager::ShowInterstitial(false, {});
                       },
                       {"AdsManager ShowInterstitial!"},
                       "ShowInterstitial"},
                   MessageCase{
                       "EndOfPause",
                       true,
                       [](TestAdsProvider&, World& world) {
                           AdsManager::ShowInterstitial(false, {});
                           // 60.2 s in frames of 0.1 s are 602 steps, two more than the default
                           // pause of 60 s needs, so rounding in the summed frame times cannot
                           // hide the end of the pause.
                           Advance(world, 60.2);
                       },
                       {"AdsManager ShowInterstitial!", "AdsManager Can Show Interstitial!"},
                       ""},
                   MessageCase{"Rewarded",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::ShowRewarded(); },
                               {"AdsManager ShowRewarded!"},
                               "ShowRewarded"},
                   MessageCase{"RewardedWithCallback",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::ShowRewarded([] {}); },
                               {"AdsManager ShowRewarded!", "AdsManager Restart Interstitial Timer!"},
                               "ShowRewarded"},
                   MessageCase{"IsRewardedAvailable",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::IsRewardedAvailable(); },
                               {"AdsManager IsRewardedAvailable: True"},
                               "IsRewardedAvailable"},
                   MessageCase{"DisableAds",
                               true,
                               [](TestAdsProvider&, World&) { AdsManager::DisableAds(); },
                               {"AdsManager DisableAds!", "AdsManager Delayed DisableAds!"},
                               "DisableAds"}),
        ::testing::Bool()),
    [](const auto& info) {
        // Gives names such as ShowBanner_Logging and ShowBanner_Silent. GoogleTest wants them
        // unique and made of letters, digits and underscores, so a new row's name has to keep to
        // that.
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_Logging" : "_Silent");
    });

class AdsLoggingOrderTest : public AdsFixture {};

// The capture spans both the request and the registration, and the delayed line has to come before
// "AdsManager initialized!". The check does not tell which of the two calls wrote which line.
TEST_F(AdsLoggingOrderTest, DisableAdsBeforeRegistrationSaysSoTwice) {
    AddFacade([](AdsManager& f) { f.useLogging = true; });
    TestAdsProvider& provider = AddProvider();
    LogCapture log;
    AdsManager::DisableAds();
    provider.InitAds();
    EXPECT_EQ(InfoLines(log),
              (std::vector<std::string>{"AdsManager DisableAds!", "AdsManager Delayed DisableAds!",
                                        "AdsManager initialized!"}));
}
}  // namespace
